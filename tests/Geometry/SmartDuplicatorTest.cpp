// Offset surfaces, surfaces of revolution and the smart body duplicator.
#include <cmath>
#include <set>

#include "GeoTestTools.h"
#include "ZOVElementarySurface.h"
#include "ZOVSmartBodyDuplicator.h"
#include "ZOVTopLayDown.h"
#include "ZOVTopSplitShell.h"

using namespace geotest;

namespace {

// The face of the body whose surface is of the class asked for.
template <class S>
ZOVFace* FaceOn(ZOVBody* iBody) {
  ZOVListPtrZOVCell faces;
  iBody->GetAllCells(faces, 2);
  for (ZOVCell* c : faces)
    if (auto* face = dynamic_cast<ZOVFace*>(c))
      if (dynamic_cast<S*>(face->GetSurface())) return face;
  return nullptr;
}

double AxisDistance(const ZOVMathPoint& p) { return std::hypot(p.GetX(), p.GetY()); }

double Area(ZOVBody* b) {
  double a = 0.0;
  for (int i = 1; b && i <= b->GetNbCells(2); ++i) a += static_cast<ZOVFace*>(b->GetCell(2, i))->GetArea();
  return a;
}

TEST(OffsetSurface, MovesEverySurfacePointAlongItsNormal) {
  Factory f;
  ZOVBody* bar = Cylinder(f, 0, 0, 0, 10, 5);
  ZOVFace* round = FaceOn<ZOVCylinder>(bar);
  ASSERT_NE(nullptr, round);
  ZOVSurface* s = round->GetSurface();
  const ZOVSurParam at = s->GetParam(ZOVMathPoint(5, 0, 4));
  const double outward = ZOVMathVector(s->EvalNormal(at)) * ZOVMathVector(1, 0, 0);
  ASSERT_GT(std::fabs(outward), 0.99);
  for (double offset : {2.0, -3.0, 0.0}) {
    SCOPED_TRACE(offset);
    ZOVSurface* moved = f->CreateOffsetSurface(s, offset);
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ(1, f->Contains(moved));
    // Still a cylinder about the same axis, the radius changed by the offset along the normal.
    EXPECT_NE(nullptr, dynamic_cast<ZOVCylinder*>(moved));
    EXPECT_NEAR(5 + offset * (outward > 0 ? 1 : -1), AxisDistance(moved->EvalPoint(at)), 1e-9);
    EXPECT_NEAR(4, moved->EvalPoint(at).GetZ(), 1e-9);
    EXPECT_EQ(S_OK, f->Remove(moved));
  }
  // A plane's offset is a plane, moved along its normal.
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, 1), ZOVMathVector(0, 0, 1));
  auto* moved = dynamic_cast<ZOVPlane*>(f->CreateOffsetSurface(plane, 2.5));
  ASSERT_NE(nullptr, moved);
  EXPECT_NEAR(3.5, moved->EvalPoint(0.3, -0.7).GetZ(), 1e-12);
  EXPECT_EQ(nullptr, f->CreateOffsetSurface(nullptr, 1.0));
}

// A line along z at radius 3 turned about z: a cylinder whose normal points to the axis, so that a
// split by its skin with selection 1 keeps what lies inside it.
TEST(RevolutionSurface, TurnsTheCurveAboutTheAxisItsNormalTowardTheAxis) {
  Factory f;
  const double kPi = std::acos(-1.0);
  ZOVLine* line = f->CreateLine(ZOVMathPoint(3, 0, -50), ZOVMathPoint(3, 0, 50));
  const ZOVMathAxis axis(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  ZOVSurface* s = f->CreateRevolutionSurface(line, axis);
  ASSERT_NE(nullptr, s);
  EXPECT_EQ(1, f->Contains(s));
  ZOVSurLimits limits;
  s->GetLimits(limits);
  double u0, u1, v0, v1;
  limits.GetExtremities(u0, u1, v0, v1);
  EXPECT_NEAR(2 * kPi, u1 - u0, 1e-12);
  EXPECT_NEAR(100, std::fabs(v1 - v0), 1e-9);
  for (double u : {0.0, 1.0, 4.0}) {
    SCOPED_TRACE(u);
    const ZOVMathPoint p = s->EvalPoint(u, 0.5 * (v0 + v1));
    EXPECT_NEAR(3, AxisDistance(p), 1e-9);
    EXPECT_NEAR(0, p.GetZ(), 1e-9);
    EXPECT_NEAR(u, std::atan2(p.GetY(), p.GetX()) + (u > kPi ? 2 * kPi : 0), 1e-9);
    const ZOVMathVector n(s->EvalNormal(u, 0.5 * (v0 + v1)));
    EXPECT_NEAR(-1, n * (ZOVMathVector(p.GetX(), p.GetY(), 0) / 3), 1e-9);
  }
  // A plane across the cylinder: selection 1 keeps the disc inside it, 2 the rest.
  ZOVBody* cylinder = RunAndTake(ZOVCreateTopSkin(f, nullptr, s, limits));
  ASSERT_NE(nullptr, cylinder);
  ZOVPlane* plane = f->CreatePlane(ZOVMathPlane(ZOVMathPoint(0, 0, 2), ZOVMathVector(0, 0, 1)),
                                   ZOVSurLimits(-10, 10, -10, 10));
  ZOVBody* square = RunAndTake(ZOVCreateTopSkin(f, nullptr, plane, ZOVSurLimits(-10, 10, -10, 10)));
  ASSERT_NE(nullptr, square);
  for (int side : {1, 2}) {
    SCOPED_TRACE(side);
    ZOVBody* kept = RunAndTake(ZOVCreateTopSplitShell(f, nullptr, square, cylinder, side, 0));
    ASSERT_NE(nullptr, kept);
    EXPECT_NEAR(side == 1 ? 9 * kPi : 400 - 9 * kPi, Area(kept), 1e-3);
  }
  EXPECT_EQ(nullptr, f->CreateRevolutionSurface(nullptr, axis));
  EXPECT_EQ(nullptr, f->CreateRevolutionSurface(line, axis, 1.0, 1.0));
}

TEST(SmartBodyDuplicator, TakesTheTopDomainsOrEveryDomainWithTheSameCells) {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 2, 3, 4);
  ZOVBody* wire = Rectangle(f, 10, 10, 11, 11);
  ZOVListPtrZOVBody parts;
  parts.Append(box);
  parts.Append(wire);
  ZOVBody* source = RunAndTake(ZOVCreateTopAssemble(f, nullptr, parts));
  ASSERT_NE(nullptr, source);
  ASSERT_EQ(2, source->GetNbDomains());
  std::set<unsigned int> sourceFaces;
  ZOVListPtrZOVCell cells;
  source->GetAllCells(cells, 2);
  for (ZOVCell* c : cells) sourceFaces.insert(c->GetPersistentTag());

  const struct {
    int full, domains, edges;
  } cases[] = {{0, 1, 12}, {1, 2, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.full);
    ZOVBody* target = f->CreateBody(1, "Unknown");
    std::unique_ptr<ZOVSmartBodyDuplicator> duplicator(ZOVCreateSmartBodyDuplicator(target, source, nullptr));
    ASSERT_NE(nullptr, duplicator);
    duplicator->SetFullDuplication(c.full);
    ASSERT_EQ(S_OK, duplicator->Run());
    EXPECT_EQ(c.domains, target->GetNbDomains());
    EXPECT_NEAR(24.0, Volume(target), 1e-9);
    EXPECT_EQ(c.edges, target->GetNbCells(1));
    ZOVListPtrZOVCell faces;
    target->GetAllCells(faces, 2);
    ASSERT_EQ(6, faces.Size());
    for (ZOVCell* face : faces) EXPECT_EQ(1u, sourceFaces.count(face->GetPersistentTag()));
  }
  // A body already read takes no domain; no target, no source or the source itself: no duplicator.
  ZOVSmartBodyDuplicator late(box, source, nullptr);
  EXPECT_EQ(E_FAIL, late.Run());
  EXPECT_EQ(nullptr, ZOVCreateSmartBodyDuplicator(nullptr, source, nullptr));
  EXPECT_EQ(nullptr, ZOVCreateSmartBodyDuplicator(f->CreateBody(), nullptr, nullptr));
  EXPECT_EQ(nullptr, ZOVCreateSmartBodyDuplicator(source, source, nullptr));
}

}  // namespace
