// The wire operator's array form (curves, limits, orientations) and the older wire operator.
#include <memory>

#include "GeoTestTools.h"
#include "ZOVTopAssemble.h"
#include "ZOVToleranceServices.h"

using namespace geotest;

namespace {

double TotalLength(ZOVBody* iBody) {
  double length = 0.0;
  ZOVListPtrZOVCell edges;
  iBody->GetAllCells(edges, 1);
  for (ZOVCell* e : edges) length += static_cast<ZOVEdge*>(e)->GetLength();
  return length;
}

// The point the wire starts from: its first edge's first vertex by that edge's orientation.
ZOVMathPoint WireStart(ZOVBody* iBody) {
  ZOVWire* wire = dynamic_cast<ZOVWire*>(iBody->GetDomain(1));
  short o = 1;
  ZOVEdge* e = wire->GetEdge(1, &o);
  return e->GetVertex(o > 0 ? 0 : 1)->GetPoint()->GetMathPoint();
}

TEST(WireArrays, LimitsCutEachCurveAndOrientationsTurnIt) {
  Factory f;
  // A line 0..20 along x: limits 5..15 keep its middle; orientation -1 runs it from 15 to 5.
  ZOVLine* line = f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(20, 0, 0));
  ZOVCrvLimits own;
  line->GetLimits(own);
  const double a = own.GetStart(), b = own.GetEnd();
  const ZOVCrvLimits middle(a + (b - a) * 0.25, a + (b - a) * 0.75);
  ZOVCurve* curves[1] = {line};
  const struct {
    const char* name;
    const ZOVCrvLimits* limits;
    short orientation;
    double length, startX;
  } cases[] = {{"own limits", nullptr, 1, 20, 0}, {"given limits", &middle, 1, 10, 5}, {"turned", &middle, -1, 10, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    short orientations[1] = {c.orientation};
    ZOVBody* body = RunAndTake(ZOVCreateTopWire(f, nullptr, 1, curves, c.limits, orientations));
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->GetNbDomains(), 1);
    EXPECT_NEAR(c.length, TotalLength(body), 1e-9);
    EXPECT_NEAR(c.startX, WireStart(body).GetX(), 1e-9);
  }
  // Nothing to make a wire of.
  EXPECT_EQ(ZOVCreateTopWire(f, nullptr, 0, curves, nullptr, nullptr), nullptr);
  EXPECT_EQ(ZOVCreateTopWire(f, nullptr, 1, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(ZOVCreateTopOldWire(nullptr, nullptr, 1, curves, nullptr, nullptr), nullptr);
}

TEST(WireArrays, TheOlderWireJoinsEndsWithinTheToleranceOnlyWhenAskedTo) {
  Factory f;
  const double tol = ZOVToleranceServices(f.f.get()).GetToleranceForLengthes(2);
  // A triangle whose last corner misses the first by a tenth of the tolerance.
  const double gap = tol / 10;
  ZOVCurve* curves[3] = {f->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathPoint(10, 0, 0)),
                         f->CreateLine(ZOVMathPoint(10, 0, 0), ZOVMathPoint(0, 10, 0)),
                         f->CreateLine(ZOVMathPoint(0, 10, 0), ZOVMathPoint(gap, 0, 0))};
  for (int tolerant = 0; tolerant < 2; ++tolerant) {
    SCOPED_TRACE(tolerant);
    std::unique_ptr<ZOVTopOldWire> op(ZOVCreateTopOldWire(f, nullptr, 3, curves, nullptr, nullptr));
    ASSERT_NE(op, nullptr);
    if (tolerant) op->SetTolerantJunction();
    try {
      op->Run();
    } catch (ZOVError* e) {
      FAIL() << e->GetErrorName() << " " << e->GetNLSMessageId();
    }
    ZOVBody* body = op->GetResult();
    ASSERT_NE(body, nullptr);
    ZOVWire* wire = dynamic_cast<ZOVWire*>(body->GetDomain(1));
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(3, wire->GetNbEdges());
    EXPECT_EQ(tolerant == 1, wire->IsClosed() != 0);
    EXPECT_EQ(tolerant ? 3 : 4, body->GetNbCells(0));
  }
  // Corners that meet exactly close the wire either way.
  ZOVCurve* exact[3] = {curves[0], curves[1], f->CreateLine(ZOVMathPoint(0, 10, 0), ZOVMathPoint(0, 0, 0))};
  ZOVBody* closed = RunAndTake(ZOVCreateTopOldWire(f, nullptr, 3, exact, nullptr, nullptr));
  ASSERT_NE(closed, nullptr);
  EXPECT_TRUE(dynamic_cast<ZOVWire*>(closed->GetDomain(1))->IsClosed());
}

}  // namespace
