// A hole's direction element is the hole's own state: one the build cannot take (it lies in the
// face) fails the hole however the part got there, and stays until the direction is set again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recipe.h"

namespace {

const double kPi = 3.14159265358979323846;

// A 10 mm cube with a 6 mm hole on its top face, then the given steps.
std::vector<pymrecipe::FeatureReport> RunOnCube(const std::string& iHole, const std::string& iSteps) {
  const pymrecipe::Recipe recipe = pymrecipe::ParseRecipe(nlohmann::json::parse(
      R"({ "steps": [ { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
         { "pad": "P", "profile": "S", "length": 10 },
         { "hole": "H", "face": [5, 5, 10], "diameter": 6, "limit": "through_all" )" +
      iHole + " }" + iSteps + " ] }"));
  pymrecipe::RecipeRunner runner(recipe);
  runner.Run();
  return runner.Report();
}

const pymrecipe::FeatureReport& Hole(const std::vector<pymrecipe::FeatureReport>& iLines) {
  static const pymrecipe::FeatureReport none;
  for (const auto& l : iLines)
    if (l.name == "H") return l;
  ADD_FAILURE() << "no line for the hole";
  return none;
}

// A top edge of the cube lies in the face the hole is drilled from; a vertical edge does not.
const char kInFace[] = R"(, "direction": { "edge": [5, 0, 10] })";
const char kAlong[] = R"(, "direction": { "edge": [0, 0, 5] })";
const char kUpdate[] = R"(, { "update": true })";

TEST(HostHoleDirection, ADirectionInTheFaceFailsEveryBuildUntilTheDirectionIsSetAgain) {
  const double drilled = 1000 - 9 * kPi * 10;
  const struct {
    const char* name;
    const char* hole;
    std::string steps;
    const char* key;  // empty: ok with the drilled volume
  } cases[] = {
      {"built with it", kInFace, "", "PrtPrismInp3"},
      {"the same diameter set after it", kInFace, std::string(R"(, { "set": { "feature": "H", "diameter": 6 } })") + kUpdate,
       "PrtPrismInp3"},
      {"another value set after it", kInFace, std::string(R"(, { "set": { "feature": "H", "diameter": 4 } })") + kUpdate,
       "PrtPrismInp3"},
      {"the pad changed after it", kInFace, std::string(R"(, { "set": { "feature": "P", "length": 12 } })") + kUpdate,
       "PrtPrismInp3"},
      {"set on an ok hole", "", std::string(R"(, { "set": { "feature": "H", "direction": { "edge": [5, 0, 10] } } })") + kUpdate,
       "PrtPrismInp3"},
      {"set again along an edge", kInFace,
       std::string(R"(, { "set": { "feature": "H", "direction": { "edge": [0, 0, 5] } } })") + kUpdate, ""},
      {"along an edge from the start", kAlong, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<pymrecipe::FeatureReport> lines = RunOnCube(c.hole, c.steps);
    const pymrecipe::FeatureReport& hole = Hole(lines);
    if (*c.key) {
      EXPECT_FALSE(hole.ok);
      EXPECT_EQ(c.key, hole.key) << hole.message;
    } else {
      EXPECT_TRUE(hole.ok) << hole.key << " " << hole.message;
      EXPECT_NEAR(drilled, hole.volume, 1e-3);
    }
  }
}

}  // namespace
