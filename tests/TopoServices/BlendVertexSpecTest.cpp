// Setback requests of a fillet corner: their lengths, their order about the corner, and the corner the
// operator receives made from them.
#include <algorithm>
#include <memory>

#include "TopoTestTools.h"
#include "ZOVDynFilletBlendVertexSpec.h"
#include "ZOVTopData.h"
#include "ZOVTopPropagation.h"
#include "ZOVVebbDynAdvancedFillet.h"

using namespace topotest;

namespace {

// The three edges of a 10 mm cube at its corner (10, 10, 10), each with the orientation that says
// whether it starts there.
struct Corner {
  Factory f;
  ZOVBody* box = Box(f, 0, 0, 0, 10, 10, 10);
  ZOVTopData td{nullptr, nullptr};
  ZOVEdge* x = EdgeNear(box, 5, 10, 10);
  ZOVEdge* y = EdgeNear(box, 10, 5, 10);
  ZOVEdge* z = EdgeNear(box, 10, 10, 5);
  ZOVMathPoint at{10, 10, 10};
  int Orientation(ZOVEdge* e) const { return e->GetVertex(0)->GetMathPoint().DistanceTo(at) < 1e-6 ? 1 : -1; }
  // The request of a setback of that ratio from the corner along the edge.
  ZOVDynFilletBlendVertexSpec* Spec(ZOVEdge* e, double iFromCorner) {
    const int o = Orientation(e);
    return ZOVCreateDynFilletBlendVertexSpec(e, o == 1 ? iFromCorner : 1.0 - iFromCorner, o, 0.0);
  }
};

struct Specs {
  ZOVListPtrZOVDynFilletBlendVertexSpec list;
  ~Specs() {
    for (ZOVDynFilletBlendVertexSpec* s : list) delete s;
  }
};

}  // namespace

TEST(BlendVertexSpec, ASpecMeasuresItsSetbackFromTheCorner) {
  Corner c;
  ASSERT_TRUE(c.x && c.y && c.z);
  const struct {
    const char* name;
    double fromCorner;
  } cases[] = {{"a quarter", 0.25}, {"none", 0.0}, {"the whole edge", 1.0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    for (ZOVEdge* e : {c.x, c.y, c.z}) {
      std::unique_ptr<ZOVDynFilletBlendVertexSpec> spec(c.Spec(e, k.fromCorner));
      ASSERT_NE(nullptr, spec);
      ASSERT_NE(nullptr, spec->GetCornerVertex());
      EXPECT_NEAR(0.0, spec->GetCornerVertex()->GetMathPoint().DistanceTo(c.at), 1e-9);
      EXPECT_NEAR(10.0 * k.fromCorner, spec->GetLength(), 1e-9);
    }
  }
  // A reference cell carries its distance as the length; no cell makes no request.
  std::unique_ptr<ZOVDynFilletBlendVertexSpec> reference(
      ZOVCreateDynFilletBlendVertexSpec(FaceNear(c.box, 5, 5, 10), 2.5, 1, 0.0));
  ASSERT_NE(nullptr, reference);
  EXPECT_EQ(nullptr, reference->GetEdge());
  EXPECT_DOUBLE_EQ(2.5, reference->GetLength());
  EXPECT_EQ(nullptr, ZOVCreateDynFilletBlendVertexSpec(nullptr, 1, 1, 0));
}

// The requests come back turned one way about the corner whatever order they are given in, starting
// from the first; edges of no common corner are not sorted.
TEST(BlendVertexSpec, TheSorterTurnsTheSpecsAboutTheirCorner) {
  Corner c;
  auto sorted = [&c](const std::vector<ZOVEdge*>& iEdges, int& oFlag) {
    Specs specs;
    for (ZOVEdge* e : iEdges) specs.list.Append(c.Spec(e, 0.3));
    ZOVListPtrZOVTopPropagationEdge chains;
    std::unique_ptr<ZOVSortBlendVertexSpecs> sort(ZOVCreateSortBlendVertexSpecs(c.f, &c.td, c.box, specs.list, chains));
    EXPECT_NE(nullptr, sort);
    sort->Run();
    ZOVListPtrZOVDynFilletBlendVertexSpec order;
    sort->GetResult(oFlag, order);
    std::vector<ZOVEdge*> edges;
    for (ZOVDynFilletBlendVertexSpec* s : order) edges.push_back(s->GetEdge());
    return edges;
  };
  int flag = 0;
  const std::vector<ZOVEdge*> xyz = sorted({c.x, c.y, c.z}, flag);
  ASSERT_EQ(1, flag);
  ASSERT_EQ(3u, xyz.size());
  EXPECT_EQ(c.x, xyz[0]);
  // The same turn from each start, and given in the other order.
  for (const std::vector<ZOVEdge*>& given : std::vector<std::vector<ZOVEdge*>>{{c.x, c.z, c.y}, {c.y, c.x, c.z}, {c.z, c.y, c.x}}) {
    const std::vector<ZOVEdge*> order = sorted(given, flag);
    ASSERT_EQ(1, flag);
    ASSERT_EQ(3u, order.size());
    EXPECT_EQ(given[0], order[0]);
    const int first = static_cast<int>(std::find(xyz.begin(), xyz.end(), given[0]) - xyz.begin());
    for (int k = 0; k < 3; ++k) EXPECT_EQ(xyz[(first + k) % 3], order[k]);
  }
  // An edge of the opposite corner shares no vertex with the others.
  ZOVEdge* far = EdgeNear(c.box, 0, 0, 5);
  EXPECT_TRUE(sorted({c.x, c.y, far}, flag).empty());
  EXPECT_EQ(0, flag);
}

// A request on a reference cell takes its edge from the chain of the same rank.
TEST(BlendVertexSpec, AReferenceSpecTakesItsEdgeFromItsChain) {
  Corner c;
  Specs specs;
  specs.list.Append(c.Spec(c.x, 0.2));
  specs.list.Append(ZOVCreateDynFilletBlendVertexSpec(FaceNear(c.box, 5, 5, 10), 2.0, 1, 0.0));
  specs.list.Append(c.Spec(c.z, 0.2));
  std::vector<std::unique_ptr<ZOVTopPropagationEdge>> owned;
  ZOVListPtrZOVTopPropagationEdge chains;
  for (ZOVEdge* e : {c.x, c.y, c.z}) {
    ZOVListPtrZOVCell seed;
    seed.Append(e);
    owned.emplace_back(new ZOVTopPropagationEdge(c.f, &c.td, c.box, seed, 1));
    owned.back()->Run();
    chains.Append(owned.back().get());
  }
  std::unique_ptr<ZOVSortBlendVertexSpecs> sort(ZOVCreateSortBlendVertexSpecs(c.f, &c.td, c.box, specs.list, chains));
  sort->Run();
  int flag = 0;
  ZOVListPtrZOVDynFilletBlendVertexSpec order;
  sort->GetResult(flag, order);
  EXPECT_EQ(1, flag);
  EXPECT_EQ(3, order.Size());
  ASSERT_NE(nullptr, sort->GetVertex());
  EXPECT_NEAR(0.0, sort->GetVertex()->GetMathPoint().DistanceTo(c.at), 1e-9);
  // Without its chain it has no edge: not sorted.
  ZOVListPtrZOVTopPropagationEdge none;
  std::unique_ptr<ZOVSortBlendVertexSpecs> blind(ZOVCreateSortBlendVertexSpecs(c.f, &c.td, c.box, specs.list, none));
  blind->Run();
  ZOVListPtrZOVDynFilletBlendVertexSpec nothing;
  blind->GetResult(flag, nothing);
  EXPECT_EQ(0, flag);
  EXPECT_EQ(0, nothing.Size());
  // No requests: nothing to sort.
  ZOVListPtrZOVDynFilletBlendVertexSpec empty;
  std::unique_ptr<ZOVSortBlendVertexSpecs> idle(ZOVCreateSortBlendVertexSpecs(c.f, &c.td, c.box, empty, none));
  bool refused = false;
  try {
    idle->Run();
  } catch (ZOVError* e) {
    refused = true;
    e->Flush();
  }
  EXPECT_TRUE(refused);
}

// The corner made from requests sits at their vertex and carries a setback per request in their order; the
// operator takes it as a corner of its own.
TEST(BlendVertexSpec, TheCornerMadeFromSpecsCarriesTheirSetbacks) {
  Corner c;
  Specs specs;
  specs.list.Append(c.Spec(c.y, 0.1));
  specs.list.Append(c.Spec(c.x, 0.2));
  specs.list.Append(c.Spec(c.z, 0.3));
  std::unique_ptr<ZOVDynFilletBlendVertex> corner(ZOVCreateDynFilletBlendVertex(0, specs.list));
  ASSERT_NE(nullptr, corner);
  ASSERT_NE(nullptr, dynamic_cast<ZOVVertex*>(corner->GetVertex()));
  EXPECT_NEAR(0.0, dynamic_cast<ZOVVertex*>(corner->GetVertex())->GetMathPoint().DistanceTo(c.at), 1e-9);
  EXPECT_EQ(0, corner->GetSpecMode());
  EXPECT_TRUE(corner->GetCapOption());
  EXPECT_TRUE(corner->GetSetbackCheck());
  corner->SetCapOption(false);
  corner->SetSetbackCheck(false);
  EXPECT_FALSE(corner->GetCapOption() || corner->GetSetbackCheck());
  const auto& setbacks = corner->GetSetbacks();
  ASSERT_EQ(3u, setbacks.size());
  const std::pair<ZOVEdge*, double> expected[] = {{c.y, 1.0}, {c.x, 2.0}, {c.z, 3.0}};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(expected[k].first, setbacks[k].first);
    EXPECT_NEAR(expected[k].second, setbacks[k].second, 1e-9);
  }
  ZOVListPtrZOVDynFilletBlendVertexSpec empty;
  EXPECT_EQ(nullptr, ZOVCreateDynFilletBlendVertex(0, empty));
  // The requests may go: the corner keeps its own values.
  for (ZOVDynFilletBlendVertexSpec*& s : specs.list) {
    delete s;
    s = nullptr;
  }
  EXPECT_NEAR(2.0, corner->GetSetbacks()[1].second, 1e-9);
}
