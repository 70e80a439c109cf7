// The automatic fillet: its creation by the private factory, its data, and a build that passes the
// body entering it on.
#include "FaceFilletFixture.h"
#include "ZOVIPrtAutoFillet.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVSpecContainer.h"
#include "ZOVVogLiterals.h"
#include "ZOVZARNError.h"

#include <string>

namespace {
class AutoFillet : public facefilletfix::FaceFilletPart {
 protected:
  ZOVISpecObject_var Create(const ZOVISpecObject_var& iCube, double iRound, double iFillet) {
    ZOVListValZOVISpecObject_var surfaces;
    surfaces.Append(ZOVISpecObject_var(Face(iCube, 5, 5, 10).get()));
    ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(_part.Container()));
    return factory->CreateAutoFillet(&surfaces, iRound, iFillet, nullptr, ZOVISpecObject_var(), ZOVISpecObject_var(), 0);
  }
  static double Stored(const ZOVIVogParm_var& iParm) { return ZOVIParmAsStored_var(iParm.get())->ValueStored(); }
};
}  // namespace

TEST_F(AutoFillet, CreationHoldsItsRadiiAndItsBuildPassesTheBodyOn) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Create(cube, 2.0, 4.0);
  ASSERT_TRUE(fillet != NULL_var);
  ZOVIPrtAutoFillet_var a(fillet.get());
  ASSERT_TRUE(a != NULL_var);
  ZOVListValZOVISpecObject_var surfaces;
  EXPECT_EQ(S_OK, a->GetFuncSurface(surfaces));
  EXPECT_EQ(1, surfaces.Size());
  ZOVIVogParm_var round, radius, curvature;
  ASSERT_EQ(S_OK, a->GetRoundRadius(round));
  ASSERT_EQ(S_OK, a->GetAutoFilletRadius(radius));
  ASSERT_EQ(S_OK, a->GetCurvatureRadius(curvature));
  EXPECT_EQ(2.0, Stored(round));
  EXPECT_EQ(4.0, Stored(radius));
  EXPECT_EQ(4.0, Stored(curvature));  // the fillet radius, not the round one
  // Manipulators of the model's scale: step s, proposed value 3 s; none on the curvature radius.
  for (const ZOVIVogParm_var& p : {round, radius}) {
    ZOVIParmManipulator_var m = p->GetManipulator();
    ASSERT_TRUE(m != NULL_var);
    EXPECT_EQ(1.0, m->GetStep());
    ZOVRawColldouble values;
    m->GetValues(values);
    ASSERT_EQ(1, values.Size());
    EXPECT_EQ(3.0, values[1]);
  }
  EXPECT_TRUE(curvature->GetManipulator() == NULL_var);

  // It builds nothing: the body entering it goes on, and the features after it build.
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
  ZOVISpecObject_var next = Box(20, 0, 30, 10, 10);
  EXPECT_NEAR(2000, padfix::Volume(padfix::BodyOut(next)), 1e-6);
}

TEST_F(AutoFillet, OneThatCannotBePlacedIsRemovedAndTheNextFeaturesBuild) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVSpecContainer* container = dynamic_cast<ZOVSpecContainer*>(static_cast<ZOVIContainer*>(_part.Container()));
  ASSERT_TRUE(container != nullptr);
  auto fillets = [&]() {
    ZOVListValZOVISpecObject_var list;
    container->ListMembersHere("AutoFillet", list);
    return list.Size();
  };
  ZOVISpecObject_var placed = Create(cube, 2.0, 4.0);
  ASSERT_TRUE(placed != NULL_var);
  ASSERT_EQ(1, fillets());
  // A target that is no shape: the placement fails.
  ZOVIVogParm_var notAShape = ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(_part.Container()))->CreateLength("T", 1);
  ZOVListValZOVISpecObject_var surfaces;
  surfaces.Append(ZOVISpecObject_var(Face(cube, 5, 5, 10).get()));
  ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(_part.Container()));
  ZOVISpecObject_var unplaced = factory->CreateAutoFillet(&surfaces, 2.0, 4.0, nullptr, ZOVISpecObject_var(),
                                                          ZOVISpecObject_var(notAShape.get()), 1);
  EXPECT_TRUE(unplaced == NULL_var);
  EXPECT_EQ(1, fillets());
  ZOVISpecObject_var next = Box(20, 0, 30, 10, 10);
  EXPECT_NEAR(2000, padfix::Volume(padfix::BodyOut(next)), 1e-6);
  EXPECT_EQ("", padfix::UpdateFailure(placed).key);
}

TEST_F(AutoFillet, DataOperations) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVIPrtAutoFillet_var a(Create(cube, 2.0, 4.0).get());
  ASSERT_TRUE(a != NULL_var);
  ZOVISpecAttrAccess_var access(a.get());

  // The curvature radius made again from the threshold: 50 % of the smaller radius.
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyAutoFilletCurvatureRadius());
  EXPECT_EQ(S_OK, a->SetCurvatureThresholdPercent(50));
  EXPECT_EQ(S_OK, a->InitCurvatureRadius());
  double curvature = 0;
  EXPECT_EQ(S_OK, a->GetCurvatureRadiusValue(curvature));
  EXPECT_NEAR(1.0, curvature, 1e-12);
  EXPECT_EQ(S_OK, a->InitCurvatureRadius());  // present: unchanged
  a->GetCurvatureRadiusValue(curvature);
  EXPECT_NEAR(1.0, curvature, 1e-12);

  // An activation already stored answers 1; a new one sets the parameter's state.
  int active = -1;
  a->GetRoundRadiusActivation(active);
  EXPECT_EQ(1, a->SetRoundRadiusActivation(active));
  EXPECT_EQ(S_OK, a->SetRoundRadiusActivation(0));
  ZOVIVogParm_var round;
  a->GetRoundRadius(round);
  EXPECT_EQ(3, round->GetSecondaryState());
  EXPECT_EQ(S_OK, a->SetCurvatureWarningActivation(a->GetCurvatureWarningActivation(active) == S_OK && active ? 0 : 1));

  // Without relation: 0 or 1 is the null-pointer error (the manager's bracket closed), 2 no activation.
  ZOVLifErrorManager* errors = ZOVLifErrorManager::Instance();
  ASSERT_TRUE(errors != nullptr);
  std::string thrown;
  try {
    a->ActivateFilletRelation(1);
  } catch (ZOVErrNullPointer* e) {
    thrown = e->GetNLSMessageId();
    e->Flush();
  }
  EXPECT_EQ("NullPointer", thrown);
  EXPECT_FALSE(errors->IsInErrorBlock());
  EXPECT_EQ(E_FAIL, a->ActivateFilletRelation(2));
  EXPECT_FALSE(errors->IsInErrorBlock());
  a->GetRoundRadiusActivation(active);
  EXPECT_EQ(2, active);

  // The older fillet radius moves to the newer attribute on first read.
  ZOVIVogParm_var older = ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(_part.Container()))->CreateLength("R", 0);
  ZOVIParmAsStored_var(older.get())->ValuateStored(6.0);
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyAutoFilletAutoFilletRadius());
  access->SetSpecObject(ZOVKeySetPym::GetKeyAutoFilletFilletRadius(), ZOVISpecObject_var(older.get()).get(), 0);
  double radius = 0;
  EXPECT_EQ(S_OK, a->GetAutoFilletRadiusValue(radius));
  EXPECT_EQ(6.0, radius);
  EXPECT_TRUE(access->GetSpecObject(ZOVKeySetPym::GetKeyAutoFilletFilletRadius()) == NULL_var);

  // Workshop -1 reads 0; part-level settings are shared and left alone when unset.
  EXPECT_EQ(S_OK, a->SetAutoFilletWorkshop(-1));
  int workshop = 7;
  a->GetAutoFilletWorkshop(workshop);
  EXPECT_EQ(0, workshop);
  double setting = 9.5;
  EXPECT_EQ(S_OK, a->GetRoundRadiusSetting(setting));
  EXPECT_EQ(9.5, setting);
  a->SetRoundRadiusSetting(2.5);
  a->GetRoundRadiusSetting(setting);
  EXPECT_EQ(2.5, setting);

  // A part element that is no B-rep reference leaves the list but stays a child: E_FAIL.
  ZOVListValZOVISpecObject_var elements;
  elements.Append(ZOVISpecObject_var(older.get()));
  EXPECT_EQ(S_OK, a->SetPartElements(&elements, 1));
  EXPECT_EQ(E_FAIL, a->RemovePartElement(ZOVISpecObject_var(older.get())));
  ZOVListValZOVISpecObject_var left;
  a->GetPartElements(left);
  EXPECT_EQ(0, left.Size());
  EXPECT_EQ(E_INVALIDARG, a->SetPartElements(nullptr, 1));
}

// The fillet relation follows the activation given: 1 activates it, 0 deactivates it, another value
// leaves it; every value is written as the round radius activation. Without the knowledge error
// manager nothing is activated and the answer is E_FAIL.
TEST_F(AutoFillet, TheFilletRelationFollowsTheActivation) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Create(cube, 2.0, 4.0);
  ZOVIPrtAutoFillet_var a(fillet.get());
  ASSERT_TRUE(a != NULL_var);
  ZOVIVogParm_var round, radius;
  ASSERT_EQ(S_OK, a->GetRoundRadius(round));
  ASSERT_EQ(S_OK, a->GetAutoFilletRadius(radius));
  ZOVListValZOVIVogParm_var inputs;
  inputs.Append(radius);
  ZOVIVogRelationFactory_var relations(static_cast<ZOVIContainer*>(_part.Container()));
  ASSERT_TRUE(relations != NULL_var);
  ZOVIVogRelation_var relation = relations->CreateFormula("Tie", "", "", round.get(), inputs, "a1*0.5", nullptr, ZOVVog::False);
  ASSERT_TRUE(relation != NULL_var);
  ZOVISpecAttrAccess_var(fillet.get())
      ->SetSpecObject(ZOVKeySetPym::GetKeyAutoFilletFilletRelation(), ZOVISpecObject_var(relation.get()).get(), 0);
  const struct {
    const char* what;
    int value;
    bool manager;
    HRESULT rc;
    bool active;
  } cases[] = {
      {"1 activates", 1, true, S_OK, true},
      {"2 leaves it active", 2, true, E_FAIL, true},
      {"0 deactivates", 0, true, S_OK, false},
      {"1 without manager", 1, false, E_FAIL, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVLifErrorManager::SetAvailable(c.manager ? 1 : 0);
    EXPECT_EQ(c.rc, a->ActivateFilletRelation(c.value));
    ZOVLifErrorManager::SetAvailable(1);
    EXPECT_EQ(c.active, relation->IsActivated() == ZOVVog::True);
    int activation = -1;
    a->GetRoundRadiusActivation(activation);
    EXPECT_EQ(c.value, activation);
    EXPECT_FALSE(ZOVLifErrorManager::Instance()->IsInErrorBlock());
  }
}

// The curvature threshold is an integer attribute also reachable as its knowledge parameter: none
// until one is made over it, then that one, showing the threshold written.
TEST_F(AutoFillet, TheCurvatureThresholdIsReachedAsItsParameter) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Create(cube, 2.0, 4.0);
  ZOVIPrtAutoFillet_var a(fillet.get());
  ASSERT_TRUE(a != NULL_var);
  ZOVIVogParm_var parameter;
  EXPECT_EQ(E_FAIL, a->GetCurvatureThresholdParameter(parameter));
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVIVogParm_var made =
      ZOVVog_MakeParm("Threshold", access.get(), ZOVKeySetPym::GetKeyAutoFilletCurvatureThresholdPercent());
  ASSERT_TRUE(made != NULL_var);
  ASSERT_EQ(S_OK, a->SetCurvatureThresholdPercent(40));
  ASSERT_EQ(S_OK, a->GetCurvatureThresholdParameter(parameter));
  EXPECT_TRUE(ZOVBaseUnknown_var(parameter.get()) == ZOVBaseUnknown_var(made.get()));
  int percent = 0;
  EXPECT_EQ(S_OK, a->GetCurvatureThresholdPercent(percent));
  EXPECT_EQ(40, percent);
  EXPECT_NEAR(40.0, ZOVIParmAsStored_var(parameter.get())->ValueStored(), 1e-12);
}
