// pymhost recipes with ribs and slots: the swept volumes, the errors on the feature lines, and the
// diagnostics of hostile values of the steps' keys.
#include <gtest/gtest.h>

#include <cmath>

#include "../Recipes/RecipeHost.h"

namespace {

using recipehost::RunRecipe;
using recipehost::Scratch;
// Runs JSON recipes through the recipe host and compares the results with volumes and face counts
// worked out by hand. Small string builders supply a bent path, a disc section and a plate, to
// which the tests add rib or slot steps before wrapping the list and running it in a fresh
// scratch. Sweeps that succeed are judged by the last feature line, failing ones by the error key
// expected there, and malformed values by a piece of the diagnostic. Steps refer to sketches by
// name, so a renamed sketch in one fragment breaks the steps that use it.
constexpr double kPi = 3.14159265358979323846;

// The path: 20 along X, a quarter turn of radius 10, 20 along Y; the section in the plane x = 0.
const std::string kPath = R"({ "sketch": "Path", "plane": "XY", "geometry": [ { "line": [[0, 0], [20, 0]] },
    { "arc": { "center": [20, 10], "radius": 10, "from": -90, "to": 0 } }, { "line": [[30, 10], [30, 30]] } ] })";
// Local x of this plane is global Y and local y is global Z, so a point [u, v] lies at (0, u, v),
// square to the path where it starts.
std::string Section(const std::string& iGeometry) {
  return R"({ "sketch": "Section", "plane": { "origin": [0, 0, 0], "normal": [1, 0, 0], "xdir": [0, 1, 0] },
              "geometry": [ )" + iGeometry + " ] }";
}
// Centred on the path, with a radius well below the bend's 10, so the swept tube does not run into
// itself on the arc.
const std::string kDisc = R"({ "circle": { "center": [0, 0], "radius": 2 } })";
// The slot circle's centre [30, 20] lands at y = 30, z = 20, on the top face, so only its lower
// half cuts material. The path runs from x = 10 to x = 90 and stops 10 short of both ends of the
// plate, which leaves the slot closed at each end.
const std::string kPlate = R"({ "sketch": "Base", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 60]] } ] },
    { "pad": "Plate", "profile": "Base", "length": 20 },
    { "sketch": "Top path", "plane": { "origin": [0, 0, 20], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
      "geometry": [ { "line": [[10, 30], [90, 30]] } ] },
    { "sketch": "Slot section", "plane": { "origin": [10, 0, 0], "normal": [1, 0, 0], "xdir": [0, 1, 0] },
      "geometry": [ { "circle": { "center": [30, 20], "radius": 4 } } ] })";
std::string Steps(const std::string& iSteps) { return R"({ "steps": [ )" + iSteps + " ] }"; }
// Two straight runs of 20 and a quarter of a circle of radius 10, which is 10 * pi / 2 = 5 * pi. A
// section centred on the path sweeps exactly area times this length, bend included.
const double kLength = 40 + 5 * kPi;

TEST(SweepRecipe, RibsAndSlotsSweepTheirSections) {
  // The rib object is left open on purpose: a case closes it with " }" or first adds more keys, so
  // text appended here must begin with a comma or the brace.
  const std::string rib = kPath + ", " + Section(kDisc) + R"(, { "rib": "R", "profile": "Section", "center_curve": "Path")";
  const struct {
    const char* name;
    std::string steps;
    // The disc has area 4 pi. Thin [1, 0] adds a wall outside it, pi * (9 - 4) = 5 pi; thin [2, 0]
    // about the fibre puts 1 on each side of radius 2, pi * (9 - 1) = 8 pi. The slot removes a
    // half disc of radius 4 over 80, 8 pi * 80 = 640 pi. Up to the plate, the outside rib is 30
    // long and adds 120 pi; run through, it sticks out 30 on both sides and adds 240 pi.
    double volume;
    // A tube along the three path segments has 3 side faces and 2 ends, 5 in all; a hollow one has
    // 3 more inside, 8. The plate's 6 faces gain a groove and two end walls from the slot, 9, and
    // a side and an end for each stub of rib, 8 or 10.
    int faces;
  } cases[] = {
      {"rib", rib + " }", 4 * kPi * kLength, 5},
      {"thin rib", rib + R"(, "thin": [1, 0] })", 5 * kPi * kLength, 8},
      {"rib made thin later", rib + R"( }, { "set": { "feature": "R", "thin": [1, 0] } }, { "update": true })",
       5 * kPi * kLength, 8},
      {"rib about its fibre", rib + R"(, "thin": [2, 0], "neutral_fiber": true })", 8 * kPi * kLength, 8},
      {"rib pulled along the path's normal", rib + R"(, "direction": [0, 0, 1] })", 4 * kPi * kLength, 5},
      {"slot", kPlate + R"(, { "slot": "S", "profile": "Slot section", "center_curve": "Top path" })",
       120000 - 640 * kPi, 9},
      {"rib drawn away, moved to the path",
       kPath + R"(, { "sketch": "Away", "plane": { "origin": [100, 100, 100], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
                      "geometry": [ )" + kDisc + R"( ] },
          { "rib": "R", "profile": "Away", "center_curve": "Path", "direction": [0, 0, 1], "move_profile_to_path": true })",
       4 * kPi * kLength, 5},
      {"slot drawn away, moved to the path under its support",
       kPlate + R"(, { "sketch": "Away", "plane": "XY", "geometry": [ { "circle": { "center": [0, 0], "radius": 4 } } ] },
          { "slot": "S", "profile": "Away", "center_curve": "Top path", "support": { "face": [50, 30, 20] },
            "move_profile_to_path": true, "reverse_anchor": true, "reverse_profile_normal": false })",
       120000 - 640 * kPi, 9},
      {"rib up to the plate's side",
       kPlate + R"(, { "sketch": "Through", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
                      "geometry": [ { "line": [[-30, 30], [130, 30]] } ] },
          { "sketch": "Outside", "plane": { "origin": [-30, 0, 0], "normal": [1, 0, 0], "xdir": [0, 1, 0] },
            "geometry": [ { "circle": { "center": [30, 10], "radius": 2 } } ] },
          { "rib": "R", "profile": "Outside", "center_curve": "Through", "type": "up_to_next" })",
       120000 + 120 * kPi, 8},
      {"rib up to the plate's side, then through it again",
       kPlate + R"(, { "sketch": "Through", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
                      "geometry": [ { "line": [[-30, 30], [130, 30]] } ] },
          { "sketch": "Outside", "plane": { "origin": [-30, 0, 0], "normal": [1, 0, 0], "xdir": [0, 1, 0] },
            "geometry": [ { "circle": { "center": [30, 10], "radius": 2 } } ] },
          { "rib": "R", "profile": "Outside", "center_curve": "Through", "type": "up_to_next" },
          { "set": { "feature": "R", "type": "none" } }, { "update": true })",
       120000 + 240 * kPi, 10},
      {"slot moved to the path later",
       kPlate + R"(, { "sketch": "Away", "plane": "XY", "geometry": [ { "circle": { "center": [0, 0], "radius": 4 } } ] },
          { "slot": "S", "profile": "Away", "center_curve": "Top path", "direction": [0, 0, 1] },
          { "set": { "feature": "S", "move_profile_to_path": true } }, { "update": true })",
       120000 - 640 * kPi, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    auto r = RunRecipe(scratch, Steps(c.steps));
    // A failed ASSERT leaves the whole test, so the remaining cases are not run; the EXPECT checks
    // below let the loop go on.
    ASSERT_EQ(0, r.status) << r.out << r.err;
    auto lines = recipehost::FeatureLines(r);
    ASSERT_FALSE(lines.empty());
    // The set and update cases are judged here too, so the last line has to show the feature after
    // its change.
    const auto& last = lines.back();
    EXPECT_EQ("ok", last.status) << last.key << " " << last.message;
    EXPECT_NEAR(c.volume, last.volume, 1e-3);
    EXPECT_EQ(c.faces, last.faces);
  }
}

TEST(SweepRecipe, InputErrorsFailTheFeatureLine) {
  const struct {
    const char* name;
    std::string steps;
    // The open section is a lone segment, which bounds no area. In the second case the thicknesses
    // add up to 1, yet the recipe fails: about the fibre, the wall comes from the first value,
    // which is 0 here.
    const char* key;
  } cases[] = {
      {"open section", kPath + ", " + Section(R"({ "line": [[-2, 0], [2, 0]] })") +
                           R"(, { "rib": "R", "profile": "Section", "center_curve": "Path" })",
       "PrtSketchInp10"},
      {"thin of no wall about the fibre",
       kPath + ", " + Section(kDisc) +
           R"(, { "rib": "R", "profile": "Section", "center_curve": "Path", "thin": [0, 1], "neutral_fiber": true })",
       "PrtPrismInp7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectLastFeature(RunRecipe(scratch, Steps(c.steps)), c.key);
  }
}

// A rib moved to a straight path along Y, its section 4 x 6 held by the direction: a direction
// within the angular tolerance of the path gives the section no frame and fails as a parallel one
// does; one clear of it sweeps the section slanted (area x length x the sine of its angle). A path
// that turns back on itself fails; no rib is ever left with a negative volume.
TEST(SweepRecipe, ARibDirectionAlmostAlongItsPathFailsAsAParallelOne) {
  // The rectangle lies in the plane y = 0 and has area 24. Only the path and the direction vary,
  // so the outcome depends on the angle between them.
  auto rib = [](const std::string& iPath, const std::string& iDirection) {
    return R"({ "sketch": "Path", "plane": "XY", "geometry": [ )" + iPath + R"( ] },
        { "sketch": "Section", "plane": { "origin": [0, 0, 0], "normal": [0, 1, 0], "xdir": [1, 0, 0] },
          "geometry": [ { "rect": [[-2, -3], [2, 3]] } ] },
        { "rib": "R", "profile": "Section", "center_curve": "Path", "direction": )" + iDirection +
           R"(, "move_profile_to_path": true })";
  };
  const std::string line = R"({ "line": [[0, 0], [0, 40]] })";
  // Taken counterclockwise, the arc from 180 to 90 covers 270 degrees and leaves (0, 40) heading
  // along -Y, straight against the line that arrives along +Y. Swapping the angles or the centre
  // would remove the fold this case needs.
  const std::string folded = line + R"(, { "arc": { "center": [10, 40], "radius": 10, "from": 180, "to": 90 } })";
  const struct {
    const char* name;
    std::string steps;
    const char* key;  // empty: made, of that volume
    // At 45 degrees the slanted sweep holds 24 * 40 * 0.7071, about 678.8, against 960 straight
    // across. The direction [0, 286, 1] is atan(1 / 286), about 0.2 degree, off the path and still
    // counts as parallel.
    double volume;
  } cases[] = {
      {"along the path", rib(line, "[0, 1, 0]"), "PrtSweepInp10", 0},
      {"1e-9 rad off the path", rib(line, "[0, 1e9, 1]"), "PrtSweepInp10", 0},
      {"1e-9 rad off the path, backwards", rib(line, "[1e-9, -1, 0]"), "PrtSweepInp10", 0},
      {"0.2 degree off the path", rib(line, "[0, 286, 1]"), "PrtSweepInp10", 0},
      {"45 degrees off the path", rib(line, "[0, 1, 1]"), "", 24 * 40 * std::sqrt(0.5)},
      {"across the path", rib(line, "[0, 0, 1]"), "", 24 * 40},
      {"a path that turns back", rib(folded, "[0, 0, 1]"), "TopOpInSweepTwisted", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectLastFeature(RunRecipe(scratch, Steps(c.steps)), c.key, c.volume);
  }
}

TEST(SweepRecipe, HostileValuesAreRefusedBeforeAnythingIsBuilt) {
  // Path and section are valid, so the refusal can only come from the step a case adds after them.
  const std::string head = kPath + ", " + Section(kDisc);
  const struct {
    const char* name;
    std::string steps;
    const char* expected;
  } cases[] = {
      {"no center curve", head + R"(, { "rib": "R", "profile": "Section" })", "missing \"center_curve\""},
      {"unknown center curve", head + R"(, { "rib": "R", "profile": "Section", "center_curve": "Nowhere" })",
       "unknown sketch \"Nowhere\""},
      {"center curve not a sketch",
       head + R"(, { "pad": "P", "profile": "Section", "length": 1 }, { "slot": "S", "profile": "Section", "center_curve": "P" })",
       "is a pad, not a sketch"},
      {"thin negative", head + R"(, { "rib": "R", "profile": "Section", "center_curve": "Path", "thin": [-1, 0] })",
       "\"thin\": the thicknesses must not be negative"},
      {"null direction", head + R"(, { "rib": "R", "profile": "Section", "center_curve": "Path", "direction": [0, 0, 0] })",
       "\"direction\" must not be a null vector"},
      {"unknown key", head + R"(, { "rib": "R", "profile": "Section", "center_curve": "Path", "twist": 1 })", "twist"},
      {"move flag not a boolean",
       head + R"(, { "rib": "R", "profile": "Section", "center_curve": "Path", "move_profile_to_path": 1 })",
       "\"move_profile_to_path\" must be true or false"},
      {"unknown limit type", head + R"(, { "rib": "R", "profile": "Section", "center_curve": "Path", "type2": "up_to_last" })",
       "\"type2\" must be one of none, up_to_next"},
      {"support not a face", head + R"(, { "rib": "R", "profile": "Section", "center_curve": "Path", "support": [0, 0, 0] })",
       "\"support\" must be a face"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    auto r = RunRecipe(scratch, Steps(c.steps));
    recipehost::ExpectMalformed(scratch, r, c.expected);
  }
}

}  // namespace
