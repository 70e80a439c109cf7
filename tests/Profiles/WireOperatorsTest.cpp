// The platform operators the profiles use on wire bodies: regularisation, intersection of a curve
// with a body, and the self-intersection checker.
#include <memory>

#include "ProfileFixture.h"
#include "ZOVDynIntersectionCrvBody.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopRegularize.h"
#include "ZOVWireIntersectionChecker.h"

using namespace profiletest;

namespace {

class WireOperators : public ProfileFixture {
 protected:
  // A wire body of straight segments (x0, y0, x1, y1) in the plane z = 0, made without sharing
  // vertices between segments that were given separately when iSeparate.
  ZOVBody* Segments(const std::vector<std::vector<double>>& iSegments, bool iSeparate = false) {
    ZOVTopData td;
    if (!iSeparate) {
      ZOVListPtrZOVCurve curves;
      for (const auto& s : iSegments) curves.Append(_factory->CreateLine(ZOVMathPoint(s[0], s[1], 0), ZOVMathPoint(s[2], s[3], 0)));
      std::unique_ptr<ZOVTopWire> op(ZOVCreateTopWire(_factory, &td, curves));
      op->Run();
      return op->GetResult();
    }
    ZOVListPtrZOVBody bodies;
    for (const auto& s : iSegments) bodies.Append(Segments({s}));
    ZOVBody* merged = nullptr;
    EXPECT_EQ(S_OK, ZOVTopMergeBodies(_factory, bodies, merged, 1, &td));
    return merged;
  }

  ZOVBody* Regularise(ZOVBody* iBody, ZOVRoxJournalList* iJournal = nullptr) {
    ZOVTopData td(nullptr, iJournal);
    std::unique_ptr<ZOVTopRegularize> op(ZOVCreateTopRegularize(_factory, &td, iBody));
    EXPECT_NE(nullptr, op.get());
    op->Run();
    return op->GetResult();
  }

  int Crosses(ZOVBody* iBody) {
    ZOVTopData td;
    std::unique_ptr<ZOVWireIntersectionChecker> op(ZOVCreateWireIntersectionChecker(_factory, &td, iBody));
    op->Run();
    return op->GetLogicalResult();
  }
};

TEST_F(WireOperators, RegularisationSplitsTJunctionsAndKeepsCrossings) {
  // A square with a wall from the middle of its bottom side to the middle of its top side.
  ZOVBody* body = Segments({{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}, {5, 0, 5, 10}}, true);
  ZOVBody* regular = Regularise(body);
  ASSERT_NE(nullptr, regular);
  EXPECT_EQ(7, regular->GetNbCells(1));
  EXPECT_EQ(6, regular->GetNbCells(0));
  EXPECT_EQ(1, regular->GetNbDomains());
  EXPECT_EQ(0, Crosses(regular));
  // Crossing segments stay whole: the checker still sees the crossing.
  ZOVBody* cross = Regularise(Segments({{0, 0, 10, 10}, {0, 10, 10, 0}}, true));
  EXPECT_EQ(2, cross->GetNbCells(1));
  EXPECT_EQ(1, Crosses(cross));
}

TEST_F(WireOperators, RegularisationMergesCloseVerticesDropsDuplicatesAndDegenerateEdges) {
  ZOVBody* body = Segments({{0, 0, 10, 0}, {10.002, 0, 10, 5}, {10, 5, 0, 0}, {10, 0, 0, 0}, {3, 3, 3, 3.005}}, true);
  // At a tolerance of 0.01 the gap of 0.002 closes and the segment of 0.005 is degenerate.
  _factory->SetToleranceForLengthes(2, 0.01);
  ZOVBody* regular = Regularise(body);
  ASSERT_NE(nullptr, regular);
  EXPECT_EQ(3, regular->GetNbCells(1));  // the duplicate and the tiny segment are gone
  EXPECT_EQ(3, regular->GetNbCells(0));
  ASSERT_EQ(1, regular->GetNbDomains());
  auto* w = dynamic_cast<ZOVWire*>(regular->GetDomain(1));
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(1, w->IsClosed());
  EXPECT_EQ(1, ZOVVebbTopTools::IsValid(regular));
}

TEST_F(WireOperators, RegularisationKeepsUntouchedEdgesAndJournalsRebuiltOnes) {
  ZOVBody* body = Segments({{0, 0, 10, 0}, {10, 0, 10, 10}, {20, 0, 30, 0}, {25, -5, 25, 0}});
  ZOVRoxJournalList journal;
  ZOVBody* regular = Regularise(body, &journal);
  ASSERT_NE(nullptr, regular);
  EXPECT_EQ(2, regular->GetNbDomains());
  // The corner's two edges are kept as they are (same tags); the third segment is split by the
  // fourth's end.
  int kept = 0;
  for (int i = 1; i <= body->GetNbCells(1); ++i)
    if (regular->FindCellFromTag(body->GetCell(1, i)->GetPersistentTag())) ++kept;
  EXPECT_EQ(3, kept);
  EXPECT_EQ(5, regular->GetNbCells(1));
  EXPECT_GT(journal.GetNbEntries(), 0);
}

TEST_F(WireOperators, IsolatedPointsStayUnlessTheyLieOnAnEdge) {
  // A sketch's line with two points of their own: one inside the line, one away from it.
  ZOVISketch_var s = NewSketch();
  Line(s, 0, 0, 10, 0);
  double on[2] = {4, 0}, off[2] = {4, 4};
  Draw(s)->CreatePoint(on);
  Draw(s)->CreatePoint(off);
  Update(s);
  ZOVBody_var sketchBody;
  ZOVIPrtSketch_var(s.get())->GetBody(sketchBody);
  ASSERT_TRUE(sketchBody != NULL_var);
  ZOVBody* regular = Regularise(sketchBody);
  EXPECT_EQ(2, regular->GetNbCells(1));  // split at the point on it
  EXPECT_EQ(1, CountDomains(regular, "ZOVVertexInVolume"));
}

TEST_F(WireOperators, IntersectionOfALineWithARectangleWire) {
  ZOVBody* rect = Segments({{0, 0, 10, 0}, {10, 0, 10, 20}, {10, 20, 0, 20}, {0, 20, 0, 0}});
  ZOVLine* line = _factory->CreateLine(ZOVMathPoint(-5, 5, 0), ZOVMathDirection(1, 0, 0));
  ZOVTopData td;
  std::unique_ptr<ZOVDynIntersectionCrvBody> op(ZOVDynCreateIntersectionCrvBody(_factory, &td, line, rect));
  ASSERT_NE(nullptr, op.get());
  op->Run();
  ASSERT_EQ(2, op->GetNumberOfPoints());
  ZOVMathPoint p;
  ZOVCrvParam t;
  op->GetPoint(1, p, t);
  EXPECT_NEAR(5.0, t.GetParam(), 1e-6);  // the parameter is the distance from the line's origin
  EXPECT_NEAR(0.0, p.DistanceTo(ZOVMathPoint(0, 5, 0)), 1e-6);
  op->GetPoint(2, p, t);
  EXPECT_NEAR(15.0, t.GetParam(), 1e-6);
  EXPECT_EQ(0, op->GetNumberOfSegments());
  EXPECT_EQ(E_FAIL, op->GetPoint(3, p, t));

  // Through a corner the two edges meeting there give one point; along a side, a segment.
  ZOVLine* diagonal = _factory->CreateLine(ZOVMathPoint(0, 0, 0), ZOVMathDirection(1, 2, 0));
  std::unique_ptr<ZOVDynIntersectionCrvBody> d(ZOVDynCreateIntersectionCrvBody(_factory, &td, diagonal, rect));
  d->Run();
  EXPECT_EQ(2, d->GetNumberOfPoints());
  ZOVLine* along = _factory->CreateLine(ZOVMathPoint(-5, 0, 0), ZOVMathDirection(1, 0, 0));
  std::unique_ptr<ZOVDynIntersectionCrvBody> a(ZOVDynCreateIntersectionCrvBody(_factory, &td, along, rect));
  a->Run();
  ASSERT_EQ(1, a->GetNumberOfSegments());
  ZOVCrvLimits seg;
  a->GetSegment(1, seg);
  EXPECT_NEAR(5.0, seg.GetStart(), 1e-6);
  EXPECT_NEAR(15.0, seg.GetEnd(), 1e-6);
  EXPECT_EQ(0, a->GetNumberOfPoints());
}

TEST_F(WireOperators, IntersectionWithAFaceCrossedByTheCurve) {
  ZOVISketch_var s = SketchOfRectangles({{0, 0, 10, 10}});
  ZOVBody_var face;
  ZOVIPrtProfile_var(s.get())->GetBody(1, face);
  ASSERT_TRUE(face != NULL_var);
  ZOVLine* vertical = _factory->CreateLine(ZOVMathPoint(3, 4, -10), ZOVMathDirection(0, 0, 1));
  ZOVTopData td;
  std::unique_ptr<ZOVDynIntersectionCrvBody> op(ZOVDynCreateIntersectionCrvBody(_factory, &td, vertical, face));
  op->Run();
  ASSERT_EQ(1, op->GetNumberOfPoints());
  ZOVMathPoint p;
  ZOVCrvParam t;
  op->GetPoint(1, p, t);
  EXPECT_NEAR(10.0, t.GetParam(), 1e-6);
}

TEST_F(WireOperators, RegularisationOfManyLoopsJoinsOnlyWhatMeets) {
  // 25 squares of side 10, 20 apart, each of four separate segments; the first has a wall from its
  // bottom to its top side (two T junctions), the second a corner gap of 0.0002 across a boundary of
  // the tolerance's grid, the third a side given twice.
  _factory->SetToleranceForLengthes(2, 0.01);
  std::vector<std::vector<double>> segments;
  for (int k = 0; k < 25; ++k) {
    double x = 20.0 * (k % 5), y = 20.0 * (k / 5);
    double gap = k == 1 ? 0.0001 : 0.0;
    segments.push_back({x, y, x + 10 - gap, y});
    segments.push_back({x + 10 + gap, y, x + 10, y + 10});
    segments.push_back({x + 10, y + 10, x, y + 10});
    segments.push_back({x, y + 10, x, y});
    if (k == 0) segments.push_back({x + 5, y, x + 5, y + 10});
    if (k == 2) segments.push_back({x + 10, y + 10, x, y + 10});
  }
  ZOVBody* regular = Regularise(Segments(segments, true));
  ASSERT_NE(nullptr, regular);
  EXPECT_EQ(25 * 4 + 3, regular->GetNbCells(1));
  EXPECT_EQ(25 * 4 + 2, regular->GetNbCells(0));
  ASSERT_EQ(25, regular->GetNbDomains());
  // The domains follow the squares; every square but the walled one is a closed chain of four.
  for (int d = 2; d <= 25; ++d) {
    auto* w = dynamic_cast<ZOVWire*>(regular->GetDomain(d));
    ASSERT_NE(nullptr, w) << d;
    EXPECT_EQ(4, w->GetNbEdges()) << d;
    EXPECT_EQ(1, w->IsClosed()) << d;
    ZOVMathBox box;
    w->GetBoundingBox(box);
    EXPECT_NEAR(box.GetLow().GetX(), 20.0 * ((d - 1) % 5), 0.01) << d;
    EXPECT_NEAR(box.GetLow().GetY(), 20.0 * ((d - 1) / 5), 0.01) << d;
  }
  EXPECT_EQ(7, dynamic_cast<ZOVWire*>(regular->GetDomain(1))->GetNbEdges());
  EXPECT_EQ(0, Crosses(regular));
}

TEST_F(WireOperators, OperatorsRefuseMissingInput) {
  ZOVTopData td;
  EXPECT_EQ(nullptr, ZOVCreateTopRegularize(_factory, &td, nullptr));
  EXPECT_EQ(nullptr, ZOVCreateWireIntersectionChecker(nullptr, &td, Segments({{0, 0, 1, 0}})));
  EXPECT_EQ(nullptr, ZOVDynCreateIntersectionCrvBody(_factory, &td, nullptr, Segments({{0, 0, 1, 0}})));
}

TEST_F(WireOperators, CheckerSeesSelfCrossingPolygonsNotTouchingOnes) {
  EXPECT_EQ(1, Crosses(Segments({{0, 0, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 10}, {0, 10, 0, 0}})));
  EXPECT_EQ(0, Crosses(Segments({{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}})));
  // Two squares sharing a corner vertex do not cross.
  EXPECT_EQ(0, Crosses(Segments({{0, 0, 5, 0}, {5, 0, 5, 5}, {5, 5, 0, 5}, {0, 5, 0, 0},
                                  {5, 5, 10, 5}, {10, 5, 10, 10}, {10, 10, 5, 10}, {5, 10, 5, 5}})));
}

}  // namespace
