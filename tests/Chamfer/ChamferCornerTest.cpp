// Corner vertices of a chamfer: where three chamfered edges meet, one vertex chamfer bevels the edges
// and cuts the corner at its setbacks.
#include <cmath>
#include <memory>
#include <vector>

#include "ChamferFixture.h"
#include "ZOVIParmManipulator.h"
#include "ZOVDynVertexChamfer.h"
#include "ZOVTopData.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIChamfer.h"
#include "ZOVIPrtChamfer.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVKeySetPym.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVThrownKey.h"
#include "ZOVKeySetPym.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVClassMacros.h"
#include "ZOVSpecObject.h"
#include "TstRecordingDimProvider.h"

namespace {

double Pi() { return std::acos(-1.0); }

class ChamferCorner : public chamferfix::ChamferPart {
 protected:
  ZOVISpecObject_var CornerChamfer(double iLength) {
    ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
    return Chamfer(Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), chamferfix::kLengths, iLength, iLength);
  }
};
const double kEdgesOnly = 1000 - 1.5 * 10 + 2.0 / 3.0;
}  // namespace

TEST_F(ChamferCorner, ThreeEdgesGiveOneCornerCutAfterThem) {
  ZOVISpecObject_var chamfer = CornerChamfer(1);
  ASSERT_NEAR(kEdgesOnly, Volume(chamfer), 1e-3);
  ZOVIPrtChamfer_var corners(chamfer.get());
  ASSERT_TRUE(corners != NULL_var);
  double setback = 3;
  EXPECT_EQ(S_OK, corners->CreateCornerVertices(&setback));
  ASSERT_EQ(1, corners->GetCornerVertexCount());
  // Again: the vertex has its corner already.
  EXPECT_EQ(E_FAIL, corners->CreateCornerVertices(&setback));
  EXPECT_EQ(1, corners->GetCornerVertexCount());

  ZOVListValZOVISpecObject_var vertices, setbacks;
  corners->GetCornerVertices(vertices);
  int count = 0;
  ASSERT_EQ(S_OK, corners->GetCornerVertexSetbacks(vertices[1], setbacks, count));
  EXPECT_EQ(3, count);
  for (int i = 1; i <= setbacks.Size(); ++i) {
    double value = 0;
    EXPECT_EQ(S_OK, corners->GetSetbackValue(setbacks[i], value));
    EXPECT_NEAR(3, value, 1e-12);
  }
  ZOVMathPoint corner;
  EXPECT_EQ(S_OK, corners->GetCornerVertexPoint(vertices[1], corner));
  EXPECT_NEAR(0, corner.DistanceTo(ZOVMathPoint(10, 10, 10)), 1e-9);

  // The plane through the setback points takes off more than the edges did, less than its whole
  // tetrahedron (3^3 / 6) beyond them; the edges stay bevelled below it.
  const double cut = Volume(chamfer);
  EXPECT_LT(cut, kEdgesOnly - 1e-3);
  EXPECT_GT(cut, kEdgesOnly - 27.0 / 6.0);
  ZOVBody* body = padfix::BodyOut(chamfer);
  EXPECT_TRUE(padfix::IsValidSolid(body));
  EXPECT_EQ(10, padfix::Faces(body));
  std::vector<double> box = padfix::Box(body);
  EXPECT_NEAR(10, box[1], 1e-6);

  // A longer setback cuts more; removing the corner gives the edges alone back.
  setback = 4;
  ASSERT_EQ(S_OK, corners->SetSetbackValue(setbacks[1], setback));
  ASSERT_EQ(S_OK, corners->SetSetbackValue(setbacks[2], setback));
  ASSERT_EQ(S_OK, corners->SetSetbackValue(setbacks[3], setback));
  EXPECT_LT(Volume(chamfer), cut - 1e-3);
  EXPECT_EQ(S_OK, corners->RemoveCornerVertex(vertices[1]));
  EXPECT_EQ(0, corners->GetCornerVertexCount());
  EXPECT_NEAR(kEdgesOnly, Volume(chamfer), 1e-3);
}

// A corner chamfer is its vertex chamfers alone: the ribbons go to no operator, the corner's own
// edges are bevelled by the vertex chamfer at the chamfer's length.
TEST_F(ChamferCorner, ACornerChamferIsItsVertexChamferAlone) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var chamfer =
      Chamfer(Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), chamferfix::kLengths, 1, 1);
  ZOVIPrtChamfer_var corners(chamfer.get());
  double setback = 3;
  ASSERT_EQ(S_OK, corners->CreateCornerVertices(&setback));
  // Bevels of 1 along the three edges and the plane through the setbacks at 3: the tetrahedron
  // 3^3 / 6 and, beyond it, three prisms of 7 + 1/3 each on a half square.
  const double full = 1000 - 27.0 / 6.0 - 3 * (3.5 + 1.0 / 3.0);
  ASSERT_EQ("", padfix::UpdateFailure(chamfer).key);
  EXPECT_NEAR(full, Volume(chamfer), 1e-3);
  EXPECT_EQ(10, padfix::Faces(padfix::BodyOut(chamfer)));

  // Every ribbon left with a vertex alone: the corner is chamfered the same.
  ZOVISpecAttrAccess_var access(chamfer.get());
  ZOVISpecAttrKey* ribbons = ZOVKeySetPym::GetKeyChamferChamferRibbonList();
  ZOVISpecAttrKey* objects = ZOVKeySetPym::GetKeyChamferRibbonObjectList();
  for (int i = 1; i <= access->GetListSize(ribbons); ++i) {
    ZOVISpecAttrAccess_var ribbon(access->GetSpecObject(ribbons, i).get());
    while (ribbon->GetListSize(objects) > 0) ribbon->RemovePosition(objects, 1);
    ribbon->SetSpecObject(objects, Select(cube, {{0, 0, 0}}, 0)[1].get(), 0);
  }
  ASSERT_EQ("", padfix::UpdateFailure(chamfer).key);
  EXPECT_NEAR(full, Volume(chamfer), 1e-3);
  ZOVBody* body = padfix::BodyOut(chamfer);
  EXPECT_TRUE(padfix::IsValidSolid(body));
  EXPECT_EQ(10, padfix::Faces(body));
  // A longer chamfer length bevels wider at the same setbacks.
  ZOVIChamfer_var(chamfer.get())->SetFirstValue(1.2);
  ASSERT_EQ("", padfix::UpdateFailure(chamfer).key);
  EXPECT_LT(Volume(chamfer), full - 1e-3);
  EXPECT_EQ(10, padfix::Faces(padfix::BodyOut(chamfer)));
  // Without its corner the emptied chamfer has nothing to do.
  ZOVListValZOVISpecObject_var vertices;
  corners->GetCornerVertices(vertices);
  ASSERT_EQ(S_OK, corners->RemoveCornerVertex(vertices[1]));
  EXPECT_EQ("PrtFilletInp2", padfix::UpdateFailure(chamfer).key);
}

// The corner's bevel takes the chamfer's two lengths, or its length and angle: a length of 1 at 45
// degrees is the bevel of equal legs; legs of 1 and 2 take off more than 1 and 1, less than 2 and 2.
TEST_F(ChamferCorner, TheCornersBevelTakesBothValuesOfTheChamfer) {
  const struct {
    const char* name;
    int mode;
    double first, second;
  } cases[] = {
      {"lengths 1, 1", chamferfix::kLengths, 1, 1},
      {"length 1, 45 degrees", chamferfix::kLengthAngle, 1, 45},
      {"lengths 1, 2", chamferfix::kLengths, 1, 2},
      {"length 1, 63.43 degrees (second leg 2)", chamferfix::kLengthAngle, 1, std::atan(2.0) * 180 / Pi()},
      {"lengths 2, 2", chamferfix::kLengths, 2, 2},
  };
  std::vector<double> volumes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var chamfer =
        s.Chamfer(s.Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), c.mode, c.first, c.second);
    double setback = 4;
    ASSERT_EQ(S_OK, ZOVIPrtChamfer_var(chamfer.get())->CreateCornerVertices(&setback));
    ASSERT_EQ("", padfix::UpdateFailure(chamfer).key);
    ZOVBody* body = padfix::BodyOut(chamfer);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(10, padfix::Faces(body));
    volumes.push_back(padfix::Volume(body));
  }
  EXPECT_NEAR(volumes[0], volumes[1], 1e-3);
  EXPECT_LT(volumes[2], volumes[0] - 1e-2);
  EXPECT_GT(volumes[2], volumes[4] + 1e-2);
  EXPECT_NEAR(volumes[2], volumes[3], 1e-3);
}

TEST_F(ChamferCorner, TwoEdgesMakeNoCornerAndFourRefuse) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var two = Chamfer(Select(cube, {{10, 5, 10}, {5, 10, 10}}), chamferfix::kLengths, 1, 1);
  ASSERT_GT(Volume(two), 0);
  double setback = 3;
  EXPECT_EQ(E_FAIL, ZOVIPrtChamfer_var(two.get())->CreateCornerVertices(&setback));
  EXPECT_EQ(0, ZOVIPrtChamfer_var(two.get())->GetCornerVertexCount());

  // Four selections reaching one vertex (one edge picked twice): the vertex joins more than three.
  // The factory merges a repeated selection, so the fourth goes straight into a ribbon, as stored
  // data may hold it.
  chamferfix::ChamferScene s;
  ZOVISpecObject_var block = s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var four = s.Chamfer(s.Select(block, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), chamferfix::kLengths, 1, 1);
  ZOVISpecAttrAccess_var access(four.get());
  ZOVIPrtChamferRibbon_var last(access->GetSpecObject(ZOVKeySetPym::GetKeyChamferChamferRibbonList(), 3).get());
  ASSERT_TRUE(last != NULL_var);
  last->AddObjects(s.Select(block, {{10, 10, 6}}));
  EXPECT_EQ("PrtChamferInp3", ThrownKey([&] { ZOVIPrtChamfer_var(four.get())->CreateCornerVertices(&setback); }));
}

TEST_F(ChamferCorner, PartSettingsKeepTheirRanges) {
  ZOVISpecObject_var chamfer = CornerChamfer(1);
  ASSERT_GT(Volume(chamfer), 0);
  ZOVIPrtChamfer_var settings(chamfer.get());
  EXPECT_EQ(1, settings->GetModeSetting());
  EXPECT_NEAR(45, settings->GetAngleSetting(), 1e-12);
  settings->SetModeSetting(4);
  settings->SetModeSetting(-1);
  EXPECT_EQ(1, settings->GetModeSetting());
  settings->SetModeSetting(2);
  EXPECT_EQ(2, settings->GetModeSetting());
  settings->SetAngleSetting(90);
  settings->SetAngleSetting(0);
  EXPECT_NEAR(45, settings->GetAngleSetting(), 1e-12);
  settings->SetLength1Setting(-2);
  EXPECT_NEAR(1, settings->GetLength1Setting(), 1e-12);
  settings->SetLength1Setting(2.5);
  EXPECT_NEAR(2.5, settings->GetLength1Setting(), 1e-12);
  // Every chamfer of the part sees the part's settings.
  ZOVISpecObject_var other = Chamfer(Select(chamfer, {{0, 5, 10}}), chamferfix::kLengths, 1, 1);
  EXPECT_EQ(2, ZOVIPrtChamfer_var(other.get())->GetModeSetting());
  EXPECT_NEAR(2.5, ZOVIPrtChamfer_var(other.get())->GetLength1Setting(), 1e-12);
  ZOVIVogParm_var setbackParm = settings->GetSetBackValueParameter();
  ASSERT_TRUE(setbackParm != NULL_var);
  EXPECT_NEAR(10, ZOVIParmAsStored_var(setbackParm.get())->ValueStored(), 1e-12);
  // Its manipulator: from 0 upwards, step 1, default 10.
  ZOVIParmManipulator_var range = setbackParm->GetManipulator();
  ASSERT_TRUE(range != NULL_var);
  double lower = -1, upper = -1, fallback = 0;
  int lowerKind = -1, upperKind = -1;
  range->GetBounds(lower, lowerKind, upper, upperKind);
  EXPECT_EQ(0.0, lower);
  EXPECT_EQ(1, lowerKind);
  EXPECT_EQ(0, upperKind);
  EXPECT_NEAR(1.0, range->GetStep(), 1e-12);
  EXPECT_EQ(S_OK, range->GetDefaultValue(fallback));
  EXPECT_NEAR(10.0, fallback, 1e-12);
  EXPECT_TRUE(ZOVSpecObject::NativeOf(settings->GetSetBackValueParameter().get()) ==
              ZOVSpecObject::NativeOf(setbackParm.get()));
}

// The vertex chamfer on a cube's corner: the plane through the setback points cuts a tetrahedron,
// after the edges' bevels when it has a bevel length; edges and distances out of step, a setback
// beyond its edge or a bevel below 0 are refused, bevels that do not fit are not made.
TEST_F(ChamferCorner, TheVertexChamferCutsThePlaneThroughItsSetbackPoints) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVBody* body = padfix::BodyOut(cube);
  ZOVGeoFactory* factory = _part.Factory();
  ZOVVertex* corner = dynamic_cast<ZOVVertex*>(ZOVMfFindNearestCell(body, ZOVMathPoint(10, 10, 10), 0));
  ZOVListPtrZOVEdge edges;
  for (const ZOVMathPoint& p : {ZOVMathPoint(10, 10, 5), ZOVMathPoint(10, 5, 10), ZOVMathPoint(5, 10, 10)})
    edges.Append(dynamic_cast<ZOVEdge*>(ZOVMfFindNearestCell(body, p, 1)));
  ASSERT_TRUE(corner != nullptr);
  struct Case {
    const char* name;
    std::vector<double> distances;
    double bevel;
    double volume;  // -1: refused
    int faces;
    const char* refusal;
  };
  const char* bad = "TopOpInChamferBadRibbon";
  const Case cases[] = {
      {"setbacks 3", {3, 3, 3}, 0, 1000 - 27.0 / 6.0, 7, nullptr},
      {"setbacks 1, 2 and 3", {1, 2, 3}, 0, 1000 - 6.0 / 6.0, 7, nullptr},
      // Beyond the tetrahedron each bevel takes a prism on a half square: 7 + 1/3 along its edge.
      {"bevels 1, setbacks 3", {3, 3, 3}, 1, 1000 - 27.0 / 6.0 - 3 * (3.5 + 1.0 / 3.0), 10, nullptr},
      {"two distances for three edges", {3, 3}, 0, -1, 0, bad},
      {"bevels without setbacks to cut at", {3, 3}, 1, -1, 0, bad},
      {"a setback beyond its edge", {3, 3, 12}, 0, -1, 0, bad},
      {"a setback of 0", {3, 0, 3}, 0, -1, 0, bad},
      {"a bevel below 0", {3, 3, 3}, -1, -1, 0, bad},
      // Bevels of 2 meet in a corner face beyond the setbacks' plane: the bevels alone, 1000 - 15 c^2 + 2/3 c^3.
      {"bevels 2, setbacks 3", {3, 3, 3}, 2, 1000 - 60 + 16.0 / 3.0, 10, nullptr},
      {"bevels wider than the faces", {3, 3, 3}, 11, -1, 0, "TopOpInChamferNotMade"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVTopData data;
    std::unique_ptr<ZOVDynVertexChamfer> op(ZOVCreateDynVertexChamfer(factory, &data, body));
    ASSERT_TRUE(op != nullptr);
    op->SetVertexData(corner, edges, c.distances);
    op->SetBevelLength(c.bevel);
    if (c.refusal) {
      EXPECT_EQ(c.refusal, ThrownKey([&] { op->Run(); }));
      continue;
    }
    op->Run();
    ZOVBody* cut = op->GetResult();
    ASSERT_TRUE(padfix::IsValidSolid(cut));
    EXPECT_NEAR(c.volume, padfix::Volume(cut), 1e-6);
    EXPECT_EQ(c.faces, padfix::Faces(cut));
  }
}

// The offset a setback keeps beside its length, the same for a chamfer's corner setback and a
// fillet's setback: none until written, then the last value written.
TEST_F(ChamferCorner, ASetbackKeepsTheLastOffsetWritten) {
  ZOVIPrtPrivateFactory_var privateFactory(static_cast<ZOVIContainer*>(_part.Container()));
  ASSERT_TRUE(privateFactory != NULL_var);
  const struct {
    const char* name;
    ZOVISpecObject_var setback;
  } rows[] = {{"corner setback", privateFactory->CreateCornerSetback()}, {"fillet setback", _part.PartFactory()->CreateSetBack()}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ZOVIPrtSetBack_var setback(r.setback.get());
    ASSERT_TRUE(setback != NULL_var);
    double value = -7;
    EXPECT_EQ(E_FAIL, setback->GetOffsetValue(nullptr, &value));
    EXPECT_EQ(-7, value);
    for (double written : {1.5, 2.5}) EXPECT_EQ(S_OK, setback->SetOffsetValue(nullptr, &written));
    EXPECT_EQ(S_OK, setback->GetOffsetValue(nullptr, &value));
    EXPECT_EQ(2.5, value);
    ZOVListValZOVISpecAttribute_var attributes;
    r.setback->ListAttributes(attributes);
    int named = 0;
    for (int i = 1; i <= attributes.Size(); ++i) named += std::string(attributes[i]->GetNameAsChar()) == "OffsetValue";
    EXPECT_EQ(1, named);
  }
}

// Removing the corners on an edge forgets the dimensions of their setbacks; corners on other edges
// stay.
TEST_F(ChamferCorner, CornersOnAnEdgeGoWithTheirSetbacksDimensions) {
  ZOVISpecObject_var chamfer = CornerChamfer(1);
  ASSERT_NEAR(kEdgesOnly, Volume(chamfer), 1e-3);
  ZOVIPrtChamfer_var corners(chamfer.get());
  double setback = 3;
  ASSERT_EQ(S_OK, corners->CreateCornerVertices(&setback));
  ZOVListValZOVISpecObject_var vertices, parameters;
  corners->GetCornerVertices(vertices);
  ASSERT_EQ(1, vertices.Size());
  ZOVIPrtBlendVertex_var(vertices[1].get())->GetSetBackValueParameters(parameters);
  ASSERT_EQ(3, parameters.Size());
  TstRecordingDimProvider::Forgotten().clear();
  ZOVISpecObject_var elsewhere = Select(chamfer, {{0, 5, 0}})[1];
  EXPECT_EQ(S_OK, corners->RemoveCornerVerticesOnEdge(elsewhere));
  EXPECT_EQ(1, corners->GetCornerVertexCount());
  EXPECT_TRUE(TstRecordingDimProvider::Forgotten().empty());
  std::unique_ptr<ZOVListValZOVISpecObject_var> edges(Edit(chamfer)->GetChamferEdges());
  EXPECT_EQ(S_OK, corners->RemoveCornerVerticesOnEdge((*edges)[1]));
  EXPECT_EQ(0, corners->GetCornerVertexCount());
  ASSERT_EQ(3u, TstRecordingDimProvider::Forgotten().size());
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(TstRecordingDimProvider::Forgotten()[k - 1].get() == parameters[k].get());
  TstRecordingDimProvider::Forgotten().clear();
}

// A corner setback moved to an edge away from the corner keeps its length; its corner then has no
// point (the edges of its three setbacks no longer meet), though the vertex two of them share is
// still its vertex. A corner setback has no orientation and lets go of its length once.
TEST_F(ChamferCorner, ASetbackMovedToAFarEdgeLeavesTheCornerWithoutPoint) {
  ZOVISpecObject_var chamfer = CornerChamfer(1);
  ASSERT_NEAR(kEdgesOnly, Volume(chamfer), 1e-3);
  ZOVIPrtChamfer_var corners(chamfer.get());
  double setback = 3;
  ASSERT_EQ(S_OK, corners->CreateCornerVertices(&setback));
  ZOVListValZOVISpecObject_var vertices, setbacks;
  corners->GetCornerVertices(vertices);
  ASSERT_EQ(1, vertices.Size());
  ZOVIPrtBlendVertex_var vertex(vertices[1].get());
  vertex->GetSetBacks(setbacks);
  ASSERT_EQ(3, setbacks.Size());
  ZOVIPrtSetBack_var third(setbacks[3].get());
  int orientation = 7;
  EXPECT_EQ(S_OK, third->GetOrientation(&orientation));
  EXPECT_EQ(0, orientation);

  ZOVBaseUnknown_var far(Select(chamfer, {{0, 5, 0}})[1].get());
  EXPECT_EQ(S_OK, third->SetInputEdge(far));
  ZOVISpecObject_var edge, length;
  ASSERT_EQ(S_OK, third->GetFilletCstAndValue(edge, length));
  EXPECT_TRUE(ZOVSpecObject::NativeOf(edge.get()) == ZOVSpecObject::NativeOf(ZOVISpecObject_var(far.get()).get()));
  EXPECT_NEAR(3.0, third->GetSetBackValue(), 1e-12);
  const ZOVMathPoint untouched(-1, -2, -3);
  ZOVMathPoint point = untouched;
  EXPECT_EQ(S_OK, corners->GetCornerVertexPoint(vertices[1], point));
  EXPECT_EQ(0.0, point.DistanceTo(untouched));
  ZOVVertex* shared = nullptr;
  EXPECT_EQ(S_OK, vertex->GetVertex(shared));
  ASSERT_TRUE(shared != nullptr);
  EXPECT_NEAR(0.0, shared->GetMathPoint().DistanceTo(ZOVMathPoint(10, 10, 10)), 1e-9);

  EXPECT_EQ(S_OK, third->RemoveFilletCst());
  EXPECT_EQ(E_FAIL, third->GetFilletCstAndValue(edge, length));
  EXPECT_TRUE(length == NULL_var);
  EXPECT_EQ(E_FAIL, third->RemoveFilletCst());
  EXPECT_EQ(0.0, third->GetSetBackValue());
}

// Two corners at the ends of a cube's top back edge, each where three chamfered edges meet: the second
// vertex chamfer works on the first one's result, where the edge they share is bevelled already. Both
// corners come out cut: each corner's tetrahedron 3^3 / 6, four edges' prisms of 3.5 + 1/3 beyond one
// corner and the shared edge's 2 + 2/3 between the two.
TEST_F(ChamferCorner, TwoCornersChainTheirVertexChamfers) {
  const struct {
    const char* name;
    int mode;
    double first, second;
  } cases[] = {{"lengths 1, 1", chamferfix::kLengths, 1, 1}, {"length 1, 45 degrees", chamferfix::kLengthAngle, 1, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var chamfer =
        s.Chamfer(s.Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}, {0, 5, 10}, {0, 10, 5}}), c.mode, c.first,
                  c.second);
    ASSERT_GT(s.Volume(chamfer), 0);
    ZOVIPrtChamfer_var corners(chamfer.get());
    double setback = 3;
    ASSERT_EQ(S_OK, corners->CreateCornerVertices(&setback));
    ASSERT_EQ(2, corners->GetCornerVertexCount());
    padfix::Failure f = padfix::UpdateFailure(chamfer);
    ASSERT_EQ("", f.key) << f.diagnostic;
    ZOVBody* body = padfix::BodyOut(chamfer);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(1000 - 2 * 27.0 / 6.0 - 4 * (3.5 + 1.0 / 3.0) - (2 + 2.0 / 3.0), padfix::Volume(body), 1e-3);
    EXPECT_EQ(6 + 5 + 2, padfix::Faces(body));
    std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(10, box[1] - box[0], 1e-6);
    EXPECT_NEAR(10, box[5] - box[4], 1e-6);
  }
}

// A setback whose edge the chamfer's input splits in two: a slot across the cube's top cuts the edge
// along y at x = 10 into two pieces; the corner at its start takes the piece that reaches it, not the
// first the edge decodes into: the corner is cut, no vertex is left within the setbacks. The other
// piece is bevelled after the corner: the body is the edges' bevels and 5/3 more at the corner, as
// on a whole cube.
TEST_F(ChamferCorner, ASetbackOnASplitEdgeTakesThePieceAtTheCorner) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISketch_var slot = _part.RectangleSketch(8, 4, 11, 6, 10);
  ZOVISpecObject_var pocket = _part.Pocket(slot, 2);
  ASSERT_EQ("", padfix::UpdateFailure(pocket).key);
  ASSERT_NEAR(992, padfix::Volume(padfix::BodyOut(pocket)), 1e-6);
  ZOVISpecObject_var chamfer =
      Chamfer(Select(cube, {{10, 8, 10}, {5, 0, 10}, {10, 0, 5}}), chamferfix::kLengths, 1, 1);
  const double edgesOnly = Volume(chamfer);
  ASSERT_GT(edgesOnly, 0);
  ZOVIPrtChamfer_var corners(chamfer.get());
  double setback = 3;
  ASSERT_EQ(S_OK, corners->CreateCornerVertices(&setback));
  ASSERT_EQ(1, corners->GetCornerVertexCount());
  ZOVListValZOVISpecObject_var vertices;
  corners->GetCornerVertices(vertices);
  ZOVMathPoint corner;
  EXPECT_EQ(S_OK, corners->GetCornerVertexPoint(vertices[1], corner));
  EXPECT_NEAR(0, corner.DistanceTo(ZOVMathPoint(10, 0, 10)), 1e-9);
  padfix::Failure f = padfix::UpdateFailure(chamfer);
  ASSERT_EQ("", f.key) << f.diagnostic;
  ZOVBody* body = padfix::BodyOut(chamfer);
  EXPECT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(edgesOnly - (kEdgesOnly - (1000 - 27.0 / 6.0 - 3 * (3.5 + 1.0 / 3.0))), padfix::Volume(body), 1e-3);
  ZOVCell* nearest = ZOVMfFindNearestCell(body, ZOVMathPoint(10, 0, 10), 0);
  ASSERT_TRUE(dynamic_cast<ZOVVertex*>(nearest) != nullptr);
  EXPECT_GT(static_cast<ZOVVertex*>(nearest)->GetMathPoint().DistanceTo(ZOVMathPoint(10, 0, 10)), 2.0);
  std::vector<double> box = padfix::Box(body);
  EXPECT_NEAR(10, box[1] - box[0], 1e-6);
  EXPECT_NEAR(10, box[3] - box[2], 1e-6);
}

// The chamfer's edges that reach no corner are bevelled after its corners, on their result: a fourth
// edge away from the corner takes its 1 x 1 bevel along its 10 mm; with every edge at the corner the
// corner alone.
TEST_F(ChamferCorner, ACornerChamferBevelsTheEdgesNoCornerTakesAfterIt) {
  const struct {
    const char* name;
    std::vector<padfix::P> edges;
    double volume;
  } cases[] = {
      {"the corner's three edges", {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}, 1000 - 27.0 / 6.0 - 3 * (3.5 + 1.0 / 3.0)},
      {"and a bottom edge away from it", {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}, {5, 0, 0}},
       1000 - 27.0 / 6.0 - 3 * (3.5 + 1.0 / 3.0) - 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var chamfer = s.Chamfer(s.Select(cube, c.edges), chamferfix::kLengths, 1, 1);
    ASSERT_GT(s.Volume(chamfer), 0);
    double setback = 3;
    ASSERT_EQ(S_OK, ZOVIPrtChamfer_var(chamfer.get())->CreateCornerVertices(&setback));
    ASSERT_EQ(1, ZOVIPrtChamfer_var(chamfer.get())->GetCornerVertexCount());
    padfix::Failure f = padfix::UpdateFailure(chamfer);
    ASSERT_EQ("", f.key) << f.diagnostic;
    ZOVBody* body = padfix::BodyOut(chamfer);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-3);
    EXPECT_EQ(6 + (int)c.edges.size() + 1, padfix::Faces(body));
  }
}
