// What the boolean operations answer besides their builds: colour mode by level, the private
// factory's simplified add, the volume operation's main-input check.
#include "BooleanFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVIMmi3DShapeGPAndVisuBehaviors.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMechanicalVisu.h"
#include "ZOVIMfResultBehaviour.h"
#include "ZOVIMmiBooleanOperation.h"
#include "ZOVIPrtBooleanMngment.h"
#include "ZOVIPrtBooleanOperationGraphicProperties.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVMfAlgoConfigServices.h"

using boolfix::BooleanPart;
using boolfix::Scene;

namespace {
const double kTol = 1e-6;

// The part's graphic-behaviour mode.
int gPartMode = 0;
class TstBooleanPartVisu : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  int AreGraphicPropertiesShared() { return 0; }
  int GetGraphicBehaviorMode() { return gPartMode; }
};
}  // namespace
ZOVImplementClass(TstBooleanPartVisu, CodeExtension, ZOVBaseUnknown, "MechanicalPart");
ZOVImplementTIE(ZOVIMmi3DShapeGPAndVisuBehaviors, TstBooleanPartVisu);

TEST_F(BooleanPart, ColourModeNeedsTheGraphicModeAndTheLevelOfEachType) {
  struct Case {
    const char* type;
    const char* modification;
    int level;
    int partMode;
    unsigned char available;
  };
  const Case cases[] = {
      {strAssemble, ModifAssembleID, 209, 2, 0}, {strAssemble, ModifAssembleID, 210, 2, 1},
      {strAdd, ModifAddID, 309, 2, 0},           {strAdd, ModifAddID, 310, 2, 1},
      {strRemove, ModifRemoveID, 310, 2, 1},     {strIntersect, ModifIntersectionID, 210, 2, 1},
      {strAdd, ModifAddID, 310, 1, 0},  // the part's graphic mode is not 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.level));
    ZOVSoftwareConfiguration::SetCurrentLevel(c.modification, c.level);
    Scene s;
    s.TwoCubes();
    gPartMode = c.partMode;
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB);
    ZOVIPrtBooleanOperationGraphicProperties_var colour(op.get());
    ASSERT_TRUE(colour != NULL_var);
    unsigned char available = 9;
    EXPECT_EQ(S_OK, colour->IsColorModeAvailable(available));
    EXPECT_EQ(c.available, available);
    int mode = 1;
    colour->SetColorMode(mode);
    int read = -1;
    colour->GetColorMode(read);
    EXPECT_EQ(c.available ? 1 : 0, read);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }
  gPartMode = 0;
}

TEST_F(BooleanPart, ThePrivateBooleanIsAnAddThatMergesTheFacesOfOneSurface) {
  // B = A + (5,0,0): their union is a 15 x 10 x 10 box.
  int faces[2] = {0, 0};
  for (int simplified = 0; simplified < 2; ++simplified) {
    Scene s;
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
    EXPECT_NEAR(1500, Scene::VolumeOf(add), kTol);
    faces[simplified] = Scene::FacesOf(add);
    int mode = -1;
    EXPECT_EQ(S_OK, ZOVIBooleanSimplification_var(add.get())->GetSimplificationMode(mode));
    EXPECT_EQ(simplified, mode);
  }
  EXPECT_GT(faces[0], 6);
  EXPECT_EQ(6, faces[1]);
}

TEST_F(BooleanPart, SimplificationModeIsSetOnlyOnAnAddInABody) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVIBooleanSimplification_var simplification(add.get());
  EXPECT_EQ(E_FAIL, simplification->SetSimplificationMode(1));  // no value yet
  ZOVISpecAttrAccess_var(add.get())->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationSimplificationMode(), 0);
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

TEST_F(BooleanPart, ACreatedVolumeAddWithoutMainInputFails) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVISpecAttrAccess_var(add.get())->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationContext(), 4);
  EXPECT_EQ(1, ZOVIBooleanOperation_var(add.get())->SetCreateContext(1));
  padfix::Failure f = padfix::UpdateFailure(add);
  EXPECT_EQ("PrtInp14", f.key);
  EXPECT_EQ(0x20014, f.id);
}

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

TEST_F(BooleanPart, OperandManagementWritesOnlyWhatChanged) {
  TwoCubes();
  ZOVISpecObject_var add = Make(strAdd, _bodyB);
  ZOVIPrtBooleanMngment_var management(add.get());
  ASSERT_TRUE(management != NULL_var);
  EXPECT_EQ(0, management->IsInitialized());
  management->Initialize();
  EXPECT_EQ(1, management->IsInitialized());
  ZOVISpecObject_var first = MainBody();
  EXPECT_EQ(S_OK, management->SetNewOperands(first, _bodyB));
  EXPECT_EQ(E_FAIL, management->SetNewOperands(first, _bodyB));  // the same pair, no error
  // A new tool with the same first operand: the tool is written.
  ZOVISpecObject_var bodyC = Body("Body.3");
  ZOVISpecObject_var c = Cube(20);
  Current(MainBody());
  EXPECT_EQ(S_OK, management->SetNewOperands(first, bodyC));
  management->ApplyNewOperands(4);
  EXPECT_TRUE(ZOVIPrtBooleanOperation_var(add.get())->GetTool() == bodyC);
  // The former tool is shown again, the new one hidden.
  EXPECT_EQ(1, ZOVIMechanicalVisu_var(_bodyB.get())->GetShowState());
  EXPECT_EQ(0, ZOVIMechanicalVisu_var(bodyC.get())->GetShowState());
  ASSERT_EQ("", Update(add));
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
  EXPECT_TRUE(tool.get() == ZOVIMmiMechanicalFeature_var(_bodyB.get()).get());
  EXPECT_TRUE(first.get() == ZOVIMmiMechanicalFeature_var(operation->GetFirstOperand().get()).get());
  EXPECT_TRUE(second.get() == ZOVIMmiMechanicalFeature_var(operation->GetSecondOperand().get()).get());
}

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

#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"

namespace {
// What the host's bodies report to the inertia computation in this test: gBodyShare, none when
// negative.
double gBodyShare = -1;
class TstBodyContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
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
  } cases[] = {{strAdd, 16.5, S_OK, 16.5},      {strAssemble, 2.0, S_OK, 2.0}, {strIntersect, 3.0, S_OK, 3.0},
               {strAdd, -1, S_OK, 0.0}};  // a body reporting nothing: 0
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.bodyShare));
    gBodyShare = c.bodyShare;
    Scene s;
    s.TwoCubes();
    ZOVISpecObject_var op = s.Make(c.type, s._bodyB);
    ZOVIInertiaFtrContribution_var inertia(op.get());
    ASSERT_TRUE(inertia != NULL_var);
    double value = -7;
    EXPECT_EQ(c.rc, inertia->GetContribution(&value));
    EXPECT_DOUBLE_EQ(c.value, value);
    // Deactivated, it reports nothing.
    ASSERT_EQ(S_OK, ZOVIMechanicalProperties_var(op.get())->Deactivate());
    value = -7;
    EXPECT_EQ(E_FAIL, inertia->GetContribution(&value));
    EXPECT_EQ(-7, value);
  }
  gBodyShare = -1;
  // A removal brings no material in.
  Scene s;
  s.TwoCubes(PrtRemove);
  EXPECT_TRUE(ZOVIInertiaFtrContribution_var(s.Make(strRemove, s._bodyB).get()) == NULL_var);
}
