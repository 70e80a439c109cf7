// Services on the bodies an operation combines: their kinds, their order in the sets above them,
// the live structure of a body, and the display of a tool of a functional specification.
#include "BooleanFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalVisu.h"
#include "ZOVIMmiLiveStructure.h"
#include "ZOVIPrtBooleanOperationGraphicProperties.h"
#include "ZOVMmiImplementServicesAccess.h"
#include "ZOVPrtOperationServices.h"

using boolfix::BooleanPart;

namespace {

// Fixture for services that depend on the implementation services being available; availability is
// switched by a static hook, so its setting outlives a single scene or test.
class ToolServices : public BooleanPart {
 protected:
  // An ASSERT that fails between switching the services off and on again leaves its test at once,
  // so the hook is put back here as well, before the base resets its own.
  void TearDown() override {
    ZOVMmiImplementServicesAccess::SetTestUnavailable(0);
    BooleanPart::TearDown();
  }
  // A tool of that start-up under the part (made current when it is a body).
  ZOVISpecObject_var Tool(const char* iType) {
    ZOVISpecObject_var tool = Part()->CreateTool(iType);
    EXPECT_TRUE(tool != NULL_var) << iType;
    return tool;
  }
  // Moves the tool under the set at the end.
  static void MoveUnder(const ZOVISpecObject_var& iTool, const ZOVISpecObject_var& iSet) {
    ZOVIMechanicalFeature_var(iTool.get())->ChangeMechanicalFather(iSet.get());
  }
  static int ShowState(const ZOVISpecObject_var& iTool) { return ZOVIMechanicalVisu_var(iTool.get())->GetShowState(); }
};

}  // namespace

TEST_F(ToolServices, KindsOfTheTwoBodiesDecideWhetherTheColourModeApplies) {
  struct Case {
    const char* bodyType;
    const char* toolType;
    int services;  // 0: the set services are withheld
    bool bothTools, sameType;
    // Expected answer of IsColorModeApplicable: 1 only for two tools of different kinds. The last
    // row has different kinds too, but with the services withheld both flags come back false and
    // the answer is 0.
    unsigned char applicable;
  } cases[] = {{MfTool, MfTool, 1, true, true, 0},
               {MfTool, "HybridBody", 1, true, false, 1},
               {"HybridBody", MfTool, 1, true, false, 1},
               {"HybridBody", "HybridBody", 1, true, true, 0},
               {MfTool, "HybridBody", 0, false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bodyType << " with " << c.toolType << " services " << c.services);
    boolfix::Scene s;
    ZOVISpecObject_var body = s.Part()->CreateTool(c.bodyType);
    ZOVISpecObject_var tool = s.Part()->CreateTool(c.toolType);
    ZOVISpecObject_var op = s.BooleanFactory()->CreateAdd(body, tool, 0);
    ASSERT_TRUE(op != NULL_var);
    // Set after CreateAdd, so the operation is built with the services present and only the
    // queries below run without them.
    ZOVMmiImplementServicesAccess::SetTestUnavailable(c.services ? 0 : 1);
    // Each output starts as the opposite of its expected value, so a call that leaves it unwritten
    // fails the row.
    bool bothTools = !c.bothTools, sameType = !c.sameType;
    IsBooleanOperationBetweenToolsOfSameType(op, bothTools, sameType);
    EXPECT_EQ(c.bothTools, bothTools);
    EXPECT_EQ(c.sameType, sameType);
    // 9 is neither of the two expected answers, so an unwritten output shows up.
    unsigned char applicable = 9;
    EXPECT_EQ(S_OK, ZOVIPrtBooleanOperationGraphicProperties_var(op.get())->IsColorModeApplicable(applicable));
    EXPECT_EQ(c.applicable, applicable);
    ZOVMmiImplementServicesAccess::SetTestUnavailable(0);
  }
  // A null operation must write both flags to false, hence the start at true.
  bool bothTools = true, sameType = true;
  IsBooleanOperationBetweenToolsOfSameType(ZOVISpecObject_var(), bothTools, sameType);
  EXPECT_FALSE(bothTools || sameType);
}

TEST_F(ToolServices, AnOperationInAnUnorderedSetGivesItsToolBackToTheTarget) {
  struct Case {
    const char* setType;  // the set holding the body of the operation; null: the part
    int services;
    // S_OK leaves the tool in place; E_FAIL comes from a GeometricalSet above the body, or from
    // withheld services even when the set is ordered.
    HRESULT rc;
  } cases[] = {{nullptr, 1, S_OK},
               {"OrderedGeometricalSet", 1, S_OK},
               {"GeometricalSet", 1, E_FAIL},
               {"OrderedGeometricalSet", 0, E_FAIL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.setType ? c.setType : "part") << " services " << c.services);
    boolfix::Scene s;
    ZOVISpecObject_var part(s.Part().get());
    ZOVISpecObject_var body = s.Part()->CreateTool("HybridBody");
    if (c.setType) {
      ZOVISpecObject_var set = s.Part()->CreateTool(c.setType);
      ZOVIMechanicalFeature_var(body.get())->ChangeMechanicalFather(set.get());
    }
    ZOVISpecObject_var tool = s.Part()->CreateTool("HybridBody");
    ZOVISpecObject_var op = s.BooleanFactory()->CreateAdd(body, tool, 0);
    ASSERT_TRUE(op != NULL_var);
    ASSERT_TRUE(ZOVIPrtBooleanOperation_var(op.get())->GetTool() == tool);
    // Read after CreateAdd, so it is the father the tool has once it is an operand, whatever the
    // creation did to it.
    ZOVISpecObject_var toolFather = tool->GetFather();
    // Hidden first, so a show state of 1 after the check can only come from the check itself.
    ZOVIMechanicalVisu_var(tool.get())->SetShowState(0);
    ZOVMmiImplementServicesAccess::SetTestUnavailable(c.services ? 0 : 1);
    EXPECT_EQ(c.rc, CheckIfLinearityIsOk(op, part, 1));
    ZOVMmiImplementServicesAccess::SetTestUnavailable(0);
    if (c.rc == S_OK) {
      EXPECT_TRUE(tool->GetFather() == toolFather);
      EXPECT_EQ(0, ShowState(tool));
    } else {
      // On refusal the tool is back directly under the part, the target passed in, at position 1
      // and visible again.
      EXPECT_TRUE(tool->GetFather() == part);
      EXPECT_EQ(1, ZOVIDescendants_var(part.get())->GetPosition(tool.get()));
      EXPECT_EQ(1, ShowState(tool));
    }
  }
  EXPECT_EQ(S_OK, CheckIfLinearityIsOk(ZOVISpecObject_var(), ZOVISpecObject_var(), 1));
}

TEST_F(ToolServices, TheLiveStructureOfABodyTellsWhichDimensionsHaveABody) {
  // Both pads are updated here, so _b already has its solid when it is given to dimension 3 below.
  TwoCubes();
  ZOVISpecObject_var structure = _part.Instanciate("LiveStructure");
  ASSERT_TRUE(structure != NULL_var);
  ZOVIMmiLiveStructure_var live(structure.get());
  ASSERT_TRUE(live != NULL_var);
  ZOVISpecObject_var body = MainBody();
  ZOVISpecObject_var found;
  // The structure exists but is not yet a child of the body, so the search finds nothing.
  EXPECT_FALSE(RetrieveLSFeatureInTool(body, found));
  ZOVIDescendants_var(body.get())->AddChild(structure.get());
  EXPECT_TRUE(RetrieveLSFeatureInTool(body, found));
  EXPECT_TRUE(found == structure);
  // Cleared so that the next comparison can't pass on the result of the previous search.
  found = nullptr;
  EXPECT_TRUE(RetrieveLSFeatureInTool(structure, found));
  EXPECT_TRUE(found == structure);
  EXPECT_FALSE(RetrieveLSFeatureInTool(_a, found));
  EXPECT_FALSE(RetrieveLSFeatureInTool(ZOVISpecObject_var(), found));

  // Dimension 3: a pad with its solid; dimension 2: a surface without a result; 0 and 1: nothing.
  ASSERT_EQ(S_OK, live->SetFeatureOfDimension(3, _b));
  ASSERT_EQ(S_OK, live->SetFeatureOfDimension(2, _part.Instanciate(MfGeom3D)));
  EXPECT_EQ(E_INVALIDARG, live->SetFeatureOfDimension(4, _b));
  // Every flag starts opposite to what is expected, dimension 2 included: it has a feature, but
  // one without a body.
  bool d0 = true, d1 = true, d2 = true, d3 = false;
  EXPECT_EQ(S_OK, RetrieveDimensionOfLSFeatureInTool(structure, d0, d1, d2, d3));
  EXPECT_FALSE(d0 || d1 || d2);
  EXPECT_TRUE(d3);
  // A null feature empties dimension 3. Only the surface without a result is left, so no dimension
  // has a body and the call fails; d3, true from the call before, must still be rewritten to
  // false.
  ASSERT_EQ(S_OK, live->SetFeatureOfDimension(3, ZOVISpecObject_var()));
  EXPECT_EQ(E_FAIL, RetrieveDimensionOfLSFeatureInTool(structure, d0, d1, d2, d3));
  EXPECT_FALSE(d3);
  EXPECT_EQ(E_FAIL, RetrieveDimensionOfLSFeatureInTool(body, d0, d1, d2, d3));
  EXPECT_EQ(E_FAIL, RetrieveDimensionOfLSFeatureInTool(ZOVISpecObject_var(), d0, d1, d2, d3));
}

TEST_F(ToolServices, ABodyOfAFunctionalSpecificationStaysShownUnderItsOperation) {
  for (bool functional : {false, true}) {
    SCOPED_TRACE(functional);
    boolfix::Scene s;
    s.TwoCubes();
    if (functional) {
      ZOVISpecObject_var specification = s.Part()->CreateTool("FunctionalSpecification");
      ASSERT_TRUE(specification != NULL_var);
      ZOVIMechanicalFeature_var(s._bodyB.get())->ChangeMechanicalFather(specification.get());
      ASSERT_TRUE(s._bodyB->GetFather() == specification);
    }
    ZOVISpecObject_var op = s.Make(strAdd, s._bodyB);
    ASSERT_TRUE(op != NULL_var);
    // Tool and operation both start shown, so the one found hidden afterwards was hidden by
    // ManageVisuStatusOfSecondOperand: the tool for a plain body, the operation for a body under
    // the functional specification.
    ZOVIMechanicalVisu_var(s._bodyB.get())->SetShowState(1);
    ZOVIGraphicProperties_var(op.get())->SetShowState(1);
    ManageVisuStatusOfSecondOperand(op);
    EXPECT_EQ(functional ? 1 : 0, ShowState(s._bodyB));
    EXPECT_EQ(functional ? 0 : 1, ZOVIGraphicProperties_var(op.get())->GetShowState());
    ASSERT_EQ("", s.Update(op));
    // Two cubes of 1000 share [5,10]^3, which is 125, so the union is 1000 + 1000 - 125 = 1875 in
    // both cases; moving the body and changing the display don't alter the geometry.
    EXPECT_NEAR(1875, s.VolumeOf(op), 1e-6);
  }
}
