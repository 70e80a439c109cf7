// What the boolean operations answer besides their builds: colour mode by level, the private
// factory's simplified add, the volume operation's main-input check.
#include "BooleanFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVIMmi3DShapeGPAndVisuBehaviors.h"
#include "ZOVBrpScope.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVIMechanicalVisu.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfResultBehaviour.h"
#include "ZOVIMmiBooleanOperation.h"
#include "ZOVIPrtBooleanMngment.h"
#include "ZOVIPrtBooleanOperationGraphicProperties.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIMmiVisPropertiesDelegation.h"
#include "ZOVIMmrApplicativeOperands.h"
#include "ZOVIVisProperties.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVOmbDocumentServices.h"
#include "ZOVMfAlgoConfigServices.h"

using boolfix::BooleanPart;
using boolfix::Scene;

namespace {
const double kTol = 1e-6;

// The part's graphic-behaviour mode.
int& gPartMode = boolfix::PartGraphicMode();
// Stands in for the part's graphic behaviour. It reads the fixture's mode through a reference at
// each call, so a test changes the answer by assigning gPartMode, even after the scene is built.
class TstBooleanPartVisu : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  int AreGraphicPropertiesShared() { return 0; }
  int GetGraphicBehaviorMode() { return gPartMode; }
};
}  // namespace
ZOVImplementClass(TstBooleanPartVisu, CodeExtension, ZOVBaseUnknown, "MechanicalPart");
ZOVImplementTIE(ZOVIMmi3DShapeGPAndVisuBehaviors, TstBooleanPartVisu);

// The colour mode is on offer when two conditions hold: the part's graphic mode is 2 and the
// operation's level has reached the threshold of its type.
TEST_F(BooleanPart, ColourModeNeedsTheGraphicModeAndTheLevelOfEachType) {
  struct Case {
    const char* type;
    const char* modification;
    int level;
    int partMode;
    unsigned char available;
  };
  // The pairs sit on both sides of a threshold: an assemble goes from 0 to 1 between 209 and 210,
  // an add between 309 and 310. The last row keeps the add at 310 and changes the part's mode
  // alone, which is enough to give 0.
  const Case cases[] = {
      {strAssemble, ModifAssembleID, 209, 2, 0}, {strAssemble, ModifAssembleID, 210, 2, 1},
      {strAdd, ModifAddID, 309, 2, 0},           {strAdd, ModifAddID, 310, 2, 1},
      {strRemove, ModifRemoveID, 310, 2, 1},     {PrtIntersect, ModifIntersectionID, 210, 2, 1},
      {strAdd, ModifAddID, 310, 1, 0},  // the part's graphic mode is not 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.level));
    // The level has to be current before the operation is made, because the factory stamps it on
    // the operation at creation.
    ZOVSoftwareConfiguration::SetCurrentLevel(c.modification, c.level);
    Scene s;
    s.TwoCubes();
    gPartMode = c.partMode;
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB);
    ZOVIPrtBooleanOperationGraphicProperties_var colour(op.get());
    ASSERT_TRUE(colour != NULL_var);
    // 9 is neither of the two valid answers, so a call that returned S_OK without writing its
    // output would be noticed.
    unsigned char available = 9;
    EXPECT_EQ(S_OK, colour->IsColorModeAvailable(available));
    EXPECT_EQ(c.available, available);
    int mode = 1;
    // The return code is left unchecked on purpose of the table: where the mode is not available,
    // the value read back must be 0 although 1 was passed.
    colour->SetColorMode(mode);
    int read = -1;
    colour->GetColorMode(read);
    EXPECT_EQ(c.available ? 1 : 0, read);
    // Levels are static state shared by the scenes, so each row puts them back before the next one
    // sets its own.
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }
  gPartMode = 0;
}

// Builds the same union twice, first with the ordinary add and then through the private factory,
// so that the face count is what tells the two apart.
TEST_F(BooleanPart, ThePrivateBooleanIsAnAddThatMergesTheFacesOfOneSurface) {
  // B = A + (5,0,0): their union is a 15 x 10 x 10 box.
  int faces[2] = {0, 0};
  for (int simplified = 0; simplified < 2; ++simplified) {
    Scene s;
    // The first body holds a cube from 0 to 10. The second one spans 5 to 15 in x with the same y
    // and z ranges, so four side planes are common to both.
    s._a = s.Cube(0);
    s._bodyB = s.Body("Body.2");
    ZOVISpecObject_var b = s._part.Pad(s._part.RectangleSketch(5, 0, 15, 10, 0), 10);
    s.Current(s.MainBody());
    ZOVISpecObject_var first = s.MainBody();
    ZOVIPrtPrivateFactory_var privateFactory(static_cast<ZOVIContainer*>(s._part.Container()));
    ZOVISpecObject_var add = simplified ? privateFactory->CreateBoolean(first, s._bodyB, 1) : s.Make(strAdd, s._bodyB);
    ASSERT_TRUE(add != NULL_var);
    EXPECT_TRUE(add->IsSubTypeOf(strAdd));
    ASSERT_EQ("", Scene::Update(add));
    // 1000 + 1000 - 500 for the shared half gives 1500 in both passes: merging faces must not
    // change the volume.
    EXPECT_NEAR(1500, Scene::VolumeOf(add), kTol);
    faces[simplified] = Scene::FacesOf(add);
    int mode = -1;
    EXPECT_EQ(S_OK, ZOVIBooleanSimplification_var(add.get())->GetSimplificationMode(mode));
    // The pass index doubles as the expected mode: 0 for the ordinary add, 1 for the one from the
    // private factory.
    EXPECT_EQ(simplified, mode);
  }
  // Without merging, the coplanar faces of the two boxes stay split and the count exceeds 6;
  // merged, the union has the six faces of a plain box.
  EXPECT_GT(faces[0], 6);
  EXPECT_EQ(6, faces[1]);
}

// The mode is written only over an existing value, and a value it does not accept is dropped
// without an error code.
TEST_F(BooleanPart, SimplificationModeIsSetOnlyOnAnAddInABody) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVIBooleanSimplification_var simplification(add.get());
  EXPECT_EQ(E_FAIL, simplification->SetSimplificationMode(1));  // no value yet
  // Gives the attribute the value that the setter requires. The same call with 1 that returned
  // E_FAIL above returns S_OK once this is done.
  ZOVISpecAttrAccess_var(add.get())->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationSimplificationMode(), 0);
  // Mode 2 is answered with S_OK yet not stored, so the return code alone does not tell whether
  // the mode changed; the read below still gives 0.
  EXPECT_EQ(S_OK, simplification->SetSimplificationMode(2));
  int mode = -1;
  simplification->GetSimplificationMode(mode);
  EXPECT_EQ(0, mode);
  EXPECT_EQ(S_OK, simplification->SetSimplificationMode(1));
  simplification->GetSimplificationMode(mode);
  EXPECT_EQ(1, mode);
  Scene s;
  s.TwoCubes();
  ZOVISpecObject_var remove = s.Make(strRemove, s._bodyB);
  EXPECT_EQ(E_FAIL, ZOVIBooleanSimplification_var(remove.get())->SetSimplificationMode(1));
}

// Context 4 is the value with which an operation answers that it is a volume. Such an add, marked
// as created, needs a main input, and its update stops with an error when there is none.
TEST_F(BooleanPart, ACreatedVolumeAddWithoutMainInputFails) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVISpecAttrAccess_var(add.get())->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationContext(), 4);
  EXPECT_EQ(1, ZOVIBooleanOperation_var(add.get())->SetCreateContext(1));
  padfix::Failure f = padfix::UpdateFailure(add);
  EXPECT_EQ("PrtInp14", f.key);
  EXPECT_EQ(0x20014, f.id);
}

// A child that is the tool gives S_OK with code 0, while a null child gives E_FAIL. The -1 start
// value shows that the 0 was really written.
TEST_F(BooleanPart, TheToolIsNoVisibleChildOfItsOperation) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVISpecVisibleChild_var visible(add.get());
  ASSERT_TRUE(visible != NULL_var);
  int code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(_bodyB.get()), code));
  EXPECT_EQ(0, code);
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
}

// Replaces the tool of an existing add in two steps: SetNewOperands takes the new pair, then
// ApplyNewOperands writes it. The operation, the display of both tools and the build must all
// follow.
TEST_F(BooleanPart, OperandManagementWritesOnlyWhatChanged) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVIPrtBooleanMngment_var management(add.get());
  ASSERT_TRUE(management != NULL_var);
  EXPECT_EQ(0, management->IsInitialized());
  // The management starts uninitialized on a new operation, so this call comes before the first
  // pair is handed over.
  management->Initialize();
  EXPECT_EQ(1, management->IsInitialized());
  ZOVISpecObject_var first = MainBody();
  EXPECT_EQ(S_OK, management->SetNewOperands(first, _bodyB));
  EXPECT_EQ(E_FAIL, management->SetNewOperands(first, _bodyB));  // the same pair, no error
  // A new tool with the same first operand: the tool is written.
  ZOVISpecObject_var bodyC = Body("Body.3");
  // A new body becomes the current one, so this cube lands in Body.3. The main body is made
  // current again afterwards.
  ZOVISpecObject_var c = Cube(20);
  Current(MainBody());
  EXPECT_EQ(S_OK, management->SetNewOperands(first, bodyC));
  management->ApplyNewOperands(4);
  EXPECT_TRUE(ZOVIPrtBooleanOperation_var(add.get())->GetTool() == bodyC);
  // The former tool is shown again, the new one hidden.
  EXPECT_EQ(1, ZOVIMechanicalVisu_var(_bodyB.get())->GetShowState());
  EXPECT_EQ(0, ZOVIMechanicalVisu_var(bodyC.get())->GetShowState());
  ASSERT_EQ("", Update(add));
  // The new cube runs from 20 to 30 and does not touch the one from 0 to 10, so the volume is 1000
  // + 1000. With the former tool it would have been 1875.
  EXPECT_NEAR(2000, VolumeOf(add), kTol);
}

TEST_F(BooleanPart, TheModelerSeesTheToolAndOperandsAsMechanicalFeatures) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVIMmiBooleanOperation_var mmi(add.get());
  ASSERT_TRUE(mmi != NULL_var);
  ZOVIPrtBooleanOperation_var operation(add.get());
  ZOVIMmiMechanicalFeature_var tool, first, second;
  EXPECT_EQ(S_OK, mmi->GetTool(tool));
  EXPECT_EQ(S_OK, mmi->GetFirstOperand(first));
  EXPECT_EQ(S_OK, mmi->GetSecondOperand(second));
  // Both sides are asked for the same interface before their raw pointers are compared, because
  // two interfaces of one feature need not share an address.
  EXPECT_TRUE(tool.get() == ZOVIMmiMechanicalFeature_var(_bodyB.get()).get());
  EXPECT_TRUE(first.get() == ZOVIMmiMechanicalFeature_var(operation->GetFirstOperand().get()).get());
  EXPECT_TRUE(second.get() == ZOVIMmiMechanicalFeature_var(operation->GetSecondOperand().get()).get());
}

// The behaviour type depends on whether the built operation has a naming scope: 0 with a scope, 1
// without. The overload that takes an object must agree with the plain one when the object is
// null.
TEST_F(BooleanPart, TheResultBehaviourFollowsTheScopeAndTheThinPart) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_EQ("", Update(add));
  ZOVIMfResultBehaviour_var behaviour(add.get());
  ASSERT_TRUE(behaviour != NULL_var);
  int code = -1, other = -1, all = 0;
  EXPECT_EQ(S_OK, behaviour->GetBehaviourType(code));
  EXPECT_EQ(S_OK, behaviour->GetBehaviourType(ZOVBaseUnknown_var(), other));
  EXPECT_EQ(code, other);
  EXPECT_EQ(ZOVIGeometricalElement_var(add.get())->GetScope() ? 0 : 1, code);
  EXPECT_EQ(S_OK, behaviour->SearchWithAllNodes(all));
  EXPECT_EQ(1, all);
}

// The operation holds no naming scope of its own: it hands out the scope of its result-out
// feature, so there is none until the first build.
TEST_F(BooleanPart, TheNamingScopeOfABooleanIsThatOfItsResultOut) {
  for (const char* type : {strAdd, strRemove, PrtIntersect, strAssemble}) {
    SCOPED_TRACE(type);
    Scene s;
    s.TwoCubes();
    ZOVISpecObject_var op = s.Make(type, s._bodyB);
    ZOVIGeometricalElement_var element(op.get());
    ASSERT_TRUE(element != NULL_var);
    EXPECT_EQ(nullptr, element->GetScope());  // not built: no result yet
    ASSERT_EQ("", Update(op));
    ZOVISpecAttrAccess_var access(op.get());
    ZOVIGeometricalElement_var resultOut(
        access->GetSpecObject(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT()).get());
    ASSERT_TRUE(resultOut != NULL_var);
    EXPECT_NE(nullptr, element->GetScope());
    EXPECT_EQ(resultOut->GetScope(), element->GetScope());
    // The scope of the first operand must stay distinct, otherwise names given to the operand's
    // cells and to the result's cells would mix.
    EXPECT_NE(ZOVIGeometricalElement_var(s._a.get())->GetScope(), element->GetScope());
    EXPECT_EQ(resultOut->GetBodyResult().get(), static_cast<ZOVBaseUnknown*>(padfix::BodyOut(op)));
  }
}

// The rest of a boolean's geometrical element is the host's, on the result it holds.
TEST_F(BooleanPart, TheGeometricalElementOfABooleanDescribesItsResult) {
  struct Case {
    const char* type;
    double volume;
  };
  // The cubes span 0 to 10 and 5 to 15 on each axis and share 5 x 5 x 5 = 125. The union is 2000 -
  // 125 = 1875, the difference 1000 - 125 = 875.
  for (const Case& c : {Case{strAdd, 1875.0}, Case{strRemove, 875.0}, Case{PrtIntersect, 125.0}}) {
    SCOPED_TRACE(c.type);
    Scene s;
    s.TwoCubes();
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB);
    ZOVIGeometricalElement_var element(op.get());
    ASSERT_TRUE(element != NULL_var);
    // Before the build the element answers -1 and a null result instead of failing; after it the
    // type is 3 and the result is the result-out feature.
    EXPECT_EQ(-1, element->GetGeometricalType());
    EXPECT_TRUE(element->GetGeometryResult() == NULL_var);
    ASSERT_EQ("", Update(op));
    ZOVBody* result = padfix::BodyOut(op);
    ASSERT_NE(nullptr, result);
    EXPECT_NEAR(c.volume, padfix::Volume(result), kTol);
    EXPECT_EQ(3, element->GetGeometricalType());
    ZOVISpecAttrAccess_var access(op.get());
    EXPECT_TRUE(element->GetGeometryResult() ==
                access->GetSpecObject(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT()));
    // One point per vertex of the result, each on its box; the cubes' three axes.
    ZOVListValZOVMathPoint points;
    // The method returns the number of points, which must match the cells of dimension 0, the
    // vertices.
    EXPECT_EQ(result->GetNbCells(0), element->GetCharacteristicPoints(points));
    ZOVMathBox box = result->GetBoundingBox();
    // These lists count from 1, so the loop runs up to and including Size().
    for (int i = 1; i <= points.Size(); ++i) {
      EXPECT_GE(points[i].GetX(), box.GetLow().GetX() - kTol);
      EXPECT_LE(points[i].GetZ(), box.GetHigh().GetZ() + kTol);
    }
    ZOVListValZOVMathDirection directions;
    // Parallel directions count once: the faces of both cubes follow the same three axes, so three
    // are expected whichever operation was made.
    EXPECT_EQ(3, element->GetCharacteristicDirections(directions));
    ZOVIMmiUseGeometricalElement_var use(op.get());
    ASSERT_TRUE(use != NULL_var);
    ZOVListValZOVMathDirection useDirections;
    EXPECT_EQ(3, use->GetGeomCharacteristicDirections(useDirections));
    // The scope is the result-out's: nodes for the result's cells.
    ASSERT_NE(nullptr, element->GetScope());
    EXPECT_EQ(S_OK, element->CreateScopeAndNodes(0));
    // One node for each vertex, edge and face. The intersection, a plain cube, gives 8 + 12 + 6 =
    // 26.
    EXPECT_EQ((size_t)(result->GetNbCells(0) + result->GetNbCells(1) + result->GetNbCells(2)),
              element->GetScope()->GetListOfGNNodes().size());
  }
}

// Two views of the same operation: the lists of used and computed operands name the tool body,
// whereas the lists by role name the features that the operation itself returns as its operands.
TEST_F(BooleanPart, TheApplicativeOperandsAreTheToolAndTheTwoOperandsByRole) {
  for (const char* type : {strAdd, strRemove, PrtIntersect}) {
    SCOPED_TRACE(type);
    boolfix::Scene s;
    s.TwoCubes();
    ZOVISpecObject_var op = s.Make(type, s._bodyB);
    ZOVIMmrApplicativeOperands_var operands(op.get());
    ASSERT_TRUE(operands != NULL_var);
    ZOVListValZOVISpecObject_var used, computed, first, second, intersected;
    EXPECT_EQ(S_OK, operands->GetApplicativeOperands(used));
    ASSERT_EQ(1, used.Size());
    EXPECT_TRUE(used[1] == s._bodyB);
    EXPECT_EQ(S_OK, operands->GetOperandsToCompute(computed));
    ASSERT_EQ(1, computed.Size());
    EXPECT_TRUE(computed[1] == s._bodyB);
    EXPECT_EQ(S_OK, operands->GetOperandsByRole(first, second));
    ZOVIPrtBooleanOperation_var operation(op.get());
    ASSERT_EQ(1, first.Size());
    ASSERT_EQ(1, second.Size());
    EXPECT_TRUE(first[1] == operation->GetFirstOperand());
    EXPECT_TRUE(second[1] == operation->GetSecondOperand());
    int mode = -1;
    EXPECT_EQ(S_OK, operands->GetFeatureResolutionMode(mode));
    EXPECT_EQ(0, mode);
    EXPECT_EQ(S_OK, operands->GetIntersectedOperands(intersected));
    // The list of intersected operands stays empty for all three types, the intersection included.
    EXPECT_EQ(0, intersected.Size());
  }
}

// A boolean of PartBody with a tool of that kind, the part in that graphic mode, the colour mode set.
struct VisCase {
  const char* what;
  const char* toolType;
  int partMode;
  int colourMode;
  int olderData;
  // What BreaksGPContinuity returns, with the mode it writes; the mode is checked in the E_NOTIMPL
  // rows too.
  HRESULT continuity;
  int continuityMode;
  bool ownerIsTool;  // else the operation owns its properties
  int federated;     // -1: none and result 1
};

// The tool kind, the part's graphic mode, the colour mode and the older-data mark together decide
// whether the properties belong to the tool or to the operation, and whether the tool is
// federated.
TEST_F(BooleanPart, TheColourModeDecidesWhoseGraphicPropertiesABooleanShows) {
  const VisCase cases[] = {
      {"solid tool, no colour mode", MfTool, 0, 1, 0, E_NOTIMPL, 0, true, 1},
      {"hybrid tool, no colour mode", "HybridBody", 0, 1, 0, E_NOTIMPL, 0, true, 1},
      {"solid tool, colour mode 0", MfTool, 2, 0, 0, E_NOTIMPL, 0, true, -1},
      {"hybrid tool, colour mode 1", "HybridBody", 2, 1, 0, S_OK, 0, false, 1},
      {"hybrid tool, colour mode 0", "HybridBody", 2, 0, 0, S_OK, 2, false, -1},
      {"hybrid tool, older data", "HybridBody", 2, 0, 1, S_OK, 1, false, -1},
  };
  for (const VisCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s._a = s.Cube(0);
    ZOVISpecObject_var tool = s.Part()->CreateTool(c.toolType);
    ZOVISpecObject_var op = s.BooleanFactory()->CreateAdd(s.MainBody(), tool, 0);
    ASSERT_TRUE(op != NULL_var);
    gPartMode = c.partMode;
    int colourMode = c.colourMode;
    // In the first two rows this passes 1 while the part's mode is 0. The colour mode needs the
    // part's mode 2, so these rows stand for an operation without one.
    ZOVIPrtBooleanOperationGraphicProperties_var(op.get())->SetColorMode(colourMode);
    ZOVBaseUnknown_var component = ZOVOmbObjectNavigation::GetComponent(s._part.Container());
    ZOVOmbSetQelINJubData(component.get(), c.olderData);

    // Starts at -1 so that the 0 expected beside E_NOTIMPL proves that the mode is written in that
    // case as well.
    int mode = -1;
    EXPECT_EQ(c.continuity, ZOVIMmiVisPropertiesDelegation_var(op.get())->BreaksGPContinuity(mode));
    EXPECT_EQ(c.continuityMode, mode);

    ZOVIVisProperties_var properties(op.get());
    ASSERT_TRUE(properties != NULL_var);
    // The owner comes back as a raw pointer that the caller releases, hence the Release after each
    // of the two queries.
    ZOVIVisPropertiesAbstract* owner = properties->GetPropertyOwner(0, 1, 0);
    ASSERT_TRUE(owner != nullptr);
    EXPECT_EQ(c.ownerIsTool, owner->IsEqual(tool.get()) != 0);
    EXPECT_EQ(!c.ownerIsTool, owner->IsEqual(op.get()) != 0);
    owner->Release();
    // A symbol property of a part of the geometry stays the operation's own.
    properties->SetPropertyType(ZOVVPSymbol);
    // Asked again after the property type changed: the answer is the operation even in the rows
    // where the tool owned the other properties.
    owner = properties->GetPropertyOwner(0, 0, 0);
    ASSERT_TRUE(owner != nullptr);
    EXPECT_TRUE(owner->IsEqual(op.get()));
    owner->Release();

    ZOVIMmiVisPropertiesFederator_var federator(op.get());
    ZOVListValZOVBaseUnknown_var federating, federated;
    EXPECT_EQ(S_OK, federator->GetFederatingFeatures(federating));
    ASSERT_EQ(1, federating.Size());
    EXPECT_TRUE(federating[1]->IsEqual(op.get()));
    federated.Append(ZOVBaseUnknown_var(op.get()));  // emptied first
    // With nothing to federate the call returns 1, not S_OK, and the entry put in just before must
    // be gone.
    EXPECT_EQ(c.federated < 0 ? 1 : 0, federator->GetFederatedFeatures(federated));
    ASSERT_EQ(c.federated < 0 ? 0 : 1, federated.Size());
    if (c.federated > 0) {
      EXPECT_TRUE(federated[1]->IsEqual(tool.get()));
    }
    // The mark is cleared before the next row builds its scene, so that only the rows that ask for
    // it see older data.
    ZOVOmbSetQelINJubData(component.get(), 0);
  }
  gPartMode = 0;
}

#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"

namespace {
// What the host's bodies report to the inertia computation in this test: gBodyShare, none when
// negative.
double gBodyShare = -1;
// Stands in for what a body reports. It is attached to MechanicalTool, so the bodies of the scenes
// answer with gBodyShare when an operation asks them.
class TstBodyContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
    // A negative share means no contribution, and the output is left as the caller had it.
    if (gBodyShare < 0) return E_FAIL;
    *oValue = gBodyShare;
    return S_OK;
  }
};
}  // namespace
ZOVImplementClass(TstBodyContribution, BOAImplementation, ZOVIInertiaFtrContribution, "MechanicalTool");
ZOVImplementBOA(ZOVIInertiaFtrContribution, TstBodyContribution);

TEST_F(BooleanPart, ABooleanReportsTheContributionOfTheBodyItBringsIn) {
  const struct {
    const char* type;
    double bodyShare;
    HRESULT rc;
    double value;
  } cases[] = {{strAdd, 16.5, S_OK, 16.5},      {strAssemble, 2.0, S_OK, 2.0}, {PrtIntersect, 3.0, S_OK, 3.0},
               {strAdd, -1, S_OK, 0.0}};  // a body reporting nothing: 0
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.bodyShare));
    gBodyShare = c.bodyShare;
    Scene s;
    s.TwoCubes();
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB);
    ZOVIInertiaFtrContribution_var inertia(op.get());
    ASSERT_TRUE(inertia != NULL_var);
    // -7 tells a written 0 from an untouched output. A body that reports nothing still makes the
    // operation answer S_OK with 0; a deactivated operation answers E_FAIL and leaves the -7.
    double value = -7;
    EXPECT_EQ(c.rc, inertia->GetContribution(&value));
    EXPECT_DOUBLE_EQ(c.value, value);
    // Deactivated, it reports nothing.
    ASSERT_EQ(S_OK, ZOVIMechanicalProperties_var(op.get())->Deactivate());
    value = -7;
    EXPECT_EQ(E_FAIL, inertia->GetContribution(&value));
    EXPECT_EQ(-7, value);
  }
  // Back to negative, so bodies report nothing in tests that run later.
  gBodyShare = -1;
  // A removal brings no material in.
  Scene s;
  s.TwoCubes(PrtRemove);
  // A remove does not offer the interface at all: the handle is null, which differs from an
  // interface that answers E_FAIL.
  EXPECT_TRUE(ZOVIInertiaFtrContribution_var(s.Make(strRemove, s._bodyB).get()) == NULL_var);
}

// The behaviours of the booleans and of the close surface rest on the host's adapter bases, which
// answer what a class does not decide itself.
TEST_F(BooleanPart, TheBehavioursDeriveFromTheHostsAdapterBases) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ASSERT_TRUE(add != NULL_var);
  ZOVISpecObject_var close = _part.Container()->InstanciateStartUp(strCloseSurface, "");
  ASSERT_TRUE(close != NULL_var);
  const struct {
    const char* what;
    // Each answer is first taken through its own interface and then held as a base pointer, so
    // IsAKindOf looks at the object that implements that interface and not at the feature.
    ZOVBaseUnknown_var answer;
    const char* base;
  } cases[] = {
      {"volume behaviour", ZOVBaseUnknown_var(ZOVIMf3DBehavior2_var(add.get()).get()), "ZOVMf3DBehavior2Adapter"},
      {"result behaviour", ZOVBaseUnknown_var(ZOVIMfResultBehaviour_var(add.get()).get()), "ZOVMfResultBehaviourAdapter"},
      {"modeler's operation", ZOVBaseUnknown_var(ZOVIMmiBooleanOperation_var(add.get()).get()),
       "ZOVMmiBooleanOperationAdapter"},
      {"colour mode", ZOVBaseUnknown_var(ZOVIPrtBooleanOperationGraphicProperties_var(add.get()).get()),
       "ZOVIPrtBooleanOperationGraphicPropertiesAdapter"},
      {"close's volume behaviour", ZOVBaseUnknown_var(ZOVIMf3DBehavior2_var(close.get()).get()), "ZOVMf3DBehavior2Adapter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.answer != NULL_var);
    EXPECT_TRUE(c.answer->IsAKindOf(c.base));
  }
  // Outside any set and without context the close is no volume, as the base says.
  EXPECT_EQ(E_FAIL, ZOVIMf3DBehavior2_var(close.get())->IsAVolume());
}
