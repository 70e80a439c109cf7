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
  // With the normal along -Y and xdir along +X, v = normal x xdir points along +Z, so the sketch
  // point [20, 10] lies at x = 20, z = 10. iAxis brings its own trailing comma because it stands
  // directly before iGeometry; passing an empty iAxis therefore still gives valid JSON, for a
  // sketch without an axis.
  return R"({ "sketch": "S", "plane": { "origin": [0, 0, 0], "normal": [0, -1, 0], "xdir": [1, 0, 0] },
              "geometry": [ )" + iAxis + iGeometry + " ] }";
}
// Radii 20 to 30 and heights 0 to 10 about the Z axis: a full turn has the volume pi * (30^2 -
// 20^2) * 10 = 5000 * pi. The expected volumes of the solid ring cases are this value times the
// swept angle / 360.
const std::string kRing = R"({ "rect": [[20, 0], [30, 10]] })";
// iSteps is a comma-separated run of step objects without the enclosing brackets, so a test can
// append to a Section with text that starts with a comma.
std::string Steps(const std::string& iSteps) { return R"({ "steps": [ )" + iSteps + " ] }"; }

// Each case is judged by its last feature line, whose volume is that of the whole body and not of
// the last feature alone. In the groove case the pad has 30^2 * 40 * pi = 36000 * pi; the section
// spans radii 25 to 35, but there is material only up to 30, so the cut takes (30^2 - 25^2) * 10 *
// pi = 2750 * pi and leaves 33250 * pi.
TEST(RevolutionRecipe, ShaftsAndGroovesRevolveTheirSections) {
  const struct {
    const char* name;
    std::string steps;
    // Exact values. The two angles add up, so 60 + 30 and 45 + 45 both give the quarter turn, 5000
    // * pi / 4 = 1250 * pi. The semicircle is an open arc whose ends lie on the axis, and it gives
    // a ball of 4/3 * pi * 10^3. The torus follows 2 * pi^2 * R * r^2 with R = 40 and r = 5.
    double volume;
    // A full ring has two cylinders and two flat annuli, hence 4; a partial turn adds a flat cap
    // at its start and at its end, hence 6.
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
    // This has to be fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    const auto& last = lines.back();
    EXPECT_EQ("ok", last.status) << last.key << " " << last.message;
    // The tolerance is one millionth of the volume plus 1e-3 absolute; for 5000 * pi = 15708 that
    // is about 0.017.
    EXPECT_NEAR(c.volume, last.volume, 1e-3 * c.volume / 1000 + 1e-3);
    if (c.faces >= 0) { EXPECT_EQ(c.faces, last.faces); }
  }
}

// The same with the limits kept in limit sub-features.
std::string UpToSteps(const std::string& iSteps) {
  // The switch is what admits up_to_plane limits: a test below runs such a shaft through plain
  // Steps and expects the key NoLimits.
  return R"({ "switches": { "prt_revol_upto": 1 }, "steps": [ )" + iSteps + " ] }";
}
// The plane through the Z axis at 45 degrees from the XZ plane.
const std::string kPlane45 = R"({ "origin": [0, 0, 0], "normal": [0.7071067811865476, -0.7071067811865476, 0], "xdir": [0, 0, 1] })";

// The swept angle explains the ring volumes. From the sketch plane to kPlane45 it is 45 degrees,
// 5000 * pi / 8 = 625 * pi; about the reversed axis the same plane is met after 135 degrees, 1875
// * pi. An offset of 15 and a start angle of 30 make 45 + 15 + 30 = 90. When the start runs back
// to the plane it covers 135 degrees, which with the end angle of 90 makes 225.
TEST(RevolutionRecipe, LimitsUpToPlanesAndThinWalls) {
  // A single line at radius 20 encloses no area; the thin values turn it into a wall that has a
  // volume.
  const std::string wall = Section(R"({ "line": [[20, 0], [20, 10]] })");
  const struct {
    const char* name;
    std::string recipe;
    // With thin [2, 0] the wall lies between radii 18 and 20, (400 - 324) * 10 = 760; about the
    // fibre the same 2 is split evenly, 19 to 21, (441 - 361) * 10 = 800. In the box case the axis
    // is the vertical edge at x = -5, so the section sweeps radii 15 to 25 and a quarter turn adds
    // (625 - 225) * 10 * pi / 4 = 1000 * pi. The box reaches at most 14.2 from that edge, so the
    // two volumes do not overlap and simply add up.
    double volume;
    int faces;  // -1: not checked
  } cases[] = {
      {"up to a plane at 45 degrees",
       UpToSteps(Section(kRing) + R"(, { "shaft": "R", "profile": "S", "type": "up_to_plane", "up_to": )" + kPlane45 + " }"),
       625 * kPi, 6},
      {"up to the plane about the reversed axis",
       UpToSteps(Section(kRing) + R"(, { "shaft": "R", "profile": "S", "type": "up_to_plane", "up_to": )" + kPlane45 +
                 R"(, "reverse_axis": true })"),
       1875 * kPi, 6},
      {"an offset and a start angle set later",
       UpToSteps(Section(kRing) + R"(, { "shaft": "R", "profile": "S", "type": "up_to_plane", "up_to": )" + kPlane45 +
                 R"( }, { "set": { "feature": "R", "offset": 15, "angle2": 30 } })"),
       5000 * kPi * 90 / 360, 6},
      {"start up to the plane, end by its angle",
       UpToSteps(Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 90, "type2": "up_to_plane", "up_to2": )" +
                 kPlane45 + " }"),
       5000 * kPi * 225 / 360, 6},
      {"angles on the limits", UpToSteps(Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 60, "angle2": 30 })"),
       1250 * kPi, 6},
      {"axis an edge of the result",
       Steps(R"({ "sketch": "B", "plane": "XY", "geometry": [ { "rect": [[-5, -5], [5, 5]] } ] },
                { "pad": "Box", "profile": "B", "length": 10 },
                { "sketch": "S", "plane": { "origin": [0, -5, 0], "normal": [0, -1, 0], "xdir": [1, 0, 0] },
                  "geometry": [ { "rect": [[10, 0], [20, 10]] } ] },
                { "shaft": "R", "profile": "S", "axis": { "edge": [-5, -5, 5] }, "angle": 90 })"),
       1000 + 1000 * kPi, -1},
      {"thin wall inward", Steps(wall + R"(, { "shaft": "R", "profile": "S", "thin": [2, 0] })"), 760 * kPi, 4},
      {"thin wall about its fibre", Steps(wall + R"(, { "shaft": "R", "profile": "S", "thin": [2, 0], "neutral_fiber": true })"),
       800 * kPi, 4},
      {"thin wall made full again",
       Steps(Section(kRing) + R"(, { "shaft": "R", "profile": "S", "thin": [1, 1] }, { "set": { "feature": "R", "thin": false } })"),
       5000 * kPi, 4},
      {"thin groove in a cylinder",
       Steps(R"({ "sketch": "C", "plane": "XY", "geometry": [ { "circle": { "center": [0, 0], "radius": 30 } } ] },
                { "pad": "P", "profile": "C", "length": 40 }, )" +
             Section(R"({ "line": [[25, 10], [25, 20]] })") + R"(, { "groove": "G", "profile": "S", "thin": [0, 2] })"),
       36000 * kPi - 10 * kPi * (27 * 27 - 25 * 25), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    // The recipe is complete already, with its own switches where needed, so it is not wrapped in
    // Steps here.
    auto r = RunRecipe(scratch, c.recipe);
    ASSERT_EQ(0, r.status) << r.out << r.err;
    auto lines = recipehost::FeatureLines(r);
    ASSERT_FALSE(lines.empty());
    const auto& last = lines.back();
    EXPECT_EQ("ok", last.status) << last.key << " " << last.message;
    EXPECT_NEAR(c.volume, last.volume, 1e-3 * c.volume / 1000 + 1e-3);
    if (c.faces >= 0) { EXPECT_EQ(c.faces, last.faces); }
  }
}

// These recipes are well formed and are expected to fail while the feature is built, so the proof
// is a feature line with the status failed and a key. The exit status is not checked.
TEST(RevolutionRecipe, LimitsThatCannotBeTakenFailTheFeatureLine) {
  // The text stops after "up_to": so that each case can supply its own plane and the closing
  // brace.
  const std::string upTo = R"(, { "shaft": "R", "profile": "S", "type": "up_to_plane", "up_to": )";
  // A horizontal plane at z = 5, perpendicular to the Z axis; turning a section about Z never
  // brings it to such a plane as a limit.
  const std::string offAxis = R"({ "origin": [0, 0, 5], "normal": [0, 0, 1], "xdir": [1, 0, 0] })";
  const struct {
    const char* name;
    std::string recipe;
    // The thin values [0, 2] are accepted for a plain wall, but about the fibre the first value is
    // the thickness, and here it is 0.
    const char* key;
  } cases[] = {
      {"limits without the switch", Steps(Section(kRing) + upTo + kPlane45 + " }"), "NoLimits"},
      {"a plane off the axis", UpToSteps(Section(kRing) + upTo + offAxis + " }"), "TopOpInBadLimit"},
      {"a thin wall of no thickness about its fibre",
       Steps(Section(R"({ "line": [[20, 0], [20, 10]] })") + R"(, { "shaft": "R", "profile": "S", "thin": [0, 2], "neutral_fiber": true })"),
       "PrtPrismInp7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    auto r = RunRecipe(scratch, c.recipe);
    auto lines = recipehost::FeatureLines(r);
    // The output of the run is printed when no feature line came back, as there is then no key or
    // message to explain the failure.
    ASSERT_FALSE(lines.empty()) << r.out << r.err;
    EXPECT_EQ("failed", lines.back().status);
    EXPECT_EQ(c.key, lines.back().key) << lines.back().message;
  }
}

// Every value here passes the reading of the keys and fails in the feature itself. 200 and 200 are
// each within [-360, 360], but together they sweep 400 degrees, more than a turn. The open section
// ends at radii 20 and 30, away from the axis, unlike the semicircle above, whose ends lie on it.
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

// The shaft is valid with its 90 degrees, so the failure can come only from the later set. Its key
// is the same as for a shaft created with the angle 0.
TEST(RevolutionRecipe, ARefusedAngleInASetFailsTheLineWithItsKey) {
  Scratch scratch;
  auto r = RunRecipe(scratch, Steps(Section(kRing) + R"(, { "shaft": "R", "profile": "S", "angle": 90 },
      { "set": { "feature": "R", "angle": 0 } }, { "update": true })"));
  auto lines = recipehost::FeatureLines(r);
  ASSERT_FALSE(lines.empty()) << r.out << r.err;
  EXPECT_EQ("failed", lines.back().status);
  EXPECT_EQ("PrtRevolInp1", lines.back().key);
}

// In contrast to the input errors above, these recipes are expected to be reported as malformed,
// not as a failed feature line. The bounds differ: an angle may be exactly 360 or -360, while an
// offset must stay strictly between them, so the offset 360 is refused. An element such as up_to2
// is refused unless its own type asks for one, and 1 does not pass for true.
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
      {"limit type of a pad only", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "type": "up_to_next" })",
       "\"type\" must be one of dimension, up_to_plane, up_to_surface"},
      {"element of a dimension", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "up_to2": )" + kPlane45 + " }",
       "\"up_to2\" needs the type up_to_plane or up_to_surface"},
      {"surface limit on a frame",
       Section(kRing) + R"(, { "shaft": "R", "profile": "S", "type": "up_to_surface", "up_to": )" + kPlane45 + " }",
       "\"up_to\" of an up_to_surface limit must be a face"},
      {"offset of a turn", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "offset": 360 })",
       "\"offset\" must lie within (-360, 360)"},
      {"thin of one value", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "thin": [1] })", "\"thin\""},
      {"thin negative", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "thin": [-1, 2] })",
       "\"thin\": the thicknesses must not be negative"},
      {"neutral_fiber not a boolean", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "neutral_fiber": 1 })",
       "\"neutral_fiber\""},
      {"axis not an edge", Section(kRing) + R"(, { "shaft": "R", "profile": "S", "axis": [0, 0, 1] })",
       "\"axis\" must be an edge"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    auto r = RunRecipe(scratch, Steps(c.steps));
    // The scratch is passed along with the result, so it must still be alive at this point.
    recipehost::ExpectMalformed(scratch, r, c.expected);
  }
}

// The steps are empty, which leaves the switches as the one thing to refuse. The unknown name
// differs by a single letter from the switch that UpToSteps sets. 1e12 is a whole number but does
// not fit in 32 bits, and it gets the same message as 0.5.
TEST(RevolutionRecipe, SwitchesThatCannotBeSetAreRefused) {
  const struct {
    const char* name;
    std::string recipe;
    const char* expected;
  } cases[] = {
      {"not an object", R"({ "switches": ["prt_revol_upto"], "steps": [] })", "\"switches\" must be an object"},
      {"unknown switch", R"({ "switches": { "prt_revol_uptoo": 1 }, "steps": [] })", "unknown switch \"prt_revol_uptoo\""},
      {"not an integer", R"({ "switches": { "optim_update": 0.5 }, "steps": [] })", "\"optim_update\" must be an integer"},
      {"out of range", R"({ "switches": { "optim_update": 1e12 }, "steps": [] })", "\"optim_update\" must be an integer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    auto r = RunRecipe(scratch, c.recipe);
    recipehost::ExpectMalformed(scratch, r, c.expected);
  }
}

}  // namespace
