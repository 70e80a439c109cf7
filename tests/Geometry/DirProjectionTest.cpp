// Projection of a wire onto a body along a direction: the edges met on a cylinder, their journal,
// and the refusals (nothing met, null direction, empty inputs).
#include <algorithm>
#include <cmath>

#include "GeoTestTools.h"
#include "ZOVTopProject.h"
#include "ZOVTopRevol.h"
#include "ZOVTopology.h"

using namespace geotest;

namespace {

// Solid cylinder of radius 5 about the z axis, from z = 0 to z = 20.
ZOVBody* Cylinder(ZOVGeoFactory* f) {
  // The section is a closed rectangle in the plane y = 0, 5 wide and 20 high, with one side on the
  // z axis. A full turn about that axis sweeps it into the solid cylinder.
  ZOVListPtrZOVCurve curves;
  const double pts[4][2] = {{0, 0}, {5, 0}, {5, 20}, {0, 20}};
  // The modulo closes the profile: for i = 3 the line runs from (0, 20) back to corner 0 at (0,
  // 0).
  for (int i = 0; i < 4; ++i)
    curves.Append(f->CreateLine(ZOVMathPoint(pts[i][0], 0, pts[i][1]), ZOVMathPoint(pts[(i + 1) % 4][0], 0, pts[(i + 1) % 4][1])));
  ZOVBody* section = RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
  const ZOVMathAxis axis(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  return RunAndTake(ZOVCreateTopRevol(f, nullptr, section, axis, 0.0, 360.0));
}

ZOVBody* Segment(ZOVGeoFactory* f, const ZOVMathPoint& a, const ZOVMathPoint& b) {
  ZOVListPtrZOVCurve curves;
  curves.Append(f->CreateLine(a, b));
  return RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
}

struct Ends {
  ZOVMathPoint p, q;
};

// Puts the edges into one fixed order, so that results can be compared by index whatever order the
// body lists its cells in. Both the two ends of an edge and the edges themselves are ordered by z,
// then by y.
std::vector<Ends> EdgesOf(ZOVBody* b) {
  std::vector<Ends> v;
  ZOVListPtrZOVCell cells;
  b->GetAllCells(cells, 1);
  for (int i = 1; i <= cells.Size(); ++i) {
    ZOVEdge* e = dynamic_cast<ZOVEdge*>(cells[i]);
    ZOVMathPoint p = e->GetVertex(0)->GetPoint()->GetMathPoint(), q = e->GetVertex(1)->GetPoint()->GetMathPoint();
    // The lower end becomes p. A line lying at one height, such as the one on the top face at z =
    // 20, is ordered by y instead, so its p is the end at y = -sqrt(21).
    if (q.GetZ() < p.GetZ() || (q.GetZ() == p.GetZ() && q.GetY() < p.GetY())) std::swap(p, q);
    v.push_back({p, q});
  }
  // Past the top, the two side lines start at z = 15 and come first, the negative y before the
  // positive, and the top line at z = 20 comes last.
  std::sort(v.begin(), v.end(), [](const Ends& a, const Ends& b) {
    return a.p.GetZ() != b.p.GetZ() ? a.p.GetZ() < b.p.GetZ() : a.p.GetY() < b.p.GetY();
  });
  return v;
}

}  // namespace

// A segment beside the axis at x = 2, projected along y across the axis: a line on each side of the
// cylinder at y = -/+ sqrt(21); past the top also the line on the top face (along the direction).
TEST(DirProjection, ASegmentProjectedAcrossACylinderGivesALineOnEachSide) {
  // At x = 2 the circle of radius 5 gives y * y = 25 - 4 = 21.
  const double y = std::sqrt(21.0);
  struct Case {
    const char* what;
    double z0, z1;
    // Only the line of the direction counts, not its sense or length: (0, -3, 0) points away from
    // the cylinder as seen from the wire at y = -30, yet gives the same two lines as (0, 1, 0).
    ZOVMathVector direction;
    // Listed in the order EdgesOf returns, since the comparison goes index by index.
    std::vector<Ends> expected;
  } cases[] = {
      {"within the height", 5, 15, ZOVMathVector(0, 1, 0),
       {{ZOVMathPoint(2, -y, 5), ZOVMathPoint(2, -y, 15)}, {ZOVMathPoint(2, y, 5), ZOVMathPoint(2, y, 15)}}},
      {"reversed direction", 5, 15, ZOVMathVector(0, -3, 0),
       {{ZOVMathPoint(2, -y, 5), ZOVMathPoint(2, -y, 15)}, {ZOVMathPoint(2, y, 5), ZOVMathPoint(2, y, 15)}}},
      {"past the top", 15, 25, ZOVMathVector(0, 1, 0),
       {{ZOVMathPoint(2, -y, 15), ZOVMathPoint(2, -y, 20)},
        {ZOVMathPoint(2, y, 15), ZOVMathPoint(2, y, 20)},
        {ZOVMathPoint(2, -y, 20), ZOVMathPoint(2, y, 20)}}},
  };
  for (const Case& c : cases) {
    Factory f;
    ZOVBody* cylinder = Cylinder(f);
    ASSERT_NE(cylinder, nullptr);
    ZOVBody* wire = Segment(f, ZOVMathPoint(2, -30, c.z0), ZOVMathPoint(2, -30, c.z1));
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVTopProject> op(ZOVCreateTopProject(f, &td, wire, cylinder, c.direction));
    // This call runs the operator, so the result and the journal are read only after it.
    ASSERT_EQ(RunErrorName(op.get()), "") << c.what;
    ZOVBody* result = op->GetResult();
    ASSERT_NE(result, nullptr) << c.what;
    EXPECT_FALSE(op->HasUnhonouredOptions());
    const std::vector<Ends> edges = EdgesOf(result);
    ASSERT_EQ(edges.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < edges.size(); ++i) {
      EXPECT_NEAR(edges[i].p.DistanceTo(edges[i].q), c.expected[i].p.DistanceTo(c.expected[i].q), 1e-6) << c.what;
      EXPECT_LT(edges[i].p.DistanceTo(c.expected[i].p), 1e-6) << c.what << " edge " << i;
      EXPECT_LT(edges[i].q.DistanceTo(c.expected[i].q), 1e-6) << c.what << " edge " << i;
    }
    // Every edge is created from the segment's edge and the face it lies on.
    ZOVListPtrZOVCell wireEdges, resultEdges;
    wire->GetAllCells(wireEdges, 1);
    result->GetAllCells(resultEdges, 1);
    // As many items as edges, each constructing an edge of the result: the journal has no separate
    // items for the vertices.
    const std::vector<ZOVRoxJournalItem*> items = Items(journal);
    ASSERT_EQ(items.size(), edges.size()) << c.what;
    for (ZOVRoxJournalItem* it : items) {
      EXPECT_TRUE(resultEdges.Locate(dynamic_cast<ZOVCell*>(it->GetConstructedObject()))) << c.what;
      // The wire was made from a single line, so its first edge is the only possible origin.
      EXPECT_TRUE(it->GetFirstObjs()->Locate(wireEdges[1])) << c.what;
      int faces = 0;
      for (int k = 1; k <= it->GetFirstObjs()->Size(); ++k) {
        // The parents also include the wire's edge; the dimension and the owning body single out
        // the cylinder's faces.
        ZOVCell* cell = dynamic_cast<ZOVCell*>((*it->GetFirstObjs())[k]);
        if (cell && cell->GetDimension() == 2 && cylinder->ContainsCell(cell)) ++faces;
      }
      EXPECT_GE(faces, 1) << c.what;
    }
  }
}

TEST(DirProjection, NothingMetOrNoDirectionIsAnInputErrorWithoutResult) {
  struct Case {
    const char* what;
    ZOVMathPoint a, b;
    ZOVMathVector direction;
    // The first two cases miss the solid, with x = 8 outside the radius 5 and z from 25 up above
    // the top at 20. The null direction has an error of its own.
    const char* error;
  } cases[] = {
      {"beside the cylinder", ZOVMathPoint(8, -30, 5), ZOVMathPoint(8, -30, 15), ZOVMathVector(0, 1, 0),
       "TopOpInAllTopo_ERR_7505"},
      {"above the cylinder", ZOVMathPoint(2, -30, 25), ZOVMathPoint(2, -30, 35), ZOVMathVector(0, 1, 0),
       "TopOpInAllTopo_ERR_7505"},
      {"null direction", ZOVMathPoint(2, -30, 5), ZOVMathPoint(2, -30, 15), ZOVMathVector(0, 0, 0),
       "TopOpInPrismNullDirection_ERR_7006"},
  };
  for (const Case& c : cases) {
    Factory f;
    ZOVBody* cylinder = Cylinder(f);
    ZOVRoxJournalList journal;
    ZOVTopData td(nullptr, &journal);
    std::unique_ptr<ZOVTopProject> op(
        ZOVCreateTopProject(f, &td, Segment(f, c.a, c.b), cylinder, c.direction));
    EXPECT_EQ(RunErrorName(op.get()), c.error) << c.what;
    // A refused run leaves neither a result nor any journal entry behind.
    EXPECT_EQ(op->GetResult(), nullptr) << c.what;
    EXPECT_EQ(journal.GetNbEntries(), 0) << c.what;
  }
  Factory f;
  // A missing wire is refused at creation, without an operator, while the faceless target below is
  // reported only by the run.
  EXPECT_EQ(ZOVCreateTopProject(f, nullptr, nullptr, Cylinder(f), ZOVMathVector(0, 1, 0)), nullptr);
  // A target without faces (a wire) is no body to project on.
  std::unique_ptr<ZOVTopProject> op(ZOVCreateTopProject(
      f, nullptr, Segment(f, ZOVMathPoint(0, 0, 0), ZOVMathPoint(0, 0, 1)),
      Segment(f, ZOVMathPoint(0, 1, 0), ZOVMathPoint(1, 1, 0)), ZOVMathVector(0, 1, 0)));
  EXPECT_EQ(RunErrorName(op.get()), "TopOpInNullInput_ERR_7001");
}
