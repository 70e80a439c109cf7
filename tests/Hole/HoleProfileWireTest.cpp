// The 2D wire of a hole's profile: its stored points, its wire body, made again only when the plane
// or the points change, and the labels of its edges and ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../PymFeature/PRTHOLE.m/LocalInterfaces/ZOVSkt2DWire.h"
#include "ZOVHoleFixture.h"
#include "ZOVI2DWire.h"
#include "ZOVIPrtHole.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIWF3DUpgrade.h"
#include "ZOVKeySetPym.h"
#include "ZOVBrpGraph.h"
#include "ZOVMf3DGeometricalElement.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVPrtGeneralBuildServices.h"

using namespace holefix;

namespace {

// The profile wire of a hole drilled in a 10 mm cube, built once.
struct Wire {
  Wire() {
    hole = part.Hole(5, 5);
    EXPECT_EQ("", UpdateKey(hole));
    wire = Under(hole, ZOVKeySetPym::GetKeyHoleProfile());
  }
  ZOVBody* Body() { return dynamic_cast<ZOVBody*>(ZOVIGeometricalElement_var(wire.get())->GetBodyResult().get()); }
  void Set(const std::vector<double>& iPoints, unsigned char iMode) {
    ASSERT_EQ(S_OK, ZOVI2DWire_var(wire.get())->SetPoints((int)iPoints.size() / 2, iPoints.data(), iMode));
    wire->Update(NULL_var);
  }
  // The middles of the cells carrying the label, as (u, v) on the wire's plane.
  std::vector<std::vector<double>> Labelled(const char* iLabel) {
    ZOVListPtrZOVCell cells;
    ZOVMf3DGeometricalElement::Of(wire.get())->GetCellsOfLabel(iLabel, cells);
    std::vector<std::vector<double>> out;
    for (ZOVCell* cell : cells) {
      ZOVMathBox box;
      cell->GetBoundingBox(box);
      out.push_back({Coordinate(box, 0), Coordinate(box, 1)});
      cell->Release();
    }
    return out;
  }
  // The coordinate of the box's middle along the wire's first (0) or second (1) direction.
  double Coordinate(const ZOVMathBox& iBox, int iAxis) {
    ZOVISpecAttrAccess_var access(wire.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySkt2DWirePts();
    const ZOVMathVector dir(access->GetDouble(key, 1 + 3 * iAxis), access->GetDouble(key, 2 + 3 * iAxis),
                            access->GetDouble(key, 3 + 3 * iAxis));
    const ZOVMathPoint origin(access->GetDouble(key, 7), access->GetDouble(key, 8), access->GetDouble(key, 9));
    const ZOVMathPoint middle = iBox.GetLow() + 0.5 * (iBox.GetHigh() - iBox.GetLow());
    return (middle - origin) * dir;
  }
  HolePart part{10};
  ZOVISpecObject_var hole, wire;
};

}  // namespace

TEST(HoleProfileWire, EdgeLabelsFollowTheModeAndTheNumberOfEdges) {
  const struct {
    int count, mode;
    std::vector<int> labels;
  } cases[] = {
      {3, 0, {99, 98, 1}}, {2, 0, {99, 1}}, {2, 1, {98, 1}}, {1, 1, {1}}, {1, 0, {99}}, {5, 0, {99, 98, 3, 2, 1}},
      {4, 1, {98, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    std::vector<int> labels;
    for (int k = 1; k <= c.count; ++k) labels.push_back(ZOVSkt2DWire::EdgeLabel(k, c.count, c.mode));
    EXPECT_EQ(c.labels, labels) << c.count << " edges, mode " << c.mode;
  }
}

// The labels sit on the edges the points make: a bottom from the axis, a wall, a top; coinciding
// points make no edge and the labels count the edges made.
TEST(HoleProfileWire, TheWiresEdgesAndEndsCarryTheirLabels) {
  const struct {
    const char* name;
    std::vector<double> points;
    unsigned char mode;
    std::vector<std::pair<const char*, std::vector<double>>> labelled;  // label, middle (u, v)
  } cases[] = {
      {"bottom, wall, top", {4, 0, 4, 2, 0, 2, 0, 0}, 0, {{"99", {4, 1}}, {"98", {2, 2}}, {"1", {0, 1}}}},
      {"bottom and wall", {4, 0, 4, 2, 0, 2}, 0, {{"99", {4, 1}}, {"1", {2, 2}}, {"100", {4, 0}}, {"101", {0, 2}}}},
      {"wall and top, mode 1", {4, 2, 0, 2, 0, 0}, 1, {{"98", {2, 2}}, {"1", {0, 1}}}},
      {"last two points coincide", {4, 0, 4, 2, 4, 2}, 0, {{"99", {4, 1}}, {"1", {}}, {"98", {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Wire w;
    w.Set(c.points, c.mode);
    ASSERT_TRUE(w.Body());
    for (const auto& [label, middle] : c.labelled) {
      std::vector<std::vector<double>> found = w.Labelled(label);
      ASSERT_EQ(middle.empty() ? 0u : 1u, found.size()) << label;
      if (middle.empty()) continue;
      EXPECT_NEAR(middle[0], found[0][0], 1e-6) << label;
      EXPECT_NEAR(middle[1], found[0][1], 1e-6) << label;
    }
  }
}

TEST(HoleProfileWire, TheBodyIsMadeAgainOnlyWhenThePlaneOrThePointsChange) {
  Wire w;
  w.Set({4, 0, 4, 2, 0, 2}, 0);
  ZOVBody* first = w.Body();
  ASSERT_TRUE(first);
  w.Set({4, 0, 4, 2, 0, 2}, 1);  // the mode alone
  EXPECT_EQ(first, w.Body());
  EXPECT_EQ(1u, w.Labelled("99").size());
  w.Set({4, 0, 4, 3, 0, 3}, 0);
  EXPECT_NE(first, w.Body());
  ZOVBody* second = w.Body();
  const double origin[3] = {1, 1, 1}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  ASSERT_EQ(S_OK, ZOVI2DWire_var(w.wire.get())->SetPlane(origin, u, v));
  w.wire->Update(NULL_var);
  EXPECT_NE(second, w.Body());
  // The points stay after the new plane.
  int count = 0;
  double* points = nullptr;
  unsigned char mode = 9;
  ASSERT_EQ(S_OK, ZOVI2DWire_var(w.wire.get())->GetPoints(count, &points, mode));
  ASSERT_EQ(3, count);
  EXPECT_EQ(3.0, points[3]);
  delete[] points;
}

// The labels live in the document's naming graph, in a scope under the wire's tag that names the
// wire body: edges from the last to the first, then the two ends. Dropping the scope drops the
// labels; the next geometry build makes a new scope.
TEST(HoleProfileWire, TheLabelScopeIsHeldByTheDocumentsGraphUnderTheWiresTag) {
  Wire w;
  w.Set({4, 0, 4, 2, 0, 2, 0, 0}, 0);
  ZOVBrpGraph* graph = ZOVMfGeometricalElement::GetGraph(w.wire.get());
  ASSERT_TRUE(graph);
  const int tag = ZOVMfGetDiezele(w.wire.get());
  ZOVBrpScope* scope = graph->FindScope(tag);
  ASSERT_TRUE(scope);
  EXPECT_TRUE(scope->IsLabelScope());
  EXPECT_EQ((unsigned int)tag, scope->GetIdentifier());
  EXPECT_EQ(w.Body(), scope->GetAssociatedBody());
  EXPECT_EQ(scope, ZOVIGeometricalElement_var(w.wire.get())->GetScope());
  std::vector<std::string> labels;
  std::vector<int> dimensions;
  for (const ZOVBrpObject& node : ZOVBrpGraph::GetNodes(scope)) {
    labels.push_back(node.GetLabel());
    dimensions.push_back(node.GetNode().dimension);
    ASSERT_TRUE(node.GetFirstCell()) << node.GetLabel();
  }
  EXPECT_EQ((std::vector<std::string>{"1", "98", "99", "100", "101"}), labels);
  EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 0}), dimensions);
  // The edges are lines on the wire's plane (z = the plane's origin height, within the box of the points).
  ZOVMathBox box;
  w.Body()->GetBoundingBox(box);
  ZOVISpecAttrAccess_var access(w.wire.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySkt2DWirePts();
  const ZOVMathVector normal = ZOVMathVector(access->GetDouble(key, 1), access->GetDouble(key, 2), access->GetDouble(key, 3)) ^
                               ZOVMathVector(access->GetDouble(key, 4), access->GetDouble(key, 5), access->GetDouble(key, 6));
  const ZOVMathPoint origin(access->GetDouble(key, 7), access->GetDouble(key, 8), access->GetDouble(key, 9));
  EXPECT_NEAR(0.0, (box.GetLow() - origin) * normal, 1e-6);
  EXPECT_NEAR(0.0, (box.GetHigh() - origin) * normal, 1e-6);

  EXPECT_EQ(S_OK, ZOVPrtGeneralBuildServices::DeleteScope(w.wire.get(), 0, 1, nullptr));
  EXPECT_FALSE(graph->FindScope(tag));
  EXPECT_TRUE(w.Labelled("99").empty());
  w.Set({4, 0, 4, 2, 0, 2}, 0);
  ZOVBrpScope* again = graph->FindScope(tag);
  ASSERT_TRUE(again);
  EXPECT_EQ(4u, ZOVBrpGraph::GetNodes(again).size());
  EXPECT_EQ(1u, w.Labelled("99").size());
}

// A wire whose points make no edge holds no body rather than its older one.
TEST(HoleProfileWire, PointsThatMakeNoEdgeLeaveNoBody) {
  Wire w;
  ASSERT_TRUE(w.Body());
  w.Set({4, 0, 4, 0}, 0);
  EXPECT_FALSE(w.Body());
  EXPECT_TRUE(w.Labelled("99").empty());
}

TEST(HoleProfileWire, WrongPointsAreRefusedAndAMissingModeReadsAsAFailure) {
  Wire w;
  ZOVI2DWire_var wire(w.wire.get());
  ZOVISpecAttrAccess_var access(w.wire.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySkt2DWirePts();
  const int size = access->GetListSize(key);
  const double one[2] = {1, 1};
  EXPECT_EQ(E_INVALIDARG, wire->SetPoints(0, one, 0));
  EXPECT_EQ(E_INVALIDARG, wire->SetPoints(1, nullptr, 0));
  EXPECT_EQ(size, access->GetListSize(key));
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeySkt2DWireMode());
  int count = 0;
  double* points = nullptr;
  unsigned char mode = 0;
  EXPECT_EQ(E_FAIL, wire->GetPoints(count, &points, mode));
  EXPECT_EQ((size - 9) / 2, count);
  delete[] points;
  EXPECT_EQ(0, ZOVIWF3DUpgrade_var(w.wire.get())->NeedsUpgrade());
}

#include "ZOVIExecLogEnv.h"

namespace {

// The profile is remade without logging a command, the log open again afterwards.
TEST(HoleProfileWire, TheProfileIsRemadeUnlogged) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 2, 4, 5);
  const int before = ZOVIExecLogEnv::GetNbForbidden();
  ZOVISpecObject_var profile;
  H(hole)->GetProfile(profile);
  ASSERT_TRUE(ZOVI2DWire_var(profile.get()) != NULL_var);
  EXPECT_GT(ZOVIExecLogEnv::GetNbForbidden(), before);
  EXPECT_EQ(0, ZOVIExecLogEnv::IsLogForbidden());
}

// The wire keeps the hole's frame: its direction, its sketch's first axis and its origin, as the
// hole gives them now; a reversed hole reframes the same wire.
TEST(HoleProfileWire, TheWireTakesTheHolesCurrentFrame) {
  Wire w;
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "as made");
    if (reversed) {
      H(w.hole)->ReverseDirection();
      ASSERT_EQ("", UpdateKey(w.hole));
    }
    EXPECT_TRUE(Under(w.hole, ZOVKeySetPym::GetKeyHoleProfile()) == w.wire);
    ZOVMathPoint origin;
    ZOVMathDirection direction;
    ZOVMathVector axis;
    ZOVIPrtHole_var(w.hole.get())->GetOriginAndSketchAxes(origin, direction, axis);
    EXPECT_NEAR(reversed ? 1.0 : -1.0, direction.GetZ(), 1e-12);
    const double expected[9] = {direction.GetX(), direction.GetY(), direction.GetZ(), axis.GetX(), axis.GetY(),
                                axis.GetZ(),      origin.GetX(),    origin.GetY(),    origin.GetZ()};
    ZOVISpecAttrAccess_var access(w.wire.get());
    for (int i = 0; i < 9; ++i)
      EXPECT_NEAR(expected[i], access->GetDouble(ZOVKeySetPym::GetKeySkt2DWirePts(), i + 1), 1e-12) << i;
  }
}

}  // namespace
