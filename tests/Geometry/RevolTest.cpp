// The revolution operator on real geometry: turns, closure along the axis, axial limits up to lengths,
// planes and a solid, its own boolean, the journal by profile edge.
#include <cmath>
#include <set>

#include "GeoTestTools.h"
#include "ZOVPlane.h"
#include "ZOVTopRevol.h"
#include "ZOVTopology.h"

using namespace geotest;

namespace {

const double kPi = std::acos(-1.0);

// The axis: origin (5, 5, 0), third direction -z (into a block lying below z = 0).
ZOVMathAxis DownAxis() { return ZOVMathAxis(ZOVMathPoint(5, 5, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, -1)); }

// A polyline in the xz plane through the axis of DownAxis, by (depth along the axis, radius) pairs.
ZOVBody* Section(ZOVGeoFactory* f, const std::vector<std::pair<double, double>>& tr, bool closed) {
  ZOVListPtrZOVCurve curves;
  size_t n = tr.size();
  for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
    auto a = tr[i], b = tr[(i + 1) % n];
    curves.Append(f->CreateLine(ZOVMathPoint(5 + a.second, 5, -a.first), ZOVMathPoint(5 + b.second, 5, -b.first)));
  }
  return RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
}

struct Revolution {
  std::unique_ptr<ZOVTopRevol> op;
  ZOVRoxJournalList journal;
  std::unique_ptr<ZOVTopData> td;
  ZOVBody* result = nullptr;
  Revolution(ZOVGeoFactory* f, ZOVBody* profile, double a0 = 0.0, double a1 = 360.0, ZOVMathAxis axis = DownAxis()) {
    td.reset(new ZOVTopData(nullptr, &journal));
    op.reset(ZOVCreateTopRevol(f, td.get(), profile, axis, a0, a1));
  }
  ZOVBody* Go() {
    op->Run();
    result = op->GetResult();
    return result;
  }
  // The run's error name, empty when it succeeds.
  std::string Fails() {
    std::string name = RunErrorName(op.get());
    result = op->GetResult();
    return name;
  }
};

ZOVTopLimit Length(double d) {
  ZOVTopLimit l;
  l.mode = ZOVTopLimitLength;
  l.extent = d;
  return l;
}

ZOVTopLimit UpToSolid(int mode, ZOVBody* b) {
  ZOVTopLimit l;
  l.mode = ZOVTopLimitMode(mode);
  l.body = b;
  return l;
}

// Two plates under the axis: z in [-10, 0] and [-30, -20].
ZOVBody* TwoPlates(ZOVGeoFactory* f) {
  ZOVBody* b1 = Box(f, 0, 0, -10, 10, 10, 0);
  ZOVBody* b2 = Box(f, 0, 0, -30, 10, 10, -20);
  ZOVListPtrZOVBody tools;
  tools.Append(b2);
  ZOVTopData td(nullptr, nullptr);
  ZOVDynBoolean u(f, &td, ZOVBooleanUnion, b1, tools);
  u.Run();
  return u.GetResult();
}

double ZLow(const ZOVBody* b) {
  ZOVMathBox box;
  b->GetBoundingBox(box);
  return box.GetLow().GetZ();
}

}  // namespace

TEST(Revol, ClosedSectionTurnsTable) {
  // A rectangle of radii 2 to 5 and depth 0 to 10: a ring of 210 pi a full turn, a share of it otherwise.
  struct Case {
    double a0, a1, share;
    int faces;
  } cases[] = {{0, 360, 1.0, 4}, {0, 90, 0.25, 6}, {-30, 90, 1.0 / 3.0, 6}, {100, 380, 280.0 / 360.0, 6}};
  for (const Case& c : cases) {
    Factory f;
    Revolution r(f, Section(f, {{0, 2}, {0, 5}, {10, 5}, {10, 2}}, true), c.a0, c.a1);
    ZOVBody* b = r.Go();
    ASSERT_NE(b, nullptr) << c.a0 << " " << c.a1;
    EXPECT_NEAR(Volume(b), 210.0 * kPi * c.share, 1e-6) << c.a0 << " " << c.a1;
    EXPECT_EQ(NbFaces(b), c.faces) << c.a0 << " " << c.a1;
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(b));
  }
}

TEST(Revol, AFaceProfileTurnsAndNamesItsCapsFromTheFace) {
  Factory f;
  ZOVBody* face = Faces(f, {Section(f, {{0, 2}, {0, 5}, {10, 5}, {10, 2}}, true)});
  ASSERT_NE(face, nullptr);
  Revolution r(f, face, 0.0, 180.0);
  ZOVBody* b = r.Go();
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(Volume(b), 105.0 * kPi, 1e-6);
  int caps = 0;
  for (ZOVRoxJournalItem* it : Items(r.journal, ZOVRoxCreation)) {
    ZOVCell* cell = dynamic_cast<ZOVCell*>(it->GetConstructedObject());
    int info = it->GetAssociatedInfo() ? it->GetAssociatedInfo()->GetNumber() : 0;
    if (cell && cell->GetDimension() == 2 && (info == ZOVRoxInfoStart || info == ZOVRoxInfoEnd)) {
      ++caps;
      EXPECT_EQ((*it->GetFirstObjs())[1], face->GetCell(2, 1));
    }
  }
  EXPECT_EQ(caps, 2);
}

TEST(Revol, NoAngleOrNoProfileIsAnInputError) {
  Factory f;
  Revolution r(f, Section(f, {{0, 2}, {0, 5}, {10, 5}, {10, 2}}, true), 90.0, 90.0);
  EXPECT_EQ(r.Fails(), "TopOpInRevolEmptyAngle_ERR_7021");
  EXPECT_EQ(r.op->GetResult(), nullptr);
  EXPECT_EQ(ZOVCreateTopRevol(f, nullptr, nullptr, DownAxis(), 0, 360), nullptr);
}

TEST(Revol, OpenSectionClosedByTheAxis) {
  // Ends on the axis: a cylinder of radius 3 and depth 10 (the axis edge sweeps nothing).
  Factory f;
  Revolution r(f, Section(f, {{0, 0}, {0, 3}, {10, 3}, {10, 0}}, false));
  ZOVBody* b = r.Go();
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(Volume(b), 90.0 * kPi, 1e-6);
  EXPECT_EQ(NbFaces(b), 3);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(b));
}

TEST(Revol, OpenEndExtendedOrCutBackToALength) {
  // Closed on the axis at the top, open at depth 8 on radius 3: limit 0 sets where the drill ends.
  for (double depth : {12.0, 8.0, 5.0}) {
    Factory f;
    Revolution r(f, Section(f, {{8, 3}, {0, 3}, {0, 0}}, false));
    r.op->SetLimit(0, Length(depth));
    ZOVBody* b = r.Go();
    ASSERT_NE(b, nullptr) << depth;
    EXPECT_NEAR(Volume(b), 9.0 * kPi * depth, 1e-6) << depth;
    EXPECT_NEAR(ZLow(b), -depth, 1e-6) << depth;
    EXPECT_EQ(NbFaces(b), 3) << depth;
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(b)) << depth;
    EXPECT_NEAR(r.op->GetExtent(ZOVMathPoint(5, 5, 0), ZOVMathVector(0, 0, -1)), depth, 1e-6);
  }
}

TEST(Revol, UpToAPlaneFollowsTheSlant) {
  // A plane through (5, 5, -6) tilted 30 degrees: the drill's mean depth stays 6.
  Factory f;
  double s = std::sin(kPi / 6), co = std::cos(kPi / 6);
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(5, 5, -6), ZOVMathVector(s, 0, co));
  Revolution r(f, Section(f, {{2, 3}, {0, 3}, {0, 0}}, false));
  ZOVTopLimit l;
  l.mode = ZOVTopLimitUpToElement;
  l.geometry = plane;
  r.op->SetLimit(0, l);
  ZOVBody* b = r.Go();
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(Volume(b), 9.0 * kPi * 6.0, 1e-5);
  EXPECT_NEAR(ZLow(b), -6.0 - 3.0 * std::tan(kPi / 6), 1e-5);
  EXPECT_EQ(NbFaces(b), 3);
  // A plane along the axis cannot limit it.
  Revolution bad(f, Section(f, {{2, 3}, {0, 3}, {0, 0}}, false));
  l.geometry = f->CreatePlane(ZOVMathPoint(5, 5, -6), ZOVMathVector(1, 0, 0));
  bad.op->SetLimit(0, l);
  EXPECT_EQ(bad.Fails(), "TopOpInPrismBadLimit_ERR_7013");
}

TEST(Revol, UpToACurvedFaceStopsAtItsFirstCrossing) {
  // A drill of radius 1 from z = 0 down to the lateral face of a cylinder of radius 3 lying along x
  // at z = -10: the drill ends on the face's top, the volume being the drill to z = -10 less its part
  // inside the cylinder.
  Factory f;
  ZOVListPtrZOVCurve lines;
  ZOVMathPoint p[4] = {ZOVMathPoint(-5, 5, -10), ZOVMathPoint(-5, 5, -7), ZOVMathPoint(15, 5, -7), ZOVMathPoint(15, 5, -10)};
  for (int i = 0; i < 4; ++i) lines.Append(f->CreateLine(p[i], p[(i + 1) % 4]));
  ZOVBody* section = RunAndTake(ZOVCreateTopWire(f, nullptr, lines));
  ZOVMathAxis alongX(ZOVMathPoint(-5, 5, -10), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), ZOVMathVector(1, 0, 0));
  ZOVTopData td(nullptr, nullptr);
  ZOVBody* tube = RunAndTake(ZOVCreateTopRevol(f, &td, section, alongX, 0.0, 360.0));
  ASSERT_NE(tube, nullptr);
  ZOVCell* lateral = nullptr;
  for (int i = 1; i <= tube->GetNbCells(2); ++i) {
    ZOVMathBox box;
    tube->GetCell(2, i)->GetBoundingBox(box);
    if (box.GetHigh().GetX() - box.GetLow().GetX() > 19.0) lateral = tube->GetCell(2, i);
  }
  ASSERT_NE(lateral, nullptr);
  Revolution r(f, Section(f, {{1, 1}, {0, 1}, {0, 0}}, false));
  ZOVListPtrZOVCell cells;
  cells.Append(lateral);
  ZOVTopLimit l;
  l.mode = ZOVTopLimitUpToElement;
  l.cells = &cells;
  r.op->SetLimit(0, l);
  ZOVBody* b = r.Go();
  ASSERT_NE(b, nullptr);
  Revolution drill(f, Section(f, {{0, 0}, {0, 1}, {10, 1}, {10, 0}}, true));
  ZOVBody* full = drill.Go();
  ZOVBody* inside = RunAndTake(ZOVCreateDynBoolean(f, &td, ZOVBooleanIntersection, full, tube));
  ASSERT_NE(inside, nullptr);
  EXPECT_NEAR(Volume(b), 10.0 * kPi - Volume(inside), 1e-4);
  EXPECT_NEAR(ZLow(b), -7.0 - (3.0 - std::sqrt(8.0)), 1e-5);
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(b));
}

TEST(Revol, OffsetBeyondAPlane) {
  // Up to the plane z = -6, offset beyond it.
  for (double offset : {0.0, 2.0, -1.0}) {
    Factory f;
    ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, -6), ZOVMathVector(0, 0, 1));
    Revolution r(f, Section(f, {{2, 3}, {0, 3}, {0, 0}}, false));
    ZOVTopLimit l;
    l.mode = ZOVTopLimitUpToElement;
    l.extent = offset;
    l.geometry = plane;
    l.hasOffset = offset != 0.0;
    r.op->SetLimit(0, l);
    ZOVBody* b = r.Go();
    ASSERT_NE(b, nullptr) << offset;
    EXPECT_NEAR(Volume(b), 9.0 * kPi * (6.0 + offset), 1e-5) << offset;
    EXPECT_EQ(r.op->GetUnhonouredOptions().Size(), 0) << offset;
  }
}

TEST(Revol, AnAngleFlaggedByItsOrientationTurnsTheOtherWayAgainstAFace) {
  // The ring of radii 2 to 5 (210 pi a full turn) between the face x = 5 of a block, a plane through
  // the axis met after a quarter turn either way, and an angle given as the operator's or, flagged,
  // measured the other way. A point at angle t lies at y = 5 - r sin t (the axis points down).
  struct Case {
    const char* name;
    int faceIndex;  // the limit up to the face; the other is the angle
    double angle;
    bool orientation;
    double degrees, yLow, yHigh;
  } cases[] = {
      {"first angle 30 as given", 1, 30, false, 60, 0.0, 4.0},
      {"first angle 30 measured the other way", 1, 30, true, 120, 0.0, 7.5},
      {"second angle 60 as given", 0, 60, false, 150, 5.0 - 5.0 * std::sin(kPi / 3), 10.0},
      {"second angle 60 measured the other way", 0, 60, true, 30, 5.0 + 2.0 * std::sin(kPi / 3), 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Factory f;
    ZOVBody* block = Box(f, 5, 5, -10, 15, 15, 0);
    ZOVListPtrZOVCell face;
    for (int i = 1; i <= block->GetNbCells(2); ++i) {
      ZOVMathBox box;
      block->GetCell(2, i)->GetBoundingBox(box);
      if (std::fabs(box.GetHigh().GetX() - 5.0) < 1e-6) face.Append(block->GetCell(2, i));
    }
    ASSERT_EQ(face.Size(), 1);
    const int angleIndex = 1 - c.faceIndex;
    Revolution r(f, Section(f, {{0, 2}, {0, 5}, {10, 5}, {10, 2}}, true), angleIndex == 0 ? c.angle : 0.0,
                 angleIndex == 1 ? c.angle : 0.0);
    ZOVTopLimit upTo;
    upTo.mode = ZOVTopLimitUpToElement;
    upTo.cells = &face;
    r.op->SetAngularLimit(c.faceIndex, upTo);
    ZOVTopLimit angle;
    angle.orientation = c.orientation;
    r.op->SetAngularLimit(angleIndex, angle);
    ZOVBody* b = r.Go();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(b));
    EXPECT_NEAR(Volume(b), 210.0 * kPi * c.degrees / 360.0, 1e-6);
    EXPECT_NEAR(r.op->GetComputedAngle(1) - r.op->GetComputedAngle(0), c.degrees, 1e-9);
    ZOVMathBox box;
    b->GetBoundingBox(box);
    EXPECT_NEAR(box.GetLow().GetY(), c.yLow, 1e-4);
    EXPECT_NEAR(box.GetHigh().GetY(), c.yHigh, 1e-4);
    EXPECT_EQ(r.op->GetUnhonouredOptions().Size(), 0);
  }
}

TEST(Revol, UpToNextLastAndThroughAllOnTwoPlates) {
  // From the top of the first plate: next stops at its bottom, last at the second plate's bottom,
  // whatever the profile's own depth; through all goes beyond.
  struct Case {
    int mode;
    double profileDepth, volume, zLow;
  } cases[] = {{2, 1, 40 * kPi, -10}, {2, 15, 40 * kPi, -10}, {3, 1, 120 * kPi, -30}, {3, 40, 120 * kPi, -30}};
  for (const Case& c : cases) {
    Factory f;
    ZOVBody* plates = TwoPlates(f);
    Revolution r(f, Section(f, {{c.profileDepth, 2}, {0, 2}, {0, 0}}, false));
    r.op->SetLimit(0, UpToSolid(c.mode, plates));
    ZOVBody* b = r.Go();
    ASSERT_NE(b, nullptr) << c.mode << " " << c.profileDepth;
    EXPECT_NEAR(Volume(b), c.volume, 1e-5) << c.mode << " " << c.profileDepth;
    EXPECT_NEAR(ZLow(b), c.zLow, 1e-6) << c.mode << " " << c.profileDepth;
    EXPECT_EQ(NbFaces(b), 3) << c.mode << " " << c.profileDepth;
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(b));
  }
  Factory f;
  ZOVBody* plates = TwoPlates(f);
  Revolution r(f, Section(f, {{1, 2}, {0, 2}, {0, 0}}, false));
  r.op->SetLimit(0, UpToSolid(4, plates));
  ZOVBody* b = r.Go();
  ASSERT_NE(b, nullptr);
  EXPECT_LT(ZLow(b), -30.0);
}

TEST(Revol, OpenTopUpToNextLeavesTheSolid) {
  // A counterbore open at its top edge, the top limited by the block: the top is cut at the block's
  // face through the origin, or lengthened to a face above it.
  for (double top : {0.0, 1.0}) {
    Factory f;
    ZOVBody* block = Box(f, 0, 0, -10, 10, 10, top);
    Revolution r(f, Section(f, {{6, 0}, {6, 2}, {2, 2}, {2, 4}, {0, 4}}, false));
    r.op->SetLimit(1, UpToSolid(2, block));
    ZOVBody* b = r.Go();
    ASSERT_NE(b, nullptr) << top;
    EXPECT_NEAR(Volume(b), 48.0 * kPi + 16.0 * kPi * top, 1e-5) << top;
    ZOVMathBox box;
    b->GetBoundingBox(box);
    EXPECT_NEAR(box.GetHigh().GetZ(), top, 1e-6);
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(b));
  }
}

TEST(Revol, UpToNextMissingTheSolidIsNotReached) {
  Factory f;
  ZOVBody* aside = Box(f, 20, 20, -10, 30, 30, 0);
  Revolution r(f, Section(f, {{1, 2}, {0, 2}, {0, 0}}, false));
  r.op->SetLimit(0, UpToSolid(2, aside));
  EXPECT_EQ(r.Fails(), "TopOpInPrismLimitNotReached_ERR_7009");
  Revolution none(f, Section(f, {{1, 2}, {0, 2}, {0, 0}}, false));
  none.op->SetLimit(0, UpToSolid(2, nullptr));
  EXPECT_EQ(none.Fails(), "TopOpInPrismNoCurrentSolid_ERR_7010");
}

TEST(Revol, BothEndsOpenReachTheirOwnLimits) {
  // A drill of radius 2 from depth 1 to 3, its ends extended to 10 below and 4 above the origin.
  Factory f;
  Revolution r(f, Section(f, {{3, 2}, {1, 2}}, false));
  r.op->SetLimit(0, Length(10));
  r.op->SetLimit(1, Length(4));
  ZOVBody* b = r.Go();
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(Volume(b), 4.0 * kPi * 14.0, 1e-5);
  EXPECT_EQ(NbFaces(b), 3);
  // Ends at one depth cannot be told apart.
  Revolution flat(f, Section(f, {{1, 2}, {1, 4}}, false));
  EXPECT_EQ(flat.Fails(), "TopOpInRevolOpenEnds_ERR_7022");
}

TEST(Revol, OwnBooleanDrillsThroughACube) {
  // A through hole of diameter 6 in a 10 mm cube: 1000 - 90 pi; the revolution alone stays a tool.
  Factory f;
  ZOVBody* cube = Box(f, 0, 0, -10, 10, 10, 0);
  Revolution r(f, Section(f, {{1, 3}, {0, 3}, {0, 0}}, false));
  r.op->SetLimit(0, UpToSolid(3, nullptr));
  r.op->SetOperandBody(cube);
  r.op->SetBooleanFlag(1);
  r.op->SetBooleanType(ZOVBooleanRemoval);
  ZOVBody* tool = r.Go();
  ASSERT_NE(tool, nullptr);
  EXPECT_NEAR(Volume(tool), 90.0 * kPi, 1e-5);
  ASSERT_NE(r.op->GetBooleanResult(), nullptr);
  EXPECT_NEAR(Volume(r.op->GetBooleanResult()), 1000.0 - 90.0 * kPi, 1e-5);
  std::unique_ptr<ZOVRoxJournalList> bj(r.op->GetBooleanJournal());
  EXPECT_NE(bj, nullptr);
}

TEST(Revol, FacesAreNamedByTheProfileEdgeTheySweep) {
  Factory f;
  ZOVBody* profile = Section(f, {{0, 2}, {0, 5}, {10, 5}, {10, 2}}, true);
  Revolution r(f, profile);
  ZOVBody* b = r.Go();
  ASSERT_NE(b, nullptr);
  std::set<ZOVGeometry*> sources;
  for (ZOVRoxJournalItem* it : Items(r.journal, ZOVRoxCreation)) {
    ZOVCell* cell = dynamic_cast<ZOVCell*>(it->GetConstructedObject());
    if (!cell || cell->GetDimension() != 2) continue;
    ASSERT_EQ(it->GetFirstObjs()->Size(), 1);
    ZOVCell* from = dynamic_cast<ZOVCell*>((*it->GetFirstObjs())[1]);
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->GetBody(), profile);
    EXPECT_EQ(from->GetDimension(), 1);
    ASSERT_NE(it->GetAssociatedInfo(), nullptr);
    EXPECT_EQ(it->GetAssociatedInfo()->GetNumber(), ZOVRoxInfoLateral);
    sources.insert(from);
  }
  EXPECT_EQ(sources.size(), 4u);
}

TEST(Revol, LimitFaceComesFromTheOpenEndAndTheLimitingCells) {
  // Up to the bottom face of a block: the drill's end face is that face's image.
  Factory f;
  ZOVBody* block = Box(f, 0, 0, -10, 10, 10, 0);
  ZOVCell* bottom = nullptr;
  for (int i = 1; i <= block->GetNbCells(2); ++i) {
    ZOVCell* c = block->GetCell(2, i);
    ZOVMathBox box;
    c->GetBoundingBox(box);
    if (std::fabs(box.GetHigh().GetZ() + 10.0) < 1e-6) bottom = c;
  }
  ASSERT_NE(bottom, nullptr);
  ZOVBody* profile = Section(f, {{1, 2}, {0, 2}, {0, 0}}, false);
  Revolution r(f, profile);
  ZOVListPtrZOVCell cells;
  cells.Append(bottom);
  ZOVTopLimit l;
  l.mode = ZOVTopLimitUpToElement;
  l.cells = &cells;
  r.op->SetLimit(0, l);
  ZOVBody* b = r.Go();
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(Volume(b), 40.0 * kPi, 1e-5);
  bool named = false;
  for (ZOVRoxJournalItem* it : Items(r.journal, ZOVRoxCreation)) {
    ZOVCell* cell = dynamic_cast<ZOVCell*>(it->GetConstructedObject());
    if (!cell || cell->GetDimension() != 2 || !it->GetAssociatedInfo() || it->GetAssociatedInfo()->GetNumber() != ZOVRoxInfoStart) continue;
    for (ZOVGeometry* g : *it->GetFirstObjs()) named = named || g == bottom;
  }
  EXPECT_TRUE(named);
}

TEST(Revol, UnhonouredOptionsAreListed) {
  Factory f;
  Revolution r(f, Section(f, {{0, 2}, {0, 5}, {10, 5}, {10, 2}}, true));
  r.op->SetRelimitationMode(4, 1);
  r.op->SetLimit(1, Length(3));  // a closed section meets a length by itself
  ZOVTopLimit plane;
  plane.mode = ZOVTopLimitUpToElement;
  plane.geometry = f->CreatePlane(ZOVMathPoint(5, 5, -3), ZOVMathVector(0, 0, 1));
  r.op->SetLimit(0, plane);  // but no open end reaches an element
  ASSERT_NE(r.Go(), nullptr);
  EXPECT_NEAR(Volume(r.result), 210.0 * kPi, 1e-6);
  EXPECT_EQ(r.op->GetUnhonouredOptions().Size(), 2);
}

// Open lines that cross or meet in the xz plane, thickened 1 on each side and turned a quarter about
// the z axis well away from it: one valid solid whose volume counts the bands' shared square once
// (the region's area times the quarter circle its centroid follows, at radius 40 for both).
TEST(Revol, ThinLinesThatCrossOrMeetTurnAsOneRegion) {
  using Segment = std::pair<ZOVMathPoint, ZOVMathPoint>;
  const struct {
    const char* name;
    std::vector<Segment> lines;
    double area;  // 2 x 20 twice less their 2 x 2 square; 2 x 20 and 2 x 10 less their 2 x 1 overlap
    int faces;
    double z0, z1;
  } cases[] = {
      {"crossing lines", {{{30, 0, 10}, {50, 0, 10}}, {{40, 0, 0}, {40, 0, 20}}}, 80 - 4, 14, 0, 20},
      {"a T junction", {{{30, 0, 10}, {50, 0, 10}}, {{40, 0, 10}, {40, 0, 20}}}, 60 - 2, 10, 9, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Factory f;
    ZOVListPtrZOVBody wires;
    for (const Segment& s : c.lines) {
      ZOVListPtrZOVCurve curve;
      curve.Append(f->CreateLine(s.first, s.second));
      wires.Append(RunAndTake(ZOVCreateTopWire(f, nullptr, curve)));
    }
    ZOVTopData td(nullptr, nullptr);
    ZOVBody* profile = RunAndTake(ZOVCreateTopAssemble(f, &td, wires));
    const ZOVMathAxis zAxis(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
    Revolution r(f, profile, 0.0, 90.0, zAxis);
    r.op->SetThinSolidMode(1, 0, 1.0, 1.0);
    ASSERT_NE(r.Go(), nullptr);
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(r.result));
    EXPECT_EQ(1, r.result->GetNbCells(3));
    const double volume = c.area * 40 * kPi / 2;
    EXPECT_NEAR(volume, Volume(r.result), 1e-6 * volume);
    EXPECT_EQ(c.faces, r.result->GetNbCells(2));
    double x0, x1, y0, y1, z0, z1;
    r.result->GetBoundingBox().GetLimits(x0, x1, y0, y1, z0, z1);
    EXPECT_NEAR(0, x0, 1e-3);
    EXPECT_NEAR(50, x1, 1e-3);
    EXPECT_NEAR(50, y1 - y0, 1e-3);
    EXPECT_NEAR(c.z0, z0, 1e-3);
    EXPECT_NEAR(c.z1, z1, 1e-3);
  }
}

// The surface mode sweeps the profile's edges into a skin: no closure along the axis, no solid.
TEST(Revol, SurfaceModeSweepsTheEdgesIntoASkin) {
  const struct Case {
    const char* name;
    std::vector<std::pair<double, double>> section;  // (depth, radius)
    double area;
    int faces;
  } cases[] = {
      {"a radial segment: a ring", {{3, 2}, {3, 5}}, kPi * (25 - 4), 1},
      {"a slanted segment: a cone", {{0, 2}, {4, 5}}, kPi * (2 + 5) * 5, 1},
      {"two segments: a cylinder and a ring", {{0, 5}, {10, 5}, {10, 2}}, 2 * kPi * 5 * 10 + kPi * (25 - 4), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Factory f;
    ZOVBody* profile = Section(f, c.section, false);
    Revolution r(f, profile);
    r.op->SetSurfaceMode();
    ZOVBody* b = r.Go();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(c.faces, NbFaces(b));
    EXPECT_EQ(0, b->GetNbCells(3));
    EXPECT_NEAR(c.area, ZOVDynMassProperties3D(b).GetWetArea(), 1e-6);
    // Each face is created from the edge that swept it.
    int lateral = 0;
    for (ZOVRoxJournalItem* it : Items(r.journal, ZOVRoxCreation)) {
      ZOVCell* cell = dynamic_cast<ZOVCell*>(it->GetConstructedObject());
      if (!cell || cell->GetDimension() != 2) continue;
      ASSERT_EQ(1, it->GetFirstObjs()->Size());
      ZOVCell* from = dynamic_cast<ZOVCell*>((*it->GetFirstObjs())[1]);
      ASSERT_NE(nullptr, from);
      EXPECT_EQ(profile, from->GetBody());
      EXPECT_EQ(1, from->GetDimension());
      EXPECT_EQ(ZOVRoxInfoLateral, it->GetAssociatedInfo()->GetNumber());
      ++lateral;
    }
    EXPECT_EQ(c.faces, lateral);
  }
}
