// Regions of planar wire bodies.
#include <set>

#include "TopoTestTools.h"
#include "ZOVPrtDisconnectEngine.h"

using namespace topotest;

namespace {
struct Regions {
  std::vector<std::set<ZOVEdge*>> edges;
  std::vector<int> counts;
  int minusOnes = 0;
};

Regions Split(ZOVGeoFactory* f, ZOVBody* b) {
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVPrtDisconnectEngine engine(b, plane, nullptr);
  engine.Run();
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint counts;
  Regions r;
  r.minusOnes = engine.GetResult(edges, counts);
  int pos = 1;
  for (int c : counts) {
    r.counts.push_back(c);
    std::set<ZOVEdge*> s;
    for (int k = 0; k < c; ++k) s.insert(edges[pos++]);
    r.edges.push_back(s);
  }
  f->Remove(plane);
  return r;
}
}  // namespace

TEST(PrtDisconnectEngine, NestedSquaresGiveTwoRegions) {
  Factory f;
  ZOVBody* b = Wires(f, {{{0, 0, 20, 0}, {20, 0, 20, 20}, {20, 20, 0, 20}, {0, 20, 0, 0}},
                         {{5, 5, 15, 5}, {15, 5, 15, 15}, {15, 15, 5, 15}, {5, 15, 5, 5}}});
  Regions r = Split(f, b);
  ASSERT_EQ(r.counts.size(), 2u);
  // The ring: outer square and the hole; then the inner square alone.
  EXPECT_EQ(r.counts[0], 8);
  EXPECT_EQ(r.counts[1], 4);
  EXPECT_TRUE(r.edges[0].count(EdgeNear(b, 10, 0, 0)));
  EXPECT_TRUE(r.edges[0].count(EdgeNear(b, 10, 5, 0)));
  EXPECT_TRUE(r.edges[1].count(EdgeNear(b, 10, 5, 0)));
  EXPECT_FALSE(r.edges[1].count(EdgeNear(b, 10, 0, 0)));
  EXPECT_EQ(r.minusOnes, 0);
}

TEST(PrtDisconnectEngine, JunctionsSplitARectangleInTwo) {
  Factory f;
  // A rectangle crossed by a segment: two T junctions, at (10, 0) and (10, 10).
  ZOVBody* b = Wires(f, {{{0, 0, 10, 0}, {10, 0, 20, 0}, {20, 0, 20, 10}, {20, 10, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}},
                         {{10, 0, 10, 10}}});
  Regions r = Split(f, b);
  ASSERT_EQ(r.counts.size(), 2u);
  ZOVEdge* middle = EdgeNear(b, 10, 5, 0);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(r.counts[i], 4);
    EXPECT_TRUE(r.edges[i].count(middle));
  }
  EXPECT_TRUE(r.edges[0].count(EdgeNear(b, 0, 5, 0)) != r.edges[1].count(EdgeNear(b, 0, 5, 0)));
  EXPECT_TRUE(r.edges[0].count(EdgeNear(b, 0, 5, 0)) != r.edges[0].count(EdgeNear(b, 20, 5, 0)));

  // A dangling segment bounds nothing: a square with a tail gives the square alone.
  ZOVBody* tail = Wires(f, {{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}}, {{10, 0, 20, -5}}});
  r = Split(f, tail);
  ASSERT_EQ(r.counts.size(), 1u);
  EXPECT_EQ(r.counts[0], 4);
  EXPECT_FALSE(r.edges[0].count(EdgeNear(tail, 15, -2.5, 0)));
}

TEST(PrtDisconnectEngine, RayTestCallbacks) {
  Factory f;
  ZOVBody* b = Wires(f, {{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}},
                         {{2, 2, 4, 3}}, {{20, 2, 24, 3}}});
  ZOVPlane* plane = f->CreatePlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVPrtDisconnectEngine engine(b, plane, nullptr);
  ZOVDisconnectClientId square[4] = {EdgeNear(b, 5, 0, 0)->GetImpl(), EdgeNear(b, 10, 5, 0)->GetImpl(),
                                     EdgeNear(b, 5, 10, 0)->GetImpl(), EdgeNear(b, 0, 5, 0)->GetImpl()};
  EXPECT_EQ(engine.IsContainedCB(EdgeNear(b, 3, 2.5, 0)->GetImpl(), 4, square), 1);
  EXPECT_EQ(engine.IsContainedCB(EdgeNear(b, 22, 2.5, 0)->GetImpl(), 4, square), 0);
  EXPECT_EQ(engine.IsContainedCB(nullptr, 4, square), 0);
  int objects = f->GetNbObjects();
  // The two codes cast to opposite sides of the same loop.
  int along[4] = {0, 0, 0, 0}, against[4] = {1, 1, 1, 1};
  int a = engine.IsMatterInsideCB(4, square, along), c = engine.IsMatterInsideCB(4, square, against);
  EXPECT_NE(a, c);
  // The bottom edge runs +x and the plane's normal is +z: its left (code 1 side) is inside.
  EXPECT_EQ(c, 1);
  EXPECT_EQ(f->GetNbObjects(), objects) << "temporary lines are removed";
  f->Remove(plane);
  // No body: nothing.
  ZOVPrtDisconnectEngine empty(nullptr, nullptr, nullptr);
  empty.Run();
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint counts;
  EXPECT_EQ(empty.GetResult(edges, counts), 0);
  EXPECT_EQ(counts.Size(), 0);
}
