// The hole's type: its type object follows the type, the exported type tests tell it, and the
// hole's version follows its configuration's level of the hole modification.
#include <gtest/gtest.h>

#include "ZOVIPrtVersionManagement.h"
#include "ZOVPrtHoleTypeTests.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

TEST(HoleTypes, TheTypeObjectFollowsTheTypeAndTheTestsTellIt) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  bool (*const tests[])(ZOVBaseUnknown*) = {ZOVPrtIsASimpleHole, ZOVPrtIsATaperedHole, ZOVPrtIsACounterBoredHole,
                                            ZOVPrtIsACounterSunkHole, ZOVPrtIsACounterDrilledHole};
  for (int type : {2, 4, 1, 3, 0}) {
    SCOPED_TRACE(type);
    ASSERT_EQ(S_OK, H(hole)->SetType(type));
    for (int t = 0; t < 5; ++t) EXPECT_EQ(t == type, tests[t](hole.get())) << t;
  }
  EXPECT_EQ(E_INVALIDARG, H(hole)->SetType(5));
  // On a simple hole the counterbore's operations change nothing.
  EXPECT_EQ(S_OK, ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDiameter(12));
  ZOVIVogParm_var parm;
  ZOVICounterBoredHole_var(hole.get())->GetCounterBoredDiameter(parm);
  EXPECT_TRUE(parm == NULL_var);
  EXPECT_TRUE(ZOVPrtIsASimpleHole(hole.get()));
}

TEST(HoleTypes, TheVersionIsTheLevelTheHoleWasStampedWith) {
  const struct {
    short level, recent;
  } cases[] = {{7, 0}, {8, 1}, {99, 1}, {100, 0}, {103, 0}, {104, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, c.level);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    ZOVIPrtVersionManagement_var version(hole.get());
    ASSERT_TRUE(version != NULL_var);
    short level = -1, recent = -1;
    version->GetVersion(level);
    version->IsLatestVersion(recent);
    EXPECT_EQ(c.level, level);
    EXPECT_EQ(c.recent, recent);
    // The build keeps the stamp.
    ASSERT_EQ("", UpdateKey(hole));
    version->GetVersion(level);
    EXPECT_EQ(c.level, level);
  }
  ZOVSoftwareConfiguration::ResetCurrentLevels();
}

}  // namespace

namespace {

TEST(HoleTypes, ANewHoleStartsFromTheLastHoleBuilt) {
  HolePart part(20);
  ZOVISpecObject_var first = part.Hole(5, 5);
  // The first hole of a part: the fixed defaults.
  double diameter = 0;
  H(first)->GetDiameter(diameter);
  EXPECT_DOUBLE_EQ(10, diameter);
  H(first)->SetType(2);
  H(first)->SetDiameter(6);
  H(first)->SetBottomType(1);
  Limit(first)->SetLength(12);
  ZOVICounterBoredHole_var(first.get())->SetCounterBoredDiameter(9);
  ASSERT_EQ("", UpdateKey(first));
  // Its values are kept at its first build already.
  ZOVISpecObject_var second = part.Hole(15, 15);
  int type = -1, bottom = -1;
  H(second)->GetType(type);
  H(second)->GetBottomType(bottom);
  H(second)->GetDiameter(diameter);
  double cb = 0;
  ZOVICounterBoredHole_var(second.get())->GetCounterBoredDiameter(cb);
  EXPECT_EQ(2, type);
  EXPECT_EQ(1, bottom);
  EXPECT_DOUBLE_EQ(6, diameter);
  EXPECT_DOUBLE_EQ(12, Limit(second)->GetLength());
  EXPECT_DOUBLE_EQ(9, cb);
}

}  // namespace
