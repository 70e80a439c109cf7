// The recipe's "jubqel_wyx_compatible": a boolean, refused otherwise before anything is built; a
// circular pattern's stagger refused in it. A sketch of one line as a pattern's direction: the line
// as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::RunRecipe;
using recipehost::Scratch;

const recipehost::FeatureLine* LineOf(const std::vector<recipehost::FeatureLine>& iLines, const std::string& iName) {
  for (const auto& l : iLines)
    if (l.name == iName) return &l;
  return nullptr;
}

std::string Mirrored(const std::string& iCompatible) {
  return R"({ "jubqel_wyx_compatible": )" + iCompatible + R"(, "steps": [
  { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
  { "pad": "P", "profile": "S", "length": 10 },
  { "mirror": "M", "plane": "YZ" },
  { "check": { "volume": 2000 } } ] })";
}

}  // namespace

TEST(PatternLevelRecipe, TheCompatibilityIsABooleanOfTheRecipe) {
  for (const char* bad : {"1", "\"yes\"", "null", "{}"}) {
    SCOPED_TRACE(bad);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, Mirrored(bad)), "\"jubqel_wyx_compatible\" must be true or false");
  }
  for (const char* good : {"true", "false"}) {
    SCOPED_TRACE(good);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, Mirrored(good));
    EXPECT_EQ(0, r.status) << r.out << r.err;
  }
}

// A 60 x 60 x 10 plate, a hole r 2 at (10, 0) on two crowns 25 apart, four places 90 apart, the outer
// crown staggered by 45: there its holes reach the plate (at 35 on the axes they lie off it).
TEST(PatternLevelRecipe, ACircularStaggerIsRefusedInTheCompatibility) {
  const double pi = 3.14159265358979323846;
  for (bool compatible : {false, true}) {
    SCOPED_TRACE(compatible);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, std::string(R"({ "switches": { "prt_pattern_stagger": 1 }, "jubqel_wyx_compatible": )") +
                                       (compatible ? "true" : "false") + R"(, "steps": [
      { "sketch": "Plate", "plane": "XY", "geometry": [ { "rect": [[-30, -30], [30, 30]] } ] },
      { "pad": "P", "profile": "Plate", "length": 10 },
      { "sketch": "Round", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
        "geometry": [ { "circle": { "center": [10, 0], "radius": 2 } } ] },
      { "pocket": "H", "profile": "Round", "length": 10 },
      { "circpattern": "C", "item": "H", "axis": "XY", "instances": 4, "step": 90, "crowns": 2, "crown_step": 25,
        "stagger": { "step": 45 } } ] })");
    EXPECT_EQ(0, r.status) << r.out << r.err;
    const auto lines = recipehost::FeatureLines(r);
    const recipehost::FeatureLine* c = LineOf(lines, "C");
    ASSERT_NE(nullptr, c) << r.out;
    if (compatible) {
      EXPECT_EQ("StaggerRefused", c->key) << r.out;
    } else {
      EXPECT_EQ("ok", c->status) << r.out;
      EXPECT_NEAR(36000 - 8 * 40 * pi, c->volume, 1e-3);
    }
  }
}

// A row of three 30 apart along a sketch of one line, from a hole r 2 near the block's edge it points
// to: the copies fall off the block along that line, whichever way it is drawn.
TEST(PatternLevelRecipe, ASketchOfOneLineGivesThePatternItsDirectionAsDrawn) {
  const double pi = 3.14159265358979323846;
  const struct {
    const char* name;
    const char* line;
    const char* face;
  } cases[] = {
      {"along x", "[[0, -10], [10, -10]]", "[85, 15, 10]"},
      {"along y", "[[-10, 0], [-10, 10]]", "[15, 85, 10]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, std::string(R"({ "steps": [
      { "sketch": "Base", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 100]] } ] },
      { "pad": "Block", "profile": "Base", "length": 10 },
      { "sketch": "Along", "plane": "XY", "geometry": [ { "line": )") + c.line + R"( } ] },
      { "hole": "I", "face": )" + c.face + R"(, "diameter": 4 },
      { "rectpattern": "Row", "item": "I", "first": "Along", "counts": [3, 1], "steps": [30, 30] } ] })");
    EXPECT_EQ(0, r.status) << r.out << r.err;
    const std::vector<recipehost::FeatureLine> lines = recipehost::FeatureLines(r);
    const recipehost::FeatureLine* row = LineOf(lines, "Row");
    ASSERT_NE(nullptr, row) << r.out;
    EXPECT_EQ("ok", row->status) << r.out;
    EXPECT_NEAR(100000 - 40 * pi, row->volume, 1e-3) << r.out;
  }
}
