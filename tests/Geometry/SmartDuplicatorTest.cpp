// Offset surfaces and the smart body duplicator.
#include <cmath>
#include <set>

#include "GeoTestTools.h"
#include "ZOVElementarySurface.h"
#include "ZOVSmartBodyDuplicator.h"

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
