// The loft and transformation steps: hostile values refused before anything is built, and an edge
// of the current result giving a translation's direction.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

}  // namespace

// Runs a table of recipes through the host, each with one bad value in a step added to the cube's
// recipe, and compares the outcome with the diagnostic of its row. A new key or check of these
// steps needs just another row.
TEST(RecipeSurfaceDesign, HostileValuesOfEachKeyAreRefusedWithTheirDiagnostic) {
  const struct {
    const char* name;
    // The text may hold several steps separated by commas, as it is spliced among the steps of
    // OnCube. The last row uses this to make a valid rotation first and then set a bad angle on
    // it.
    std::string step;
    // Steps and elements count from 1. The added step is number 3, so the set after a rotation is
    // step 4, and "P" in ["S", "P"] is element 2.
    const char* expected;
  } cases[] = {
      {"loft of one section", R"({ "loft": "L", "sections": ["S"] })", "step 3 (loft): \"sections\" must be an array of at least two"},
      {"loft of a feature", R"({ "loft": "L", "sections": ["S", "P"] })", "step 3 (loft): \"sections\" element 2"},
      {"translate without length", R"({ "translate": "T", "direction": [1, 0, 0] })", "step 3 (translate): missing \"length\""},
      {"translate along nothing", R"({ "translate": "T", "direction": [0, 0, 0], "length": 1 })",
       "step 3 (translate): \"direction\" must not be a null vector"},
      {"translate by a length beyond the extent", R"({ "translate": "T", "direction": [1, 0, 0], "length": 1e300 })",
       "step 3 (translate): \"length\" lies beyond the modeller's extent"},
      {"rotate about one point", R"({ "rotate": "R", "axis": [[1, 2, 3], [1, 2, 3]], "angle": 9 })",
       "step 3 (rotate): \"axis\": its two points are one"},
      {"rotate about an edge of another key", R"({ "rotate": "R", "axis": { "face": [0, 0, 0] }, "angle": 9 })",
       "step 3 (rotate): unknown key \"face\""},
      {"symmetry of both", R"({ "symmetry": "M", "plane": "XY", "point": [0, 0, 0] })",
       "step 3 (symmetry): \"symmetry\" needs one of \"plane\" and \"point\""},
      {"axis to axis of parallel axes", R"({ "axis_to_axis": "A", "from": { "xdir": [1, 0, 0], "ydir": [2, 0, 0] }, "to": { "xdir": [1, 0, 0], "ydir": [0, 1, 0] } })",
       "step 3 (axis_to_axis): \"from\": xdir and ydir are parallel"},
      {"affinity of a null ratio", R"({ "affinity": "F", "xdir": [1, 0, 0], "ydir": [0, 1, 0], "ratios": [1, 0, 1] })",
       "step 3 (affinity): \"ratios\" must be three ratios, none 0"},
      {"affinity of two ratios", R"({ "affinity": "F", "xdir": [1, 0, 0], "ydir": [0, 1, 0], "ratios": [1, 2] })",
       "step 3 (affinity): \"ratios\" must be an array of 3 numbers"},
      {"set of an angle that is no number", R"({ "rotate": "R", "axis": [[0, 0, 0], [0, 0, 1]], "angle": 9 }, { "set": { "feature": "R", "angle": "90" } })",
       "step 4 (set): \"angle\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

// Along the cube's vertical edge by 4, then 6 after a set.
TEST(RecipeSurfaceDesign, AnEdgeGivesTheDirectionAndASetMovesTheResult) {
  Scratch scratch;
  // The volume shows that the cube is moved, not joined to a copy of itself: a union would give
  // 1400 after a shift of 4 and 1600 after 6, where 1000 is expected both times. The update stands
  // between the set and the second check so that the check follows the rebuild.
  HostRun r = RunRecipe(scratch, OnCube(R"({ "translate": "T", "direction": { "edge": [0, 0, 5] }, "length": 4 },
    { "check": { "feature": "T", "volume": 1000, "tolerance": 1e-6, "faces": 6 } },
    { "set": { "feature": "T", "length": 6 } }, { "update": true },
    { "check": { "feature": "T", "volume": 1000, "tolerance": 1e-6 } })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  // Status 0 does not prove that the features were built, since a failed feature leaves it at 0
  // too; so the status of each line is checked as well.
  for (const auto& l : recipehost::FeatureLines(r)) EXPECT_EQ("ok", l.status) << l.name << " " << l.key << " " << l.message;
}
