// The patterns' parameter restores: a changed number, step or length re-values the parameter
// the spacing mode makes follow, and the site table and the result take the new grid.
#include <gtest/gtest.h>

#include "ZOVGridPatternFixture.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSwitches.h"

namespace {

// Make has to run before the other helpers, since Held, Value, Set and SiteCount all read the
// pattern member it fills.
struct RestorePart : padfix::PadPart {
  ZOVISketch_var datum;
  ZOVISpecObject_var pattern;
  // A block 60×10×10 whose corner pocket 10×10×5 is patterned along X: n copies, step s.
  void Make(int n, double s) {
    // The sizes let the tests check a build by volume alone: the block holds 60 × 10 × 10 = 6000
    // and each pocket that overlaps no other removes 10 × 10 × 5 = 500.
    Pad(RectangleSketch(0, 0, 60, 10), 10);
    ZOVISpecObject_var pocket = Pocket(RectangleSketch(0, 0, 10, 10, 10), 5);
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(Container()));
    // The sketch serves only for its plane, through the origin with axes X and Y, which gives the
    // pattern its directions.
    datum = factory->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var xy;
    datum->GetPlaneElement(xy);
    pattern = PartFactory()->CreateRectPatt(pocket, xy, ZOVISpecObject_var(), true, true, n, 1, s, 10, 1, 1, 0);
  }
  // The result is null when the key holds no object, as after an unset. Value and Set use it
  // unchecked, so they need a key that does hold a parameter.
  ZOVISpecObject_var Held(ZOVISpecAttrKey* iKey) { return GetHeldObject(ZOVISpecAttrAccess_var(pattern.get()), iKey); }
  double Value(ZOVISpecAttrKey* iKey) { return ZOVIParmAsStored_var(Held(iKey).get())->ValueStored(); }
  // Once RestoreParameters has run on the pattern, a call here also re-values what depends on the
  // parameter; the tests read those results straight away, before any Update.
  void Set(ZOVISpecAttrKey* iKey, double iValue) { ZOVIParmAsStored_var(Held(iKey).get())->ValuateStored(iValue); }
  // Five copies 10 apart, built, at a level, the first direction in mode 2.
  void MakeInModeTwo(int iLevel) {
    // The pattern is built first and only then given its level and mode, so a case that re-values
    // nothing still shows these five copies.
    Make(5, 10);
    EXPECT_EQ(0, pattern->Update(NULL_var));
    gridfix::SetLevel(pattern, iLevel);
    EXPECT_EQ(S_OK, SetAttributeInteger(ZOVISpecAttrAccess_var(pattern.get()), ZOVKeySetPym::GetKeyRectPatternCombo1(), 2));
  }
  // d counts from 1: 1 gives the copies along the first direction, 2 along the second. Without a
  // site the answer is -1, which no expected count matches.
  int SiteCount(int d) {
    ZOVISpecAttrAccess_var site(ZOVIPrtPattern_var(pattern.get())->GetSite().get());
    return site ? site->GetInteger(ZOVKeySetPym::GetKeySitePosj(), d) : -1;
  }
};

TEST(RectPatternRestore, TheStepFollowsTheNumberInModeZero) {
  RestorePart part;
  part.Make(5, 10);
  ASSERT_TRUE(part.pattern);
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  ASSERT_EQ(5, part.SiteCount(1));
  ZOVISpecAttrAccess_var access(part.pattern.get());
  ASSERT_EQ(S_OK, SetAttributeInteger(access, ZOVKeySetPym::GetKeyRectPatternCombo1(), 0));
  ZOVIParmRestore_var restore(part.pattern.get());
  ASSERT_TRUE(restore);
  restore->RestoreParameters();
  restore->RestoreParameters();  // once subscribed, a second call adds nothing
  // 5 copies 10 apart span 40: three copies keep that span.
  part.Set(ZOVKeySetPym::GetKeyRectPatternNb1(), 3);
  // The span is (5 - 1) × 10 = 40, and three copies leave two gaps, so the step becomes 40 / 2 =
  // 20.
  EXPECT_DOUBLE_EQ(20, part.Value(ZOVKeySetPym::GetKeyRectPatternStep1()));
  // Read before the Update below, so the count comes from the restore and not from a rebuild.
  EXPECT_EQ(3, part.SiteCount(1));
  EXPECT_EQ(1, part.SiteCount(2));
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(part.pattern)));
  // The copies start at X = 0, 20 and 40 and the last ends at 50, inside the block, so three whole
  // pockets are removed and 4500 is left.
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(part.pattern)), 6000 - 3 * 500, 1e-6);
}

// A single instance had no extent to share: raising its number in mode 0 keeps the step.
TEST(RectPatternRestore, ANumberRaisedFromOneKeepsTheStep) {
  // Sharing the span would fail here: one copy spans (1 - 1) × 10 = 0, and 0 / 2 would put all
  // three copies in one place.
  RestorePart part;
  part.Make(2, 10);
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  ZOVISpecAttrAccess_var access(part.pattern.get());
  ASSERT_EQ(S_OK, SetAttributeInteger(access, ZOVKeySetPym::GetKeyRectPatternCombo1(), 0));
  ZOVIParmRestore_var(part.pattern.get())->RestoreParameters();
  part.Set(ZOVKeySetPym::GetKeyRectPatternNb1(), 1);
  ASSERT_EQ(1, part.SiteCount(1));
  part.Set(ZOVKeySetPym::GetKeyRectPatternNb1(), 3);
  EXPECT_DOUBLE_EQ(10, part.Value(ZOVKeySetPym::GetKeyRectPatternStep1()));
  EXPECT_EQ(3, part.SiteCount(1));
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  // With the step still 10 the pockets touch without overlapping and 4500 is left; copies stacked
  // at step 0 would leave 5500.
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(part.pattern)), 6000 - 3 * 500, 1e-6);
}

// The mode attribute is never set here. Under the mode 0 rule, going from five copies to two would
// stretch the step to 40 / 1 = 40; it has to stay 10.
TEST(RectPatternRestore, WithoutModeOnlyTheSiteFollows) {
  RestorePart part;
  part.Make(5, 10);
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  ZOVIParmRestore_var(part.pattern.get())->RestoreParameters();
  part.Set(ZOVKeySetPym::GetKeyRectPatternNb1(), 2);
  EXPECT_DOUBLE_EQ(10, part.Value(ZOVKeySetPym::GetKeyRectPatternStep1()));
  EXPECT_EQ(2, part.SiteCount(1));
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(part.pattern)), 6000 - 2 * 500, 1e-6);
}

TEST(RectPatternRestore, TheNumberFollowsStepAndLengthInModeTwo) {
  ZOVPrtSwitchOverride on("prt_pattern_stagger_half", 1);
  struct Case {
    int level;
    // At 130 the number becomes 100 / 20 + 1 = 6; at 129 it stays at the five copies first made.
    int expected;
  } cases[] = {{130, 6}, {129, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    RestorePart part;
    part.MakeInModeTwo(c.level);
    // The length is changed before RestoreParameters, so the later step change is the one that
    // sets off the new number.
    part.Set(ZOVKeySetPym::GetKeyRectPatternLength1(), 100);
    ZOVIParmRestore_var(part.pattern.get())->RestoreParameters();
    part.Set(ZOVKeySetPym::GetKeyRectPatternStep1(), 20);
    EXPECT_EQ(c.expected, static_cast<int>(part.Value(ZOVKeySetPym::GetKeyRectPatternNb1())));
    EXPECT_EQ(c.expected, part.SiteCount(1));
  }
}

// A pattern of an older level holding its first length as a plain attribute: from level 112 a step
// change in mode 2 makes the length parameter from it, under the pattern, and the number follows.
TEST(RectPatternRestore, AnOldPlainLengthBecomesItsParameter) {
  ZOVPrtSwitchOverride on("prt_pattern_stagger_half", 1);
  struct Case {
    int level;
    bool made;
    // The number follows at 120 and 112 although both are below 130, the level needed in the test
    // above, where the length is already a parameter. At 111 and 100 no parameter is made and the
    // five copies stay.
    int expected;
  } cases[] = {{120, true, 6}, {112, true, 6}, {111, false, 5}, {100, false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    RestorePart part;
    part.MakeInModeTwo(c.level);
    ZOVISpecAttrAccess_var access(part.pattern.get());
    // Kept so that the parameter made later can be told from the one detached on the next line.
    ZOVISpecObject_var former = part.Held(ZOVKeySetPym::GetKeyRectPatternLength1());
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeyRectPatternLength1());
    // The attribute has to be added before its key can be looked up by name.
    part.pattern->AddAttribute("Dir1Length1", tk_double, sp_NEUTRAL);
    access->SetDouble(access->GetAttrKey("Dir1Length1"), 100.0);
    ZOVIParmRestore_var(part.pattern.get())->RestoreParameters();
    part.Set(ZOVKeySetPym::GetKeyRectPatternStep1(), 20);
    ZOVISpecObject_var length = part.Held(ZOVKeySetPym::GetKeyRectPatternLength1());
    EXPECT_EQ(c.made, static_cast<bool>(length));
    if (length) {
      EXPECT_FALSE(length->IsEqual(former.get()));
      EXPECT_DOUBLE_EQ(100, part.Value(ZOVKeySetPym::GetKeyRectPatternLength1()));
      EXPECT_TRUE(length->GetFather()->IsEqual(part.pattern.get()));
      // Only the first seven characters are compared, so the name may carry a suffix.
      EXPECT_EQ(std::string("Length1"), std::string(length->GetName().str()).substr(0, 7));
      ZOVIParmManipulator_var range = ZOVIVogParm_var(length.get())->GetManipulator();
      ASSERT_TRUE(range);
      EXPECT_DOUBLE_EQ(1.0, range->GetStep());
    }
    EXPECT_EQ(c.expected, static_cast<int>(part.Value(ZOVKeySetPym::GetKeyRectPatternNb1())));
  }
}

}  // namespace

namespace {

// A circular pattern of a slot in a disc: mode 2 of the angular direction, step 30, length 90.
TEST(CircPatternRestore, TheAngularNumberFollowsStepAndLengthFromLevel130) {
  struct Case {
    int level;
    // At 130 the angular number becomes 90 / 30 + 1 = 4; at 129 it stays at the three copies
    // created.
    int expected;
  } cases[] = {{130, 4}, {129, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    padfix::PadPart part;
    ZOVISketch_var disc = part.Sketch();
    padfix::Circle(disc, 0, 0, 30);
    part.Pad(disc, 10);
    // The slot runs past the rim (40 against a radius of 30) and through the full thickness of 10,
    // but stops 15 from the centre, so the core holds the disc together. Seen from the centre it
    // is widest at its inner end, about 2 × atan(2 / 15) = 15 degrees, so copies 30 degrees apart
    // stay separate.
    ZOVISpecObject_var slot = part.Pocket(part.RectangleSketch(15, -2, 40, 2, 10), 10);
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(part.Container()));
    ZOVISketch_var datum = factory->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var axis;
    datum->GetPlaneElement(axis);
    ZOVISpecObject_var pattern =
        part.PartFactory()->CreateCircPatt(slot, axis, ZOVISpecObject_var(), true, 1, 3, 0, 40, 1, 1, 0, true, false);
    ASSERT_TRUE(pattern);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    gridfix::SetLevel(pattern, c.level);
    ZOVISpecAttrAccess_var access(pattern.get());
    ASSERT_EQ(S_OK, SetAttributeInteger(access, ZOVKeySetPym::GetKeyCircPatternCombo1(), 2));
    // The handle returned is used unchecked, so the key must hold a parameter.
    auto held = [&](ZOVISpecAttrKey* iKey) { return ZOVIParmAsStored_var(GetHeldObject(access, iKey).get()); };
    held(ZOVKeySetPym::GetKeyCircPatternAngularLength())->ValuateStored(90);
    ZOVIParmRestore_var(pattern.get())->RestoreParameters();
    held(ZOVKeySetPym::GetKeyCircPatternAngularStep())->ValuateStored(30);
    EXPECT_EQ(c.expected, static_cast<int>(held(ZOVKeySetPym::GetKeyCircPatternAngularNumber())->ValueStored()));
    ZOVISpecAttrAccess_var site(ZOVIPrtPattern_var(pattern.get())->GetSite().get());
    ASSERT_TRUE(site);
    // The grid's counts are (radial, angular).
    EXPECT_EQ(1, site->GetInteger(ZOVKeySetPym::GetKeySitePosj(), 1));
    EXPECT_EQ(c.expected, site->GetInteger(ZOVKeySetPym::GetKeySitePosj(), 2));
    // The rebuild runs at both levels, so three copies at the new step must give a valid solid
    // just as four do.
    ASSERT_EQ(0, pattern->Update(NULL_var));
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(pattern)));
  }
}

}  // namespace
