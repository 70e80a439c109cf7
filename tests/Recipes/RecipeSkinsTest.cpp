// The skins of the "shell" and "thickness" steps are read by one reader: each step's diagnostics
// name the form with its own value keys.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

// The same two mistakes, "skins" that is no array and a skin without "face", are made in both
// steps. The shell's message must then list "inside" and "outside", the thickness's only "offset".
// The row with "outside" in a thickness skin shows that a key valid for one step is unknown to the
// other.
TEST(RecipeSkins, TheFormInTheDiagnosticsListsTheStepsOwnValueKeys) {
  const struct {
    const char* name;
    std::string step;
    // Raw strings keep the quotes of the messages readable. The text must not contain a closing
    // parenthesis directly followed by a quote, which would end the literal early; in "step 3
    // (shell): " a colon comes between.
    const char* expected;
  } cases[] = {
      {"shell skins not an array", R"({ "shell": "H", "inside": 1, "skins": 3 })",
       R"(step 3 (shell): "skins" must be an array of { "face": [x, y, z], "inside": number, "outside": number })"},
      {"shell skin without face", R"({ "shell": "H", "inside": 1, "skins": [ { "outside": 2 } ] })",
       R"(step 3 (shell): "skins" element 1 must be { "face": [x, y, z], "inside": number, "outside": number })"},
      {"thickness skins not an array", R"({ "thickness": "T", "skins": 3 })",
       R"(step 3 (thickness): "skins" must be an array of { "face": [x, y, z], "offset": number })"},
      {"thickness skin without face", R"({ "thickness": "T", "skins": [ { "offset": 2 } ] })",
       R"(step 3 (thickness): "skins" element 1 must be { "face": [x, y, z], "offset": number })"},
      {"thickness skin of a shell's key", R"({ "thickness": "T", "skins": [ { "face": [0, 5, 5], "outside": 2 } ] })",
       R"(step 3 (thickness): unknown key "outside" in "skins" element 1)"},
      {"thickness skin offset beyond the extent",
       R"({ "thickness": "T", "skins": [ { "face": [0, 5, 5], "offset": 1e300 } ] })",
       R"(step 3 (thickness): "skins" element 1 "offset" lies beyond the modeller's extent)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One Scratch serves both the run and the check of its result, and is gone before the next row
    // starts.
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

}  // namespace
