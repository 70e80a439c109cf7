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
