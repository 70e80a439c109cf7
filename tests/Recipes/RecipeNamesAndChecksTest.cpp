// Names in a recipe: a step's own name is defined only once its references are read, and a name
// stays taken once used (by an exploded pattern, by a copy the library named). The check step's
// tolerance and bounding box, and the part's solid after a copy placed before the last feature.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

// A row of three 10 mm pegs on a 100 x 100 x 10 block, "Pegs", exploded; then the steps given.
std::string ExplodedPegs(const std::string& iSteps) {
  return R"({ "steps": [
  { "sketch": "Base", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 100]] } ] },
  { "pad": "Block", "profile": "Base", "length": 10 },
  { "sketch": "Peg sketch", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
    "geometry": [ { "rect": [[10, 10], [20, 20]] } ] },
  { "pad": "Peg", "profile": "Peg sketch", "length": 5 },
  { "sketch": "AlongX", "plane": "XY", "geometry": [ { "line": [[0, -10], [10, -10]] } ] },
  { "rectpattern": "Pegs", "item": "Peg", "first": "AlongX", "second": "XY", "counts": [3, 1], "steps": [20, 20] },
  { "explode": "Pegs" }, )" +
         iSteps + " ] }";
}

// The name of the first pad a run's lines list after the explosion of "Pegs" (a copy), or "".
std::string FirstCopy(const HostRun& iRun) {
  bool after = false;
  for (const auto& l : recipehost::FeatureLines(iRun)) {
    if (after && l.type == "Pad") return l.name;
    after = after || l.name == "Pegs";
  }
  return "";
}

// The highest z of the triangles of a binary STL file; -infinity when it holds none.
double TopOfStl(const std::string& iPath) {
  const std::string data = recipehost::ReadFile(iPath);
  double top = -std::numeric_limits<double>::infinity();
  if (data.size() < 84) return top;
  std::uint32_t count = 0;
  std::memcpy(&count, data.data() + 80, 4);
  for (std::uint32_t t = 0; t < count && 84 + 50 * (t + 1) <= data.size(); ++t)
    for (int v = 0; v < 3; ++v) {
      float z = 0;
      std::memcpy(&z, data.data() + 84 + 50 * t + 12 * (v + 1) + 8, 4);
      top = std::max(top, static_cast<double>(z));
    }
  return top;
}

// Each step, on the cube, refused as malformed with its line.
struct MalformedStep {
  const char* name;
  std::string step;
  const char* expected;
};
void ExpectEachMalformed(const std::vector<MalformedStep>& iCases) {
  for (const MalformedStep& c : iCases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

}  // namespace

TEST(RecipeNames, AStepNamingItselfIsMalformed) {
  ExpectEachMalformed({
      {"fillet on an intersection with itself",
       R"({ "fillet": "F", "radius": 1, "intersection": { "first": ["F"], "second": ["P"] } })",
       "step 3 (fillet): unknown feature \"F\" in \"intersection\" \"first\" element 1"},
      {"fillet on an intersection with itself second",
       R"({ "fillet": "F", "radius": 1, "intersection": { "first": ["P"], "second": ["F"] } })",
       "step 3 (fillet): unknown feature \"F\" in \"intersection\" \"second\" element 1"},
      {"pattern of itself",
       R"({ "rectpattern": "G", "item": "G", "first": "S", "second": "XY", "counts": [3, 1], "steps": [20, 20] })",
       "step 3 (rectpattern): unknown feature \"G\" in \"item\""},
      {"pattern of a list holding itself",
       R"({ "rectpattern": "G", "items": ["P", "G"], "first": "S", "second": "XY", "counts": [3, 1], "steps": [20, 20] })",
       "step 3 (rectpattern): unknown feature \"G\" in \"items\""},
      {"mirror of itself", R"({ "mirror": "M", "plane": "YZ", "features": ["M"] })",
       "step 3 (mirror): unknown feature \"M\" in \"features\" element 1"},
      {"pad on itself as profile", R"({ "pad": "Q", "profile": "Q", "length": 3 })",
       "step 3 (pad): unknown profile \"Q\": no sketch of that name before this step"},
      {"tessellation of itself", R"({ "tessellate": "T", "feature": "T" })", "step 3 (tessellate): unknown feature \"T\""},
  });
}

TEST(RecipeNames, TheNamesOfAnExplodedPatternAndOfItsCopiesStayTaken) {
  // The copies' names are the library's: read them from a run first.
  Scratch first;
  HostRun exploded = RunRecipe(first, ExplodedPegs(R"({ "check": { "volume": 101500, "tolerance": 0.01 } })"));
  ASSERT_EQ(0, exploded.status) << exploded.out << exploded.err;
  const std::string copy = FirstCopy(exploded);
  ASSERT_FALSE(copy.empty()) << exploded.out;

  const std::string again = R"({ "sketch": "Far", "plane": "XY", "geometry": [ { "rect": [[300, 0], [310, 10]] } ] },
    { "pad": "NAME", "profile": "Far", "length": 10 }, { "check": { "feature": "NAME", "volume": 1000 } })";
  const struct {
    std::string name, expected;
  } cases[] = {
      {"Pegs", "step 9 (pad): the name \"Pegs\" is taken by an earlier step"},
      {copy, "step 9 (pad): the name \"" + copy + "\" is taken by a copy that the explode step 7 made"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string steps = again;
    for (size_t at; (at = steps.find("NAME")) != std::string::npos;) steps.replace(at, 4, c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, ExplodedPegs(steps)), c.expected);
  }
}

TEST(RecipeChecks, ToleranceAndBoxAreReadOfThePartAFeatureOrABody) {
  Scratch scratch;
  HostRun r = RunRecipe(scratch, OnCube(R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "depth": 5 },
    { "check": { "feature": "H", "values": { "diameter": 6.4 }, "tolerance": 0.5 } },
    { "check": { "feature": "H", "values": { "diameter": 6.4 } } },
    { "check": { "box": [[0, 0, 0], [10, 10, 10]] } },
    { "check": { "feature": "P", "box": [[0, 0, 0], [10, 10, 10.4]], "tolerance": 0.5 } },
    { "check": { "body": "PartBody", "box": [[0, 0, 0], [10, 10, 10.4]], "tolerance": 0.1 } },
    { "check": { "feature": "S", "box": [[0, 0, 0], [10, 10, 0]] } })"));
  EXPECT_EQ(1, r.status) << r.out << r.err;
  const std::vector<std::string> checks = recipehost::CheckLines(r);
  ASSERT_EQ(6u, checks.size()) << r.out;
  const struct {
    const char* start;
    bool passed;
  } expected[] = {
      {"check step 4 H: diameter 6 (expected 6.4)", true},  // within the tolerance given
      {"check step 5 H: diameter 6 (expected 6.4)", false},  // a micrometre
      {"check step 6 part: box [0.000, 0.000, 0.000] [10.000, 10.000, 10.000]", true},
      {"check step 7 P: box [0.000, 0.000, 0.000] [10.000, 10.000, 10.000]", true},
      {"check step 8 PartBody: box", false},
      {"check step 9 S: box -", false},  // a sketch has no solid
  };
  for (size_t i = 0; i < checks.size(); ++i) {
    SCOPED_TRACE(checks[i]);
    EXPECT_EQ(0u, checks[i].find(expected[i].start));
    EXPECT_EQ(expected[i].passed, checks[i].size() > 4 && checks[i].compare(checks[i].size() - 4, 4, ": ok") == 0);
  }
}

TEST(RecipeChecks, MalformedTolerancesAndBoxesAreRefused) {
  ExpectEachMalformed({
      {"tolerance with nothing to compare", R"({ "check": { "feature": "P", "faces": 6, "tolerance": 0.1 } })",
       "step 3 (check): \"tolerance\" goes with \"volume\", \"values\", \"thread_volume\" or \"box\""},
      {"box of one corner", R"({ "check": { "box": [[0, 0, 0]] } })", "step 3 (check): \"box\" must be [[xmin, ymin, zmin]"},
      {"box corner of two numbers", R"({ "check": { "box": [[0, 0, 0], [1, 1]] } })",
       "step 3 (check): \"box\" high corner must be an array of 3 numbers"},
      {"box upside down", R"({ "check": { "box": [[0, 0, 11], [10, 10, 10]] } })",
       "step 3 (check): \"box\": the low corner must not lie above the high one"},
  });
}

TEST(RecipePartSolid, ACopyPlacedBeforeTheLastFeatureDoesNotEndTheBody) {
  Scratch scratch;
  const std::string stl = scratch.Path("part.stl");
  HostRun r = RunRecipe(scratch,
                        OnCube(R"({ "sketch": "T", "plane": { "face": [5, 5, 10] }, "geometry": [ { "rect": [[2.5, 2.5], [7.5, 7.5]] } ] },
    { "pad": "B", "profile": "T", "length": 5 },
    { "tessellate": "C", "feature": "B" },
    { "check": { "volume": 1125, "tolerance": 0.01 } },
    { "check": { "box": [[0, 0, 0], [10, 10, 15]] } })"),
                        "--stl " + recipehost::Quote(stl));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  for (const std::string& l : recipehost::CheckLines(r)) EXPECT_NE(std::string::npos, l.find(": ok")) << l;
  bool copied = false;
  for (const auto& l : recipehost::FeatureLines(r)) {
    if (l.name == "B") {
      EXPECT_NEAR(1125, l.volume, 0.01);
    }
    if (l.name == "C") {
      copied = true;
      EXPECT_NEAR(1000, l.volume, 0.01);  // the copy of what the boss received
    }
  }
  EXPECT_TRUE(copied) << r.out;
  // The written solid holds the boss.
  EXPECT_NEAR(15, TopOfStl(stl), 1e-3);
}

// The features of "items" are listed in the order they were made, whatever the recipe's order: the
// same copies either way. A user pattern takes no list of items.
TEST(RecipeNames, AListOfItemsIsTakenInTheOrderTheFeaturesWereMade) {
  const std::string part = R"({ "part": "Listed", "steps": [
    { "sketch": "BaseOutline", "plane": "XY", "geometry": [ { "rect": [[-20, 0], [20, 10]] } ] },
    { "pad": "Base", "profile": "BaseOutline", "length": 5 },
    { "sketch": "RiserOutline", "plane": { "origin": [0, 0, 5], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
      "geometry": [ { "rect": [[0, 0], [20, 10]] } ] },
    { "pad": "Riser", "profile": "RiserOutline", "length": 10 },
    { "sketch": "Bottom", "plane": "XY", "geometry": [ { "circle": { "center": [-10, 5], "radius": 2 } } ] },
    { "pocket": "Hole", "profile": "Bottom", "type": "up_to_last", "reverse": true },
    { "sketch": "AlongX", "plane": "XY", "geometry": [ { "line": [[0, -10], [10, -10]] } ] },
    STEP ] })";
  auto run = [&](const std::string& iStep) {
    std::string recipe = part;
    recipe.replace(recipe.find("STEP"), 4, iStep);
    Scratch scratch;
    return RunRecipe(scratch, recipe);
  };
  const std::string grid = R"("first": "AlongX", "counts": [2, 1], "steps": [20, 0] })";
  const recipehost::FeatureLine inOrder = recipehost::LineOf(run(R"({ "rectpattern": "Copies", "items": ["Riser", "Hole"], )" + grid), "Copies");
  const recipehost::FeatureLine reversed = recipehost::LineOf(run(R"({ "rectpattern": "Copies", "items": ["Hole", "Riser"], )" + grid), "Copies");
  EXPECT_EQ(inOrder.status, "ok");
  EXPECT_EQ(reversed.status, "ok");
  // Base and riser 4000 and the riser's copy off the base 2000, less the hole through the base (5 mm)
  // and its copy through base and riser (15 mm), radius 2.
  const double expected = 6000 - 3.14159265358979 * 4 * (5 + 15);
  EXPECT_NEAR(inOrder.volume, expected, 1e-2);
  EXPECT_NEAR(reversed.volume, expected, 1e-2);
  EXPECT_EQ(inOrder.faces, reversed.faces);

  const recipehost::FeatureLine user =
      recipehost::LineOf(run(R"({ "userpattern": "Copies", "items": ["Hole"], "positions": "AlongX" })"), "Copies");
  EXPECT_EQ(user.key, "Refused");
}
