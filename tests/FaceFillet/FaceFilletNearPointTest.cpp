// The face-face fillet's near point: a point feature sets the operator's near point at its vertex,
// one whose result is not made sets none, and any other element is refused.
#include "FaceFilletFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfPoint.h"
#include "ZOVIMfScopeAccess.h"
#include "ZOVIMfZeroDimResult.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVILudFactory.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVebbDynAdvancedFillet.h"

#include <functional>
#include <string>

namespace {

// Filled by SeeNearPoint on each operator run and read by the test afterwards. It is file-wide
// because the observer is a plain function that gets nothing but the operator. at means something
// only while set is true.
struct SeenNear {
  int runs = 0;
  bool set = false;
  ZOVMathPoint at;
} sSeen;

// Writes over set and at on each run, so they describe the last one, while runs adds up until the
// test resets sSeen.
void SeeNearPoint(const ZOVIVebbDynAdvancedFillet& iOperator) {
  ++sSeen.runs;
  sSeen.set = iOperator.GetNearPoint(sSeen.at);
}

ZOVIContainer* ContainerOf(facefilletfix::Scene& iScene) { return static_cast<ZOVIContainer*>(iScene._part.Container()); }
ZOVISpecObject_var DatumPoint(facefilletfix::Scene& iScene, double x, double y, double z) {
  ZOVISpecObject_var point =
      ZOVLudDatumElements::CreatePoint(ContainerOf(iScene), iScene._part.Factory(), ZOVMathPoint(x, y, z));
  EXPECT_TRUE(point != NULL_var);
  return point;
}

// The point of the cube's top face nearest (5, 1, 12), built.
ZOVISpecObject_var PointOnTop(facefilletfix::Scene& iScene, const ZOVISpecObject_var& iCube) {
  // The reference point (5, 1, 12) lies 2 above the top face at z 10, so its nearest point on the
  // face is (5, 1, 10), the position the table expects.
  ZOVILudFactory_var lud(ContainerOf(iScene));
  ZOVIVogParm_var length = ZOVIVogParmFactory_var(ContainerOf(iScene))->CreateLength("L", 0.0);
  ZOVISpecObject_var point = lud->CreatePointOnSurface(ZOVISpecObject_var(facefilletfix::Scene::Face(iCube, 5, 5, 10).get()),
                                                       lud->CreatePoint(ZOVMathPoint(5, 1, 12)), ZOVISpecObject_var(),
                                                       length);
  EXPECT_TRUE(point != NULL_var);
  // Built here because its callers need a finished point: one reads its position through the
  // fillet, another takes the result away again.
  EXPECT_EQ("", padfix::UpdateFailure(point).key);
  return point;
}

class FaceFilletNearPoint : public facefilletfix::FaceFilletPart {
 protected:
  // The observer belongs to the operator class, not to this fixture, so TearDown has to clear it
  // or later tests in the same program would still call SeeNearPoint.
  void SetUp() override { ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(&SeeNearPoint); }
  void TearDown() override { ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(nullptr); }
};

TEST_F(FaceFilletNearPoint, APointFeatureSetsTheNearPointAndAnyOtherElementIsRefused) {
  using Make = std::function<ZOVISpecObject_var(facefilletfix::Scene&, const ZOVISpecObject_var& cube)>;
  // One element offered as near point and what the next update makes of it. A non-empty key goes
  // with set false, and at is compared only when set is true.
  struct Case {
    const char* name;
    Make make;
    const char* key;  // "" for a fillet made
    bool set;         // the operator was given a near point
    double at[3];
  };
  const Case cases[] = {
      {"a datum point", [](facefilletfix::Scene& s, const ZOVISpecObject_var&) { return DatumPoint(s, 5, 1, 9); }, "",
       true, {5, 1, 9}},
      {"a point on the top face",
       [](facefilletfix::Scene& s, const ZOVISpecObject_var& cube) { return PointOnTop(s, cube); }, "", true,
       {5, 1, 10}},
      {"a point on the top face without its result",
       [](facefilletfix::Scene& s, const ZOVISpecObject_var& cube) {
         ZOVISpecObject_var point = PointOnTop(s, cube);
         // Taking the result off a built point leaves it a point feature, so the fillet accepts it
         // and runs without a near point. The emptied datum below is refused instead.
         EXPECT_EQ(S_OK, ZOVISpecAttrAccess_var(point.get())->UnsetAttributeValue(ZOVSpecAttrKeyOf("Skin")));
         return point;
       }, "", false, {0, 0, 0}},
      {"a deactivated datum point",
       [](facefilletfix::Scene& s, const ZOVISpecObject_var&) {
         ZOVISpecObject_var point = DatumPoint(s, 5, 1, 9);
         ZOVIMechanicalProperties_var(point.get())->InActivate();
         return point;
       }, "PrtFilletInp56", false, {0, 0, 0}},
      {"a datum emptied of its point",
       [](facefilletfix::Scene& s, const ZOVISpecObject_var&) {
         ZOVISpecObject_var point = DatumPoint(s, 5, 1, 9);
         // Without its scope the datum no longer answers as a zero-dimension result, as the last
         // test of this file checks, and it is refused like an element of another kind.
         ZOVIMfScopeAccess_var(point.get())->DeleteScope();
         return point;
       }, "PrtFilletInp56", false, {0, 0, 0}},
      {"a vertex of the cube",
       [](facefilletfix::Scene&, const ZOVISpecObject_var& cube) {
         // The last argument 0 asks for a vertex. It has a position just as a datum point does,
         // but it is a cell of the cube and not a point feature, so it is refused.
         return ZOVMfCreateBRepNearPoint(cube, ZOVMathPoint(10, 0, 10), 0);
       }, "PrtFilletInp56", false, {0, 0, 0}},
      {"a point on an edge of the cube",
       [](facefilletfix::Scene&, const ZOVISpecObject_var& cube) {
         return ZOVMfCreatePointOnEdge(ZOVMfCreateBRepNearPoint(cube, ZOVMathPoint(5, 0, 10), 1), 0.5);
       }, "PrtFilletInp56", false, {0, 0, 0}},
      {"a face of the cube",
       [](facefilletfix::Scene&, const ZOVISpecObject_var& cube) {
         return ZOVISpecObject_var(facefilletfix::Scene::Face(cube, 5, 5, 0).get());
       }, "PrtFilletInp56", false, {0, 0, 0}},
      {"a datum line",
       [](facefilletfix::Scene& s, const ZOVISpecObject_var&) {
         return ZOVLudDatumElements::CreateLine(ContainerOf(s), s._part.Factory(), ZOVMathPoint(5, 0, 10),
                                                ZOVMathVector(1, 0, 0), 5.0);
       }, "PrtFilletInp56", false, {0, 0, 0}},
  };
  // Stays in force for the whole loop, so both updates of each case run with the switch on.
  ZOVPrtSwitchOverride nearPoint("prt_face_fillet_near_point", 1);
  // Radius 2 on an edge 10 long takes off 10 * 4 * (1 - pi / 4) = 8.5841, which leaves 991.4159 of
  // the cube's 1000.
  const double rounded = 1000 - 10 * 4 * (1 - facefilletfix::kPi / 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    facefilletfix::Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.FaceFillet(s.Face(cube, 5, 5, 10), s.Face(cube, 5, 0, 5), 2.0);
    ASSERT_TRUE(fillet != NULL_var);
    // Built once without a near point, so that a refused case has an earlier round to fall back
    // on.
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVISpecObject_var near = c.make(s, cube);
    ASSERT_TRUE(near != NULL_var);
    // Setting the element succeeds even for the kinds that are refused; the refusal shows only as
    // the key of the next update.
    ASSERT_EQ(S_OK, ZOVIPrtFaceFillet_var(fillet.get())->SetNearPoint(near));
    // The first update has already gone through the observer. Clearing the record here makes runs
    // count the second update alone, and leaves set false when a refused element stops it before
    // the operator runs.
    sSeen = SeenNear();
    EXPECT_EQ(c.key, padfix::UpdateFailure(fillet).key);
    // Refused before any run, or run with the near point given; the round (or the previous one) stays.
    EXPECT_EQ(*c.key ? 0 : 1, sSeen.runs);
    EXPECT_EQ(c.set, sSeen.set);
    if (c.set) {
      EXPECT_NEAR(0, (sSeen.at - ZOVMathPoint(c.at[0], c.at[1], c.at[2])).Norm(), 1e-9);
    }
    // The same volume holds for each case: the near point does not change this round, and a
    // refusal keeps the previous one.
    EXPECT_NEAR(rounded, padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
    // The cube's six faces and the round.
    EXPECT_EQ(7, padfix::Faces(padfix::BodyOut(fillet)));
  }
}

// A datum point is a zero-dimension point feature; other datums are not.
TEST_F(FaceFilletNearPoint, OnlyAPointDatumIsAZeroDimensionResult) {
  ZOVISpecObject_var point = DatumPoint(*this, 1, 2, 3);
  EXPECT_TRUE(ZOVIMfZeroDimResult_var(point.get()) != NULL_var);
  EXPECT_TRUE(ZOVIMfPoint_var(point.get()) != NULL_var);
  ZOVISpecObject_var line = ZOVLudDatumElements::CreateLine(ContainerOf(*this), _part.Factory(), ZOVMathPoint(), ZOVMathVector(1, 0, 0), 5.0);
  EXPECT_TRUE(ZOVIMfZeroDimResult_var(line.get()) == NULL_var);
  ZOVISpecObject_var plane = ZOVLudDatumElements::CreatePlane(ContainerOf(*this), _part.Factory(), ZOVMathPoint(), ZOVMathVector(0, 0, 1));
  EXPECT_TRUE(ZOVIMfZeroDimResult_var(plane.get()) == NULL_var);
  // The same feature is asked again after its scope is deleted: the answer depends on the point it
  // holds at that moment, not on how the feature was created.
  ASSERT_EQ(S_OK, ZOVIMfScopeAccess_var(point.get())->DeleteScope());
  EXPECT_TRUE(ZOVIMfZeroDimResult_var(point.get()) == NULL_var);
}

}  // namespace
