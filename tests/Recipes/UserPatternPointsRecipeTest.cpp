// The "points_repetition" step and a user pattern positioned by it: its points as positions under
// prt_userpatt_axisrepeat, the vertices of its body otherwise; counts and curves refused.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::FeatureLines;
using recipehost::RunRecipe;
using recipehost::Scratch;

const double kPi = 3.14159265358979323846;

// A 100 x 60 x 10 plate with a pocket of radius 3 and depth 4 at (10, 10), a rail from (10, v) to
// (70, v) on its top, then the steps.
std::string OnPlate(const std::string& iSwitches, double v, const std::string& iSteps) {
  return "{ " + (iSwitches.empty() ? std::string() : "\"switches\": " + iSwitches + ", ") +
         R"("steps": [ { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 60]] } ] },
  { "pad": "P", "profile": "S", "length": 10 },
  { "sketch": "H", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
    "geometry": [ { "circle": { "center": [10, 10], "radius": 3 } } ] },
  { "pocket": "K", "profile": "H", "depth": 4 },
  { "sketch": "Rail", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
    "geometry": [ { "line": [[10, )" +
         std::to_string(v) + "], [70, " + std::to_string(v) + R"(]] } ] },
  )" + iSteps + " ] }";
}

}  // namespace

TEST(UserPatternPointsRecipe, CopiesAtTheRepetitionsPoints) {
  const struct {
    const char* name;
    const char* switches;
    double v;
    int copies;
  } cases[] = {{"its points", R"({ "prt_userpatt_axisrepeat": 1 })", 40, 4},
               {"its vertices", "", 40, 4},
               {"its points, the first at the item", R"({ "prt_userpatt_axisrepeat": 1 })", 10, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    const auto run = RunRecipe(scratch, OnPlate(c.switches, c.v, R"({ "points_repetition": "Spots", "curve": "Rail", "count": 4 },
      { "userpattern": "U", "item": "K", "positions": "Spots" })"));
    ASSERT_EQ(0, run.status) << run.out << run.err;
    const auto lines = FeatureLines(run);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("U", lines.back().name);
    EXPECT_EQ("ok", lines.back().status) << lines.back().message;
    EXPECT_NEAR(lines.back().volume, 60000 - (c.copies + 1) * 36 * kPi, 1e-3);
  }
}

TEST(UserPatternPointsRecipe, RefusedSteps) {
  const char* const steps[] = {
      R"({ "points_repetition": "Spots", "curve": "Rail", "count": 0 })",
      R"({ "points_repetition": "Spots", "curve": "Rail", "count": 2.5 })",
      R"({ "points_repetition": "Spots", "curve": "P", "count": 3 })",
      R"({ "points_repetition": "Spots", "count": 3 })",
      R"({ "datum_point": "D", "at": [1, 2, 3] }, { "userpattern": "U", "item": "K", "positions": "D" })",
  };
  for (const char* s : steps) {
    SCOPED_TRACE(s);
    Scratch scratch;
    const auto run = RunRecipe(scratch, OnPlate("", 40, s));
    EXPECT_EQ(2, run.status) << run.out << run.err;
  }
}

// The example passes its check: four pockets along the rail besides the item.
TEST(UserPatternPointsRecipe, TheExampleBuildsItsPart) {
  Scratch scratch;
  const auto run = recipehost::RunHost(
      scratch, "run " + recipehost::Quote(std::string(ZOV_EXAMPLES_DIR) + "/userpattern-repetition.json"));
  ASSERT_EQ(0, run.status) << run.out << run.err;
  const auto checks = recipehost::CheckLines(run);
  ASSERT_EQ(1u, checks.size()) << run.out;
  EXPECT_EQ(": ok", checks[0].substr(checks[0].size() - 4));
}
