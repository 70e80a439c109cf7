// Radii of a variable fillet given in a recipe at a point (placed at its foot on the filleted edge)
// or at a plane (placed where it crosses it), and one on none of the edges failing its setting.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::LineOf;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

const double kPi = 3.14159265358979323846;
// Volume taken off a right-angled edge of that length by a round whose radius runs linearly.
double LinearRemoved(double iLength, double iR0, double iR1) {
  return (1 - kPi / 4) * iLength * (iR0 * iR0 + iR0 * iR1 + iR1 * iR1) / 3;
}

std::string Fillet(const std::string& iMiddle) {
  return R"({ "fillet": "F", "objects": [ { "edge": [10, 5, 10] } ], "variation": "linear", "radii": [
      { "vertex": [10, 0, 10], "radius": 1 }, )" + iMiddle + R"(, { "vertex": [10, 10, 10], "radius": 1 } ] })";
}

}  // namespace

TEST(FilletPlacementRecipe, RadiiStandAtAPointsFootAndWhereAPlaneCrosses) {
  const struct {
    const char* name;
    std::string middle;
    double y;
  } cases[] = {
      {"a point", R"({ "point": [12, 4, 11], "radius": 3 })", 4.0},
      {"a plane", R"({ "plane": { "origin": [0, 6, 0], "normal": [0, 1, 0], "xdir": [1, 0, 0] }, "radius": 3 })", 6.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, OnCube(Fillet(c.middle)));
    ASSERT_EQ(0, r.status) << r.out << r.err;
    recipehost::FeatureLine line = LineOf(r, "F");
    EXPECT_EQ("ok", line.status) << r.out;
    EXPECT_NEAR(1000 - LinearRemoved(c.y, 1, 3) - LinearRemoved(10 - c.y, 3, 1), line.volume, 0.05) << r.out;
  }
}

TEST(FilletPlacementRecipe, APlaneMissingTheEdgeFailsItsSetting) {
  Scratch scratch;
  HostRun r = RunRecipe(
      scratch, OnCube(Fillet(R"({ "plane": { "origin": [0, 0, 30], "normal": [0, 0, 1], "xdir": [1, 0, 0] }, "radius": 3 })")));
  ASSERT_EQ(0, r.status) << r.out << r.err;
  recipehost::FeatureLine line = LineOf(r, "F");
  EXPECT_EQ("failed", line.status) << r.out;
  EXPECT_EQ("PrtFilletInp10", line.key) << r.out;
}
