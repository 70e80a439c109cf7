// The "mirror" step: hostile values refused before anything is built; mirrors of the body that
// follow their plane and the pad before them; mirrors that fail with the library's diagnostic and
// leave the features after them building.
#include <cmath>

#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

}  // namespace

TEST(RecipeMirror, HostileValuesAreRefusedWithTheirDiagnostic) {
  const struct {
    const char* name;
    std::string step;
    const char* expected;
  } cases[] = {
      {"no plane", R"({ "mirror": "M" })", "step 3 (mirror): missing \"plane\""},
      {"unknown plane", R"({ "mirror": "M", "plane": "XX" })", "step 3 (mirror): \"plane\""},
      {"face beyond the extent", R"({ "mirror": "M", "plane": { "face": [5, 5, 1e12] } })",
       "step 3 (mirror): \"plane\""},
      {"features not a list", R"({ "mirror": "M", "plane": "YZ", "features": "P" })",
       "step 3 (mirror): \"features\" must be an array of feature names"},
      {"unknown feature", R"({ "mirror": "M", "plane": "YZ", "features": ["Q"] })",
       "step 3 (mirror): unknown feature \"Q\" in \"features\" element 1"},
      {"a sketch listed", R"({ "mirror": "M", "plane": "YZ", "features": ["S"] })",
       "step 3 (mirror): \"features\" element 1 \"S\" is a sketch, not a feature"},
      {"unknown key", R"({ "mirror": "M", "plane": "YZ", "type": "body" })", "step 3 (mirror)"},
      {"set of an unknown plane", R"({ "mirror": "M", "plane": "YZ" }, { "set": { "feature": "M", "plane": 3 } })",
       "step 4 (set): \"plane\""},
      {"set of the list", R"({ "mirror": "M", "plane": "YZ" }, { "set": { "feature": "M", "features": ["P"] } })",
       "step 4 (set)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

// Each recipe ends with its mirror M, checked for its volume and its solids' count in faces.
TEST(RecipeMirror, MirrorsOfTheBodyAndWhatFailsThem) {
  const std::string block = R"({ "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [20, 10]] } ] },
    { "pad": "P", "profile": "S", "length": 5 }, )";
  const struct {
    const char* name;
    std::string steps;
    const char* status;  // of M
    double volume;       // of the final solid
  } cases[] = {
      // Touching its image at x = 0: one 20 x 10 x 10 block.
      {"cube about YZ", R"({ "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
         { "pad": "P", "profile": "S", "length": 10 }, { "mirror": "M", "plane": "YZ" })",
       "ok", 2000},
      {"the pad set to 5 after", R"({ "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
         { "pad": "P", "profile": "S", "length": 10 }, { "mirror": "M", "plane": "YZ" },
         { "set": { "feature": "P", "length": 5 } }, { "update": true })",
       "ok", 1000},
      // Overlapping its image: [-10, 20] x [0, 10] x [0, 5].
      {"block about x = 5", block + R"({ "mirror": "M", "plane": { "origin": [5, 0, 0], "normal": [1, 0, 0],
         "xdir": [0, 1, 0] } })",
       "ok", 1500},
      // A planar face of the result as the plane: the end face x = 20.
      {"block about its end face", block + R"({ "mirror": "M", "plane": { "face": [20, 5, 2.5] } })", "ok", 2000},
      {"plane moved by a set", block + R"({ "mirror": "M", "plane": "YZ" },
         { "set": { "feature": "M", "plane": { "origin": [10, 0, 0], "normal": [1, 0, 0], "xdir": [0, 1, 0] } } },
         { "update": true })",
       "ok", 1000},
      // Nothing before it to mirror; the pad after it builds.
      {"before any solid", R"({ "mirror": "M", "plane": "YZ" },
         { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [20, 10]] } ] },
         { "pad": "Q", "profile": "S", "length": 5 })",
       "failed PrtInp1", 1000},
      // The round face of a boss is no plane; the block stays as it was.
      {"a face that is no plane", block + R"({ "sketch": "C", "plane": "XY",
           "geometry": [ { "circle": { "center": [30, 5], "radius": 3 } } ] },
         { "pad": "B", "profile": "C", "length": 5 }, { "mirror": "M", "plane": { "face": [33, 5, 2.5] } })",
       "failed PrtInt3", 1000 + 45 * 3.14159265358979323846},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, "{ \"steps\": [ " + c.steps + " ] }");
    ASSERT_EQ(0, r.status) << r.out << r.err;
    const recipehost::FeatureLine* mirror = nullptr;
    const recipehost::FeatureLine* last = nullptr;
    auto lines = recipehost::FeatureLines(r);
    for (const auto& l : lines) {
      if (l.name == "M") mirror = &l;
      if (l.status == "ok" && l.volume >= 0) last = &l;
    }
    ASSERT_NE(nullptr, mirror) << r.out;
    const std::string status = mirror->status == "ok" ? "ok" : "failed " + mirror->key;
    EXPECT_EQ(c.status, status) << r.out;
    for (const auto& l : lines) {
      if (l.name != "M") {
        EXPECT_EQ("ok", l.status) << l.name << ": " << l.key << " " << l.message;
      }
    }
    ASSERT_NE(nullptr, last) << r.out;
    EXPECT_NEAR(c.volume, last->volume, 1e-3) << r.out;
  }
}

// An edge of the reflection is found again when the pad before the mirror grows.
TEST(RecipeMirror, AFilletOnTheImageFollowsThePad) {
  const double kPi = 3.14159265358979323846, kRound = 20 * 4 * (1 - kPi / 4);
  Scratch scratch;
  HostRun r = RunRecipe(scratch, R"({ "steps": [
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [20, 10]] } ] },
    { "pad": "Block", "profile": "S", "length": 10 },
    { "mirror": "M", "plane": { "origin": [30, 0, 0], "normal": [1, 0, 0], "xdir": [0, 1, 0] } },
    { "fillet": "F", "objects": [ { "edge": [50, 0, 10] } ], "radius": 2 },
    { "check": { "feature": "F", "volume": )" + std::to_string(4000 - kRound) + R"(, "tolerance": 1e-3 } },
    { "set": { "feature": "Block", "length": 15 } },
    { "update": true },
    { "check": { "feature": "F", "volume": )" + std::to_string(6000 - kRound) + R"(, "tolerance": 1e-3 } } ] })");
  ASSERT_EQ(0, r.status) << r.out << r.err;
  for (const auto& l : recipehost::FeatureLines(r)) EXPECT_EQ("ok", l.status) << l.name << ": " << l.key << " " << l.message;
  auto checks = recipehost::CheckLines(r);
  ASSERT_EQ(2u, checks.size()) << r.out;
  for (const std::string& c : checks) EXPECT_EQ(": ok", c.substr(c.size() - 4)) << c;
}

// A listed hole mirrored through planes that keep, turn over and tilt its axis, in both
// compatibility modes: the copy drills the image of the hole into the block (a 20 x 10 x 20 block
// less two holes of 4 by 5).
TEST(RecipeMirror, AListedHoleIsDrilledAtItsImage) {
  const double kPi = 3.14159265358979323846;
  const double expected = 4000 - 2 * (kPi * 4 * 5);
  const char* planes[] = {R"("YZ")", R"("XY")", R"({ "origin": [0, 0, 0], "normal": [1, 0, -1], "xdir": [0, 1, 0] })"};
  for (const char* compatible : {"true", "false"})
    for (const char* plane : planes) {
      SCOPED_TRACE(std::string(compatible) + " " + plane);
      Scratch scratch;
      HostRun r = RunRecipe(scratch, std::string(R"({ "jubqel_wyx_compatible": )") + compatible + R"(, "steps": [
        { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[-10, 0], [10, 10]] } ] },
        { "pad": "Block", "profile": "S", "length": 10, "length2": 10 },
        { "hole": "Drill", "face": [-5, 5, 10], "diameter": 4, "limit": "dimension", "depth": 5 },
        { "mirror": "M", "plane": )" + plane + R"(, "features": ["Drill"] } ] })");
      EXPECT_EQ(0, r.status) << r.out << r.err;
      recipehost::ExpectLastFeature(r, "", expected);
      EXPECT_EQ(10, recipehost::LineOf(r, "M").faces);
    }
}

// A listed hole drilled along a slanted edge of the block, mirrored through the block's middle plane
// in both compatibility modes: the copy drills along the image of the edge (a bore 5 sqrt 2 long from
// the front face to the side on each side); along the edge itself it would run 12.5 sqrt 2 to the
// notch.
TEST(RecipeMirror, AHoleAlongAnEdgeIsDrilledAlongTheEdgesImage) {
  const double kPi = 3.14159265358979323846;
  const double expected = 9000 - 2 * (kPi * 1 * 5 * std::sqrt(2.0));
  for (const char* compatible : {"true", "false"}) {
    SCOPED_TRACE(compatible);
    Scratch scratch;
    HostRun r = RunRecipe(scratch, std::string(R"({ "jubqel_wyx_compatible": )") + compatible + R"(, "steps": [
      { "sketch": "S", "plane": "XY", "geometry": [ { "line": [[-30, 0], [30, 0]] }, { "line": [[30, 0], [30, 20]] },
        { "line": [[30, 20], [20, 20]] }, { "line": [[20, 20], [10, 10]] }, { "line": [[10, 10], [-10, 10]] },
        { "line": [[-10, 10], [-20, 20]] }, { "line": [[-20, 20], [-30, 20]] }, { "line": [[-30, 20], [-30, 0]] } ] },
      { "pad": "Block", "profile": "S", "length": 10 },
      { "hole": "Drill", "face": [25, 0, 5], "diameter": 2, "limit": "through_all", "direction": { "edge": [15, 15, 0] } },
      { "mirror": "M", "plane": "YZ", "features": ["Drill"] } ] })");
    EXPECT_EQ(0, r.status) << r.out << r.err;
    recipehost::ExpectLastFeature(r, "", expected);
    EXPECT_EQ(12, recipehost::LineOf(r, "M").faces);
  }
}
