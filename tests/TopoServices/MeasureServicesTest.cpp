// Measures and limiting geometry on real bodies.
#include <memory>

#include "ServicesFixture.h"
#include "ZOVPrtMeasureServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopSkin.h"

using namespace topotest;

namespace {
// Measures bodies whose answers can be worked out by hand and compares them within 1e-6. Inputs
// are raw bodies wrapped by Holder, blocks in the container, or faces and edges picked by a point
// on them. Where an output may stay unset, it is first given a value that no correct result could
// have. Many tests also count the factory's objects before and after a call, so temporary geometry
// left behind makes them fail.
void ExpectPoint(const ZOVMathPoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.GetX(), x, 1e-6);
  EXPECT_NEAR(p.GetY(), y, 1e-6);
  EXPECT_NEAR(p.GetZ(), z, 1e-6);
}
}  // namespace

class MeasureServices : public ServicesFixture {};

TEST_F(MeasureServices, CentresOfGravity) {
  ZOVBody* box = Box(_factory, 0, 0, 0, 10, 20, 5);
  ZOVISpecObject_var holder = Holder(box);
  // Starts outside the box, so a call that succeeds without writing the point is noticed. The
  // centre is half of each side: 10, 20 and 5 give (5, 10, 2.5).
  ZOVMathPoint centre(-1, -1, -1);
  EXPECT_EQ(ComputeGravityCenter(holder, centre), S_OK);
  ExpectPoint(centre, 5, 10, 2.5);
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5);
  centre = ZOVMathPoint();
  EXPECT_EQ(ComputeGravityCenter(block, centre), S_OK);
  ExpectPoint(centre, 5, 10, 2.5);
  // No body, no feature: E_FAIL, the point untouched.
  ZOVISpecObject_var empty = Holder(nullptr), none;
  centre = ZOVMathPoint(7, 7, 7);
  EXPECT_EQ(ComputeGravityCenter(empty, centre), E_FAIL);
  EXPECT_EQ(ComputeGravityCenter(none, centre), E_FAIL);
  ExpectPoint(centre, 7, 7, 7);

  ExpectPoint(GetBodyCG(ZOVBody_var(box), none), 5, 10, 2.5);
  // A null body gives the origin and no error, so a caller cannot tell it from a body centred
  // there.
  ExpectPoint(GetBodyCG(ZOVBody_var(), none), 0, 0, 0);
  ZOVListPtrZOVCurve curves;
  ZOVBody* wire = Polygon(_factory, {{0, 0}, {4, 0}}, false);
  ExpectPoint(GetBodyCG(ZOVBody_var(wire), none), 2, 0, 0);
}

TEST_F(MeasureServices, HeightAndAxesOfCylindricalFaces) {
  ZOVBody* round = FilletedBox(_factory);
  // A taller block: the fillet's cylinder spans 12 along its axis.
  ZOVBody* tall = Box(_factory, 0, 0, 0, 10, 20, 12);
  ZOVListPtrZOVCell edge;
  // The vertical edge at the corner (10, 20), taken at half of the height 12. With radius 2 the
  // fillet's axis stands at x = 10 - 2 = 8 and y = 20 - 2 = 18, as on the lower body.
  edge.Append(EdgeNear(tall, 10, 20, 6));
  ZOVBody* tallRound = RunAndTake(ZOVCreateTopEdgeFillet(_factory, nullptr, tall, edge, 2.0));
  ZOVBaseUnknown_var feature(Holder(nullptr).get());
  struct Case {
    ZOVBody* body;
    double height;
  } cases[] = {{round, 5.0}, {tallRound, 12.0}};
  for (const Case& c : cases) {
    ZOVListPtrZOVFace faces;
    // A point on the cylinder at 45 degrees from its axis and at half height: 8 + 2 * cos 45 =
    // 9.4142, and likewise 19.4142 in y.
    faces.Append(FaceNear(c.body, 8 + 1.4142135623730951, 18 + 1.4142135623730951, c.height / 2));
    int objects = _factory->GetNbObjects();
    double h = -1;
    GetFaceHeight(faces, feature, h);
    EXPECT_NEAR(h, c.height, 1e-6);
    EXPECT_EQ(_factory->GetNbObjects(), objects) << "temporary bodies removed";
    ZOVListPtrZOVMathLine lines;
    EXPECT_EQ(GetListAxisLines(&faces, &lines), S_OK);
    ASSERT_EQ(lines.Size(), 1);
    // The scale of the line carries the length of the cylinder along its axis, so it matches the
    // height: 5 for one body, 12 for the other.
    EXPECT_NEAR(lines[1]->GetLineScale(), c.height, 1e-6);
    EXPECT_NEAR(lines[1]->DistanceTo(ZOVMathPoint(8, 18, 0)), 0.0, 1e-6);
    // The list holds plain pointers and the caller owns the lines.
    delete lines[1];
  }
  // Planes only: no axis, height 0; no face: unchanged; a plane among the faces: E_FAIL, nothing left.
  ZOVListPtrZOVFace planes;
  planes.Append(FaceNear(round, 5, 10, 5));
  double h = -1;
  GetFaceHeight(planes, feature, h);
  EXPECT_EQ(h, 0.0);
  ZOVListPtrZOVFace none;
  h = -1;
  GetFaceHeight(none, feature, h);
  EXPECT_EQ(h, -1);
  ZOVListPtrZOVFace mixed;
  // The curved face comes first, so an axis can already have been found when the plane makes the
  // call fail. The list must still come back empty.
  mixed.Append(FaceNear(round, 8 + 1.4142135623730951, 18 + 1.4142135623730951, 2.5));
  mixed.Append(FaceNear(round, 5, 10, 5));
  ZOVListPtrZOVMathLine lines;
  EXPECT_EQ(GetListAxisLines(&mixed, &lines), E_FAIL);
  EXPECT_EQ(lines.Size(), 0);
}

TEST_F(MeasureServices, PlanarResultsAndProfilePlane) {
  ZOVBody* square = Faces(_factory, {Rectangle(_factory, 0, 0, 10, 10)});
  // Two separate squares in the same plane still count as planar; the faces need not touch.
  ZOVBody* two = Faces(_factory, {Rectangle(_factory, 0, 0, 1, 1), Rectangle(_factory, 5, 5, 6, 6)});
  EXPECT_EQ(TestPlanarResult(Holder(square)), 1);
  EXPECT_EQ(TestPlanarResult(Holder(two)), 1);
  EXPECT_EQ(TestPlanarResult(Holder(Box(_factory, 0, 0, 0, 1, 1, 1))), 0);
  // Coplanar plane faces, but the last face is curved.
  ZOVBody* round = FilletedBox(_factory);
  ZOVListPtrZOVCell faces;
  faces.Append(FaceNear(round, 5, 10, 5));
  faces.Append(FaceNear(round, 8 + 1.4142135623730951, 18 + 1.4142135623730951, 2.5));
  EXPECT_EQ(TestPlanarResult(Holder(RunAndTake(ZOVCreateTopSkin(_factory, nullptr, faces)))), 0);
  EXPECT_EQ(TestPlanarResult(Holder(nullptr)), 0);

  // The plane of a profile is read from its first wire domain only: a body of faces has none.
  ZOVISpecObject_var profile = Holder(square);
  ZOVPlane_var plane;
  GetGeomPlaneForProfile(profile, plane);
  EXPECT_TRUE(plane == NULL_var);
  ZOVISpecObject_var wire = Holder(Rectangle(_factory, 0, 0, 1, 1));
  // The handle is still null from the call before, and a bare closed wire leaves it null as well.
  GetGeomPlaneForProfile(wire, plane);
  EXPECT_TRUE(plane == NULL_var);
}

TEST_F(MeasureServices, SupportCellNearAPoint) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5);
  ZOVISpecObject_var bottom = Select(block, 5, 0, 0, 1);
  ZOVGeoFactory_var factory(_factory);
  // The selected edge runs along x at y = 0 and z = 0. The first point lies on it, the second is 3
  // away.
  ZOVPoint_var on(_factory->CreateCartesianPoint(4, 0, 0)), off(_factory->CreateCartesianPoint(4, 3, 0));
  ZOVISpecObject_var none;
  ZOVCell* cell = nullptr;
  ZOVMathDirection d(0, 0, 1);
  int objects = _factory->GetNbObjects();
  EXPECT_EQ(GetSupportCell(factory, bottom, on, cell, none, &d), S_OK);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsSameCell(EdgeNear(Result(block), 5, 0, 0)));
  // The direction came in as +z and is replaced by that of the edge. Its sign depends on how the
  // edge is oriented, so only the size of x is checked.
  EXPECT_NEAR(std::fabs(d.GetX()), 1.0, 1e-9);
  // The cell comes back with a reference that belongs to the caller.
  cell->Release();
  EXPECT_EQ(_factory->GetNbObjects(), objects);
  ZOVCell* untouched = reinterpret_cast<ZOVCell*>(0x1);
  // S_OK does not mean that a cell was found: for a point off the edge the pointer is not written.
  // A caller has to set it to null before the call and test it afterwards.
  EXPECT_EQ(GetSupportCell(factory, bottom, off, untouched, none, &d), S_OK);
  EXPECT_EQ(untouched, reinterpret_cast<ZOVCell*>(0x1));
  ZOVPoint_var nullPoint;
  EXPECT_EQ(GetSupportCell(factory, bottom, nullPoint, cell, none, &d), E_FAIL);
  EXPECT_EQ(_factory->GetNbObjects(), objects);
}

TEST_F(MeasureServices, SplitLimitingDisc) {
  ZOVGeoFactory_var factory(_factory);
  ZOVBody* square = Faces(_factory, {Rectangle(_factory, 0, 0, 10, 10)});
  ZOVListPtrZOVCurve curves;
  // Four lines, each starting where the last one ends, close a rectangle in the plane x = 5. It
  // reaches from y = -5 to 15 and z = -5 to 5, past the square on all sides, so it cuts the square
  // into two halves of 5 * 10 = 50.
  curves.Append(_factory->CreateLine(ZOVMathPoint(5, -5, -5), ZOVMathPoint(5, 15, -5)));
  curves.Append(_factory->CreateLine(ZOVMathPoint(5, 15, -5), ZOVMathPoint(5, 15, 5)));
  curves.Append(_factory->CreateLine(ZOVMathPoint(5, 15, 5), ZOVMathPoint(5, -5, 5)));
  curves.Append(_factory->CreateLine(ZOVMathPoint(5, -5, 5), ZOVMathPoint(5, -5, -5)));
  ZOVBody* cut = Faces(_factory, {RunAndTake(ZOVCreateTopWire(_factory, nullptr, curves))});
  // The direction of the normal is read from the face instead of assumed, because it decides which
  // half is kept.
  ZOVMathDirection n = static_cast<ZOVFace*>(cut->GetCell(2, 1))->EvalNormal(ZOVSurParam(0, 0));
  ZOVISpecObject_var feature;
  ZOVMathPoint point(5, 0, 0);
  ZOVSoftwareConfiguration* config = new ZOVSoftwareConfiguration;
  ZOVRoxJournalList journal;
  int objects = _factory->GetNbObjects();
  // Both sides measure 50: side 1 (the side the cutting normal points to) is kept.
  ZOVBody* disc = GetSplitLimitingDisc(factory, config, square, cut, feature, point, &journal);
  ASSERT_NE(disc, nullptr);
  EXPECT_NEAR(ZOVDynMassProperties3D(disc).GetWetArea(), 50.0, 1e-6);
  ZOVMathBox b = disc->GetBoundingBox();
  // With the normal along +x the kept half spans x = 5 to 10, so its low side is at 5; otherwise
  // it spans 0 to 5 and its high side is at 5.
  EXPECT_NEAR(n.GetX() > 0 ? b.GetLow().GetX() : b.GetHigh().GetX(), 5.0, 1e-6);
  EXPECT_EQ(_factory->GetNbObjects(), objects + 1) << "side 2 removed";
  EXPECT_EQ(journal.GetNbEntries(), 1);
  {
    // The call below has the same bodies and point as the one that just succeeded. With this
    // switch on, the same tie between the two sides is raised as an error.
    ZOVPrtSwitchOverride on("draft_visu_error", 1);
    try {
      GetSplitLimitingDisc(factory, config, square, cut, feature, point, nullptr);
      ADD_FAILURE() << "no error";
    } catch (ZOVTopOpInError* e) {
      EXPECT_EQ(e->GetId(), 0x23);
      EXPECT_STREQ(e->GetMsgId(), "TopOpInNotLyingOn");
      EXPECT_STREQ(e->GetErrorName(), "TopOpInHybOpInvalidPosition_ERR_6605");
      ZOVListPtrZOVBody where;
      (*e->GetDiagnosisList())[1]->GetLocation(where);
      // The diagnosis points at two bodies, not just one.
      EXPECT_EQ(where.Size(), 2);
      e->Flush();
    }
  }
  // Created with new, so its reference is given back here, after the last call that uses it.
  config->Release();
}
