// The host's explode step on patterns of holes, shafts, ribs and stiffeners: the copies are listed under their kind
// and the part's solid stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::RunRecipe;
using recipehost::Scratch;

const std::string kBlock = R"(
  { "sketch": "Base", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 100]] } ] },
  { "pad": "Block", "profile": "Base", "length": 10 },
  { "sketch": "AlongX", "plane": "XY", "geometry": [ { "line": [[0, -10], [10, -10]] } ] },)";

struct Exploded {
  const char* name;
  std::string item;  // the steps making the item "I"
  const char* kind;  // the type its copies are listed under
};

}  // namespace

// A row of three of the item, exploded: two copies of the item's type follow the pattern's place,
// and the last line's solid is the pattern's.
TEST(PatternCopiesRecipe, ARowOfAHoleAShaftARibOrAStiffenerExplodesIntoCopiesOfItsKind) {
  const Exploded cases[] = {
      {"hole", R"({ "hole": "I", "face": [15, 15, 10], "diameter": 4 },)", "Hole"},
      {"shaft", R"({ "sketch": "Turned", "plane": { "origin": [15, 15, 0], "normal": [0, -1, 0], "xdir": [1, 0, 0] },
                     "geometry": [ { "rect": [[0, 10], [4, 15]] }, { "axis": [[0, 0], [0, 1]] } ] },
                   { "shaft": "I", "profile": "Turned" },)",
       "Shaft"},
      {"rib", R"({ "sketch": "Path", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
                   "geometry": [ { "line": [[15, 15], [15, 60]] } ] },
                 { "sketch": "Section", "plane": { "origin": [15, 15, 10], "normal": [0, 1, 0], "xdir": [1, 0, 0] },
                   "geometry": [ { "circle": { "center": [0, 0], "radius": 2 } } ] },
                 { "rib": "I", "profile": "Section", "center_curve": "Path" },)",
       "Rib"},
      {"stiffener", R"({ "sketch": "WallBase", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
                         "geometry": [ { "rect": [[0, 40], [100, 50]] } ] },
                       { "pad": "Wall", "profile": "WallBase", "length": 30 },
                       { "sketch": "Web", "plane": { "origin": [15, 0, 0], "normal": [1, 0, 0], "xdir": [0, 1, 0] },
                         "geometry": [ { "line": [[20, 10], [40, 30]] } ] },
                       { "stiffener": "I", "profile": "Web", "thickness": 4 },)",
       "Stiffener"},
  };
  for (const Exploded& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    const std::string pattern = R"({ "rectpattern": "Row", "item": "I", "first": "AlongX", "second": "XY", "counts": [3, 1], "steps": [30, 30] })";
    HostRun kept = RunRecipe(scratch, R"({ "steps": [ )" + kBlock + c.item + pattern + " ] }");
    ASSERT_EQ(0, kept.status) << kept.out << kept.err;
    const auto before = recipehost::FeatureLines(kept);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ("Row", before.back().name) << kept.out;
    HostRun exploded = RunRecipe(scratch, R"({ "steps": [ )" + kBlock + c.item + pattern + R"(, { "explode": "Row" } ] })");
    ASSERT_EQ(0, exploded.status) << exploded.out << exploded.err;
    const auto lines = recipehost::FeatureLines(exploded);
    int copies = 0;
    for (const auto& l : lines) copies += l.type == c.kind && l.name != "I" ? 1 : 0;
    for (size_t a = 0; a < lines.size(); ++a)
      for (size_t b = a + 1; b < lines.size(); ++b) EXPECT_NE(lines[a].name, lines[b].name) << "each copy has a name of its own";
    EXPECT_EQ(2, copies) << exploded.out;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(c.kind, lines.back().type) << exploded.out;
    EXPECT_EQ("ok", lines.back().status) << exploded.out;
    EXPECT_NEAR(before.back().volume, lines.back().volume, 1e-3 * before.back().volume) << exploded.out;
    EXPECT_EQ(before.back().faces, lines.back().faces) << exploded.out;
  }
}

// A shaft turned about an edge of the block does not explode (its copies would turn about that
// edge too): the pattern is kept and its line says so, through the part's later updates.
TEST(PatternCopiesRecipe, AShaftAboutAnEdgeIsKeptWithItsDiagnostic) {
  Scratch scratch;
  HostRun run = RunRecipe(scratch, R"({ "steps": [ )" + kBlock + R"(
    { "sketch": "Turned", "plane": { "origin": [0, 0, 0], "normal": [0, -1, 0], "xdir": [1, 0, 0] },
      "geometry": [ { "rect": [[0, 10], [4, 15]] } ] },
    { "shaft": "I", "profile": "Turned", "axis": { "edge": [0, 0, 5] } },
    { "rectpattern": "Row", "item": "I", "first": "AlongX", "second": "XY", "counts": [3, 1], "steps": [30, 30] },
    { "explode": "Row" }, { "update": true } ] })");
  ASSERT_EQ(0, run.status) << run.out << run.err;
  bool seen = false;
  for (const auto& l : recipehost::FeatureLines(run))
    if (l.name == "Row") {
      seen = true;
      EXPECT_EQ("ExplodeFailed", l.key) << run.out;
      EXPECT_NE(std::string::npos, l.status.find("failed")) << run.out;
    }
  EXPECT_TRUE(seen) << run.out;
}
