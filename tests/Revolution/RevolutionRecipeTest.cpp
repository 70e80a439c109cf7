// pymhost recipes with shafts and grooves: the revolved volumes, the errors on the feature lines,
// and the diagnostics of hostile values of the step's keys.
#include <gtest/gtest.h>

#include <cmath>

#include "../Recipes/RecipeHost.h"

namespace {

using recipehost::RunRecipe;
using recipehost::Scratch;
constexpr double kPi = 3.14159265358979323846;

// A sketch in the XZ plane (u along X, v along Z) with the Z axis as its own axis, and one curve.
std::string Section(const std::string& iGeometry, const std::string& iAxis = R"({ "axis": [[0, 0], [0, 1]] }, )") {
  return R"({ "sketch": "S", "plane": { "origin": [0, 0, 0], "normal": [0, -1, 0], "xdir": [1, 0, 0] },
              "geometry": [ )" + iAxis + iGeometry + " ] }";
}
const std::string kRing = R"({ "rect": [[20, 0], [30, 10]] })";
std::string Steps(const std::string& iSteps) { return R"({ "steps": [ )" + iSteps + " ] }"; }

TEST(RevolutionRecipe, ShaftsAndGroovesRevolveTheirSections) {
  const struct {
    const char* name;
    std::string steps;
    double volume;
    int faces;  // -1: not checked
  } cases[] = {
      {"ring", Section(kRing) + R"(, { "shaft": "R", "profile": "S" })", 5000 * kPi, 4},
      {"quarter ring", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 90 })", 1250 * kPi, 6},
      {"quarter ring reversed", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 90, "reverse_axis": true })",
       1250 * kPi, 6},
      {"both angles", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 60, "angle2": 30 })", 1250 * kPi, 6},
      {"angles set", Section(kRing) + R"(, { "shaft": "R", "profile": "S" }, { "set": { "feature": "R", "angle": 45, "angle2": 45 } })",
       1250 * kPi, 6},
      {"semicircle", Section(R"({ "arc": { "center": [0, 0], "radius": 10, "from": -90, "to": 90 } })") +
                         R"(, { "shaft": "R", "profile": "S" })",
       4000 * kPi / 3, -1},
      {"torus", Section(R"({ "circle": { "center": [40, 0], "radius": 5 } })") + R"(, { "shaft": "R", "profile": "S" })",
       2 * kPi * kPi * 40 * 25, -1},
      {"groove in a cylinder",
       R"({ "sketch": "C", "plane": "XY", "geometry": [ { "circle": { "center": [0, 0], "radius": 30 } } ] },
          { "pad": "P", "profile": "C", "length": 40 }, )" +
           Section(R"({ "rect": [[25, 15], [35, 25]] })") + R"(, { "groove": "G", "profile": "S" })",
       33250 * kPi, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    auto r = RunRecipe(scratch, Steps(c.steps));
    ASSERT_EQ(0, r.status) << r.out << r.err;
    auto lines = recipehost::FeatureLines(r);
    ASSERT_FALSE(lines.empty());
    const auto& last = lines.back();
    EXPECT_EQ("ok", last.status) << last.key << " " << last.message;
    EXPECT_NEAR(c.volume, last.volume, 1e-3 * c.volume / 1000 + 1e-3);
    if (c.faces >= 0) { EXPECT_EQ(c.faces, last.faces); }
  }
}

TEST(RevolutionRecipe, InputErrorsFailTheFeatureLine) {
  const struct {
    const char* name;
    std::string steps;
    const char* key;
  } cases[] = {
      {"no angle", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 0 })", "PrtRevolInp1"},
      {"more than a turn", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 200, "angle2": 200 })",
       "PrtRevolInp4"},
      {"no axis", Section(kRing, "") + R"(, { "shaft": "R", "profile": "S" })", "PrtRevolInp2"},
      {"open section off the axis", Section(R"({ "line": [[20, 0], [30, 0]] }, { "line": [[30, 0], [30, 10]] })") +
                                        R"(, { "shaft": "R", "profile": "S" })",
       "PrtRevolInp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    auto r = RunRecipe(scratch, Steps(c.steps));
    auto lines = recipehost::FeatureLines(r);
    ASSERT_FALSE(lines.empty()) << r.out << r.err;
    EXPECT_EQ("failed", lines.back().status);
    EXPECT_EQ(c.key, lines.back().key) << lines.back().message;
  }
}

TEST(RevolutionRecipe, ARefusedAngleInASetFailsTheLineWithItsKey) {
  Scratch scratch;
  auto r = RunRecipe(scratch, Steps(Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 90 },
      { "set": { "feature": "R", "angle": 0 } }, { "update": true })"));
  auto lines = recipehost::FeatureLines(r);
  ASSERT_FALSE(lines.empty()) << r.out << r.err;
  EXPECT_EQ("failed", lines.back().status);
  EXPECT_EQ("PrtRevolInp1", lines.back().key);
}

TEST(RevolutionRecipe, HostileValuesAreRefusedBeforeAnythingIsBuilt) {
  const struct {
    const char* name;
    std::string steps;
    const char* expected;
  } cases[] = {
      {"angle not a number", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": "ninety" })", "\"angle\""},
      {"angle beyond a turn", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 1e300 })",
       "\"angle\" must lie within [-360, 360]"},
      {"start angle beyond a turn", Section(kRing) + R"(, { "groove": "R", "profile": "S", "angle2": -720 })",
       "\"angle2\" must lie within [-360, 360]"},
      {"reverse_axis not a boolean", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "reverse_axis": 1 })",
       "\"reverse_axis\""},
      {"set angle beyond a turn",
       Section(kRing) + R"(, { "shaft": "R", "profile": "S" }, { "set": { "feature": "R", "angle": 400 } })",
       "\"angle\" must lie within [-360, 360]"},
      {"two axes", Section(kRing, R"({ "axis": [[0, 0], [0, 1]] }, { "axis": [[1, 0], [1, 1]] }, )"),
       "a sketch has one axis"},
      {"axis of one point", Section(kRing, R"({ "axis": [[0, 0], [0, 0]] }, )"), "(axis) must join two distinct points"},
      {"axis of no points", Section(kRing, R"({ "axis": [] }, )"), "(axis) must be two points"},
      {"unknown key", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "turns": 1 })", "turns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    auto r = RunRecipe(scratch, Steps(c.steps));
    recipehost::ExpectMalformed(scratch, r, c.expected);
  }
}

}  // namespace
