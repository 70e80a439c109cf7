// Instance spacings of a rectangular pattern (one spacing feature per instance, mode 3 of a direction),
// their upkeep when the number changes, and the ties of Nb2 to Nb1 and of the stagger step to Step2.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVGridPatternFixture.h"
#include "TstRecordingDimProvider.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtCircPattern.h"
#include "ZOVIPrtPattSpacing.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIVogRelation.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogServices.h"
#include "ZOVZARNError.h"

namespace {

struct SpacingPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var pattern;
  // A block 60 x 10 x 10 whose pocket 4 x 4 x 4 at (22, 2) is patterned along X: n copies, step s,
  // the item at place nu.
  void Make(int n, double s, int nu) {
    Pad(RectangleSketch(0, 0, 60, 10), 10);
    ZOVISpecObject_var pocket = Pocket(RectangleSketch(22, 2, 26, 6, 10), 4);
    ZOVISpecObject_var xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    pattern = PartFactory()->CreateRectPatt(pocket, xy, ZOVISpecObject_var(), true, true, n, 1, s, 10, nu, 1, 0);
  }
  ZOVIRectPatt_var Rect() { return ZOVIRectPatt_var(pattern.get()); }
  ZOVIPrtPattSpacing_var Spacings() { return ZOVIPrtPattSpacing_var(pattern.get()); }
  ZOVISpecObject_var Held(ZOVISpecAttrKey* iKey) { return GetHeldObject(ZOVISpecAttrAccess_var(pattern.get()), iKey); }
  void Set(ZOVISpecAttrKey* iKey, double iValue) { ZOVIParmAsStored_var(Held(iKey).get())->ValuateStored(iValue); }
  double Value(ZOVISpecAttrKey* iKey) { return ZOVIParmAsStored_var(Held(iKey).get())->ValueStored(); }
  std::vector<double> Values(int d = 1) {
    int n = 0;
    Spacings()->GetInstanceSpacingCount(n, d);
    std::vector<double> out;
    for (int k = 1; k <= n; ++k) {
      double v = -999;
      Spacings()->GetInstanceSpacing(k, v, d);
      out.push_back(v);
    }
    return out;
  }
  // The x of the copies' places along the first direction.
  std::vector<double> Places() {
    std::unique_ptr<ZOVMathGridOfVectors> grid(Rect()->GetTransfo());
    std::vector<double> out;
    for (int p = 0; grid && p < grid->GetFirstSize(); ++p) out.push_back(grid->GetVector(p, 0).GetX());
    return out;
  }
};

double StoredOf(const ZOVISpecObject_var& iParm) { return ZOVIParmAsStored_var(iParm.get())->ValueStored(); }

}  // namespace

TEST(PatternSpacing, TheFactoryMakesASpacingOfZeroForInstanceOne) {
  padfix::PadPart part;
  struct Case {
    ZOVISpecObject_var spacing;
    double step;  // of the spacing's range
  };
  for (const Case& c : {Case{part.PartFactory()->CreateRectPattSpacing(), 1.0},
                        Case{part.PartFactory()->CreatePatternSpacing(), 5.0}}) {
    ASSERT_TRUE(c.spacing);
    EXPECT_FALSE(c.spacing->GetFather()) << "not inserted anywhere";
    ZOVISpecAttrAccess_var access(c.spacing.get());
    ZOVISpecObject_var value = GetHeldObject(access, ZOVKeySetPym::GetKeyPatternSpacingInstanceSpacing());
    ZOVISpecObject_var number = GetHeldObject(access, ZOVKeySetPym::GetKeyPatternSpacingInstanceNumber());
    ASSERT_TRUE(value && number);
    EXPECT_EQ(0.0, StoredOf(value));
    EXPECT_EQ(1.0, StoredOf(number));
    EXPECT_DOUBLE_EQ(c.step, ZOVIVogParm_var(value.get())->GetManipulator()->GetStep());
    EXPECT_TRUE(value->GetFather()->IsEqual(c.spacing.get()));
    // An instance number below 1 is refused.
    ZOVIParmAsStored_var(number.get())->ValuateStored(0);
    EXPECT_EQ(1.0, StoredOf(number));
  }
}

TEST(PatternSpacing, ListsOfEachDirection) {
  SpacingPart part;
  part.Make(3, 10, 1);
  ZOVIPrtPattSpacing_var spacings = part.Spacings();
  ASSERT_TRUE(spacings);
  ASSERT_EQ(S_OK, spacings->AddInstanceSpacing(2, 1));
  spacings->SetInstanceSpacing(2, 7, 1);
  ASSERT_EQ(S_OK, spacings->AddInstanceSpacing(5, 1));  // entries 3 to 5 added, 1 and 2 kept
  EXPECT_EQ(part.Values(1), (std::vector<double>{0, 7, 0, 0, 0}));
  for (int k = 1; k <= 5; ++k) {
    ZOVISpecObject_var parm;
    spacings->GetInstanceSpacingParm(parm, k, 1);
    ZOVISpecObject_var spacing = parm->GetFather();
    EXPECT_EQ(k, (int)StoredOf(GetHeldObject(ZOVISpecAttrAccess_var(spacing.get()),
                                             ZOVKeySetPym::GetKeyPatternSpacingInstanceNumber())));
    EXPECT_TRUE(spacing->GetFather()->IsEqual(part.pattern.get()));
    int found = 0;
    EXPECT_EQ(S_OK, spacings->FindInstanceSpacing(parm, found, 1));
    EXPECT_EQ(k, found);
    EXPECT_EQ(E_FAIL, spacings->FindInstanceSpacing(parm, found, 2));
    EXPECT_EQ(-1, found);
  }
  ZOVISpecObject_var second;
  spacings->GetInstanceSpacingParm(second, 2, 1);
  ASSERT_EQ(S_OK, spacings->RemoveInstanceSpacing(2, 1));
  EXPECT_EQ(part.Values(1), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_FALSE(second->GetFather()->GetFather()) << "the removed spacing left the pattern";
  EXPECT_TRUE(part.Values(2).empty());
  int n = -1;
  spacings->GetInstanceSpacingCount(n, 3);
  EXPECT_EQ(0, n) << "no list of a third direction";
  double v = 5;
  spacings->GetInstanceSpacing(9, v, 1);
  EXPECT_EQ(5, v);
  // Modes are written only where the pattern holds them.
  part.Rect()->SetFirstSpacingMode(3);
  EXPECT_EQ(3, part.Rect()->GetFirstSpacingMode());
}


// Spacings that go when the number falls are handed to the part's dimension provider first, the
// last first; the others stay.
TEST(PatternSpacing, RemovedSpacingsLeaveTheirDimensions) {
  SpacingPart part;
  part.Make(3, 10, 1);
  ZOVISpecAttrAccess_var access(part.pattern.get());
  ASSERT_EQ(S_OK, SetAttributeInteger(access, ZOVKeySetPym::GetKeyRectPatternCombo1(), 3));
  ZOVIParmRestore_var(part.pattern.get())->RestoreParameters();
  part.Set(ZOVKeySetPym::GetKeyRectPatternNb1(), 5);
  ASSERT_EQ(5u, part.Values().size());
  ZOVISpecObject_var fourth, fifth;
  part.Spacings()->GetInstanceSpacingParm(fourth, 4, 1);
  part.Spacings()->GetInstanceSpacingParm(fifth, 5, 1);
  TstRecordingDimProvider::Forgotten().clear();
  part.Set(ZOVKeySetPym::GetKeyRectPatternNb1(), 3);
  EXPECT_EQ(3u, part.Values().size());
  ASSERT_EQ(2u, TstRecordingDimProvider::Forgotten().size());
  EXPECT_TRUE(TstRecordingDimProvider::Forgotten()[0]->IsEqual(fifth.get()));
  EXPECT_TRUE(TstRecordingDimProvider::Forgotten()[1]->IsEqual(fourth.get()));
  TstRecordingDimProvider::Forgotten().clear();
}

// Mode 3 places each copy by the sum of the spacings up to it; the restore keeps one spacing per
// instance, the new ones at the step, and the first one balancing those before the item.
TEST(PatternSpacing, ModeThreePlacesTheCopiesByTheirSpacings) {
  SpacingPart part;
  part.Make(3, 10, 2);
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  ZOVISpecAttrAccess_var access(part.pattern.get());
  ASSERT_EQ(S_OK, SetAttributeInteger(access, ZOVKeySetPym::GetKeyRectPatternCombo1(), 3));
  ZOVIParmRestore_var restore(part.pattern.get());
  restore->RestoreParameters();
  part.Set(ZOVKeySetPym::GetKeyRectPatternNb1(), 4);
  EXPECT_EQ(part.Values(), (std::vector<double>{-10, 10, 10, 10}));
  EXPECT_EQ(part.Places(), (std::vector<double>{-10, 0, 10, 20}));
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(part.pattern)));
  EXPECT_NEAR(6000 - 4 * 64, padfix::Volume(padfix::BodyOut(part.pattern)), 1e-6);

  // Fewer instances: the last spacings go, the others keep their values.
  part.Spacings()->SetInstanceSpacing(3, 25, 1);
  part.Set(ZOVKeySetPym::GetKeyRectPatternNb1(), 3);
  EXPECT_EQ(part.Values(), (std::vector<double>{-10, 10, 25}));
  // Watched once the list holds two: a spacing before the item changed, the first follows.
  restore->RestoreParameters();
  part.Spacings()->SetInstanceSpacing(2, 15, 1);
  EXPECT_EQ(part.Values(), (std::vector<double>{-15, 15, 25}));
  EXPECT_EQ(part.Places(), (std::vector<double>{-15, 0, 25}));
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  // The copy 25 along X: its bottom is there.
  double distance = 1;
  ZOVMfFindNearestCell(padfix::BodyOut(part.pattern), ZOVMathPoint(49, 4, 6), 2, &distance);
  EXPECT_NEAR(0, distance, 1e-9);
  EXPECT_NEAR(6000 - 3 * 64, padfix::Volume(padfix::BodyOut(part.pattern)), 1e-6);
}

// Nb2 follows Nb1 by "a1*1" and the stagger step half of Step2 by "a1*0.5" while their switches are
// on; the restore renews a tie whose reference was replaced, and a value the target refuses is
// reported.
TEST(PatternSpacing, TiedCountsAndHalfStagger) {
  SpacingPart part;
  part.Make(3, 10, 1);
  ZOVIRectPatt_var rect = part.Rect();
  int on = -1;
  EXPECT_EQ(E_FAIL, rect->SetIdenticalNbInst(1));
  EXPECT_EQ(E_FAIL, rect->GetStaggerHalf(on));
  EXPECT_EQ(-1, on);

  ZOVPrtSwitchOverride identical("prt_pattern_iden_inst", 1), half("prt_pattern_stagger_half", 1);
  ASSERT_EQ(S_OK, rect->SetIdenticalNbInst(1));
  EXPECT_EQ(3, (int)part.Value(ZOVKeySetPym::GetKeyRectPatternNb2()));
  EXPECT_EQ(ZOVUnicodeString("a1*1"),
            ZOVIVogParm_var(part.Held(ZOVKeySetPym::GetKeyRectPatternNb2()).get())->GetRelation()->GetBody());
  EXPECT_EQ(S_OK, rect->GetIdenticalNbInst(on));
  EXPECT_EQ(1, on);

  ASSERT_EQ(S_OK, rect->SetStaggerHalf(1));
  EXPECT_DOUBLE_EQ(5, part.Value(ZOVKeySetPym::GetKeyRectPatternStaggerStep()));
  EXPECT_EQ(S_OK, rect->GetStaggerHalf(on));
  EXPECT_EQ(1, on);
  part.Set(ZOVKeySetPym::GetKeyRectPatternStep2(), 30);
  EXPECT_DOUBLE_EQ(15, part.Value(ZOVKeySetPym::GetKeyRectPatternStaggerStep()));
  // The tied parameters are marked in use; a relation taken away is left in state 3.
  ZOVIVogParm_var stagger(part.Held(ZOVKeySetPym::GetKeyRectPatternStaggerStep()).get());
  EXPECT_EQ(3, stagger->GetSecondaryState());
  EXPECT_EQ(3, ZOVIVogParm_var(part.Held(ZOVKeySetPym::GetKeyRectPatternNb2()).get())->GetSecondaryState());
  ZOVIVogRelation_var tie = stagger->GetRelation();
  ASSERT_TRUE(tie);
  EXPECT_NE(3, tie->GetState());
  ASSERT_EQ(S_OK, rect->SetStaggerHalf(0));
  EXPECT_EQ(3, tie->GetState());
  EXPECT_FALSE(stagger->GetRelation());
  EXPECT_EQ(S_OK, rect->GetStaggerHalf(on));
  EXPECT_EQ(0, on);
  part.Set(ZOVKeySetPym::GetKeyRectPatternStep2(), 40);
  EXPECT_DOUBLE_EQ(15, part.Value(ZOVKeySetPym::GetKeyRectPatternStaggerStep())) << "no longer tied";
  EXPECT_EQ(E_FAIL, rect->SetStaggerHalf(2));

  // A new Nb1 parameter: once watched, its change ties Nb2 to it again.
  ZOVLifErrorManager::SetAvailable(1);
  ZOVLifErrorManager::Instance()->ClearErrors();
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(part.Container()));
  ZOVIVogParm_var nb1 = parms->CreateInteger("Nb1", 4);
  ZOVISpecAttrAccess_var access(part.pattern.get());
  ASSERT_EQ(S_OK, access->SetSpecObject(ZOVKeySetPym::GetKeyRectPatternNb1(), nb1.get(), 0));
  ZOVIParmRestore_var(part.pattern.get())->RestoreParameters();
  nb1->Valuate(5);
  EXPECT_EQ(5, (int)part.Value(ZOVKeySetPym::GetKeyRectPatternNb2()));
  // Nb2 bounded to 6: Nb1 at 7 is refused and reported.
  ZOVIParmManipulator_var range = parms->CreateParmManipulator();
  range->SetRange(1, ZOVVog::True, 6, ZOVVog::True);
  ZOVIVogParm_var(part.Held(ZOVKeySetPym::GetKeyRectPatternNb2()).get())->SetManipulator(range.get());
  ZOVIVogParm_var nb1b = parms->CreateInteger("Nb1", 4);
  access->SetSpecObject(ZOVKeySetPym::GetKeyRectPatternNb1(), nb1b.get(), 0);
  ZOVIParmRestore_var(part.pattern.get())->RestoreParameters();
  nb1b->Valuate(7);
  EXPECT_EQ(5, (int)part.Value(ZOVKeySetPym::GetKeyRectPatternNb2()));
  ZOVLifErrorManager* errors = ZOVLifErrorManager::Instance();
  ASSERT_GE(errors->GetErrorCount(), 1);
  ZOVListValZOVUnicodeString none;
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", "PrtPattInp29", none),
            errors->GetError(errors->GetErrorCount())->GetNLSMessage());
  errors->ClearErrors();
}

// Angular mode 4 of a circular pattern: each place turned by the sum of the spacings up to it.
TEST(PatternSpacing, AngularModeFourTurnsEachPlaceByItsSpacings) {
  pattfix::WithPlanes<padfix::PadPart> part;
  ZOVISpecObject_var cube = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ASSERT_EQ(0, cube->Update(NULL_var));
  ZOVISpecObject_var axis = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  // Two places 20 apart, the item's the third: the restore makes four spacings, -40 for the first.
  ZOVISpecObject_var pattern =
      part.PartFactory()->CreateCircPatt(cube, axis, ZOVISpecObject_var(), true, 1, 1, 0, 20, 1, 3, 0, true, false);
  ASSERT_TRUE(pattern);
  ZOVISpecAttrAccess_var access(pattern.get());
  ASSERT_EQ(S_OK, SetAttributeInteger(access, ZOVKeySetPym::GetKeyCircPatternCombo1(), 4));
  ZOVIParmRestore_var(pattern.get())->RestoreParameters();
  ZOVIPrtCircPattern_var spacings(pattern.get());
  ASSERT_TRUE(spacings);
  ZOVIParmAsStored_var(GetHeldObject(access, ZOVKeySetPym::GetKeyCircPatternAngularNumber()).get())->ValuateStored(4);
  std::vector<double> values;
  int n = 0;
  spacings->GetInstanceSpacingCount(n);
  for (int k = 1; k <= n; ++k) {
    double v = -999;
    spacings->GetInstanceSpacing(k, v);
    values.push_back(v);
  }
  EXPECT_EQ(values, (std::vector<double>{-40, 20, 20, 20}));
  ZOVIPrtPattern_var turns(pattern.get());
  const std::vector<double> expected = {-40, -20, 0, 20};
  for (int j = 0; j < 4; ++j) {
    ZOVMathTransformation rotation;
    ZOVMathLine line;
    double angle = 0;
    if (j == 2) {
      EXPECT_EQ(0, turns->GetRotation(rotation, 0, j)) << "the item's own place";
      continue;
    }
    ASSERT_EQ(1, turns->GetRotation(rotation, 0, j)) << j;
    ASSERT_TRUE(rotation.IsRotation(line, angle));
    EXPECT_NEAR(std::fabs(expected[j]), angle * 180 / std::acos(-1.0), 1e-9) << j;
    EXPECT_NEAR(expected[j] < 0 ? -1 : 1, line.GetDirection().GetZ(), 1e-9) << j;
  }

  // Spacings 0, 90, 180 from the first place: the cube at 0, 90 and 270 degrees about its edge.
  ZOVIParmAsStored_var(GetHeldObject(access, ZOVKeySetPym::GetKeyCircPatternAngularPosition()).get())->ValuateStored(1);
  ZOVIParmAsStored_var(GetHeldObject(access, ZOVKeySetPym::GetKeyCircPatternAngularNumber()).get())->ValuateStored(3);
  spacings->SetInstanceSpacing(1, 0);
  spacings->SetInstanceSpacing(2, 90);
  spacings->SetInstanceSpacing(3, 180);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(3000, padfix::Volume(padfix::BodyOut(pattern)), 1e-6);
  double distance = -1;
  ZOVMfFindNearestCell(padfix::BodyOut(pattern), ZOVMathPoint(5, -5, 10), 2, &distance);
  EXPECT_NEAR(0, distance, 1e-9) << "the copy at 270 degrees";
  ZOVMfFindNearestCell(padfix::BodyOut(pattern), ZOVMathPoint(-5, -5, 10), 2, &distance);
  EXPECT_GT(distance, 1) << "none at 180 degrees";
}

// The spacing features a pattern lists: those of the first direction, then those of the second; the
// circular pattern's angular ones; none for a user pattern, which has no spacings.
TEST(PatternSpacing, TheSpacingFeaturesOfAPattern) {
  SpacingPart part;
  part.Make(3, 10, 1);
  part.Spacings()->AddInstanceSpacing(2, 1);
  part.Spacings()->AddInstanceSpacing(3, 2);
  ZOVListValZOVISpecObject_var listed;
  listed.Append(part.pattern);  // emptied first
  ASSERT_EQ(S_OK, ZOVIPrtPatternObj_var(part.pattern.get())->GetInstanceSpacingList(listed));
  ASSERT_EQ(5, listed.Size());
  const std::vector<std::pair<int, int>> places = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}};
  for (int k = 1; k <= 5; ++k) {
    ZOVISpecObject_var parm;
    part.Spacings()->GetInstanceSpacingParm(parm, places[k - 1].first, places[k - 1].second);
    ASSERT_TRUE(listed[k]) << k;
    EXPECT_TRUE(parm->GetFather()->IsEqual(listed[k].get())) << k;
  }
  part.Spacings()->RemoveInstanceSpacing(1, 1);
  ZOVIPrtPatternObj_var(part.pattern.get())->GetInstanceSpacingList(listed);
  EXPECT_EQ(4, listed.Size());

  ZOVISpecObject_var axis = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVISpecObject_var circular = part.PartFactory()->CreateCircPatt(part.pattern, axis, ZOVISpecObject_var(), true, 1,
                                                                   4, 0, 90, 1, 1, 0, true, false);
  ASSERT_TRUE(circular);
  ZOVListValZOVISpecObject_var angular;
  ASSERT_EQ(S_OK, ZOVIPrtPatternObj_var(circular.get())->GetInstanceSpacingList(angular));
  EXPECT_EQ(0, angular.Size());
  ZOVIPrtCircPattern_var(circular.get())->AddInstanceSpacing(4);
  ZOVIPrtPatternObj_var(circular.get())->GetInstanceSpacingList(angular);
  ASSERT_EQ(4, angular.Size());
  for (int k = 1; k <= 4; ++k)
    EXPECT_TRUE(ZOVIPrtCircPattern_var(circular.get())->GetInstanceSpacingParm(k)->GetFather()->IsEqual(angular[k].get()));

  ZOVListValZOVISpecObject_var positions, none;
  positions.Append(ZOVISpecObject_var(part.Sketch(ZOVMathPoint(0, 0, 10)).get()));
  ZOVISpecObject_var user = part.PartFactory()->CreateUserPatt(part.pattern, 1, positions, ZOVISpecObject_var());
  ASSERT_TRUE(user);
  EXPECT_EQ(E_NOTIMPL, ZOVIPrtPatternObj_var(user.get())->GetInstanceSpacingList(none));
}
