// The transformation services' reset of a pattern's reference site: the item's own place goes back
// to the state the pattern computes and loses what a user set there; the other positions keep
// their states.
#include <gtest/gtest.h>

#include <vector>

#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVRobotServicesFixture.h"

namespace {

ZOVIPrtSite_var Site(const ZOVISpecObject_var& iPattern) {
  return ZOVIPrtSite_var(ZOVIPrtPattern_var(iPattern.get())->GetSite().get());
}

// Writes the states of the positions given, and the user's triples, to the pattern's site.
void SetStates(const ZOVISpecObject_var& iPattern, const std::vector<std::vector<int>>& iStates) {
  int n1 = 0, n2 = 0;
  ZOVIPattern_var(iPattern.get())->GetNumberOfInstances(n1, n2);
  ZOVIPrtSite_var site = Site(iPattern);
  site->Load();
  site->Init(n1, n2);
  for (const auto& s : iStates) site->SetValue(s[0], s[1], s[2]);
  site->ReleaseCache(1);
  ZOVISpecAttrAccess_var access(ZOVIPrtPattern_var(iPattern.get())->GetSite().get());
  for (const auto& s : iStates)
    for (int v : s) access->SetInteger(ZOVKeySetPym::GetKeySitePosi(), v, 0);
}

int State(const ZOVISpecObject_var& iPattern, int i, int j) {
  ZOVIPrtSite_var site = Site(iPattern);
  site->Load();
  const int value = site->GetValue(i, j);
  site->ReleaseCache(0);
  return value;
}

// The (i, j) of the user's triples kept on the site.
std::vector<std::pair<int, int>> Triples(const ZOVISpecObject_var& iPattern) {
  ZOVISpecAttrAccess_var access(ZOVIPrtPattern_var(iPattern.get())->GetSite().get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySitePosi();
  std::vector<std::pair<int, int>> out;
  const int n = access->TestAttributeValue(key) ? access->GetListSize(key) : 0;
  for (int e = 1; e + 2 <= n; e += 3) out.emplace_back(access->GetInteger(key, e), access->GetInteger(key, e + 1));
  return out;
}

using robotfix::Services;

TEST(PatternReferenceSite, TheRectangularItemsPlaceIsResetAndTheOtherStatesKept) {
  robotfix::CubePart part;
  // Three by two, the item second along the first direction.
  ZOVISpecObject_var pattern = part.Grid(3, 2, 2, 1);
  ASSERT_TRUE(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)), 6000, 1e-6);
  SetStates(pattern, {{1, 0, 2}, {0, 1, 0}});
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)), 5000, 1e-6) << "(0, 1) deactivated";
  ASSERT_EQ(2, State(pattern, 1, 0));

  EXPECT_EQ(0, Services()->ResetPatternReferenceSite(pattern));
  EXPECT_EQ(-1, State(pattern, 1, 0)) << "the item's place";
  EXPECT_EQ(0, State(pattern, 0, 1)) << "a deactivated copy stays deactivated";
  EXPECT_EQ(-1, State(pattern, 2, 1));
  EXPECT_EQ(Triples(pattern), (std::vector<std::pair<int, int>>{{0, 1}}));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)), 5000, 1e-6);

  // Not a pattern, or nothing: no change and no failure.
  EXPECT_EQ(0, Services()->ResetPatternReferenceSite(part.cube));
  EXPECT_EQ(0, Services()->ResetPatternReferenceSite(ZOVISpecObject_var()));
}

TEST(PatternReferenceSite, TheCircularItemsPlaceIsResetAndTheOtherStatesKept) {
  robotfix::CubePart part;
  // Four a quarter apart about the cube's edge, the item at the third place.
  ZOVISpecObject_var pattern = part.Crown(4, 90, 3, true, false);
  ASSERT_TRUE(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)), 4000, 1e-6);
  SetStates(pattern, {{0, 2, 1}, {0, 0, 0}});
  ASSERT_EQ(1, State(pattern, 0, 2));

  EXPECT_EQ(0, Services()->ResetPatternReferenceSite(pattern));
  EXPECT_EQ(-1, State(pattern, 0, 2)) << "the item's place";
  EXPECT_EQ(0, State(pattern, 0, 0));
  EXPECT_EQ(Triples(pattern), (std::vector<std::pair<int, int>>{{0, 0}}));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)), 3000, 1e-6) << "one copy deactivated";
}

}  // namespace
