// The "hole" step: each of its keys given a hostile value is refused with its diagnostic before
// anything is built; a hole the part cannot take fails its line.
#include <gtest/gtest.h>

#include <cmath>

#include "RecipeHost.h"

namespace {

using recipehost::HostRun;
using recipehost::OnCube;
using recipehost::RunRecipe;
using recipehost::Scratch;

// Runs a recipe ending in one check: every feature is built and the check passes.
void ExpectEveryFeatureAndItsCheckPass(const Scratch& iScratch, const std::string& iRecipe) {
  // The callers append the single check themselves, behind all other steps, so it sees the part
  // after the last update.
  HostRun r = RunRecipe(iScratch, iRecipe);
  EXPECT_EQ(0, r.status) << r.out << r.err;
  // Going through every line catches a failed feature other than the hole, and the message then
  // names it with its key.
  for (const auto& l : recipehost::FeatureLines(r)) EXPECT_EQ("ok", l.status) << l.name << ": " << l.key << " " << l.message;
  auto checks = recipehost::CheckLines(r);
  // This stops before checks[0] is read from an empty list. A fatal assertion leaves only this
  // helper, so a caller's loop goes on with its next case.
  ASSERT_EQ(1u, checks.size()) << r.out;
  EXPECT_EQ(": ok", checks[0].substr(checks[0].size() - 4)) << checks[0];
}

}  // namespace

TEST(RecipeHole, HostileValuesOfEachKeyAreRefusedWithTheirDiagnostic) {
  // The cube takes steps 1 and 2, so the hole is step 3 and a set or check after it is step 4.
  // Many steps give neither diameter nor depth and are refused for another key, so both may be
  // omitted. The limit also has a default, which the "up_to" case spells out as dimension.
  const struct {
    const char* name;
    // Angles must lie strictly between 0 and 180, so both ends are refused. Diameters and the
    // pitch must be above 0, whereas the counterbore and counterdrill depths are only refused when
    // negative. "standard" and "size" need each other, and "thread_size" needs its
    // "thread_standard".
    std::string step;
    // Where a step is a set, the diagnostic can draw on values from the hole's creation: setting
    // only "size" to M99 is reported against MetricTapped, the standard given in the step before.
    // The standards' names are refused for the path they hold, not for a file that cannot be
    // found.
    const char* expected;
  } cases[] = {
      {"no face", R"({ "hole": "H", "diameter": 6 })", "step 3 (hole): \"face\" is required"},
      {"face not a point", R"({ "hole": "H", "face": "top" })", "step 3 (hole): \"face\" point must be an array of 3 numbers"},
      {"face beyond the extent", R"({ "hole": "H", "face": [5, 5, 1e12] })",
       "step 3 (hole): \"face\" point lies beyond the modeller's extent"},
      {"type not a string", R"({ "hole": "H", "face": [5, 5, 10], "type": 2 })", "step 3 (hole): \"type\" must be one of"},
      {"unknown type", R"({ "hole": "H", "face": [5, 5, 10], "type": "threaded" })",
       "step 3 (hole): \"type\" must be one of simple, tapered, counterbored, countersunk, counterdrilled"},
      {"diameter not a number", R"({ "hole": "H", "face": [5, 5, 10], "diameter": "NaN" })",
       "step 3 (hole): \"diameter\" must be a number"},
      {"negative diameter", R"({ "hole": "H", "face": [5, 5, 10], "diameter": -6 })",
       "step 3 (hole): \"diameter\" must be positive"},
      {"zero diameter", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 0 })", "step 3 (hole): \"diameter\" must be positive"},
      {"diameter beyond the extent", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 1e12 })",
       "step 3 (hole): \"diameter\" lies beyond the modeller's extent"},
      {"depth not a number", R"({ "hole": "H", "face": [5, 5, 10], "depth": [4] })", "step 3 (hole): \"depth\" must be a number"},
      {"negative depth", R"({ "hole": "H", "face": [5, 5, 10], "depth": -1 })", "step 3 (hole): \"depth\" must be positive"},
      {"depth beyond the extent", R"({ "hole": "H", "face": [5, 5, 10], "depth": 1e12 })",
       "step 3 (hole): \"depth\" lies beyond the modeller's extent"},
      {"unknown limit", R"({ "hole": "H", "face": [5, 5, 10], "limit": "up_to_wall" })",
       "step 3 (hole): \"limit\" must be one of dimension, up_to_next, up_to_last, up_to_plane, up_to_surface, through_all"},
      {"up to a plane without its plane", R"({ "hole": "H", "face": [5, 5, 10], "limit": "up_to_plane" })",
       "step 3 (hole): the limit up_to_plane needs \"up_to\""},
      {"up_to without its limit", R"({ "hole": "H", "face": [5, 5, 10], "up_to": "XY" })",
       "step 3 (hole): \"up_to\" needs the limit up_to_plane or up_to_surface (the limit is dimension)"},
      {"up to a surface not a face", R"({ "hole": "H", "face": [5, 5, 10], "limit": "up_to_surface", "up_to": "XY" })",
       "step 3 (hole): \"up_to\" of an up_to_surface limit must be a face"},
      {"unknown anchor", R"({ "hole": "H", "face": [5, 5, 10], "anchor": "bottom" })",
       "step 3 (hole): \"anchor\" must be one of top, counter"},
      {"unknown countersink mode", R"({ "hole": "H", "face": [5, 5, 10], "cs_mode": 1 })",
       "step 3 (hole): \"cs_mode\" must be one of depth_angle, depth_diameter, angle_diameter"},
      {"unknown counterdrill mode", R"({ "hole": "H", "face": [5, 5, 10], "cd_mode": "deep" })",
       "step 3 (hole): \"cd_mode\" must be one of plain, sunk"},
      {"taper angle of 180", R"({ "hole": "H", "face": [5, 5, 10], "taper_angle": 180 })",
       "step 3 (hole): \"taper_angle\" must lie between 0 and 180 degrees"},
      {"negative counterdrill depth", R"({ "hole": "H", "face": [5, 5, 10], "cd_depth": -4 })",
       "step 3 (hole): \"cd_depth\" must not be negative"},
      {"zero pitch", R"({ "hole": "H", "face": [5, 5, 10], "pitch": 0 })", "step 3 (hole): \"pitch\" must be positive"},
      {"threaded not a boolean", R"({ "hole": "H", "face": [5, 5, 10], "threaded": 1 })",
       "step 3 (hole): \"threaded\" must be"},
      {"direction not an edge", R"({ "hole": "H", "face": [5, 5, 10], "direction": [0, 0, -1] })",
       "step 3 (hole): \"direction\" must be a line edge"},
      {"unknown standard", R"({ "hole": "H", "face": [5, 5, 10], "standard": "NoSuchStandard", "size": "M6" })",
       "step 3 (hole): the standard \"NoSuchStandard\" is unknown or lists no size \"M6\""},
      {"unknown size", R"({ "hole": "H", "face": [5, 5, 10], "standard": "MetricTapped", "size": "M7" })",
       "step 3 (hole): the standard \"MetricTapped\" is unknown or lists no size \"M7\""},
      {"standard leaving its folder", R"({ "hole": "H", "face": [5, 5, 10], "standard": "../SimpleHole/MetricTapped", "size": "M6" })",
       "step 3 (hole): \"standard\" \"../SimpleHole/MetricTapped\" must not hold"},
      {"unknown thread standard", R"({ "hole": "H", "face": [5, 5, 10], "thread_standard": "NoSuch" })",
       "step 3 (hole): the thread standard \"NoSuch\" cannot be read"},
      {"thread size the standard lacks",
       R"({ "hole": "H", "face": [5, 5, 10], "thread_standard": "Metric_Thick_Pitch", "thread_size": "M7x9" })",
       "step 3 (hole): the thread standard \"Metric_Thick_Pitch\" lists no size \"M7x9\""},
      {"thread size without thread standard", R"({ "hole": "H", "face": [5, 5, 10], "thread_size": "M10x1.5" })",
       "step 3 (hole): \"thread_size\" needs a \"thread_standard\""},
      {"thread standard leaving its folder", R"({ "hole": "H", "face": [5, 5, 10], "thread_standard": "../thread/Metric_Thick_Pitch" })",
       "step 3 (hole): \"thread_standard\" \"../thread/Metric_Thick_Pitch\" must not hold"},
      {"thread standard not a name", R"({ "hole": "H", "face": [5, 5, 10], "thread_standard": 3 })",
       "step 3 (hole): \"thread_standard\" must be a name"},
      {"size without standard", R"({ "hole": "H", "face": [5, 5, 10], "size": "M6" })",
       "step 3 (hole): \"size\" needs a \"standard\""},
      {"standard without size", R"({ "hole": "H", "face": [5, 5, 10], "standard": "MetricTapped" })",
       "step 3 (hole): \"standard\" needs its \"size\""},
      {"set of an unknown size", R"({ "hole": "H", "face": [5, 5, 10], "standard": "MetricTapped", "size": "M6" },
         { "set": { "feature": "H", "size": "M99" } })",
       "step 4 (set): the standard \"MetricTapped\" is unknown or lists no size \"M99\""},
      {"check of a value the hole has not", R"({ "hole": "H", "face": [5, 5, 10] },
         { "check": { "feature": "H", "values": { "radius": 3 } } })",
       "step 4 (check): \"values\": a hole has no value \"radius\""},
      {"check of a value not a number", R"({ "hole": "H", "face": [5, 5, 10] },
         { "check": { "feature": "H", "values": { "diameter": "6" } } })",
       "step 4 (check): \"values\" \"diameter\" must be a number"},
      {"limit not a string", R"({ "hole": "H", "face": [5, 5, 10], "limit": 0 })", "step 3 (hole): \"limit\" must be one of"},
      {"unknown bottom", R"({ "hole": "H", "face": [5, 5, 10], "bottom": "round" })",
       "step 3 (hole): \"bottom\" must be one of flat, v, trimmed"},
      {"bottom angle of 180", R"({ "hole": "H", "face": [5, 5, 10], "bottom_angle": 180 })",
       "step 3 (hole): \"bottom_angle\" must lie between 0 and 180 degrees"},
      {"bottom angle not a number", R"({ "hole": "H", "face": [5, 5, 10], "bottom_angle": true })",
       "step 3 (hole): \"bottom_angle\" must be a number"},
      {"negative counterbore diameter", R"({ "hole": "H", "face": [5, 5, 10], "cb_diameter": -8 })",
       "step 3 (hole): \"cb_diameter\" must be positive"},
      {"counterbore depth beyond the extent", R"({ "hole": "H", "face": [5, 5, 10], "cb_depth": 1e12 })",
       "step 3 (hole): \"cb_depth\" lies beyond the modeller's extent"},
      {"negative counterbore depth", R"({ "hole": "H", "face": [5, 5, 10], "cb_depth": -1 })",
       "step 3 (hole): \"cb_depth\" must not be negative"},
      {"countersink diameter not a number", R"({ "hole": "H", "face": [5, 5, 10], "cs_diameter": "9" })",
       "step 3 (hole): \"cs_diameter\" must be a number"},
      {"countersink angle of 0", R"({ "hole": "H", "face": [5, 5, 10], "cs_angle": 0 })",
       "step 3 (hole): \"cs_angle\" must lie between 0 and 180 degrees"},
      {"unknown key", R"({ "hole": "H", "face": [5, 5, 10], "radius": 3 })", "step 3 (hole)"},
      {"set of a hostile diameter",
       R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6 }, { "set": { "feature": "H", "diameter": 1e300 } })",
       "step 4 (set): \"diameter\" lies beyond the modeller's extent"},
      {"set of an unknown type", R"({ "hole": "H", "face": [5, 5, 10] }, { "set": { "feature": "H", "type": "round" } })",
       "step 4 (set): \"type\" must be one of"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scratch for each case keeps one run's files out of the next.
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, OnCube(c.step)), c.expected);
  }
}

TEST(RecipeHole, HolesRemoveTheirVolume) {
  // The kPi at namespace scope is declared further down and is not visible here, so this test
  // needs its own.
  const double kPi = 3.14159265358979323846;
  // All holes have radius 3 in a cube of 10, so a through hole removes 9 * 10 * pi = 90 pi. The
  // counterbore removes 16 * 5 + 9 * 5 = 125 pi. The 90 degree countersink narrows from radius 4.5
  // to 3 over a depth of 1.5, which is 21.375 pi, and the remaining 8.5 of drill add 76.5 pi: 1000
  // - 97.875 pi = 692.517.
  const struct {
    const char* name;
    // A blind hole's depth ends where its cylinder ends, and the V goes beyond it. With a 118
    // degree point the cone is 3 / tan(59) = 1.80 high, so the hole of depth 5 reaches 6.80 down
    // and stays inside the cube. The last case changes a blind hole to a through one, with an
    // update between the set and the check.
    std::string step;
    double volume;
  } cases[] = {
      {"through", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "limit": "through_all" })", 1000 - 90 * kPi},
      {"up to last", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "limit": "up_to_last" })", 1000 - 90 * kPi},
      {"counterbored", R"({ "hole": "H", "face": [5, 5, 10], "type": "counterbored", "diameter": 6, "depth": 10,
         "cb_diameter": 8, "cb_depth": 5 })",
       1000 - 125 * kPi},
      {"countersunk", R"({ "hole": "H", "face": [5, 5, 10], "type": "countersunk", "diameter": 6, "depth": 10,
         "cs_diameter": 9, "cs_angle": 90 })",
       692.517},
      {"blind with a V", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "depth": 5, "bottom": "v",
         "bottom_angle": 118 })",
       1000 - 45 * kPi - kPi * 27 / (3 * std::tan(59 * kPi / 180))},
      {"set to through", R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "depth": 5 },
         { "set": { "feature": "H", "limit": "through_all" } }, { "update": true })",
       1000 - 90 * kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    // The check follows the case's steps directly. std::to_string writes six decimals, far finer
    // than the tolerance of 0.01.
    const std::string recipe = OnCube(std::string(c.step) + R"(, { "check": { "feature": "H", "volume": )" +
                                     std::to_string(c.volume) + R"(, "tolerance": 0.01 } })");
    ExpectEveryFeatureAndItsCheckPass(scratch, recipe);
  }
}

namespace {

// A recipe of a block of side iSide (sketch "S", pad "P" on XY from the origin), then the steps.
std::string OnBlock(int iSide, const std::string& iSteps) {
  // The side is an integer, so it is written without decimals and serves as both corner
  // coordinates and as the pad's length. As with OnCube, two steps precede the caller's. iSteps
  // must not be empty, or the comma before it would end the list.
  const std::string s = std::to_string(iSide);
  return R"({ "steps": [ { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [)" + s + ", " + s +
         R"(]] } ] }, { "pad": "P", "profile": "S", "length": )" + s + " }, " + iSteps + " ] }";
}

const double kPi = 3.14159265358979323846;
// Takes degrees. The angles in a recipe are full ones, so volumes use their half: a taper of 10
// degrees widens the radius by Tan(5) per unit of depth, and a V of 118 degrees is r / Tan(59)
// high.
double Tan(double iDegrees) { return std::tan(iDegrees * kPi / 180); }
// A drill of radius r and depth h with its point of the angle.
double Drilled(double r, double h, double angle) { return kPi * r * r * h + kPi * r * r * r / (3 * Tan(angle / 2)); }

}  // namespace

// The volume and the stored values are checked together, since some keys leave the volume alone: a
// thread removes nothing beyond the drill, so only "values" can show that its diameter, depth and
// pitch arrived.
TEST(RecipeHole, EveryKeyReachesTheHoleAndItsVolume) {
  const struct {
    const char* name;
    // The block's side when it is first built. The longer holes need 20; the points in "face" lie
    // on the top at that height, so a changed side calls for new points.
    int side;
    // The hole comes first and may be followed by sets and an update. The up_to_plane cases stop
    // at z = 2, which is 18 below the top. With a flat bottom the drill is 18 deep; with a V of
    // 120 degrees the tip touches the plane, so the cylinder is shorter by 2 * Tan(30) = 1.155 and
    // the depth becomes 16.845.
    std::string steps;
    // Worked out by hand for each shape. The plain counterdrill is 4 * 25 = 100 pi, a cone from
    // radius 5 to 3 over 2 with 98/3 pi, and 6 * 9 = 54 pi of drill: 186 2/3 pi. With a sunk
    // diameter of 8 there is a flat step from radius 5 to 4, then a cone to 3 over 1 with 37/3 pi,
    // and 7 * 9 = 63 pi of drill, which makes 163 pi + 37/3 pi.
    double removed;
    // Only the values listed are compared. The depth of a hole with a limit is the one derived
    // from that limit, such as 20 for the hole up to the block's bottom face, though its step
    // gives no depth.
    const char* values;  // the check's "values" object
  } cases[] = {
      {"tapered 10 degrees", 10,
       R"({ "hole": "H", "face": [5, 5, 10], "type": "tapered", "diameter": 6, "depth": 8, "taper_angle": 10 })",
       kPi * 8 / 3 * (9 + 3 * (3 + 8 * Tan(5)) + std::pow(3 + 8 * Tan(5), 2)), R"({ "taper_angle": 10, "depth": 8 })"},
      {"counterdrilled 10 x 4 at 90", 20,
       R"({ "hole": "H", "face": [10, 10, 20], "type": "counterdrilled", "diameter": 6, "depth": 12,
            "cd_diameter": 10, "cd_depth": 4, "cd_angle": 90 })",
       186.0 * kPi + 2.0 * kPi / 3.0, R"({ "cd_diameter": 10, "cd_depth": 4, "cd_angle": 90 })"},
      {"counterdrilled with a countersink of 8", 20,
       R"({ "hole": "H", "face": [10, 10, 20], "type": "counterdrilled", "diameter": 6, "depth": 12,
            "cd_diameter": 10, "cd_depth": 4, "cd_angle": 90, "cd_mode": "sunk", "cd_sunk_diameter": 8 })",
       163.0 * kPi + 37.0 * kPi / 3.0, R"({ "cd_sunk_diameter": 8 })"},
      {"countersunk by depth and angle", 10,
       R"({ "hole": "H", "face": [5, 5, 10], "type": "countersunk", "diameter": 6, "depth": 10,
            "cs_mode": "depth_angle", "cs_depth": 1.5, "cs_angle": 90 })",
       1000 - 692.517, R"({ "cs_depth": 1.5, "cs_angle": 90 })"},
      {"up to a plane 18 below", 20,
       R"({ "hole": "H", "face": [10, 10, 20], "diameter": 4, "limit": "up_to_plane",
            "up_to": { "origin": [0, 0, 2], "normal": [0, 0, 1], "xdir": [1, 0, 0] } })",
       18 * 4 * kPi, R"({ "depth": 18 })"},
      {"up to a plane 18 below with a 120 degree V", 20,
       R"({ "hole": "H", "face": [10, 10, 20], "diameter": 4, "limit": "up_to_plane", "bottom": "v",
            "bottom_angle": 120, "up_to": { "origin": [0, 0, 2], "normal": [0, 0, 1], "xdir": [1, 0, 0] } })",
       Drilled(2, 18 - 2 * Tan(30), 120), R"({ "depth": 16.845299 })"},
      {"up to a face of the block", 20,
       R"({ "hole": "H", "face": [10, 10, 20], "diameter": 4, "limit": "up_to_surface", "up_to": { "face": [10, 10, 0] } })",
       20 * 4 * kPi, R"({ "depth": 20 })"},
      {"M6 of the tapped standard", 20,
       R"({ "hole": "H", "face": [10, 10, 20], "standard": "MetricTapped", "size": "M6" })", Drilled(2.5, 15, 118),
       R"({ "diameter": 5, "depth": 15, "bottom_angle": 118, "thread_diameter": 6, "thread_depth": 12, "pitch": 1 })"},
      {"M10 set, the block grown to 30", 20,
       R"({ "hole": "H", "face": [10, 10, 20], "standard": "MetricTapped", "size": "M6" },
          { "set": { "feature": "H", "size": "M10" } }, { "set": { "feature": "P", "length": 30 } }, { "update": true })",
       Drilled(4.25, 25, 118), R"({ "diameter": 8.5, "thread_diameter": 10, "thread_depth": 20, "pitch": 1.5 })"},
      {"threaded by hand", 10,
       R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "depth": 10, "threaded": true, "thread_diameter": 7,
            "thread_depth": 8, "pitch": 1 })",
       90 * kPi, R"({ "thread_diameter": 7, "thread_depth": 8, "pitch": 1 })"},
      // From the counter's bottom the whole profile moves up by the counter's depth: the counterbore
      // lies above the face, the drill goes 5 deep.
      {"counterbored from the counter", 10,
       R"({ "hole": "H", "face": [5, 5, 10], "type": "counterbored", "diameter": 6, "depth": 10, "anchor": "counter",
            "cb_diameter": 8, "cb_depth": 5 })",
       45 * kPi, R"({ "cb_diameter": 8, "cb_depth": 5, "depth": 10 })"},
      {"along a vertical edge", 10,
       R"({ "hole": "H", "face": [5, 5, 10], "diameter": 6, "limit": "through_all", "direction": { "edge": [0, 0, 5] } })",
       90 * kPi, R"({ "diameter": 6 })"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    // The word "grown" in a case's name is what tells this line that the pad was set from 20 to
    // 30, making the block 8000 * 1.5 = 12000. Renaming that case, or using the word in another,
    // changes the expected volume. The growth is needed there: the M10 drill is 25 deep with a
    // point of 2.55, more than a block of 20 can hold.
    const double block = std::pow(c.side, 3) * (std::string(c.name).find("grown") != std::string::npos ? 1.5 : 1.0);
    const std::string recipe =
        OnBlock(c.side, c.steps + R"(, { "check": { "feature": "H", "volume": )" + std::to_string(block - c.removed) +
                            R"(, "tolerance": 0.01, "values": )" + c.values + " } }");
    // The volume asked of H is that of the whole solid after the hole, which is why the removed
    // part is subtracted from the block first.
    ExpectEveryFeatureAndItsCheckPass(scratch, recipe);
  }
}
