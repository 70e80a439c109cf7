// The "thickness" and "thick_surface" steps: each of their keys given a hostile value is refused with
// its diagnostic before anything is built; an offset through the solid, or no thickness, fails the
// feature's line and keeps the part.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

}  // namespace

// Feeds bad "thickness" and "thick_surface" steps to the host on a cube and tells two outcomes
// apart. Values that the recipe reader can reject are expected as a malformed recipe with a
// diagnostic; values that are well formed but impossible to build are expected as a completed run
// whose feature line says failed. A new case belongs in the table of the outcome it should have.
TEST(RecipeThickness, HostileValuesOfEachKeyAreRefusedWithTheirDiagnostic) {
  const struct {
    const char* name;
    // Steps to add after the cube's two, separated by commas if there are several; the last row
    // needs a valid thickness as step 3 before its set, step 4, can aim at "T".
    std::string step;
    const char* expected;
  } cases[] = {
      {"offset not a number", R"({ "thickness": "T", "offset": "2" })", "step 3 (thickness): \"offset\""},
      {"offset beyond the extent", R"({ "thickness": "T", "offset": 1e300 })",
       "step 3 (thickness): \"offset\" lies beyond the modeller's extent"},
      {"faces not an array", R"({ "thickness": "T", "offset": 1, "faces": { "face": [5, 5, 10] } })",
       "step 3 (thickness): \"faces\" must be an array of faces"},
      {"face point beyond the extent", R"({ "thickness": "T", "offset": 1, "faces": [ { "face": [1e20, 5, 10] } ] })",
       "step 3 (thickness): \"faces\" element 1 face point lies beyond the modeller's extent"},
      {"skins not an array", R"({ "thickness": "T", "skins": 3 })", "step 3 (thickness): \"skins\" must be an array"},
      {"skin without face", R"({ "thickness": "T", "skins": [ { "offset": 2 } ] })",
       "step 3 (thickness): \"skins\" element 1 must be"},
      {"skin with another key", R"({ "thickness": "T", "skins": [ { "face": [0, 5, 5], "inside": 2 } ] })",
       "step 3 (thickness): unknown key \"inside\" in \"skins\" element 1"},
      {"unknown key", R"({ "thickness": "T", "inside": 1 })", "step 3 (thickness)"},
      {"set of a hostile offset", R"({ "thickness": "T", "offset": 1 }, { "set": { "feature": "T", "offset": 1e300 } })",
       "step 4 (set): \"offset\" lies beyond the modeller's extent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row has its own Scratch, used by both the run and its check, so that no row sees what
    // another left.
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

// The "surface" key takes either the name of an earlier step or a face picked by a point, and the
// rows cover both forms: an unknown name, and a point too far away. The last row starts from a
// valid step, so its refusal concerns the set alone.
TEST(RecipeThickness, HostileThickSurfaceValuesAreRefusedWithTheirDiagnostic) {
  const struct {
    const char* name;
    std::string step;
    const char* expected;
  } cases[] = {
      {"no surface", R"({ "thick_surface": "T", "top": 1 })", "step 3 (thick_surface): missing \"surface\""},
      {"surface not made before", R"({ "thick_surface": "T", "surface": "Nowhere", "top": 1 })",
       "step 3 (thick_surface): unknown surface \"Nowhere\" in \"surface\""},
      {"face point beyond the extent", R"({ "thick_surface": "T", "surface": { "face": [1e20, 5, 10] } })",
       "step 3 (thick_surface): \"surface\" face point lies beyond the modeller's extent"},
      {"top not a number", R"({ "thick_surface": "T", "surface": { "face": [5, 5, 10] }, "top": [1] })",
       "step 3 (thick_surface): \"top\""},
      {"reverse not a boolean", R"({ "thick_surface": "T", "surface": { "face": [5, 5, 10] }, "reverse": 1 })",
       "step 3 (thick_surface): \"reverse\""},
      {"set of the surface",
       R"({ "thick_surface": "T", "surface": { "face": [5, 5, 10] }, "top": 1 }, { "set": { "feature": "T", "surface": "X" } })",
       "step 4 (set)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

// These steps are well formed, so the refusal comes from the feature when it is built. An offset
// of -30 goes beyond the cube's 10, and a top of 2 with a bottom of -2 leaves 2 + (-2) = 0 of
// thickness.
TEST(RecipeThickness, OffsetsTheFeatureRefusesFailItsLineAndKeepThePart) {
  const struct {
    const char* name;
    std::string step;
    const char* key;  // empty: any key
  } cases[] = {
      {"thickness through the solid", R"({ "thickness": "T", "faces": [ { "face": [5, 5, 10] } ], "offset": -30 })", ""},
      {"thick surface of no thickness", R"({ "thick_surface": "T", "surface": { "face": [5, 5, 10] }, "top": 2, "bottom": -2 })",
       "PrtShellInp2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, OnCube(c.step));
    // A feature that fails does not fail the run: the status stays 0 and the failure shows in the
    // feature's line alone.
    EXPECT_EQ(0, r.status) << r.out << r.err;
    // Without this flag a run that printed no line for "T" would pass, because the checks in the
    // loop would not be reached.
    bool found = false;
    for (const auto& l : recipehost::FeatureLines(r))
      if (l.name == "T") {
        found = true;
        EXPECT_EQ("failed", l.status) << r.out;
        // An empty key in the row still demands that the line carries some key; it leaves open
        // which one.
        if (*c.key) EXPECT_EQ(c.key, l.key) << r.out;
        else EXPECT_NE("", l.key) << r.out;
      }
    EXPECT_TRUE(found) << r.out;
  }
}
