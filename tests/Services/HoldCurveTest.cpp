// Hold curves of a chamfer: the edge of each hold curve that crosses the plane normal to the first
// ribbon edge at its middle, on one side of that edge, nearest to the middle; and the services
// beside it (an edge meeting a body, the path of a feature's fathers).
#include <memory>

#include "../Chamfer/ChamferFixture.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIPrtPart.h"
#include "ZOVPrtHoldCurveServices.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVTopLayDown.h"

using chamferfix::P;

namespace {
// A 20 x 10 x 5 block with its top front edge chamfered; the cutting plane is x = 10.
class HoldCurve : public chamferfix::ChamferPart {
 protected:
  void SetUp() override {
    pad = Box(0, 0, 20, 10, 5);
    ribbon = Select(pad, {{10, 0, 5}});
    chamfer = Chamfer(ribbon, chamferfix::kLengths, 2, 1);
    ASSERT_NEAR(980, Volume(chamfer), 1e-3);
    // The side whose faces hold the top face (z = 5 throughout).
    for (int side = 1; side <= 2; ++side)
      for (ZOVCell* f : GetFaces(chamfer, ribbon[1], side)) {
        std::vector<double> box(6);
        ZOVMathBox limits;
        f->GetBoundingBox(limits);
        limits.GetLimits(box[0], box[1], box[2], box[3], box[4], box[5]);
        if (box[4] > 4.999 && box[5] < 5.001) topSide = side;
      }
    ASSERT_NE(0, topSide);
  }
  void Hold(const std::vector<P>& iCurves) {
    for (const ZOVISpecObject_var& c : Select(pad, iCurves)) ASSERT_EQ(S_OK, Edit(chamfer)->SetHoldCurve(c));
  }
  static ZOVMathPoint Middle(ZOVEdge* iEdge) {
    ZOVCrvParam p0, p1, m;
    iEdge->GetVerticesParams(p0, p1);
    m.SetParam(0.5, p0, p1);
    return iEdge->EvalPoint(m);
  }
  ZOVISpecObject_var pad, chamfer;
  ZOVListValZOVISpecObject_var ribbon;
  int topSide = 0;
};
}  // namespace

TEST_F(HoldCurve, EachCurveGivesItsCrossingEdgeWhenNearerThanTheEdgesBefore) {
  const P bottomFront{10, 0, 0}, topBack{10, 10, 5}, topLeft{0, 5, 5}, bottomBack{10, 10, 0};
  struct Case {
    const char* name;
    std::vector<P> curves;
    std::vector<P> edges;  // middles of the edges returned, in order
    int face;              // 1 the top's side, 2 the other, -1 none found, 7 untouched
  } cases[] = {
      {"no hold curve", {}, {}, 7},
      {"a curve that does not cross the plane", {topLeft}, {}, -1},
      {"a curve on no face beside the edge", {bottomBack}, {}, -1},
      {"a curve on the front face", {bottomFront}, {bottomFront}, 2},
      {"a curve on the top face", {topBack}, {topBack}, 1},
      {"the nearer one second", {topBack, bottomFront}, {topBack, bottomFront}, 2},
      {"the farther one second", {bottomFront, topBack}, {bottomFront}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListValZOVISpecObject_var held;
    Edit(chamfer)->GetHoldCurves(held);
    for (const ZOVISpecObject_var& h : held) Edit(chamfer)->RemoveHoldCurve(h);
    Hold(c.curves);
    int face = 7;
    ZOVListPtrZOVEdge edges;
    GetHoldCurveData(chamfer, &ribbon, face, edges);
    const int expected = c.face > 0 && c.face < 7 ? (c.face == 1 ? topSide - 1 : 2 - topSide) : c.face;
    EXPECT_EQ(expected, face);
    ASSERT_EQ((int)c.edges.size(), edges.Size());
    ZOVIShapeInOutAccess_var io(chamfer.get());
    ZOVBody* bodyIn = dynamic_cast<ZOVBody*>(io->GetBodyInOnCurrentContext().get());
    for (int i = 1; i <= edges.Size(); ++i) {
      const P& p = c.edges[i - 1];
      EXPECT_NEAR(0.0, Middle(edges[i]).DistanceTo(ZOVMathPoint(p.x, p.y, p.z)), 1e-6);
      EXPECT_TRUE(bodyIn->ContainsCell(edges[i]));
    }
  }
}

TEST_F(HoldCurve, NothingIsDoneWithoutChamferOrRibbonEdge) {
  Hold({{10, 0, 0}});
  struct Case {
    const char* name;
    bool onPad, nullList;
  } cases[] = {{"a pad", true, false}, {"no selection list", false, true}, {"an empty list", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListValZOVISpecObject_var none;
    ZOVListPtrZOVEdge edges;
    edges.Append(nullptr);
    int face = 7;
    GetHoldCurveData(c.onPad ? pad : chamfer, c.nullList ? nullptr : (c.onPad ? &ribbon : &none), face, edges);
    EXPECT_EQ(0, edges.Size());
    EXPECT_EQ(7, face);
  }
}

// The block's bottom front edge (y = 0, z = 0) against skins of planes normal to x.
TEST_F(HoldCurve, AnEdgeMeetsABodyWhereItCrossesIt) {
  ZOVBody* block = padfix::BodyOut(pad);
  ZOVEdge* bottomFront = nullptr;
  for (int i = 1; i <= block->GetNbCells(1); ++i) {
    ZOVEdge* e = static_cast<ZOVEdge*>(block->GetCell(1, i));
    if (Middle(e).DistanceTo(ZOVMathPoint(10, 0, 0)) < 1e-6) bottomFront = e;
  }
  ASSERT_NE(nullptr, bottomFront);
  ZOVGeoFactory_var factory(_part.Factory());
  std::unique_ptr<ZOVRoxJournalList> journal(new ZOVRoxJournalList(nullptr));
  ZOVTopData data(nullptr, journal.get());
  struct Case {
    const char* name;
    double x;
    bool withData;
    unsigned char meets;
    ZOVMathPoint point;
  } cases[] = {
      {"crossing at its middle", 7, true, 1, {7, 0, 0}},
      {"beyond its end", 30, true, 0, {-1, -1, -1}},
      {"without topological data", 7, false, 0, {-1, -1, -1}},
  };
  const int held = factory->GetNbObjects();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSurface* plane = factory->CreatePlane(ZOVMathPlane(ZOVMathPoint(c.x, 0, 0), ZOVMathVector(1, 0, 0)));
    ZOVSurLimits limits;
    plane->GetLimits(limits);
    std::unique_ptr<ZOVTopSurfaceSkin> op(ZOVCreateTopSkin(factory, &data, plane, limits));
    op->Run();
    ZOVBody_var skin(op->GetResult());
    ZOVMathPoint point(-1, -1, -1);
    EXPECT_EQ(c.meets, CheckValidity(pad, factory, bottomFront, c.withData ? &data : nullptr, skin, point));
    EXPECT_NEAR(0.0, point.DistanceTo(c.point), 1e-6);
    factory->Remove(skin.get());
    factory->Remove(plane);
    skin = nullptr;
    // The bodies made on the way are gone from the factory.
    EXPECT_EQ(held, factory->GetNbObjects());
  }
}

TEST_F(HoldCurve, ThePathRunsFromThePartDownToTheFeature) {
  ZOVPathElement path;
  BuildPathElement(ZOVIShape_var(chamfer.get()), &path);
  ASSERT_EQ(3, path.GetSize());
  EXPECT_TRUE(ZOVIPrtPart_var(path[0]) != NULL_var);
  EXPECT_TRUE(path[2]->IsEqual(chamfer.get()));
  EXPECT_TRUE(ZOVIMechanicalFeature_var(path[2])->GetMechanicalFather()->IsEqual(path[1]));
  BuildPathElement(ZOVIShape_var(chamfer.get()), nullptr);
}
