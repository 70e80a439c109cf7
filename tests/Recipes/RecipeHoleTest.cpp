// The "hole" step: each of its keys given a hostile value is refused with its diagnostic before
// anything is built; a hole the part cannot take fails its line.
#include <gtest/gtest.h>

#include <cmath>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

}  // namespace

TEST(RecipeHole, HostileValuesOfEachKeyAreRefusedWithTheirDiagnostic) {
  const struct {
    const char* name;
    std::string step;
    const char* expected;
  } cases[] = {
      {"no face", R"({ "hole": "H", "diameter": 6 })", "step 3 (hole): \"face\" is required"},
      {"face not a point", R"({ "hole": "H", "face": "top" })", "step 3 (hole): \"face\" point must be an array of 3 numbers"},
      {"face beyond the extent", R"({ "hole": "H", "face": [5, 5, 1e12] })",
       "step 3 (hole): \"face\" point lies beyond the modeller's extent"},
      {"type not a string", R"({ "hole": "H", "face": [5, 5, 10], "type": 2 })", "step 3 (hole): \"type\" must be one of"},
      {"unknown type", R"({ "hole": "H", "face": [5, 5, 10], "type": "threaded" })",
       "step 3 (hole): \"type\" must be one of simple, tapered, counterbored, countersunk, counterdrilled"},
      {"diameter not a number", R"({ "hole": "H", "face": [5, 5, 10], "diameter": "NaN" })",
       "step 3 (hole): \"diameter\" must be a number"},
      {"negative diameter", R"({ "hole": "H", "face": [5, 5, 10], "diameter": -6 })",
       "step 3 (hole): \"diameter\" must be positive"},
      {"zero diameter", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 0 })", "step 3 (hole): \"diameter\" must be positive"},
      {"diameter beyond the extent", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 1e12 })",
       "step 3 (hole): \"diameter\" lies beyond the modeller's extent"},
      {"depth not a number", R"({ "hole": "H", "face": [5, 5, 10], "depth": [4] })", "step 3 (hole): \"depth\" must be a number"},
      {"negative depth", R"({ "hole": "H", "face": [5, 5, 10], "depth": -1 })", "step 3 (hole): \"depth\" must be positive"},
      {"depth beyond the extent", R"({ "hole": "H", "face": [5, 5, 10], "depth": 1e12 })",
       "step 3 (hole): \"depth\" lies beyond the modeller's extent"},
      {"unknown limit", R"({ "hole": "H", "face": [5, 5, 10], "limit": "up_to_plane" })",
       "step 3 (hole): \"limit\" must be one of dimension, up_to_next, up_to_last, through_all"},
      {"limit not a string", R"({ "hole": "H", "face": [5, 5, 10], "limit": 0 })", "step 3 (hole): \"limit\" must be one of"},
      {"unknown bottom", R"({ "hole": "H", "face": [5, 5, 10], "bottom": "round" })",
       "step 3 (hole): \"bottom\" must be one of flat, v, trimmed"},
      {"bottom angle of 180", R"({ "hole": "H", "face": [5, 5, 10], "bottom_angle": 180 })",
       "step 3 (hole): \"bottom_angle\" must lie between 0 and 180 degrees"},
      {"bottom angle not a number", R"({ "hole": "H", "face": [5, 5, 10], "bottom_angle": true })",
       "step 3 (hole): \"bottom_angle\" must be a number"},
      {"negative counterbore diameter", R"({ "hole": "H", "face": [5, 5, 10], "cb_diameter": -8 })",
       "step 3 (hole): \"cb_diameter\" must be positive"},
      {"counterbore depth beyond the extent", R"({ "hole": "H", "face": [5, 5, 10], "cb_depth": 1e12 })",
       "step 3 (hole): \"cb_depth\" lies beyond the modeller's extent"},
      {"negative counterbore depth", R"({ "hole": "H", "face": [5, 5, 10], "cb_depth": -1 })",
       "step 3 (hole): \"cb_depth\" must not be negative"},
      {"countersink diameter not a number", R"({ "hole": "H", "face": [5, 5, 10], "cs_diameter": "9" })",
       "step 3 (hole): \"cs_diameter\" must be a number"},
      {"countersink angle of 0", R"({ "hole": "H", "face": [5, 5, 10], "cs_angle": 0 })",
       "step 3 (hole): \"cs_angle\" must lie between 0 and 180 degrees"},
      {"unknown key", R"({ "hole": "H", "face": [5, 5, 10], "radius": 3 })", "step 3 (hole)"},
      {"set of a hostile diameter",
       R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6 }, { "set": { "feature": "H", "diameter": 1e300 } })",
       "step 4 (set): \"diameter\" lies beyond the modeller's extent"},
      {"set of an unknown type", R"({ "hole": "H", "face": [5, 5, 10] }, { "set": { "feature": "H", "type": "round" } })",
       "step 4 (set): \"type\" must be one of"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

TEST(RecipeHole, HolesRemoveTheirVolume) {
  const double kPi = 3.14159265358979323846;
  const struct {
    const char* name;
    std::string step;
    double volume;
  } cases[] = {
      {"through", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "limit": "through_all" })", 1000 - 90 * kPi},
      {"up to last", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "limit": "up_to_last" })", 1000 - 90 * kPi},
      {"counterbored", R"({ "hole": "H", "face": [5, 5, 10], "type": "counterbored", "diameter": 6, "depth": 10,
         "cb_diameter": 8, "cb_depth": 5 })",
       1000 - 125 * kPi},
      {"countersunk", R"({ "hole": "H", "face": [5, 5, 10], "type": "countersunk", "diameter": 6, "depth": 10,
         "cs_diameter": 9, "cs_angle": 90 })",
       692.517},
      {"blind with a V", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "depth": 5, "bottom": "v",
         "bottom_angle": 118 })",
       1000 - 45 * kPi - kPi * 27 / (3 * std::tan(59 * kPi / 180))},
      {"set to through", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "depth": 5 },
         { "set": { "feature": "H", "limit": "through_all" } }, { "update": true })",
       1000 - 90 * kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    const std::string recipe = OnCube(std::string(c.step) + R"(, { "check": { "feature": "H", "volume": )" +
                                     std::to_string(c.volume) + R"(, "tolerance": 0.01 } })");
    HostRun r = RunRecipe(scratch, recipe);
    EXPECT_EQ(0, r.status) << r.out << r.err;
    for (const auto& l : recipehost::FeatureLines(r)) EXPECT_EQ("ok", l.status) << l.name << ": " << l.key << " " << l.message;
    auto checks = recipehost::CheckLines(r);
    ASSERT_EQ(1u, checks.size()) << r.out;
    EXPECT_EQ(": ok", checks[0].substr(checks[0].size() - 4)) << checks[0];
  }
}
