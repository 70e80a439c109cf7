// The "datum_plane", "datum_point", "extrude_surface", "split", "sew_surface", "align" and "scaling" steps: each of their keys given a
// hostile value is refused with its diagnostic before anything is built; a split that cuts nothing
// fails its line and keeps the part; the partition example divides only the volume it lists.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

}  // namespace

// Each row gives valid values to the keys it does not test, so that the reader gets as far as the
// faulty one: the partition rows name a real face as "element", and the zero length and zero
// direction rows use the sketch "S", because the pad "P" would already be refused as a profile.
TEST(RecipeSplit, HostileValuesOfEachKeyAreRefusedWithTheirDiagnostic) {
  const struct {
    const char* name;
    // Rows that split by "D" must declare that datum plane first, since an unknown element is
    // refused before "side" matters here. This moves the tested step on: the split with side 2 is
    // step 4, and the "set" with side 0.5, after a plane and a valid split, is step 5.
    std::string step;
    // Some rows pin only the start of the message, such as the key "origin" or the word "missing",
    // so the rest of that wording may change without breaking them.
    const char* expected;
  } cases[] = {
      {"plane without normal", R"({ "datum_plane": "D", "origin": [0, 0, 5] })", "step 3 (datum_plane): missing"},
      {"plane of zero normal", R"({ "datum_plane": "D", "origin": [0, 0, 5], "normal": [0, 0, 0] })",
       "step 3 (datum_plane): \"normal\" must not be a null vector"},
      {"plane origin beyond the extent", R"({ "datum_plane": "D", "origin": [1e20, 0, 5], "normal": [0, 0, 1] })",
       "step 3 (datum_plane): \"origin\""},
      {"point without place", R"({ "datum_point": "D" })", "step 3 (datum_point): missing \"at\""},
      {"surface of no sketch", R"({ "extrude_surface": "E", "profile": "P", "length": 5 })",
       "step 3 (extrude_surface): the profile \"P\" is a pad, not a sketch"},
      {"surface of no length", R"({ "extrude_surface": "E", "profile": "S", "length": 0 })",
       "step 3 (extrude_surface): \"length\" and \"length2\" must sum to more than 0"},
      {"surface of zero direction", R"({ "extrude_surface": "E", "profile": "S", "length": 5, "direction": [0, 0, 0] })",
       "step 3 (extrude_surface): \"direction\" must not be a null vector"},
      {"split without element", R"({ "split": "T", "side": 0 })", "step 3 (split): missing \"element\""},
      {"split of an unknown element", R"({ "split": "T", "element": "Nowhere" })",
       "step 3 (split): unknown element \"Nowhere\" in \"element\""},
      {"split side 2", R"({ "datum_plane": "D", "origin": [0, 0, 5], "normal": [0, 0, 1] }, { "split": "T", "element": "D", "side": 2 })",
       "step 4 (split): \"side\" must be 0 or 1"},
      {"split set side 0.5",
       R"({ "datum_plane": "D", "origin": [0, 0, 5], "normal": [0, 0, 1] }, { "split": "T", "element": "D" }, { "set": { "feature": "T", "side": 0.5 } })",
       "step 5 (set): \"side\" must be 0 or 1"},
      {"split partition not a boolean", R"({ "split": "T", "element": { "face": [5, 5, 10] }, "partition": 1 })",
       "step 3 (split): \"partition\""},
      {"split partition of no face", R"({ "split": "T", "element": { "face": [5, 5, 10] }, "partition": [] })",
       "step 3 (split): \"partition\" lists no face"},
      {"split partition of a point", R"({ "split": "T", "element": { "face": [5, 5, 10] }, "partition": [[5, 5, 10]] })",
       "step 3 (split): \"partition\" element 1 must be a face"},
      {"sew without surface", R"({ "sew_surface": "T", "side": 1 })", "step 3 (sew_surface): missing \"surface\""},
      {"sew side 2", R"({ "sew_surface": "T", "surface": { "face": [5, 5, 10] }, "side": 2 })",
       "step 3 (sew_surface): \"side\" must be 0 or 1"},
      {"sew faces not a list of faces", R"({ "sew_surface": "T", "surface": { "face": [5, 5, 10] }, "faces": [[5, 5, 10]] })",
       "step 3 (sew_surface): \"faces\" element 1 must be a face"},
      {"align without faces", R"({ "align": "T", "element": { "face": [5, 5, 10] } })",
       "step 3 (align): an align needs \"faces\" to align"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Scratch for each row keeps the rows independent of their order.
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

// The cube's top face lies at z = 10 and the plane at z = 50 with its normal along z, so the plane
// passes above the part. Every value is valid by itself; only building the split can show that
// there is nothing to cut.
TEST(RecipeSplit, AnElementThatCutsNothingFailsTheSplitsLine) {
  Scratch scratch;
  HostRun r = RunRecipe(scratch, OnCube(R"({ "datum_plane": "D", "origin": [0, 0, 50], "normal": [0, 0, 1] },
    { "split": "T", "element": "D" })"));
  // The recipe is accepted and the run ends with 0, unlike a malformed one, so the failure has to
  // be looked for on the line of T.
  EXPECT_EQ(0, r.status) << r.out << r.err;
  bool found = false;
  for (const auto& l : recipehost::FeatureLines(r))
    if (l.name == "T") {
      found = true;
      EXPECT_EQ("failed", l.status) << r.out;
      EXPECT_EQ("PrtSplitInp4", l.key) << r.out;
    }
  // Guards against output without a line for T, for which the loop would check nothing.
  EXPECT_TRUE(found) << r.out;
}

// The example's result is three solids (its exported faces are counted once per solid, so it is not
// in the table of single-solid examples).
TEST(RecipeSplit, ThePartitionExampleDividesOnlyTheVolumeItLists) {
  Scratch scratch;
  // The std::string around the directory is needed for the joining with +, which does not work on
  // two plain string literals.
  HostRun r = recipehost::RunHost(scratch, "run " + recipehost::Quote(std::string(ZOV_EXAMPLES_DIR) + "/partition.json"));
  // Asserted rather than expected, because after a failed run the counts and lines below would
  // only add misleading failures.
  ASSERT_EQ(0, r.status) << r.out << r.err;
  auto lines = recipehost::FeatureLines(r);
  // The count is tied to partition.json: adding or removing a feature there means changing this
  // number too.
  ASSERT_EQ(7u, lines.size()) << r.out;
  for (const auto& l : lines) {
    // This feature is meant to fail, so it is matched by its key and then skips the "ok" check
    // that applies to all other lines. Renaming it in the example would send it into that check.
    if (l.name == "No volume") {
      EXPECT_EQ("PrtInt4", l.key) << "a partition listing no volume fails";
      continue;
    }
    EXPECT_EQ("ok", l.status) << l.name << ": " << l.key;
  }
  auto checks = recipehost::CheckLines(r);
  ASSERT_EQ(3u, checks.size()) << r.out;
  // Compares the last four characters, the length of ": ok". A line shorter than that would make
  // the unsigned subtraction wrap and substr throw std::out_of_range.
  for (const std::string& c : checks) EXPECT_EQ(": ok", c.substr(c.size() - 4)) << c;
}

// A ratio of 0 is refused on both ways in: given in the scaling itself, and given later by a
// "set". The second needs a valid scaling with ratio 2 before it, so its diagnostic names step 4
// and "set", not "scaling".
TEST(RecipeSplit, HostileScalingValuesAreRefusedWithTheirDiagnostic) {
  const struct {
    const char* name;
    // As above, only one thing is wrong in a row: the unknown reference comes with a valid ratio
    // of 2, and the bad ratios come with a real face, so the diagnostic can only be about the
    // tested key.
    std::string step;
    const char* expected;
  } cases[] = {
      {"no reference", R"({ "scaling": "T", "ratio": 2 })", "step 3 (scaling): missing \"reference\""},
      {"no ratio", R"({ "scaling": "T", "reference": { "face": [5, 5, 10] } })", "step 3 (scaling): missing \"ratio\""},
      {"ratio 0", R"({ "scaling": "T", "reference": { "face": [5, 5, 10] }, "ratio": 0 })",
       "step 3 (scaling): \"ratio\" must not be 0"},
      {"ratio beyond the extent", R"({ "scaling": "T", "reference": { "face": [5, 5, 10] }, "ratio": 1e300 })",
       "step 3 (scaling): \"ratio\" lies beyond the modeller's extent"},
      {"unknown reference", R"({ "scaling": "T", "reference": "Nowhere", "ratio": 2 })",
       "step 3 (scaling): unknown reference \"Nowhere\" in \"reference\""},
      {"set of ratio 0", R"({ "scaling": "T", "reference": { "face": [5, 5, 10] }, "ratio": 2 }, { "set": { "feature": "T", "ratio": 0 } })",
       "step 4 (set): \"ratio\" must not be 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    // The row's text is wrapped by OnCube, run, and the result compared with the expected
    // diagnostic, all within the row's own Scratch.
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}
