// The profile moved to the path: the path split into its wires, the frame at a point of the path,
// the support's normal, the profile moved into the frame, and ribs and slots whose profile is drawn
// away from their path, checked as geometry.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "ZOVCaseName.h"
#include "ZOVIPrtCenterCurve.h"
#include "ZOVIPrtSweep.h"
#include "ZOVIRib.h"
#include "ZOVISlot.h"
#include "ZOVISweep.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVPadFixture.h"
#include "ZOVTopSweep.h"

namespace {

using padfix::Volume;
constexpr double kPi = 3.14159265358979323846;

void ExpectVector(const ZOVMathVector& iExpected, const ZOVMathVector& iActual, const char* iWhat) {
  SCOPED_TRACE(iWhat);
  EXPECT_NEAR(iExpected.GetX(), iActual.GetX(), 1e-9);
  EXPECT_NEAR(iExpected.GetY(), iActual.GetY(), 1e-9);
  EXPECT_NEAR(iExpected.GetZ(), iActual.GetZ(), 1e-9);
}

void ExpectBox(const std::vector<double>& iExpected, const ZOVBody* iBody) {
  const std::vector<double> box = padfix::Box(iBody);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(iExpected[i], box[i], 1e-3) << "box coordinate " << i;
}

// A rib of a profile sketched on the plane (origin, u, v) along a path sketch in the XY plane.
struct Sweep {
  explicit Sweep(padfix::PadPart& iPart, const ZOVMathPoint& iOrigin = ZOVMathPoint(100, 100, 100),
                 const ZOVMathVector& iU = ZOVMathVector(1, 0, 0), const ZOVMathVector& iV = ZOVMathVector(0, 1, 0),
                 bool iSlot = false)
      : part(iPart) {
    section = part.Sketch(iOrigin, iU, iV);
    path = part.Sketch();
    ZOVISpecObject_var s(section.get()), p(path.get());
    feature = iSlot ? part.PartFactory()->CreateSlot(s, p) : part.PartFactory()->CreateRib(s, p);
    sweep = iSlot ? ZOVISweep_var(ZOVISlot_var(feature.get()).get()) : ZOVISweep_var(ZOVIRib_var(feature.get()).get());
    services = ZOVIPrtSweep_var(feature.get());
  }
  // The sketches updated, then the path's wires.
  ZOVBody_var PathBody() {
    ZOVISpecObject_var(path.get())->Update(NULL_var);
    ZOVBody_var body;
    ZOVIPrtCenterCurve_var(sweep->GetCenterCurve().get())->GetCenterCurveBody(body);
    return body;
  }
  padfix::PadPart& part;
  ZOVISketch_var section, path;
  ZOVISpecObject_var feature;
  ZOVISweep_var sweep;
  ZOVIPrtSweep_var services;
};

struct Exploded {
  ZOVListPtrZOVBody bodies;
  ZOVListValZOVMathPoint points;
  ZOVRawCollPV tangents;
  ~Exploded() {
    for (void* t : tangents) delete[] static_cast<double*>(t);
  }
  ZOVMathVector Tangent(int i) const { return ZOVMathVector(static_cast<double*>(tangents[i])); }
};

TEST(SweepPositioning, ThePathSplitsIntoItsWires) {
  padfix::PadPart part;
  Sweep s(part);
  // Three wires: an L drawn from its corner (its wire starts with an edge run backwards), a line
  // along X, a lone line.
  padfix::Line(s.path, 10, 30, 0, 30);
  padfix::Line(s.path, 10, 30, 10, 50);
  padfix::Line(s.path, 0, 0, 20, 0);
  padfix::Line(s.path, 40, 0, 40, 10);
  ZOVBody_var wire = s.PathBody();
  ASSERT_TRUE(wire);
  ASSERT_EQ(3, wire->GetNbDomains());

  {
    Exploded none;
    ZOVBody_var null;
    EXPECT_EQ(S_OK, s.services->ExplodeWireBody(null, none.bodies, none.points, none.tangents, 0));
    EXPECT_EQ(0, none.bodies.Size() + none.points.Size() + none.tangents.Size());
  }
  Exploded e;
  ASSERT_EQ(S_OK, s.services->ExplodeWireBody(wire, e.bodies, e.points, e.tangents, 0));
  ASSERT_EQ(3, e.bodies.Size());
  ASSERT_EQ(3, e.points.Size());
  ASSERT_EQ(3, e.tangents.Size());
  double length = 0;
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    ZOVBody* piece = e.bodies[i];
    ASSERT_EQ(1, piece->GetNbDomains());
    EXPECT_EQ(wire->GetDomain(i)->GetNbCells(), piece->GetDomain(1)->GetNbCells());
    for (int k = 1; k <= piece->GetNbCells(1); ++k) length += dynamic_cast<ZOVEdge*>(piece->GetCell(1, k))->GetLength();
    // The point is an end of the wire and the tangent runs into the wire from it.
    const ZOVMathPoint p = e.points[i];
    const ZOVMathVector t = e.Tangent(i);
    EXPECT_NEAR(1.0, t.Norm(), 1e-12);
    ZOVMathBox box = piece->GetBoundingBox();
    const ZOVMathPoint ahead = p + t * 1e-3;
    double x0, y0, z0, x1, y1, z1;
    box.GetLimits(x0, x1, y0, y1, z0, z1);
    EXPECT_TRUE(ahead.GetX() >= x0 - 1e-9 && ahead.GetX() <= x1 + 1e-9 && ahead.GetY() >= y0 - 1e-9 &&
                ahead.GetY() <= y1 + 1e-9)
        << p.GetX() << " " << p.GetY() << " toward " << t.GetX() << " " << t.GetY();
    part.Factory()->Remove(piece);
  }
  EXPECT_NEAR(20 + 10 + 20 + 10, length, 1e-9);
  // The L starts at one of its ends, never at its corner.
  const ZOVMathPoint corner(10, 30, 0);
  for (int i = 1; i <= 3; ++i) EXPECT_GT(e.points[i].DistanceTo(corner), 1.0);

  // Mode 1: the first wire only, halfway along its first edge, and no body.
  Exploded half;
  ASSERT_EQ(S_OK, s.services->ExplodeWireBody(wire, half.bodies, half.points, half.tangents, 1));
  EXPECT_EQ(0, half.bodies.Size());
  ASSERT_EQ(1, half.points.Size());
  ASSERT_EQ(1, half.tangents.Size());
  ZOVEdge* first = dynamic_cast<ZOVEdge*>(wire->GetDomain(1)->GetCell(1));
  ZOVCrvParam a, b, m;
  first->GetVerticesParams(a, b);
  m.SetParam(0.5, a, b);
  EXPECT_LT(half.points[1].DistanceTo(first->EvalPoint(m)), 1e-9);
  EXPECT_TRUE(half.Tangent(1).IsParallel(first->EvalFirstDeriv(m), 1e-9));
}

struct FrameCase {
  const char* name;
  ZOVMathVector tangent;
  bool anchorReversed, normalReversed;
  ZOVMathVector a, w, c;  // images of the profile plane's x, y and normal
};

const FrameCase kFrames[] = {
    {"across the anchor", {1, 0, 0}, false, false, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {"anchor reversed", {1, 0, 0}, true, false, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},
    {"profile normal reversed", {1, 0, 0}, false, true, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},
    {"both reversed", {1, 0, 0}, true, true, {0, 1, 0}, {0, 0, -1}, {-1, 0, 0}},
    {"a tangent along the anchor", {0, 0, 1}, false, false, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
};

class SweepFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SweepFrame, TakesTheProfilePlaneOntoThePathFrame) {
  const FrameCase& c = GetParam();
  padfix::PadPart part;
  // A profile plane through (100, 100, 100) with x along Y and y along Z.
  Sweep s(part, ZOVMathPoint(100, 100, 100), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  s.sweep->SetDirection(ZOVMathVector(0, 0, 3));
  if (c.anchorReversed) s.services->InvertAnchorDirection();
  if (c.normalReversed) s.services->InvertProfileNormal();
  ZOVMathTransformation t;
  ZOVMathVector third, anchor;
  const ZOVMathPoint at(5, 6, 7);
  ASSERT_EQ(S_OK, s.services->ComputeProfileTransformation(at, c.tangent, t, third, anchor));
  ExpectVector(c.a, t * ZOVMathVector(0, 1, 0), "x of the profile plane");
  ExpectVector(c.w, t * ZOVMathVector(0, 0, 1), "y of the profile plane");
  ExpectVector(c.c, t * ZOVMathVector(1, 0, 0), "normal of the profile plane");
  ExpectVector(at - ZOVMathPoint(0, 0, 0), (t * ZOVMathPoint(100, 100, 100)) - ZOVMathPoint(0, 0, 0), "origin");
  ExpectVector(c.w, anchor, "anchor");
  ExpectVector(c.c, third, "third axis");
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepFrame, ::testing::ValuesIn(kFrames), casename::CaseName<FrameCase>);

TEST(SweepPositioning, TheProfileIsMovedIntoThePathFrameOrLeftWhereItIs) {
  padfix::PadPart part;
  // The profile plane is the frame at the origin for a tangent along X under the anchor Z.
  Sweep s(part, ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(s.section, 0, 0, 2);
  s.sweep->SetDirection(ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var(s.section.get())->Update(NULL_var);
  ZOVBody_var profile;
  ZOVIPrtProfile_var(s.sweep->GetProfile().get())->GetBody(1, profile);
  ASSERT_TRUE(profile);
  ZOVMathTransformation none;
  ZOVBody_var moved;
  EXPECT_EQ(E_FAIL, s.services->PositionProfileOnPath(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), profile, moved, none, nullptr));
  EXPECT_EQ(profile, moved);

  // Along Y at (10, 5, 0): the disc turns to face Y; an extra translation moves it on.
  ASSERT_EQ(S_OK, s.services->PositionProfileOnPath(ZOVMathPoint(10, 5, 0), ZOVMathVector(0, 1, 0), profile, moved, none, nullptr));
  ASSERT_TRUE(moved);
  EXPECT_NE(profile, moved);
  ExpectBox({8, 12, 5, 5, -2, 2}, moved);
  part.Factory()->Remove(moved);
  ZOVMathTransformation up(ZOVMathVector(0, 0, 30));
  ASSERT_EQ(S_OK, s.services->PositionProfileOnPath(ZOVMathPoint(10, 5, 0), ZOVMathVector(0, 1, 0), profile, moved, up, nullptr));
  ExpectBox({8, 12, 5, 5, 28, 32}, moved);
}

TEST(SweepPositioning, TheSupportNormalIsThatOfItsFirstFace) {
  padfix::Block block(100, 60, 20);
  Sweep s(block._part);
  const ZOVMathVector untouched(7, 8, 9);
  ZOVMathVector n = untouched;
  EXPECT_EQ(S_OK, s.services->ComputeSupportNormal(ZOVMathPoint(50, 30, 40), n));
  ExpectVector(untouched, n, "no support");
  s.sweep->SetSupport(ZOVISpecObject_var(block._part.Sketch().get()));
  EXPECT_EQ(S_OK, s.services->ComputeSupportNormal(ZOVMathPoint(50, 30, 40), n));
  ExpectVector(untouched, n, "a support without face");
  s.sweep->SetSupport(block.Face(50, 30, 20));
  EXPECT_EQ(S_OK, s.services->ComputeSupportNormal(ZOVMathPoint(50, 30, 40), n));
  EXPECT_TRUE(n.IsParallel(ZOVMathVector(0, 0, 1), 1e-9));
  s.sweep->SetSupport(block.Face(100, 30, 10));
  EXPECT_EQ(S_OK, s.services->ComputeSupportNormal(ZOVMathPoint(150, 30, 10), n));
  EXPECT_TRUE(n.IsParallel(ZOVMathVector(1, 0, 0), 1e-9));
}

// --- ribs and slots whose profile is moved to the path

struct MovedCase {
  const char* name;
  bool anchorReversed, normalReversed;
  std::vector<double> box;  // x0, x1, y0, y1, z0, z1
};

// A 4 x 2 rectangle in the corner of its sketch, swept 20 along X under the anchor Z.
const MovedCase kMoved[] = {
    {"as drawn", false, false, {0, 20, 0, 4, 0, 2}},
    {"anchor reversed", true, false, {0, 20, -4, 0, -2, 0}},
    {"profile normal reversed", false, true, {0, 20, -4, 0, 0, 2}},
};

class SweepMovedToPath : public ::testing::TestWithParam<MovedCase> {};

TEST_P(SweepMovedToPath, TheProfileDrawnAwayStartsThePath) {
  const MovedCase& c = GetParam();
  padfix::PadPart part;
  Sweep s(part);
  padfix::Rectangle(s.section, 0, 0, 4, 2);
  padfix::Line(s.path, 0, 0, 20, 0);
  s.sweep->SetDirection(ZOVMathVector(0, 0, 1));
  s.services->SetMoveProfileToPath(true);
  if (c.anchorReversed) s.services->InvertAnchorDirection();
  if (c.normalReversed) s.services->InvertProfileNormal();
  ASSERT_EQ("", padfix::UpdateFailure(s.feature).key);
  ZOVBody* body = padfix::BodyOut(s.feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(160, Volume(body), 1e-6);
  EXPECT_EQ(6, padfix::Faces(body));
  ExpectBox(c.box, body);
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepMovedToPath, ::testing::ValuesIn(kMoved), casename::CaseName<MovedCase>);

TEST(SweepMovedToPath, EachWireOfThePathIsSweptAndTheSweepsUnited) {
  padfix::PadPart part;
  Sweep s(part);
  padfix::Circle(s.section, 0, 0, 2);
  // Two wires crossing at (10, 10) without meeting: 20 along X at y = 10 and 20 along Y at x = 10.
  padfix::Line(s.path, 0, 10, 20, 10);
  padfix::Line(s.path, 10, 0, 10, 20);
  s.sweep->SetDirection(ZOVMathVector(0, 0, 1));
  // Without the move, a path of two wires is refused, naming the path's sketch.
  padfix::Failure refused = padfix::UpdateFailure(s.feature);
  EXPECT_EQ("PrtSketchInp5", refused.key);
  EXPECT_EQ(0x20005, refused.id);
  EXPECT_NE(std::string::npos, refused.diagnostic.find(ZOVISpecObject_var(s.path.get())->GetName().ConvertToChar()))
      << refused.diagnostic;
  s.services->SetMoveProfileToPath(true);
  const unsigned long runs = ZOVTopSweep::GetRunCount();
  ASSERT_EQ("", padfix::UpdateFailure(s.feature).key);
  EXPECT_EQ(runs + 2, ZOVTopSweep::GetRunCount());
  ZOVBody* body = padfix::BodyOut(s.feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  // One solid: two cylinders of radius 2 less their common part (16 r^3 / 3).
  EXPECT_EQ(1, body->GetNbCells(3));
  EXPECT_NEAR(2 * 4 * kPi * 20 - 16 * 8 / 3.0, Volume(body), 1e-3);
  ExpectBox({0, 20, 0, 20, -2, 2}, body);
}

// Each further wire is united with the result so far: a third wire apart from the two crossing
// ones adds its own solid.
TEST(SweepMovedToPath, EachFurtherWireIsUnitedWithTheResultSoFar) {
  padfix::PadPart part;
  Sweep s(part);
  padfix::Circle(s.section, 0, 0, 2);
  padfix::Line(s.path, 0, 10, 20, 10);
  padfix::Line(s.path, 10, 0, 10, 20);
  padfix::Line(s.path, 0, 30, 20, 30);
  s.sweep->SetDirection(ZOVMathVector(0, 0, 1));
  s.services->SetMoveProfileToPath(true);
  const unsigned long runs = ZOVTopSweep::GetRunCount();
  ASSERT_EQ("", padfix::UpdateFailure(s.feature).key);
  EXPECT_EQ(runs + 3, ZOVTopSweep::GetRunCount());
  ZOVBody* body = padfix::BodyOut(s.feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_EQ(2, body->GetNbCells(3));
  EXPECT_NEAR(3 * 4 * kPi * 20 - 16 * 8 / 3.0, Volume(body), 1e-3);
  ExpectBox({0, 20, 0, 32, -2, 2}, body);
}

TEST(SweepMovedToPath, ASlotDrawnAwayCutsThePlateAlongThePath) {
  padfix::Block block(100, 60, 20);
  Sweep s(block._part, ZOVMathPoint(-50, -50, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), true);
  padfix::Circle(s.section, 0, 0, 4);
  s.path = block._part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Line(s.path, 10, 30, 90, 30);
  s.sweep->SetCenterCurve(ZOVISpecObject_var(s.path.get()));
  s.services->SetMoveProfileToPath(true);
  // The support's normal is the anchor: the top face of the plate.
  s.sweep->SetSupport(block.Face(50, 30, 20));
  ASSERT_EQ("", padfix::UpdateFailure(s.feature).key);
  ZOVBody* body = padfix::BodyOut(s.feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(120000 - 640 * kPi, Volume(body), 1e-2);
  EXPECT_EQ(9, padfix::Faces(body));
  ExpectBox({0, 100, 0, 60, 0, 20}, body);
}

TEST(SweepMovedToPath, APathStartingAlongTheAnchorIsRefusedAndTheResultKept) {
  padfix::PadPart part;
  Sweep s(part);
  padfix::Circle(s.section, 0, 0, 2);
  padfix::Line(s.path, 0, 0, 20, 0);
  s.sweep->SetDirection(ZOVMathVector(0, 0, 1));
  s.services->SetMoveProfileToPath(true);
  ASSERT_EQ("", padfix::UpdateFailure(s.feature).key);
  const double before = Volume(padfix::BodyOut(s.feature));
  EXPECT_NEAR(80 * kPi, before, 1e-3);
  s.sweep->SetDirection(ZOVMathVector(-2, 0, 0));
  const padfix::Failure failure = padfix::UpdateFailure(s.feature);
  EXPECT_EQ("PrtSweepInp10", failure.key);
  EXPECT_EQ(0x200010, failure.id);
  EXPECT_NEAR(before, Volume(padfix::BodyOut(s.feature)), 1e-9);
}

}  // namespace

namespace {

// Sections facing along or against their path, paths run either way: the swept solid is never
// inside out.
TEST(SweepOrientation, TheSolidHoldsItsMaterialWhicheverWayTheSectionFaces) {
  const struct {
    ZOVMathVector u, v;
    double end;
  } cases[] = {{{0, 1, 0}, {0, 0, 1}, 20}, {{0, 0, 1}, {0, 1, 0}, 20}, {{0, 1, 0}, {0, 0, 1}, -20}, {{0, 0, 1}, {0, 1, 0}, -20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.u.GetZ() << " " << c.end);
    padfix::PadPart part;
    Sweep s(part, ZOVMathPoint(0, 0, 0), c.u, c.v);
    padfix::Circle(s.section, 0, 0, 2);
    padfix::Line(s.path, 0, 0, c.end, 0);
    ASSERT_EQ("", padfix::UpdateFailure(s.feature).key);
    ZOVBody* body = padfix::BodyOut(s.feature);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(80 * kPi, Volume(body), 1e-3);
  }
}

}  // namespace

// --- the center curve laid onto a support that is not a plane

// A cylinder of radius 20 about X (x from 0 to 40) and a rib whose disc of radius 2, drawn away, runs
// along a line 5 above the cylinder's top, across its axis: laid onto the cylinder, the line becomes
// the arc of the normal projection, half the rib inside the cylinder.
struct CylinderRib {
  padfix::PadPart part;
  ZOVISpecObject_var cylinder;
  std::unique_ptr<Sweep> s;
  explicit CylinderRib(double iPathX) {
    ZOVISketch_var base = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    padfix::Circle(base, 0, 0, 20);
    cylinder = part.Pad(base, 40);
    EXPECT_EQ("", padfix::UpdateFailure(cylinder).key);
    s.reset(new Sweep(part));
    padfix::Circle(s->section, 0, 0, 2);
    s->path = part.Sketch(ZOVMathPoint(0, 0, 25));
    padfix::Line(s->path, iPathX, -10, iPathX, 10);
    s->sweep->SetCenterCurve(ZOVISpecObject_var(s->path.get()));
    s->services->SetMoveProfileToPath(true);
    s->sweep->SetSupport(ZOVMfCreateBRepNearPoint(cylinder, ZOVMathPoint(20, 0, 20), 2));
  }
};

TEST(SweepLayDown, TheCenterCurveIsLaidOntoACylindricalSupport) {
  CylinderRib c(20);
  ASSERT_EQ("", padfix::UpdateFailure(c.s->feature).key);
  ZOVBody* body = padfix::BodyOut(c.s->feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_EQ(1, body->GetNbCells(3));
  EXPECT_EQ(6, padfix::Faces(body));
  // The arc spans 2 atan(10 / 25) on radius 20; the half disc outside turns about the axis with its
  // centroid at 20 + 8 / (3 pi).
  const double angle = 2 * std::atan(10.0 / 25.0);
  const double outside = angle * 2 * kPi * (20 + 8 / (3 * kPi));
  EXPECT_NEAR(kPi * 400 * 40 + outside, Volume(body), 0.05);
  const std::vector<double> box = padfix::Box(body);
  EXPECT_NEAR(22, box[5], 1e-2);
  EXPECT_NEAR(-20, box[4], 1e-3);
}

// A path of which one wire lies beyond the support is refused as one of which none can be laid:
// sweeping only the wire laid would report a part of the rib as the whole.
TEST(SweepLayDown, APathPartlyBeyondTheSupportIsRefusedAndTheRibKept) {
  CylinderRib c(20);
  ASSERT_EQ("", padfix::UpdateFailure(c.s->feature).key);
  const double rib = Volume(padfix::BodyOut(c.s->feature));
  padfix::Line(c.s->path, 200, -10, 200, 10);
  padfix::Failure failure = padfix::UpdateFailure(c.s->feature);
  EXPECT_EQ("PrtSweepInp9", failure.key);
  EXPECT_NEAR(rib, Volume(padfix::BodyOut(c.s->feature)), 1e-6 * rib);
}

TEST(SweepLayDown, ACurveThatCannotBeLaidOntoTheSupportIsRefused) {
  // The line runs beyond the cylinder's end: nothing of it projects onto the lateral face.
  CylinderRib c(100);
  padfix::Failure failure = padfix::UpdateFailure(c.s->feature);
  EXPECT_EQ("PrtSweepInp9", failure.key);
  EXPECT_EQ(0x20009, failure.id);
}
