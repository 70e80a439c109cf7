// Chains of edges along the wires of a body, and the merged graph the disconnect engine reads.
#include "TopoTestTools.h"
#include "ZOVPrtPropagationManager.h"
#include "ZOVToleranceServices.h"

using namespace topotest;

namespace {
struct Walk {
  std::vector<ZOVEdge*> edges;
  std::vector<ZOVVertex*> vertices;
  int count = 0;
};

Walk Propagate(ZOVBody* b, const std::vector<ZOVEdge*>& seeds) {
  ZOVListPtrZOVEdge s;
  for (ZOVEdge* e : seeds) s.Append(e);
  ZOVPrtPropagationManager m(b, s);
  m.Run();
  ZOVListPtrZOVEdge out;
  out.Append(nullptr);  // emptied by GetResult
  ZOVListPtrZOVVertex vertices;
  Walk r;
  r.count = m.GetResult(out, &vertices);
  for (ZOVEdge* e : out) r.edges.push_back(e);
  for (ZOVVertex* v : vertices) r.vertices.push_back(v);
  return r;
}
}  // namespace

TEST(PrtPropagationManager, OpenChainLoopAndJunction) {
  Factory f;
  // Open chain of three edges seeded by the middle one.
  ZOVBody* chain = Wires(f, {{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 20, 10}}});
  Walk r = Propagate(chain, {EdgeNear(chain, 10, 5, 0)});
  EXPECT_EQ(r.edges.size(), 3u);
  EXPECT_EQ(r.count, 0);
  EXPECT_TRUE(r.vertices.empty());
  EXPECT_EQ(r.edges[0], EdgeNear(chain, 10, 5, 0));

  // Closed loop of four edges: each edge once.
  ZOVBody* loop = Rectangle(f, 0, 0, 10, 10);
  r = Propagate(loop, {EdgeNear(loop, 5, 0, 0)});
  EXPECT_EQ(r.edges.size(), 4u);
  EXPECT_EQ(r.count, 0);

  // T junction: three edges at (10, 0); the branch stops at the junction, which is reported.
  ZOVBody* t = Wires(f, {{{0, 0, 10, 0}, {10, 0, 20, 0}}, {{10, 0, 10, 10}}});
  ZOVEdge* stem = EdgeNear(t, 10, 5, 0);
  r = Propagate(t, {stem});
  ASSERT_EQ(r.edges.size(), 1u);
  EXPECT_EQ(r.edges[0], stem);
  EXPECT_EQ(r.count, 1);
  ASSERT_EQ(r.vertices.size(), 1u);
  EXPECT_NEAR(r.vertices[0]->GetMathPoint().DistanceTo(ZOVMathPoint(10, 0, 0)), 0.0, 1e-9);

  // Two seeds on two branches of the junction: the branch closes.
  r = Propagate(t, {stem, EdgeNear(t, 5, 0, 0)});
  EXPECT_EQ(r.edges.size(), 2u);
  EXPECT_EQ(r.count, 0);
  EXPECT_TRUE(r.vertices.empty());
}

TEST(PrtPropagationManager, EndsMergedWithinTheDistanceTolerance) {
  Factory f;
  const double tol = ZOVToleranceServices(f.f.get()).GetToleranceForDistances(2);
  struct Case {
    double gap;
    size_t chained;
  } cases[] = {{0.0, 2}, {tol * 0.5, 2}, {tol * 2.0, 1}};
  for (const Case& c : cases) {
    // Two wire bodies assembled: their touching ends are distinct vertex objects.
    ZOVBody* b = Wires(f, {{{0, 0, 10, 0}}, {{10 + c.gap, 0, 20, 0}}});
    ASSERT_EQ(b->GetNbDomains(), 2);
    Walk r = Propagate(b, {EdgeNear(b, 5, 0, 0)});
    EXPECT_EQ(r.edges.size(), c.chained) << "gap " << c.gap;
  }
  // Seeds that are no edge of the body's wires are ignored; a null body gives nothing.
  ZOVBody* other = Rectangle(f, 0, 0, 1, 1);
  ZOVBody* b = Rectangle(f, 5, 5, 6, 6);
  Walk r = Propagate(b, {EdgeNear(other, 0.5, 0, 0)});
  EXPECT_TRUE(r.edges.empty());
  r = Propagate(nullptr, {EdgeNear(other, 0.5, 0, 0)});
  EXPECT_TRUE(r.edges.empty());
  EXPECT_EQ(r.count, 0);
}

TEST(PrtPropagationManager, EndsAcrossTheToleranceGridMergeAndAMovedMeanDecides) {
  Factory f;
  const double tol = ZOVToleranceServices(f.f.get()).GetToleranceForDistances(2);
  // Twenty segments, each its own wire; each joint is a gap of half the tolerance centred on a
  // multiple of the tolerance, so that the two ends fall on either side of it.
  std::vector<std::vector<Seg>> wires;
  for (int k = 0; k < 20; ++k) {
    double x0 = k * 1000 * tol + (k ? 0.25 * tol : 0.0), x1 = (k + 1) * 1000 * tol - 0.25 * tol;
    wires.push_back({{x0, 0, x1, 0}});
  }
  ZOVBody* b = Wires(f, wires);
  ASSERT_EQ(b->GetNbDomains(), 20);
  Walk r = Propagate(b, {EdgeNear(b, 500 * tol, 0, 0)});
  EXPECT_EQ(r.edges.size(), 20u);

  // Three ends at 0, 0.9 and 1.8 tolerances: the first group takes the second, its mean moves to
  // 0.45 and the third, 1.35 away, stays apart.
  ZOVBody* three = Wires(f, {{{-10, 0, 0, 0}}, {{0.9 * tol, 0, 0.9 * tol, 10}}, {{1.8 * tol, 0, 10, 0}}});
  r = Propagate(three, {EdgeNear(three, -5, 0, 0)});
  EXPECT_EQ(r.edges.size(), 2u);
}

TEST(PrtPropagationManager, WorkSetOfATriangleAndResultBeforeRun) {
  Factory f;
  ZOVBody* tri = Wires(f, {{{0, 0, 10, 0}, {10, 0, 0, 10}, {0, 10, 0, 0}}});
  ZOVListPtrZOVEdge none;
  ZOVPrtPropagationManager m(tri, none);
  ZOVRawCollint valences, codes;
  ZOVListPtrZOVEdge edges;
  m.GetWorkSet(valences, edges, codes);
  ASSERT_EQ(valences.Size(), 3);
  ASSERT_EQ(edges.Size(), 6);
  int pos = 1;
  for (int g = 1; g <= 3; ++g) {
    EXPECT_EQ(valences[g], 2);
    int c0 = codes[pos], c1 = codes[pos + 1];
    EXPECT_EQ(c0 + c1, 1) << "one edge starts and one ends at group " << g;
    EXPECT_NE(edges[pos], edges[pos + 1]);
    pos += 2;
  }
  ZOVListPtrZOVEdge out;
  EXPECT_EQ(m.GetResult(out, nullptr), 0);
  EXPECT_EQ(out.Size(), 0);
}

// Managers made while a SharedGraphs scope is alive share the body's graph: every walk gives what a
// manager of its own gives, also with two managers alive at once on the same body (the junction
// states of one never leak into the other) and in nested scopes.
TEST(PrtPropagationManager, SharedGraphsGiveTheWalksOfUnsharedManagers) {
  Factory f;
  // A square beside a T junction, and an open chain.
  ZOVBody* b = Wires(f, {{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}},
                         {{20, 0, 30, 0}, {30, 0, 40, 0}},
                         {{30, 0, 30, 10}},
                         {{50, 0, 60, 0}, {60, 0, 60, 10}}});
  ZOVEdge* square = EdgeNear(b, 5, 0, 0);
  ZOVEdge* stem = EdgeNear(b, 30, 5, 0);
  ZOVEdge* left = EdgeNear(b, 25, 0, 0);
  ZOVEdge* chain = EdgeNear(b, 60, 5, 0);
  const std::vector<std::vector<ZOVEdge*>> seeds = {{square}, {stem}, {stem, left}, {chain}, {square, chain}, {}};
  std::vector<Walk> alone;
  for (const auto& s : seeds) alone.push_back(Propagate(b, s));
  auto same = [](const Walk& a, const Walk& b) {
    return a.edges == b.edges && a.vertices == b.vertices && a.count == b.count;
  };
  {
    ZOVPrtPropagationManager::SharedGraphs graphs;
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < seeds.size(); ++i) EXPECT_TRUE(same(Propagate(b, seeds[i]), alone[i])) << i;
    // Two managers alive at once: the stem's walk opens the junction, the left edge's walk alone too.
    ZOVListPtrZOVEdge s1, s2;
    s1.Append(stem);
    s2.Append(left);
    ZOVPrtPropagationManager m1(b, s1), m2(b, s2);
    m1.Run();
    m2.Run();
    ZOVListPtrZOVEdge out1, out2;
    EXPECT_EQ(m1.GetResult(out1, nullptr), alone[1].count);
    EXPECT_EQ(m2.GetResult(out2, nullptr), Propagate(b, {left}).count);
    EXPECT_EQ(out1.Size(), (int)alone[1].edges.size());
    {
      ZOVPrtPropagationManager::SharedGraphs nested;
      EXPECT_TRUE(same(Propagate(b, seeds[2]), alone[2]));
    }
    EXPECT_TRUE(same(Propagate(b, seeds[4]), alone[4]));
    // Another body in the same scope has a graph of its own.
    ZOVBody* other = Rectangle(f, 100, 0, 110, 10);
    EXPECT_EQ(Propagate(other, {EdgeNear(other, 105, 0, 0)}).edges.size(), 4u);
  }
  for (size_t i = 0; i < seeds.size(); ++i) EXPECT_TRUE(same(Propagate(b, seeds[i]), alone[i])) << i;
}
