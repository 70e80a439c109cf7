// The "defeaturing" step: hostile filters refused before anything is built; a range the filter
// refuses fails the line with the filter's name.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

// The status of the defeaturing "D" in the run's feature lines (empty when it has no line).
std::string StatusOfD(const HostRun& iRun) {
  // A run without a line for D gives "", which equals neither "ok" nor "failed", so a missing
  // feature cannot pass for either.
  for (const auto& l : recipehost::FeatureLines(iRun))
    if (l.name == "D") return l.status;
  return "";
}

}  // namespace

// OnCube puts the cube's sketch and pad first, which makes the case's own step number 3. Elements
// of "filters" are counted from 1 in the diagnostics as well.
TEST(RecipeDefeaturing, HostileFiltersAreRefusedWithTheirDiagnostic) {
  // Each step holds one mistake, so the diagnostic can be tied to it. A key that is valid in one
  // place is tried in another: "depth" belongs to a hole filter and is unknown on a fillet,
  // "pulling" belongs to a draft filter and is unknown on a hole. The pulling direction must be
  // given as a face; a bare vector is refused.
  const struct {
    const char* name;
    std::string step;
    const char* expected;
  } cases[] = {
      {"filters not an array", R"({ "defeaturing": "D", "filters": { "hole": {} } })",
       "step 3 (defeaturing): \"filters\" must be an array of filters"},
      {"an unknown kind", R"({ "defeaturing": "D", "filters": [ { "boss": { "max": 2 } } ] })",
       "step 3 (defeaturing): \"filters\" element 1 must be one of filters"},
      {"two kinds in one element", R"({ "defeaturing": "D", "filters": [ { "hole": {}, "fillet": {} } ] })",
       "step 3 (defeaturing): \"filters\" element 1 must be one of filters"},
      {"a bound not a number", R"({ "defeaturing": "D", "filters": [ { "fillet": { "max": "2" } } ] })",
       "step 3 (defeaturing): \"filters\" element 1 \"fillet\" \"max\""},
      {"a depth on a fillet", R"({ "defeaturing": "D", "filters": [ { "fillet": { "depth": { "max": 2 } } } ] })",
       "step 3 (defeaturing): unknown key \"depth\""},
      {"a hole depth beyond the extent",
       R"({ "defeaturing": "D", "filters": [ { "hole": { "depth": { "max": 1e300 } } } ] })",
       "step 3 (defeaturing): \"filters\" element 1 \"hole\" \"depth\" \"max\" lies beyond the modeller's extent"},
      {"a pulling direction not a face", R"({ "defeaturing": "D", "filters": [ { "draft": { "pulling": [0, 0, 1] } } ] })",
       "step 3 (defeaturing): \"filters\" element 1 \"draft\" \"pulling\""},
      {"a pulling direction on a hole filter",
       R"({ "defeaturing": "D", "filters": [ { "hole": { "pulling": { "face": [0, 0, 10] } } } ] })",
       "step 3 (defeaturing): unknown key \"pulling\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

TEST(RecipeDefeaturing, ARangeTheFilterRefusesFailsItsLine) {
  Scratch scratch;
  // A negative bound is still a well-formed number, so the recipe is accepted and the run exits
  // with 0. The refusal comes from the feature itself and shows in its line, unlike the malformed
  // steps above.
  HostRun r = RunRecipe(scratch, OnCube(R"({ "defeaturing": "D", "filters": [ { "hole": { "max": -5 } } ] })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  EXPECT_EQ("failed", StatusOfD(r)) << r.out;
}

TEST(RecipeDefeaturing, AMinimumAtOrAboveTheMaximumFailsItsLineAndKeepsThePreviousSolid) {
  // Equal bounds are refused like reversed ones, so a range needs min below max. In the hole case
  // the range 1 to 9 is in order, which leaves the depth range as the only cause of the failure.
  const struct {
    const char* name;
    const char* filter;
  } cases[] = {
      {"fillet 5 to 3", R"({ "fillet": { "min": 5, "max": 3 } })"},
      {"fillet 3 to 3", R"({ "fillet": { "min": 3, "max": 3 } })"},
      {"hole depth 8 to 2", R"({ "hole": { "min": 1, "max": 9, "depth": { "min": 8, "max": 2 } } })"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    // The fillet takes 10 * 2^2 * (1 - pi/4) = 8.584 off the cube, leaving 991.416. The same
    // volume is asked of F and of the part after D: a failed defeaturing must pass on the solid it
    // was given. The outcome of both checks reaches this test only through r.status.
    HostRun r = RunRecipe(scratch, OnCube(std::string(R"({ "fillet": "F", "objects": [ { "edge": [10, 5, 10] } ], "radius": 2 },
      { "defeaturing": "D", "filters": [ )") + c.filter + R"( ] },
      { "check": { "feature": "F", "volume": 991.416, "tolerance": 0.01 } },
      { "check": { "volume": 991.416, "tolerance": 0.01 } })"));
    EXPECT_EQ(0, r.status) << r.out << r.err;
    EXPECT_EQ("failed", StatusOfD(r)) << r.out;
    for (const auto& l : recipehost::FeatureLines(r)) {
      // F has a feature line too, so the key is compared for D alone. If D had no line this loop
      // would compare nothing; the status expectation above catches that case.
      if (l.name == "D") {
        EXPECT_EQ("ValueRefused", l.key) << r.out;
      }
    }
  }
}

TEST(RecipeDefeaturing, ADraftFilterTakesItsPullingFaceAndASetAnother) {
  Scratch scratch;
  // The set hands over a whole new filter list, with another pulling face and no "min", so it also
  // covers a draft filter with an open lower bound.
  HostRun r = RunRecipe(scratch, OnCube(R"({ "defeaturing": "D", "filters": [
      { "draft": { "min": 1, "max": 10, "pulling": { "face": [5, 5, 10] } } } ] },
    { "set": { "feature": "D", "filters": [ { "draft": { "max": 5, "pulling": { "face": [10, 5, 5] } } } ] } },
    { "update": true })"));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  EXPECT_EQ("ok", StatusOfD(r)) << r.out;
}
