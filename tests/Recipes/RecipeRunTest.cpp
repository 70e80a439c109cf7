// pymhost run on recipes: the examples end to end with their STEP files read back, what each
// parameter and limit type builds, failing features that leave the rest of the part going on, and
// malformed recipes refused with one line naming the step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "RecipeHost.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoExport.h"
#include "ZOVGeoFactory.h"
#include "ZOVTopology.h"

namespace {

using recipehost::Quote;
using recipehost::HostRun;
using recipehost::RunHost;
using recipehost::RunRecipe;
using recipehost::Scratch;

const double kPi = 3.14159265358979323846;
// The area of the segment of a circle of radius r cut off by a chord at distance d from its centre.
double SegmentOfCircle(double r, double d) { return r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d); }

// A STEP file read back: volume, faces, validity and box (x0, x1, y0, y1, z0, z1).
struct Solid {
  bool read = false;
  std::string why;
  double volume = 0;
  int faces = 0;
  bool valid = false;
  double box[6] = {0, 0, 0, 0, 0, 0};
};
Solid ReadSTEP(const std::string& iPath) {
  Solid s;
  ZOVGeoFactory_var factory;
  factory.Attach(ZOVGeoFactory::Create());
  ZOVUnicodeString why;
  ZOVBody* body = ZOVImportBodyFromSTEP(factory, iPath.c_str(), &why);
  s.why = why.str();
  if (!body) return s;
  s.read = true;
  s.volume = ZOVDynMassProperties3D(body).GetVolume();
  s.faces = body->GetNbCells(2);
  s.valid = ZOVVebbTopTools::IsValid(body) != 0;
  body->GetBoundingBox().GetLimits(s.box[0], s.box[1], s.box[2], s.box[3], s.box[4], s.box[5]);
  return s;
}

std::string Example(const char* iName) { return std::string(ZOV_EXAMPLES_DIR) + "/" + iName; }

// The solid feature whose result is the part's final solid: the last one that is ok.
const recipehost::FeatureLine* FinalSolid(const std::vector<recipehost::FeatureLine>& iLines) {
  for (auto it = iLines.rbegin(); it != iLines.rend(); ++it)
    if (it->status == "ok" && it->volume >= 0) return &*it;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The examples

TEST(RecipeExamples, EachBuildsItsPartPassesItsChecksAndWritesItsSolid) {
  const struct {
    const char* file;
    int features, checks;
    double volume;
    int faces;
  } examples[] = {
      // 100 x 60 x 12 with a hole of radius 5, less the pocket's part inside the plate (its arc
      // overhangs the side y = 60 by a segment of 77.437) 4 deep.
      {"plate.json", 4, 3, 12 * (6000 - 25 * kPi) - 4 * (1200 + 112.5 * kPi - 77.4370520), 14},
      {"through.json", 4, 2, 100 * 100 * 80 - 10 * 20 * 80, 10},
      {"boss.json", 4, 2, 80 * 50 * 20 + 100 * kPi * 15, 8},
      {"failure.json", 6, 4, 60 * 40 * 10 - 64 * kPi * 10 + 10 * 30 * 5, 12},
      // A 100 x 60 x 10 plate, bosses 20 x 40 (5 high, then 20), r 8 (10 high) and 20 x 40 (15 high),
      // two 20 x 10 slots 3 and 6 deep from below.
      {"multiprism.json", 6, 3, 60000 + 800 * 5 + 64 * kPi * 10 + 800 * 20 - 200 * 3 - 200 * 6, 28},
      // A 60 x 20 x 10 plate, a 10 mm cube added on top, one removed through it, one closed from
      // its six faces on top.
      {"bodies.json", 12, 4, 12000 + 1000 - 1000 + 1000, 20},
      // A cylinder r 30 h 40 grooved by a 10 x 10 section at r 25..35, a ring r 20..30 on top turned
      // by 90, then from -90 to 180 degrees.
      {"revolve.json", 6, 3, 33250 * kPi + 3750 * kPi, 12},
      // With the limits kept in limit sub-features: the cylinder grooved at r 25..35 up to the plane
      // x = 0 (a quarter turn), a ring r 20..30 on top from -45 degrees up to the plane at 45, then 45
      // beyond it, a sleeve r 30..32 as a thin wall turned about the axis; below, apart, a rib of
      // radius 2 along 20, a quarter turn of radius 10 and 20, then made thin (r 2..3); lower, a disc of
      // radius 2 drawn away and moved to each of two crossing wires of 20, the two swept cylinders united.
      {"revolve-sweep.json", 14, 7,
       36000 * kPi - 687.5 * kPi + 1875 * kPi + 4960 * kPi + 5 * kPi * (40 + 5 * kPi) + 160 * kPi - 128 / 3.0, 32},
      // A 100 x 60 x 40 box open at the top, hollowed 2 inside with 5 on x = 100, then 3 inside,
      // then grown to 50 high.
      {"shell.json", 3, 4, 100 * 60 * 50 - 92 * 54 * 47, 11},
      // Two 10 mm cubes: a through hole d 6, then 4, in one, a counterbored one d 6 10 deep, 8 x 5,
      // in the other; a 20 mm cube with an M6 tapped hole (5 x 15 with a 118 degree point), a
      // tapered one d 3, 8 deep at 10 degrees, and a d 4 one to a plane 18 below with a 120 degree V.
      {"holes.json", 11, 5,
       2000 - 40 * kPi - 125 * kPi + 8000 - (kPi * 6.25 * 15 + kPi * 15.625 / (3 * std::tan(59 * kPi / 180))) -
           kPi * 8 / 3 * (2.25 + 1.5 * (1.5 + 8 * std::tan(5 * kPi / 180)) + std::pow(1.5 + 8 * std::tan(5 * kPi / 180), 2)) -
           (kPi * 4 * (18 - 2 * std::tan(30 * kPi / 180)) + kPi * 8 / (3 * std::tan(60 * kPi / 180))),
       28},
      // A 20 x 10 x 10 block, its front top edge rounded at 2; then 15 high, radius 3, the back top
      // edge added and the front one removed.
      {"fillet.json", 3, 7, 3000 - 20 * 9 * (1 - kPi / 4), 7},
      // A 100 x 100 x 50 block and a 10 x 20 boss switched to a pocket, a ring beside it switched to
      // a groove (it removes nothing), then the pocket back to a boss, 8 high; a row of three 10 x 10
      // pegs 5 high exploded into the peg and two copies, the peg then 10 high alone.
      {"switch-explode.json", 14, 9, 500000 + 200 * 8 + 1000 + 2 * 500, 26},
      // A 10 mm cube mirrored about YZ, then 5 high, then about x = 5: onto itself.
      {"mirror.json", 3, 3, 500, 6},
      // A 100 x 60 x 10 plate, a pocket r 3 at (10, 10) repeated 6 x 3 at 22 and 20 (one column
      // across the border, one beyond it), then 4 x 3, 6 deep, two copies off, then staggered with
      // the even rows' last place left out and the odd rows 10 back (two copies half off the plate).
      {"pattern.json", 6, 5, 60000 - 486 * kPi, 26},
      // A disc r 30, 10 thick, a radial slot x 15..40, 4 wide, repeated 6 times 60 degrees apart with
      // the copies 30 further on, one copy off, then a complete crown of 4: 9000 pi less 4 slots.
      {"circpattern.json", 5, 3, 9000 * kPi - 40 * 59.9110518, 18},
      // The same slot six times about the disc's rim face: 9000 pi less six slots.
      {"circpatternaxis.json", 5, 1, 9000 * kPi - 60 * 59.9110518, 26},
      // A disc r 40, 10 thick, a hole r 2 at radius 15 on two crowns 3 apart, five places 60 degrees
      // apart: the crowns' holes overlap, then part when the second crown is turned by half a step,
      // then overlap again at a stagger step of 0.
      {"circpatternstagger.json", 5, 3, 16000 * kPi - 50 * (8 * kPi - (8 * std::acos(0.75) - 1.5 * std::sqrt(7.0))), 18},
      // The same plate and pocket copied to four points of a sketch (one 1 beyond the border), then
      // 6 deep, then to two top corners of the plate (vertices are not projected: the copies sit 3
      // higher and cut a quarter of the pocket 3 deep).
      {"userpattern.json", 6, 3, 60000 - 54 * kPi - 2 * 54 * kPi / 4, 12},
      // The pocket copied to (80, 30) and (95, 30), then anchored at the plate's corner (0, 0, 10):
      // the copies come 10 further along x and y, the second wholly off the plate.
      {"userpattern-anchor.json", 6, 2, 60000 - 72 * kPi, 10},
      // A 40 x 10 x 5 base with a 20 x 10 x 10 riser on its right half, a pocket r 2 through all from
      // below on the left, patterned as a list 20 to the right: that copy is rebuilt through the riser;
      // then the riser 20 high.
      {"listpattern.json", 8, 2, 6000 - 120 * kPi, 13},
      // A 10 mm cube, one top edge rounded from 1 to 3 (linear), then 1 to 1, then 1 to 3 smooth;
      // the opposite top edge rounded with a chord of sqrt(2) (radius 1); a bottom edge at 2 cut off
      // at x = 3, first kept below, then above.
      // A 20 x 20 x 5 base, a 10 x 20 boss 10 high on half of it, the edge where they meet rounded at
      // 2 (20 mm of it); the boss then 12 high.
      {"intersection-fillet.json", 5, 2, 2000 + 2400 + 20 * 4 * (1 - kPi / 4), 12},
      {"variable-fillet.json", 5, 6, 990.524 - 10 * (1 - kPi / 4) - 7 * 4 * (1 - kPi / 4), 10},
      // A 40 x 40 x 10 block with a boss r 5 x 8, taken away through the block's top, then by the
      // boss's top up to the block's top.
      {"removeface.json", 5, 3, 16000, 6},
      // A 100 x 60 x 10 plate with holes d 6 and d 12: holes d 4 to 8 removed, then all up to d 20.
      {"defeaturing.json", 3, 3, 60000, 6},
      // A 20 x 10 block, its front top edge chamfered 2 and 1, then 3 and 1, 8 high, 3 and 3
      // (symmetric), then 3 at 30 degrees; a 10 mm cube beside it, its sides drafted 5 (on both sides),
      // then 10 degrees about its bottom.
      {"dressup.json", 7, 8,
       1600 - 0.5 * 3 * 3 * std::tan(kPi / 6) * 20 +
           10.0 / 3.0 * (100 + std::pow(10 - 20 * std::tan(kPi / 18), 2) + 10 * (10 - 20 * std::tan(kPi / 18))),
       13},
      // A 20 x 10 x 5 block, its front top edge chamfered up to a line sketched on the top 4 from it, at
      // 30 degrees, then 2 down the front; the block 8 high (the sketch follows the top); then up to
      // the top's back edge.
      {"held-chamfer.json", 4, 4, 1600 - 0.5 * 10 * 2 * 20, 6},
      // A 100 x 60 x 40 box, its top face thickened by 5, then by -5, a skin of 10 on x = 100 added
      // and the box grown to 50 high.
      {"thickness.json", 3, 3, 110.0 * 60 * 45, 6},
      // The same box thinned by 5, a slab 3 thick on its top face, following the face when the box is
      // thickened by 5 instead, then turned into the box.
      {"thick-surface.json", 4, 4, 100.0 * 60 * 45, 6},
      // A 100 x 60 x 40 box split by a sheet of arc r 30 centred 10 above its top (one side, then the
      // other), then that bowl split by the plane z = 30 (the band of the circle between z = 30 and 40,
      // 60 long), scaled by 2 about the origin, stretched by 2 along z, then by 0.5 instead.
      {"shell-split.json", 10, 6, 4 * 60 * (SegmentOfCircle(30, 10) - SegmentOfCircle(30, 20)), 6},
      // The 100 x 60 x 40 box under a roof of arc r 60 centred 10 below its top: the top face replaced,
      // the walls grown up to it; the box then 20 high (the roof stays); a sheet r 60 centred 30 below
      // the floor then cuts it (no face: the part above the sheet goes).
      {"sew-surface.json", 8, 3, 60 * (50 * std::sqrt(1100.0) + 3600 * std::asin(5.0 / 6) - 3000), 6},
      // The box with a 20 x 20 boss 10 high on its top: the box's top, then the boss's, aligned on the
      // plane z = 60; the boss then 5 high.
      {"align.json", 6, 2, 100.0 * 60 * 60, 6},
      // A 40 x 40 x 20 plate drilled through at d 8.5 and tapped M10 to the hole's end, then 12 deep,
      // then 25 deep (past the hole: a warning); the tap leaves the solid as it is.
      {"thread.json", 4, 5, 32000 - 20 * kPi * 4.25 * 4.25, 7},
      // An L bracket (1900 x 20) with a diagonal web from side 4, then 6 thick; apart, a 100 x 40 x 30
      // tray pocketed 80 wide 25 deep, with a web 4 thick from the top across the gap.
      {"stiffener.json", 10, 5, 38000 + 7500 + 40000 + 8000, 27},
      // The same tap in a hole drilled through all, the plate then padded to 30: the tap follows.
      {"thread-through.json", 4, 4, 48000 - 30 * kPi * 4.25 * 4.25, 7},
      // A 40 x 40 x 20 plate drilled through and tapped on the coarse metric standard (M10x1.5: the
      // drill at its minor diameter 8.376), then on the fine one (M10x1.25: 8.647).
      {"thread-hole.json", 3, 2, 32000 - 20 * kPi * 4.3235 * 4.3235, 7},
      // A 10 mm cube, quality checks on it, then its polyhedral copy at the end of the body.
      {"tessellate.json", 3, 5, 1000, 12},
      // A 10 mm cube, its three edges at a corner rounded at 2 with a blend vertex there (setback 3,
      // not honoured: the corner is the modeller's), then an edge at 1 to 3 through a radius on it at a
      // quarter, ending at 1 all along; a bottom edge at 2 kept beyond the parting plane x = 3.
      {"corner-fillet.json", 5, 5, 1000 - 24 * 4 * (1 - kPi / 4) - 8 * (1 - kPi / 6) - 10 * (1 - kPi / 4) - 7 * 4 * (1 - kPi / 4), 13},
      // A boss on half a base: its top edge rounded at 2, then the fillet moved to the edge where they meet.
      {"meeting-fillet.json", 5, 2, 4000 + 20 * 4 * (1 - kPi / 4), 12},
      // Rounds of 5, 2 and 2 on the vertical edges of a 40 x 40 x 20 box; the 5 painted on the others.
      {"paint.json", 5, 2, 32000 - 20 * 75 * (1 - kPi / 4), 9},
      // A frustum lofted between squares of 10 and 20, lifted, turned, stretched, a smaller one cut.
      {"loft.json", 9, 4, 4 * 7000.0 / 3 - 7.0 / 3 * (16 + 64 + 32), 11},
      // A circle of radius 5 lofted to a square of 10 (the modeller's compatible sections), then a
      // collar from that square to a circle of radius 8, both round a hole of radius 3.
      {"loft-sections.json", 6, 2, 2096.203, 14},
      // A 30 x 20 x 5 base with a rib 6 x 20 x 10, its top replaced by a round tangent to its sides, the
      // rib then 12 high; the base's right top edge rounded between its faces at 2, then 3; an
      // automatic fillet, which rounds nothing, and a 4 x 4 x 4 stud after it; the automatic fillet's
      // radii and surfaces then set.
      {"face-fillets.json", 9, 7, 4362.7433 - 20 * 9 * (1 - kPi / 4) + 64, 19},
  };
  for (const auto& x : examples) {
    SCOPED_TRACE(x.file);
    Scratch scratch;
    const std::string step = scratch.Path("out.step");
    HostRun r = RunHost(scratch, "run " + Quote(Example(x.file)) + " --step " + Quote(step));
    ASSERT_EQ(0, r.status) << r.out << r.err;
    EXPECT_EQ("", r.err);
    auto lines = recipehost::FeatureLines(r);
    ASSERT_EQ(x.features, (int)lines.size()) << r.out;
    for (const auto& l : lines) EXPECT_EQ("ok", l.status) << l.name << ": " << l.key << " " << l.message;
    auto checks = recipehost::CheckLines(r);
    EXPECT_EQ(x.checks, (int)checks.size()) << r.out;
    for (const std::string& c : checks) EXPECT_EQ(": ok", c.substr(c.size() - 4)) << c;
    const recipehost::FeatureLine* last = FinalSolid(lines);
    ASSERT_NE(nullptr, last) << r.out;
    EXPECT_NEAR(x.volume, last->volume, 1e-3);
    EXPECT_EQ(x.faces, last->faces);

    Solid back = ReadSTEP(step);
    ASSERT_TRUE(back.read) << back.why;
    EXPECT_NEAR(x.volume, back.volume, 1e-6 * x.volume);
    EXPECT_EQ(x.faces, back.faces);
    EXPECT_TRUE(back.valid);
  }
}

TEST(RecipeExamples, StlOutputIsWrittenToo) {
  Scratch scratch;
  const std::string stl = scratch.Path("plate.stl");
  HostRun r = RunHost(scratch, "run " + Quote(Example("plate.json")) + " --stl " + Quote(stl));
  ASSERT_EQ(0, r.status) << r.err;
  // A binary STL: an 80-byte header, a count, 50 bytes per triangle.
  const std::string data = recipehost::ReadFile(stl);
  ASSERT_GT(data.size(), 84u);
  uint32_t triangles = 0;
  std::memcpy(&triangles, data.data() + 80, 4);
  EXPECT_GT(triangles, 12u);
  EXPECT_EQ(84u + 50u * triangles, data.size());
}

// ---------------------------------------------------------------------------------------------
// Parameters and limit types

// A 10 x 20 rectangle on XY, padded by the parameters given, its solid read back.
TEST(RecipeParameters, EachParameterShapesThePad) {
  const struct {
    const char* name;
    const char* params;
    double volume;
    double z0, z1;
  } cases[] = {
      {"length", R"("length": 5)", 1000, 0, 5},
      {"second length", R"("length": 5, "length2": 3)", 1600, -3, 5},
      {"symmetric", R"("length": 5, "symmetric": true)", 2000, -5, 5},
      {"reverse", R"("length": 5, "reverse": true)", 1000, -5, 0},
      {"oblique direction", R"("length": 5, "direction": [0, 0.6, 0.8])", 800, 0, 4},
      {"default length", R"("direction": [0, 0, 1])", 4000, 0, 20},
      {"thin, outside the counter-clockwise rectangle", R"("length": 5, "thin": [1, 0])", 5 * (12 * 22 - 200), 0, 5},
      {"up to a plane", R"("type": "up_to_plane", "up_to": { "origin": [0, 0, 12], "normal": [0, 0, 1], "xdir": [1, 0, 0] })",
       2400, 0, 12},
      {"up to a plane with an offset",
       R"("type": "up_to_plane", "up_to": { "origin": [0, 0, 12], "normal": [0, 0, -1], "xdir": [0, 1, 0] }, "offset": 3)",
       3000, 0, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch,
                      std::string(R"({ "steps": [ { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 20]] } ] },
                           { "pad": "P", "profile": "S", )") +
                          c.params + " } ] }",
                      "--step " + Quote(scratch.Path("p.step")));
    ASSERT_EQ(0, r.status) << r.err;
    auto lines = recipehost::FeatureLines(r);
    ASSERT_EQ(2u, lines.size()) << r.out;
    EXPECT_EQ("ok", lines[1].status) << lines[1].key << " " << lines[1].message;
    EXPECT_NEAR(c.volume, lines[1].volume, 1e-6);
    Solid back = ReadSTEP(scratch.Path("p.step"));
    ASSERT_TRUE(back.read) << back.why;
    EXPECT_NEAR(c.volume, back.volume, 1e-6);
    EXPECT_NEAR(c.z0, back.box[4], 1e-5);
    EXPECT_NEAR(c.z1, back.box[5], 1e-5);
  }
}

// Set steps change what creation gave, each update rebuilds: the recipe's own checks tell.
TEST(RecipeParameters, SetStepsChangeTheFeatureAfterCreation) {
  Scratch scratch;
  HostRun r = RunRecipe(scratch, R"({ "steps": [
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 20]] } ] },
    { "pad": "P", "profile": "S", "length": 5 },
    { "set": { "feature": "P", "thin": [1, 0] } }, { "update": true },
    { "check": { "feature": "P", "volume": 320 } },
    { "set": { "feature": "P", "thin": false, "length2": 2 } }, { "update": true },
    { "check": { "feature": "P", "volume": 1400, "faces": 6 } },
    { "set": { "feature": "P", "symmetric": true, "length": 4 } }, { "update": true },
    { "check": { "feature": "P", "volume": 1600 } },
    { "set": { "feature": "P", "symmetric": false, "reverse": true, "length": 5, "length2": 0 } }, { "update": true },
    { "check": { "feature": "P", "volume": 1000 } },
    { "set": { "feature": "P", "reverse": false, "type": "up_to_plane",
               "up_to": { "origin": [0, 0, 7], "normal": [0, 0, 1], "xdir": [1, 0, 0] } } }, { "update": true },
    { "check": { "feature": "P", "volume": 1400, "status": "ok" } } ] })",
                    "--step " + Quote(scratch.Path("p.step")));
  EXPECT_EQ(0, r.status) << r.out << r.err;
  auto checks = recipehost::CheckLines(r);
  ASSERT_EQ(5u, checks.size()) << r.out;
  for (const std::string& c : checks) EXPECT_EQ(": ok", c.substr(c.size() - 4)) << c;
  Solid back = ReadSTEP(scratch.Path("p.step"));
  ASSERT_TRUE(back.read) << back.why;
  EXPECT_NEAR(0, back.box[4], 1e-5);
  EXPECT_NEAR(7, back.box[5], 1e-5);
}

// Two 100 x 100 slabs, z 0..10 and 20..30 (200000), then one feature of a circle of radius 5:
// a pocket whose sketch lies inside the upper slab (z = 25) or a pad from below (z = -20).
TEST(RecipeLimitTypes, EachTypeNameGivesItsMeaning) {
  const double a = 25 * kPi;
  const struct {
    const char* name;
    const char* feature;  // pad or pocket
    double z;
    const char* params;
    double volume;     // of the part after the feature; 0: the feature fails
    const char* key;   // its failure
  } cases[] = {
      {"pocket dimension", "pocket", 25, R"("depth": 2)", 200000 - 2 * a, ""},
      {"pocket up to next", "pocket", 25, R"("type": "up_to_next")", 200000 - 5 * a, ""},
      {"pocket up to last", "pocket", 25, R"("type": "up_to_last")", 200000 - 15 * a, ""},
      {"pocket through all", "pocket", 25, R"("type": "through_all")", 200000 - 15 * a, ""},
      {"pocket up to a plane", "pocket", 25,
       R"("type": "up_to_plane", "up_to": { "origin": [0, 0, 5], "normal": [0, 0, 1], "xdir": [1, 0, 0] })",
       200000 - 10 * a, ""},
      {"pocket up to a planar face", "pocket", 25, R"("type": "up_to_plane", "up_to": { "face": [50, 50, 10] })",
       200000 - 5 * a, ""},
      {"pocket up to a surface", "pocket", 25, R"("type": "up_to_surface", "up_to": { "face": [50, 50, 0] })",
       200000 - 15 * a, ""},
      {"pocket up to a plane without the plane", "pocket", 25, R"("type": "up_to_plane")", 0, "PrtLimitInp1"},
      {"pocket until", "pocket", 25, R"("type": "until")", 0, "LimitTypeNotTaken"},
      {"pad up to next", "pad", -20, R"("type": "up_to_next")", 200000 + 20 * a, ""},
      {"pad up to last", "pad", -20, R"("type": "up_to_last")", 200000 + 30 * a, ""},
      {"pad through all", "pad", -20, R"("type": "through_all")", 200000 + 20 * a, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    char z[32];
    std::snprintf(z, sizeof z, "%g", c.z);
    HostRun r = RunRecipe(scratch, std::string(R"({ "steps": [
      { "sketch": "A", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 100]] } ] },
      { "pad": "Low", "profile": "A", "length": 10 },
      { "sketch": "B", "plane": { "origin": [0, 0, 20], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
        "geometry": [ { "rect": [[0, 0], [100, 100]] } ] },
      { "pad": "High", "profile": "B", "length": 10 },
      { "sketch": "C", "plane": { "origin": [0, 0, )") + z +
                                   R"(], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
        "geometry": [ { "circle": { "center": [50, 50], "radius": 5 } } ] },
      { ")" + c.feature + R"(": "F", "profile": "C", )" + c.params + " } ] }");
    ASSERT_EQ(0, r.status) << r.err;
    auto lines = recipehost::FeatureLines(r);
    ASSERT_EQ(6u, lines.size()) << r.out;
    const auto& f = lines[5];
    if (*c.key) {
      EXPECT_EQ("failed", f.status);
      EXPECT_EQ(c.key, f.key) << f.message;
      EXPECT_EQ(-1, f.volume);
    } else {
      EXPECT_EQ("ok", f.status) << f.key << " " << f.message;
      EXPECT_NEAR(c.volume, f.volume, 1e-3);
    }
  }
}

// A sketch on a face: the face's plane, its outward normal, the global origin and X (Y where X is
// normal to the face) projected; the pad on it goes outward.
TEST(RecipeFaceSketches, TheSketchLiesOnTheFaceWithItsOutwardNormal) {
  const struct {
    const char* name;
    const char* face;
    double box[6];
  } cases[] = {
      // First axis X, second Y.
      {"top", "[5, 5, 10]", {0, 10, 0, 14, 0, 13}},
      // Normal -Z: first axis X, second -Y.
      {"bottom", "[5, 5, 0]", {0, 10, -14, 10, -3, 10}},
      // Normal +X: X is normal to the face, first axis Y, second Z.
      {"side", "[10, 5, 5]", {0, 13, 0, 10, 0, 14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    HostRun r = RunRecipe(scratch,
                      std::string(R"({ "steps": [
      { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
      { "pad": "Cube", "profile": "S", "length": 10 },
      { "sketch": "F", "plane": { "face": )") + c.face +
                          R"( }, "geometry": [ { "rect": [[0, 0], [2, 14]] } ] },
      { "pad": "Tab", "profile": "F", "length": 3 } ] })",
                      "--step " + Quote(scratch.Path("t.step")));
    ASSERT_EQ(0, r.status) << r.err;
    auto lines = recipehost::FeatureLines(r);
    ASSERT_EQ(4u, lines.size()) << r.out;
    EXPECT_EQ("ok", lines[3].status) << lines[3].key << " " << lines[3].message;
    // The tab stands 3 out of the face; 2 x 4 of its 2 x 14 lie on the cube's face.
    EXPECT_NEAR(1000 + 3 * 2 * 14, lines[3].volume, 1e-6);
    Solid back = ReadSTEP(scratch.Path("t.step"));
    ASSERT_TRUE(back.read) << back.why;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(c.box[i], back.box[i], 1e-5) << "box coordinate " << i;
  }
}

// ---------------------------------------------------------------------------------------------
// Failures and checks

TEST(RecipeFailures, AFailingFeatureKeepsItsDiagnosticAndThePartGoesOn) {
  Scratch scratch;
  HostRun r = RunRecipe(scratch, R"({ "steps": [
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [60, 40]] } ] },
    { "pad": "Pad.1", "profile": "S", "length": 10 },
    { "sketch": "T", "plane": { "face": [30, 20, 10] }, "geometry": [ { "circle": { "center": [30, 20], "radius": 8 } } ] },
    { "pocket": "Pocket.1", "profile": "T", "type": "up_to_plane" },
    { "sketch": "U", "plane": { "face": [30, 20, 10] }, "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
    { "pad": "Pad.2", "profile": "U", "length": 5 },
    { "pad": "Pad.3", "profile": "U", "length": 0 },
    { "check": { "feature": "Pocket.1", "status": "failed", "diagnostic": "PrtLimitInp1" } },
    { "check": { "feature": "Pad.3", "diagnostic": "PrtPrismInp1" } },
    { "check": { "volume": 24500 } } ] })");
  ASSERT_EQ(0, r.status) << r.out << r.err;
  auto lines = recipehost::FeatureLines(r);
  ASSERT_EQ(7u, lines.size()) << r.out;
  EXPECT_EQ("Pocket.1", lines[3].name);
  EXPECT_EQ("Pocket", lines[3].type);
  EXPECT_EQ("failed", lines[3].status);
  EXPECT_EQ("PrtLimitInp1", lines[3].key);
  EXPECT_EQ("The limit needs a plane as limiting element.", lines[3].message);
  EXPECT_EQ("", lines[3].from);
  EXPECT_EQ(-1, lines[3].volume);
  // The pad after the failure is built on the shape before it.
  EXPECT_EQ("ok", lines[5].status) << lines[5].key;
  EXPECT_NEAR(24500, lines[5].volume, 1e-6);
  EXPECT_EQ("failed", lines[6].status);
  EXPECT_EQ("PrtPrismInp1", lines[6].key);
  for (const std::string& c : recipehost::CheckLines(r)) EXPECT_EQ(": ok", c.substr(c.size() - 4)) << c;
}

TEST(RecipeFailures, ASetThatBreaksAFeatureIsReportedAndASetThatMendsItToo) {
  Scratch scratch;
  HostRun r = RunRecipe(scratch, R"({ "steps": [
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 20]] } ] },
    { "pad": "P", "profile": "S", "length": 5 },
    { "set": { "feature": "P", "length": 0 } }, { "update": true },
    { "check": { "feature": "P", "status": "failed", "diagnostic": "PrtPrismInp1" } },
    { "set": { "feature": "P", "length": 6 } }, { "update": true },
    { "check": { "feature": "P", "status": "ok", "volume": 1200 } } ] })");
  EXPECT_EQ(0, r.status) << r.out << r.err;
  auto checks = recipehost::CheckLines(r);
  ASSERT_EQ(2u, checks.size()) << r.out;
  for (const std::string& c : checks) EXPECT_EQ(": ok", c.substr(c.size() - 4)) << c;
}

TEST(RecipeFailures, AFailedCheckExitsWithOneAndStillWritesTheSolid) {
  Scratch scratch;
  HostRun r = RunRecipe(scratch, R"({ "steps": [
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 20]] } ] },
    { "pad": "P", "profile": "S", "length": 5 },
    { "check": { "volume": 999, "tolerance": 0.5 } },
    { "check": { "feature": "P", "faces": 6, "status": "ok" } },
    { "check": { "feature": "P", "diagnostic": "PrtPrismInp1" } },
    { "check": { "feature": "P", "warning": "PrtInt6" } } ] })",
                    "--step " + Quote(scratch.Path("p.step")));
  EXPECT_EQ(1, r.status) << r.out << r.err;
  auto checks = recipehost::CheckLines(r);
  ASSERT_EQ(4u, checks.size()) << r.out;
  EXPECT_NE(std::string::npos, checks[0].find("volume 1000.000 (expected 999 +- 0.5): FAILED")) << checks[0];
  EXPECT_EQ(": ok", checks[1].substr(checks[1].size() - 4)) << checks[1];
  EXPECT_NE(std::string::npos, checks[2].find("diagnostic - (expected PrtPrismInp1): FAILED")) << checks[2];
  EXPECT_NE(std::string::npos, checks[3].find("warning - (expected PrtInt6): FAILED")) << checks[3];
  EXPECT_TRUE(ReadSTEP(scratch.Path("p.step")).read);
}

// ---------------------------------------------------------------------------------------------
// Malformed recipes

TEST(RecipeMalformed, OneLineNamesTheStepAndTheRunStops) {
  const std::string sketch = R"({ "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] })";
  const std::string pad = R"({ "pad": "P", "profile": "S", "length": 3 })";
  auto steps = [](const std::string& s) { return R"({ "steps": [ )" + s + " ] }"; };
  const struct {
    const char* name;
    std::string recipe;
    const char* expected;
  } cases[] = {
      {"unknown step", steps(sketch + R"(, { "extrude": "E", "profile": "S" })"),
       "step 2: unknown step (keys \"extrude\", \"profile\")"},
      {"missing profile", steps(sketch + R"(, { "pad": "P", "length": 3 })"), "step 2 (pad): missing \"profile\""},
      {"bad JSON", R"({ "steps": [ { "sketch": "S", )", "bad JSON: parse error at line 1"},
      {"face far from every face", steps(sketch + ", " + pad + R"(, { "sketch": "T", "plane": { "face": [50, 50, 50] },
         "geometry": [ { "circle": { "center": [0, 0], "radius": 1 } } ] })"),
       "step 3 (sketch): the plane's face point (50, 50, 50) is far from every face of the result of P"},
      {"up_to face far from every face", steps(sketch + ", " + pad + R"(, { "pocket": "Q", "profile": "S",
         "type": "up_to_surface", "up_to": { "face": [5, 5, 4.5] } })"),
       "step 3 (pocket): \"up_to\" face point (5, 5, 4.5) is far from every face of the result of P: 1.5 from the nearest"},
      {"face before any solid", steps(R"({ "sketch": "T", "plane": { "face": [0, 0, 0] },
         "geometry": [ { "circle": { "center": [0, 0], "radius": 1 } } ] })"),
       "step 1 (sketch): the plane's face point (0, 0, 0): the part has no solid yet"},
      {"misspelt key", steps(sketch + R"(, { "pad": "P", "profile": "S", "lenght": 3 })"),
       "step 2 (pad): unknown key \"lenght\""},
      {"point of one coordinate", steps(R"({ "sketch": "T", "plane": "XY", "geometry": [ { "point": [1] } ] })"),
       "step 1 (sketch): geometry element 1 (point)"},
      {"user pattern without positions", steps(sketch + ", " + pad + R"(, { "userpattern": "U", "item": "P" })"),
       "step 3 (userpattern): missing \"positions\""},
      {"pattern items not a list", steps(sketch + ", " + pad + R"(, { "rectpattern": "G", "items": "P", "first": "XY",
         "counts": [2, 1], "steps": [10, 0] })"),
       "step 3 (rectpattern): \"items\" must be a list of features"},
      {"pattern items unknown", steps(sketch + ", " + pad + R"(, { "circpattern": "G", "items": ["Q"], "axis": "XY",
         "instances": 2, "step": 90 })"),
       "step 3 (circpattern): unknown feature \"Q\""},
      {"circular stagger of both kinds", steps(sketch + ", " + pad + R"(, { "circpattern": "G", "item": "P", "axis": "XY",
         "instances": 2, "step": 90, "stagger": { "step": 10, "half": true } })"),
       "step 3 (circpattern): \"stagger\" takes a \"step\" or \"half\", not both"},
      {"circular stagger beyond a turn", steps(sketch + ", " + pad + R"(, { "circpattern": "G", "item": "P", "axis": "XY",
         "instances": 2, "step": 90, "stagger": { "step": 400 } })"),
       "step 3 (circpattern): \"stagger\" step must lie within one turn, in degrees"},
      {"user pattern vertex without point", steps(sketch + ", " + pad + R"(, { "userpattern": "U", "item": "P",
         "positions": [ { "vertex": 1 } ] })"),
       "step 3 (userpattern): \"positions\" element 1 vertex point"},
      {"user pattern anchor without vertex", steps(sketch + ", " + pad + R"(, { "userpattern": "U", "item": "P",
         "positions": [ { "vertex": [0, 0, 0] } ], "anchor": [0, 0, 0] })"),
       "step 3 (userpattern): \"anchor\" must be {\"vertex\": [x, y, z]}"},
      {"unknown profile", steps(sketch + R"(, { "pocket": "P", "profile": "Q" })"),
       "step 2 (pocket): unknown profile \"Q\""},
      {"profile that is no sketch", steps(sketch + ", " + pad + R"(, { "pad": "P2", "profile": "P" })"),
       "step 3 (pad): the profile \"P\" is a pad, not a sketch"},
      {"name taken", steps(sketch + ", " + sketch), "step 2 (sketch): the name \"S\" is taken by an earlier step"},
      {"unknown plane", steps(R"({ "sketch": "S", "plane": "XZ", "geometry": [ { "rect": [[0, 0], [1, 1]] } ] })"),
       "step 1 (sketch): \"plane\" \"XZ\" is none of XY, YZ, ZX"},
      {"xdir along the normal",
       steps(R"({ "sketch": "S", "plane": { "normal": [0, 0, 2], "xdir": [0, 0, -1] }, "geometry": [ { "rect": [[0, 0], [1, 1]] } ] })"),
       "step 1 (sketch): \"plane\" xdir is parallel to its normal"},
      {"unknown geometry", steps(R"({ "sketch": "S", "plane": "XY", "geometry": [ { "spline": [] } ] })"),
       "step 1 (sketch): geometry element 1: unknown geometry \"spline\""},
      {"no radius", steps(R"({ "sketch": "S", "plane": "XY", "geometry": [ { "circle": { "center": [0, 0], "radius": 0 } } ] })"),
       "step 1 (sketch): geometry element 1 radius must be positive"},
      {"unknown type", steps(sketch + R"(, { "pad": "P", "profile": "S", "type": "up_to_moon" })"),
       "step 2 (pad): \"type\" must be one of dimension"},
      {"up_to of a length limit", steps(sketch + R"(, { "pad": "P", "profile": "S", "up_to": { "face": [0, 0, 0] } })"),
       "step 2 (pad): \"up_to\" needs the type up_to_plane or up_to_surface (the limit's type is dimension)"},
      {"set of an unknown feature", steps(sketch + ", " + pad + R"(, { "set": { "feature": "Q", "length": 1 } })"),
       "step 3 (set): unknown feature \"Q\""},
      {"set of a sketch", steps(sketch + R"(, { "set": { "feature": "S", "length": 1 } })"),
       "step 2 (set): \"S\" is a sketch"},
      {"check of nothing", steps(sketch + R"(, { "check": { "feature": "S" } })"), "step 2 (check): nothing to check"},
      {"check of a warning of the part", steps(sketch + R"(, { "check": { "warning": "PrtInt6" } })"),
       "step 2 (check): \"warning\" goes with \"feature\""},
      {"update false", steps(R"({ "update": false })"), "step 1 (update): \"update\" must be true"},
      {"two kinds in one step", steps(R"({ "pad": "P", "pocket": "Q", "profile": "S" })"),
       "step 1: one step cannot be both pad and pocket"},
      {"no steps", R"({ "part": "P" })", "recipe: \"steps\" must be an array"},
      {"body name not a string", steps(R"({ "body": 3 })"), "step 1 (body): the body's name must be a non-empty string"},
      {"body name taken", steps(R"({ "body": "PartBody" })"), "step 1 (body): the name \"PartBody\" is taken"},
      {"unknown polarity", steps(R"({ "body": "B", "polarity": "subtract" })"),
       "step 1 (body): \"polarity\" must be \"add\" or \"remove\""},
      {"unknown current body", steps(R"({ "current_body": "Nope" })"), "step 1 (current_body): unknown body \"Nope\""},
      {"current body that is a pad", steps(sketch + ", " + pad + R"(, { "current_body": "P" })"),
       "step 3 (current_body): \"current_body\" \"P\" is a pad, not a body"},
      {"boolean without tool", steps(R"({ "add": "X" })"), "step 1 (add): missing \"tool\""},
      {"boolean tool that is a sketch", steps(sketch + R"(, { "intersect": "X", "tool": "S" })"),
       "step 2 (intersect): \"tool\" \"S\" is a sketch, not a body"},
      {"boolean tool not a string", steps(R"({ "remove": "X", "tool": ["PartBody"] })"),
       "step 1 (remove): \"tool\" must be a non-empty string"},
      {"boolean misspelt key", steps(R"({ "assemble": "X", "tool": "PartBody", "tol": 1 })"),
       "step 1 (assemble): unknown key \"tol\""},
      {"trim faces not a list", steps(R"({ "trim": "T", "tool": "PartBody", "remove_faces": { "face": [0, 0, 0] } })"),
       "step 1 (trim): \"remove_faces\" must be an array"},
      {"trim face of two coordinates", steps(R"({ "trim": "T", "tool": "PartBody", "keep_faces": [ { "face": [0, 0] } ] })"),
       "step 1 (trim): \"keep_faces\" element 1 face point must be an array of 3 numbers"},
      {"trim face a bare point", steps(R"({ "trim": "T", "tool": "PartBody", "remove_faces": [ [0, 0, 0] ] })"),
       "step 1 (trim): \"remove_faces\" element 1 must be a face"},
      {"trim face far from both operands", steps(sketch + ", " + pad + R"(, { "body": "B" }, { "current_body": "PartBody" },
         { "trim": "T", "tool": "B", "remove_faces": [ { "face": [50, 50, 50] } ] })"),
       "step 5 (trim): \"remove_faces\" element 1 face point (50, 50, 50) is far from every face of the result of P"},
      {"set of a trim's tool", steps(R"({ "trim": "T", "tool": "PartBody" }, { "set": { "feature": "T", "tool": "PartBody" } })"),
       "step 2 (set): unknown key \"tool\" in \"set\" of a trim"},
      {"set of faces on a pad", steps(sketch + ", " + pad + R"(, { "set": { "feature": "P", "remove_faces": [] } })"),
       "step 3 (set): unknown key \"remove_faces\" in \"set\" of a pad"},
      {"active not a boolean", steps(sketch + ", " + pad + R"(, { "set": { "feature": "P", "active": "no" } })"),
       "step 3 (set): \"active\" must be true or false"},
      {"active of a sketch", steps(sketch + R"(, { "set": { "feature": "S", "active": false } })"),
       "step 2 (set): \"S\" is a sketch: its parameters cannot be set"},
      {"surface of no faces", steps(R"({ "surface": "K", "faces": [] })"), "step 1 (surface): \"faces\" must be a non-empty array"},
      {"surface before any solid", steps(R"({ "surface": "K", "faces": [ { "face": [0, 0, 0] } ] })"),
       "step 1 (surface): \"faces\" element 1 face point (0, 0, 0): the part has no solid yet"},
      {"surface of one face twice", steps(sketch + ", " + pad + R"(, { "surface": "K", "faces": [ { "face": [5, 5, 3] }, { "face": [5, 5, 3.1] } ] })"),
       "step 3 (surface): \"faces\" element 2 face point selects the face of element 1 again"},
      {"close of an unknown surface", steps(R"({ "close_surface": "C", "surface": "K" })"),
       "step 1 (close_surface): unknown surface \"K\""},
      {"close of a pad", steps(sketch + ", " + pad + R"(, { "close_surface": "C", "surface": "P" })"),
       "step 3 (close_surface): \"surface\" \"P\" is a pad, not a surface"},
      {"check of a feature and a body", steps(R"({ "check": { "feature": "PartBody", "body": "PartBody", "volume": 1 } })"),
       "step 1 (check): a check reads a \"feature\" or a \"body\", not both"},
      {"check of an unknown body", steps(R"({ "check": { "body": "B", "volume": 1 } })"),
       "step 1 (check): unknown body \"B\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    recipehost::ExpectMalformed(scratch, RunRecipe(scratch, c.recipe), c.expected);
  }
}

TEST(RecipeMalformed, LengthsThatDoNotFitTheRegionsStopTheRun) {
  Scratch scratch;
  HostRun r = RunRecipe(scratch, R"({ "steps": [
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] }, { "rect": [[20, 0], [30, 10]] } ] },
    { "multipad": "M", "profile": "S", "lengths": [5, 6, 7] } ] })");
  EXPECT_EQ(2, r.status) << r.out << r.err;
  EXPECT_NE(std::string::npos, r.err.find("step 2 (multipad): 3 lengths for the 2 regions of M's sketch")) << r.err;
}

// ---------------------------------------------------------------------------------------------
// The command line

TEST(RecipeCommandLine, HelpMissingFilesAndUnwritableOutputs) {
  Scratch scratch;
  HostRun help = RunHost(scratch, "run --help");
  EXPECT_EQ(0, help.status);
  EXPECT_EQ(0u, help.out.find("usage: pymhost run RECIPE.json [--step OUT.step] [--stl OUT.stl]")) << help.out;

  HostRun none = RunHost(scratch, "run");
  EXPECT_EQ(2, none.status);
  EXPECT_NE(std::string::npos, none.err.find("usage")) << none.err;

  HostRun extra = RunHost(scratch, "run a.json b.json");
  EXPECT_EQ(2, extra.status);
  EXPECT_NE(std::string::npos, extra.err.find("unexpected argument b.json")) << extra.err;

  HostRun missing = RunHost(scratch, "run " + Quote(scratch.Path("absent.json")));
  EXPECT_EQ(2, missing.status);
  EXPECT_EQ("pymhost: " + scratch.Path("absent.json") + ": cannot be read\n", missing.err);

  const std::string nowhere = scratch.Path("no-such-dir/out.step");
  HostRun unwritable = RunHost(scratch, "run " + Quote(Example("plate.json")) + " --step " + Quote(nowhere));
  EXPECT_EQ(3, unwritable.status) << unwritable.err;
  EXPECT_NE(std::string::npos, unwritable.err.find(nowhere + ": STEP file not written")) << unwritable.err;

  // Nothing solid to write.
  HostRun empty = RunRecipe(scratch, R"({ "steps": [] })", "--step " + Quote(scratch.Path("e.step")));
  EXPECT_EQ(3, empty.status);
  EXPECT_NE(std::string::npos, empty.err.find("STEP file not written: the part has no solid")) << empty.err;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Near-coincident tools

namespace {

// The volume a binary STL file's triangles enclose (0 when it cannot be read).
double STLVolume(const std::string& iPath) {
  const std::string data = recipehost::ReadFile(iPath);
  if (data.size() < 84) return 0.0;
  uint32_t count = 0;
  std::memcpy(&count, data.data() + 80, 4);
  if (data.size() < 84 + 50.0 * count) return 0.0;
  double volume = 0.0;
  for (uint32_t k = 0; k < count; ++k) {
    float v[9];
    std::memcpy(v, data.data() + 84 + 50 * k + 12, sizeof v);
    volume += (v[0] * (v[4] * v[8] - v[5] * v[7]) - v[1] * (v[3] * v[8] - v[5] * v[6]) + v[2] * (v[3] * v[7] - v[4] * v[6])) / 6.0;
  }
  return volume;
}

const char kPlate[] = R"({ "sketch": "Outline", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 60]] } ] },
  { "pad": "Plate", "profile": "Outline", "length": 10 },
  { "sketch": "Round", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
    "geometry": [ { "circle": { "center": [10, 10], "radius": 3 } } ] },)";

// Six pocket features of radius 5, 4 deep, each 0.00017 further along y.
std::string SixPockets() {
  std::string steps = R"({ "sketch": "Outline", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 60]] } ] },
  { "pad": "Plate", "profile": "Outline", "length": 10 })";
  for (int k = 0; k < 6; ++k) {
    const std::string n = std::to_string(k), y = std::to_string(30 + k * 1.7e-4);
    steps += R"(, { "sketch": "R)" + n + R"(", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
      "geometry": [ { "circle": { "center": [30, )" + y + R"(], "radius": 5 } } ] },
      { "pocket": "P)" + n + R"(", "profile": "R)" + n + R"(", "depth": 4 })";
  }
  return steps;
}

}  // namespace

namespace {

struct NearCase {
  const char* name;
  std::string steps;
  double low, high;  // the volume of the last feature; failing features lie between
};

std::vector<NearCase> NearCases() {
  // The union of discs of radius 3 on an a x b grid of spacing s, 4 deep: 4 (9 pi + 6 ((a - 1) + (b - 1)) s).
  auto discs = [](int a, int b, double s) { return 4 * (9 * kPi + 6 * ((a - 1) + (b - 1)) * s); };
  const std::string row = R"({ "sketch": "AlongX", "plane": "XY", "geometry": [ { "line": [[0, -10], [10, -10]] } ] },
    { "rectpattern": "Copies", "item": "I", "first": "AlongX", "second": "XY", )";
  const std::string pocket = R"({ "pocket": "I", "profile": "Round", "depth": 4 }, )";
  return {
      {"a row of pads", std::string(kPlate) + R"({ "pad": "I", "profile": "Round", "length": 4 }, )" + row +
                            R"("counts": [6, 1], "steps": [0.001, 20] })",
       60000 + discs(6, 1, 0.001), 60000 + discs(6, 1, 0.001)},
      {"a row of pockets", kPlate + pocket + row + R"("counts": [6, 1], "steps": [0.001, 20] })",
       60000 - discs(6, 1, 0.001), 60000 - discs(6, 1, 0.001)},
      {"a grid of pockets", kPlate + pocket + row + R"("counts": [6, 3], "steps": [0.001, 0.001] })",
       60000 - discs(6, 3, 0.001), 60000 - discs(6, 3, 0.001)},
      // About the z axis, 14.1 from the pocket; within the modeller's tolerance of one pocket.
      {"a circular pattern of pockets", kPlate + pocket + R"({ "circpattern": "Copies", "item": "I", "axis": "XY", "instances": 6, "step": 0.001 })",
       60000 - discs(2, 1, 14.15 * 0.005 * kPi / 180), 60000 - discs(1, 1, 0)},
      {"a user pattern of pockets", kPlate + pocket + R"({ "sketch": "Spots", "plane": "XY", "geometry": [ { "point": [10.001, 10] },
         { "point": [10.002, 10] }, { "point": [10.003, 10] }, { "point": [10.004, 10] }, { "point": [10.005, 10] } ] },
         { "userpattern": "Copies", "item": "I", "positions": "Spots" })",
       60000 - discs(6, 1, 0.001), 60000 - discs(6, 1, 0.001)},
      {"six pocket features", SixPockets(), 60000 - 4 * (25 * kPi + 10 * 5 * 1.7e-4), 60000 - 4 * 25 * kPi},
      // Slots x 15..40 from y = -2 to 1e9 cut from a disc r 30, six about its rim: what 1e8 gives.
      {"slots reaching 1e9", R"({ "sketch": "Round", "plane": "XY", "geometry": [ { "circle": { "center": [0, 0], "radius": 30 } } ] },
         { "pad": "Disc", "profile": "Round", "length": 10 },
         { "sketch": "SlotOutline", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
           "geometry": [ { "rect": [[15, -2], [40, 1e9]] } ] },
         { "pocket": "Slot", "profile": "SlotOutline", "depth": 10 },
         { "circpattern": "Crown", "item": "Slot", "axis": { "face": [0, -30, 5] }, "instances": 6, "step": 60 })",
       10099.189, 10099.189},
  };
}

// One case a test, each run on its own (the grid and the patterns take the longest).
class RecipeNearCoincidentTools : public ::testing::TestWithParam<int> {};

}  // namespace

// Tools a thousandth apart (pads, pockets, a grid of them, a circular and a user pattern), pockets
// 0.00017 apart, and slots reaching 1e9 about a rim: each feature is ok with the true volume, or
// failed with the modeller's diagnostic; the last solid that is ok is the one the STEP and the STL
// files hold, one valid solid.
TEST_P(RecipeNearCoincidentTools, EachFeatureIsRightOrFailsAndTheFilesHoldTheLastSolid) {
  const std::vector<NearCase> cases = NearCases();
  ASSERT_LT(GetParam(), static_cast<int>(cases.size()));
  const NearCase& c = cases[GetParam()];
  SCOPED_TRACE(c.name);
#if defined(__SANITIZE_ADDRESS__)
  // The grid's booleans take the modeller minutes under the address checker; the plain build
  // runs it.
  if (GetParam() == 2) GTEST_SKIP() << "the grid of pockets runs in the plain build";
#endif
  {
    Scratch scratch;
    HostRun r = RunRecipe(scratch, "{ \"steps\": [ " + c.steps + " ] }",
                          "--step " + Quote(scratch.Path("p.step")) + " --stl " + Quote(scratch.Path("p.stl")));
    ASSERT_EQ(0, r.status) << r.out << r.err;
    const auto lines = recipehost::FeatureLines(r);
    ASSERT_FALSE(lines.empty()) << r.out;
    for (const auto& l : lines) {
      if (l.volume < 0 && l.status == "ok") continue;  // a sketch
      if (l.status == "failed") {
        EXPECT_TRUE(l.key == "TopOpIntInvalidResult" || l.key == "TopOpIntModellerFailure") << l.name << " " << l.key;
        continue;
      }
      if (&l == &lines.back()) {
        EXPECT_GE(l.volume, c.low - 1e-3) << l.name;
        EXPECT_LE(l.volume, c.high + 1e-3) << l.name;
      }
    }
    const recipehost::FeatureLine* last = FinalSolid(lines);
    ASSERT_NE(last, nullptr) << r.out;
    EXPECT_GE(last->volume, c.low - 1e-3) << last->name;
    EXPECT_LE(last->volume, std::max(c.high, 60000.0) + 1e-3) << last->name;
    Solid back = ReadSTEP(scratch.Path("p.step"));
    ASSERT_TRUE(back.read) << back.why;
    EXPECT_TRUE(back.valid);
    EXPECT_NEAR(back.volume, last->volume, 1e-6 * last->volume);
    EXPECT_EQ(back.faces, last->faces);
    EXPECT_NEAR(STLVolume(scratch.Path("p.stl")), last->volume, 1e-3 * last->volume);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecipeNearCoincidentTools, ::testing::Range(0, 7));
