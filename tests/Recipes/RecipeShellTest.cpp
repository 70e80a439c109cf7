// The "shell" step: each of its keys given a hostile value is refused with its diagnostic before
// anything is built; thicknesses the shell refuses fail its line with the shell's key.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

}  // namespace

// OnCube puts the row's text into a recipe as its third step, which is why the expected texts say
// "step 3". A row may hold two objects parted by a comma; the second is then step 4, as in the
// last row, where a valid shell H is followed by a "set" of H. Element numbers in the diagnostics
// count from 1, so the first entry of "faces" or "skins" is element 1.
TEST(RecipeShell, HostileValuesOfEachKeyAreRefusedWithTheirDiagnostic) {
  const struct {
    const char* name;
    std::string step;
    // Holds a part of the diagnostic, not always the whole: "unknown key" pins only the step and
    // its kind. The extent rows include -1e12, so the limit also holds for negative thicknesses.
    const char* expected;
  } cases[] = {
      {"inside not a number", R"({ "shell": "H", "inside": "2" })", "step 3 (shell): \"inside\""},
      {"outside beyond the extent", R"({ "shell": "H", "outside": 1e300 })",
       "step 3 (shell): \"outside\" lies beyond the modeller's extent"},
      {"faces not an array", R"({ "shell": "H", "inside": 1, "faces": { "face": [5, 5, 10] } })",
       "step 3 (shell): \"faces\" must be an array of faces"},
      {"face point beyond the extent", R"({ "shell": "H", "inside": 1, "faces": [ { "face": [1e20, 5, 10] } ] })",
       "step 3 (shell): \"faces\" element 1 face point lies beyond the modeller's extent"},
      {"skins not an array", R"({ "shell": "H", "inside": 1, "skins": 3 })", "step 3 (shell): \"skins\" must be an array"},
      {"skin without face", R"({ "shell": "H", "inside": 1, "skins": [ { "inside": 2 } ] })",
       "step 3 (shell): \"skins\" element 1 must be"},
      {"skin with another key", R"({ "shell": "H", "inside": 1, "skins": [ { "face": [0, 5, 5], "depth": 2 } ] })",
       "step 3 (shell): unknown key \"depth\" in \"skins\" element 1"},
      {"skin thickness beyond the extent",
       R"({ "shell": "H", "inside": 1, "skins": [ { "face": [0, 5, 5], "inside": -1e12 } ] })",
       "step 3 (shell): \"skins\" element 1 \"inside\" lies beyond the modeller's extent"},
      {"unknown key", R"({ "shell": "H", "depth": 1 })", "step 3 (shell)"},
      {"set of a hostile thickness", R"({ "shell": "H", "inside": 1 }, { "set": { "feature": "H", "inside": 1e300 } })",
       "step 4 (set): \"inside\" lies beyond the modeller's extent"},
  };
  for (const auto& c : cases) {
    // All rows share one loop body, so without the trace a failure would not tell which row caused
    // it.
    SCOPED_TRACE(c.name);
    // Constructed inside the loop so that no row runs in a Scratch that another row has used.
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

// The two thicknesses add up to the wall: inside 2 with outside -2 leaves 0, refused as
// PrtShellInp2, while inside 2 with outside -3 gives -1, refused as PrtShellInp8. Both rows are
// well formed, so the refusal comes from the feature and not from the recipe's reader.
TEST(RecipeShell, ThicknessesTheShellRefusesFailItsLineAndKeepThePart) {
  const struct {
    const char* name;
    std::string step;
    const char* key;
  } cases[] = {
      {"no wall", R"({ "shell": "H", "faces": [ { "face": [5, 5, 10] } ], "inside": 2, "outside": -2 })", "PrtShellInp2"},
      {"negative wall", R"({ "shell": "H", "faces": [ { "face": [5, 5, 10] } ], "inside": 2, "outside": -3 })",
       "PrtShellInp8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, OnCube(c.step));
    // A feature that fails does not fail the run: the host still exits with 0, and the failure
    // shows only on the feature's line.
    EXPECT_EQ(0, r.status) << r.out << r.err;
    // Without this flag the test would pass when the output has no line for H, as the checks in
    // the loop would never run.
    bool found = false;
    for (const auto& l : recipehost::FeatureLines(r))
      if (l.name == "H") {
        found = true;
        EXPECT_EQ("failed", l.status) << r.out;
        // The key tells the two refusals apart; the status alone is the same for both.
        EXPECT_EQ(c.key, l.key) << r.out;
      }
    EXPECT_TRUE(found) << r.out;
  }
}
