// The "remove_face" step and the recipe's "switches": hostile values refused before anything is
// built; a removal the shape cannot close fails its line with the feature's key; edges removed under
// the switch the recipe sets.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

// Two 20 x 20 x 10 pads side by side, tops coplanar, then the steps given; the recipe's switches
// first when given.
std::string SideBySide(const std::string& iSteps, const std::string& iSwitches = "") {
  // iSwitches is the text of a JSON object, and when it is empty the key is left out altogether.
  // iSteps must hold at least one step without a trailing comma, since a comma already stands
  // before it. The pads meet at x = 20 and together have a volume of 2 * 4000 = 8000.
  return "{ " + (iSwitches.empty() ? std::string() : "\"switches\": " + iSwitches + ", ") + R"("steps": [
  { "sketch": "S1", "plane": "XY", "geometry": [ { "rect": [[0, 0], [20, 20]] } ] },
  { "pad": "P1", "profile": "S1", "length": 10 },
  { "sketch": "S2", "plane": "XY", "geometry": [ { "rect": [[20, 0], [40, 20]] } ] },
  { "pad": "P2", "profile": "S2", "length": 10 }, )" +
         iSteps + " ] }";
}

// The pointer refers into iLines, so the vector must outlive it and stay unchanged; don't pass a
// temporary and keep the result. The first line with the name wins, and null means that no line
// has it.
const recipehost::FeatureLine* LineOf(const std::vector<recipehost::FeatureLine>& iLines, const std::string& iName) {
  for (const auto& l : iLines)
    if (l.name == iName) return &l;
  return nullptr;
}

}  // namespace

TEST(RecipeRemoveFace, HostileValuesOfEachKeyAreRefusedWithTheirDiagnostic) {
  // OnCube's own steps come first, which makes the step under test number 3 in the messages. The
  // switches are refused at the level of the recipe, so their messages name no step, and an empty
  // step list is enough for them.
  const struct {
    const char* name;
    std::string recipe;
    const char* expected;
  } cases[] = {
      {"remove not an array", OnCube(R"({ "remove_face": "R", "remove": { "face": [5, 5, 10] } })"),
       "step 3 (remove_face): \"remove\" must be an array of faces or edges"},
      {"keep holding an edge", OnCube(R"({ "remove_face": "R", "keep": [ { "edge": [0, 5, 10] } ] })"),
       "step 3 (remove_face): \"keep\" element 1 must be one of faces"},
      {"remove point beyond the extent", OnCube(R"({ "remove_face": "R", "remove": [ { "face": [1e20, 5, 10] } ] })"),
       "step 3 (remove_face): \"remove\" element 1 face point lies beyond the modeller's extent"},
      {"limited without support", OnCube(R"({ "remove_face": "R", "limited": [ { "face": [5, 5, 10] } ] })"),
       "step 3 (remove_face): \"limited\" element 1 must be"},
      {"limited orientation 2",
       OnCube(R"({ "remove_face": "R", "limited": [ { "face": [5, 5, 10], "support": { "face": [0, 5, 5] }, "orientation": 2 } ] })"),
       "step 3 (remove_face): \"limited\" element 1 \"orientation\" must be 1 or -1"},
      {"keep_edges not a boolean", OnCube(R"({ "remove_face": "R", "keep_edges": 1 })"),
       "step 3 (remove_face): \"keep_edges\""},
      {"unknown key", OnCube(R"({ "remove_face": "R", "faces": [] })"), "step 3 (remove_face)"},
      {"switches not an object", R"({ "switches": [1], "steps": [] })", "\"switches\" must be an object"},
      {"unknown switch", R"({ "switches": { "prt_no_such_switch": 1 }, "steps": [] })",
       "unknown switch \"prt_no_such_switch\""},
      {"switch not an integer", R"({ "switches": { "prt_removeedge": "on" }, "steps": [] })",
       "\"prt_removeedge\" must be an integer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, c.recipe), c.expected);
  }
}

TEST(RecipeRemoveFace, RemovalsSucceedOrFailTheirLineWithTheFeaturesKey) {
  // volume and faces are read only when key is empty; the failing cases leave them 0. Removing the
  // edge between the tops merges two of the ten outer faces into one and leaves 9, while the
  // volume stays 8000. The convex edge is tried with the same switch on, so its failure comes from
  // the edge and not from the setting.
  const struct {
    const char* name;
    std::string recipe;
    const char* key;  // "" for success
    double volume;
    int faces;
  } cases[] = {
      {"a cube's top cannot go", OnCube(R"({ "remove_face": "R", "remove": [ { "face": [5, 5, 10] } ] })"),
       "PrtRemoveFaceInp11", 0, 0},
      {"nothing given", OnCube(R"({ "remove_face": "R", "remove": [], "keep": [] })"), "PrtCloseInp1", 0, 0},
      {"the edge between the tops, with the switch",
       SideBySide(R"({ "remove_face": "R", "remove": [ { "edge": [20, 10, 10] } ] })", R"({ "prt_removeedge": 1 })"),
       "", 8000, 9},
      {"a convex edge, with the switch",
       SideBySide(R"({ "remove_face": "R", "remove": [ { "edge": [0, 10, 10] } ] })", R"({ "prt_removeedge": 1 })"),
       "PrtRemoveFaceInp10", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, c.recipe);
    // A feature that fails is reported on its own line, and the run as a whole still ends with
    // status 0.
    EXPECT_EQ(0, r.status) << r.out << r.err;
    // Held in a local because the pointer found below refers into it.
    const std::vector<recipehost::FeatureLine> lines = recipehost::FeatureLines(r);
    const recipehost::FeatureLine* l = LineOf(lines, "R");
    // Has to be an ASSERT: the checks after it dereference the pointer, so the test must stop here
    // when R has no line.
    ASSERT_NE(nullptr, l) << r.out;
    // key is a plain C string, so it is wrapped in std::string to test its content.
    if (std::string(c.key).empty()) {
      EXPECT_EQ("ok", l->status) << r.out;
      EXPECT_NEAR(c.volume, l->volume, 1e-3);
      EXPECT_EQ(c.faces, l->faces);
    } else {
      EXPECT_EQ("failed", l->status) << r.out;
      // Comparing the key as well as the status makes sure that the removal failed for the
      // expected reason and not for some other one.
      EXPECT_EQ(c.key, l->key) << r.out;
    }
  }
}
