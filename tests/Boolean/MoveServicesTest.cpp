// What the move and drag commands ask of features: their body and polarity, bodies joined through
// booleans, removing features allowed, moves into material, profile and direction, material side.
#include "BooleanFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVIPrism.h"
#include "ZOVPointOnSurface.h"
#include "ZOVPrtMoveServices.h"
#include "ZOVPrtTopologyServices.h"

using namespace boolfix;

TEST_F(BooleanPart, AFeaturesToolIsTheBodyItLiesInWithThatBodysPolarity) {
  TwoCubes(PrtRemove);
  ZOVUnicodeString polarity;
  ZOVISpecObject_var tool;
  ASSERT_EQ(RetrieveFeatureToolPolarity(_a, polarity, tool), S_OK);
  EXPECT_TRUE(tool->IsEqual(MainBody().get()));
  EXPECT_EQ(polarity, ZOVUnicodeString(PrtAdd));
  ASSERT_EQ(RetrieveFeatureToolPolarity(_b, polarity, tool), S_OK);
  EXPECT_TRUE(tool->IsEqual(_bodyB.get()));
  EXPECT_EQ(polarity, ZOVUnicodeString(PrtRemove));
  EXPECT_EQ(RetrieveFeatureToolPolarity(ZOVISpecObject_var(), polarity, tool), E_FAIL);
}

TEST_F(BooleanPart, BodiesJoinedByNestedBooleansAreOperated) {
  TwoCubes();
  // Body.3 added into Body.2, then Body.2 into PartBody.
  ZOVISpecObject_var bodyC = Body("Body.3");
  Cube(20);
  Current(_bodyB);
  ZOVISpecObject_var inB = BooleanFactory()->CreateAdd(_bodyB, bodyC, 0);
  ASSERT_TRUE(inB);
  Current(MainBody());
  ZOVISpecObject_var inA = Make(strAdd, _bodyB);
  ASSERT_TRUE(inA);
  unsigned char operated = 0;
  ZOVISpecObject_var operation;
  ASSERT_EQ(CheckIfToolsAreOperated(MainBody(), bodyC, operated, operation), S_OK);
  EXPECT_EQ(operated, 1);
  EXPECT_TRUE(operation->IsEqual(inA.get()));  // the operation lying in the first body
  ASSERT_EQ(CheckIfToolsAreOperated(_bodyB, bodyC, operated, operation), S_OK);
  EXPECT_EQ(operated, 1);
  EXPECT_TRUE(operation->IsEqual(inB.get()));
  EXPECT_EQ(CheckIfToolsAreOperated(bodyC, MainBody(), operated, operation), E_FAIL);  // consumed by none
  EXPECT_EQ(operated, 0);
}

TEST_F(BooleanPart, ARemovingFeatureNeedsAShapeFeatureBeforeItInTheMainBody) {
  ZOVISketch_var sketch = _part.RectangleSketch(0, 0, 10, 10);
  Part()->SetCurrentFeature(ZOVISpecObject_var(sketch.get()).get());
  unsigned char allowed = 1;
  ASSERT_EQ(IsNegativeFeatureAllowed(ZOVBaseUnknown_var(sketch.get()), allowed), S_OK);
  EXPECT_EQ(allowed, 0);
  ZOVISpecObject_var pad = _part.Pad(sketch, 10);
  Part()->SetCurrentFeature(pad.get());
  ASSERT_EQ(IsNegativeFeatureAllowed(ZOVBaseUnknown_var(sketch.get()), allowed), S_OK);
  EXPECT_EQ(allowed, 1);
  // Another body than the main one is never refused.
  ZOVISpecObject_var other = Body("Body.2");
  ZOVISpecObject_var cube = Cube(30);
  ASSERT_EQ(IsNegativeFeatureAllowed(ZOVBaseUnknown_var(cube.get()), allowed), S_OK);
  EXPECT_EQ(allowed, 1);
}

TEST_F(BooleanPart, AMoveIsInsideMaterialWhenTheFeaturesShapeSharesAVolumeWithTheBodyBefore) {
  ZOVISpecObject_var block = Cube(0, 10);
  ASSERT_EQ("", Update(block));
  struct Case {
    bool reversed;
    int inside;
  } cases[] = {{false, 0}, {true, 1}};  // on the top face; turned into the block
  for (const Case& c : cases) {
    ZOVISketch_var top = _part.RectangleSketch(2, 2, 4, 4, 10);
    ZOVISpecObject_var boss = _part.Pad(top, 3);
    if (c.reversed) ZOVIPrism_var(boss.get())->Reverse();
    ASSERT_EQ("", Update(boss));
    unsigned char inside = 7;
    ASSERT_EQ(IsMoveInsideMaterial(boss, inside), S_OK);
    EXPECT_EQ(inside, c.inside) << c.reversed;
  }
}

TEST_F(BooleanPart, ADirectionInTheProfilesPlaneIsNotCompliant) {
  ZOVISpecObject_var block = Cube(0, 10);
  ASSERT_EQ("", Update(block));
  ZOVISketch_var profile = _part.RectangleSketch(0, 0, 5, 5);
  ZOVISketch_var lines = _part.Sketch();
  ZOVISpecObject_var inPlane = padfix::Line(lines, 0, 0, 10, 0);
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(5, 5, 10), 2);
  ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(0, 5, 5), 2);
  struct Case {
    const char* what;
    ZOVISpecObject_var direction;
    int compliant;
  } cases[] = {{"a line in the plane", inPlane, 0},
               {"a plane parallel to it (its normal)", top, 1},
               {"a plane across it", side, 0},
               {"nothing: the default (1, 0, 0)", ZOVISpecObject_var(), 0}};
  for (const Case& c : cases) {
    unsigned char compliant = 9;
    ASSERT_EQ(CheckCompliancyProfileDirection(ZOVBaseUnknown_var(profile.get()), ZOVBaseUnknown_var(c.direction.get()),
                                              compliant),
              S_OK);
    EXPECT_EQ(compliant, c.compliant) << c.what;
  }
}

TEST_F(BooleanPart, TheMaterialNormalOfAFacePointsOutOfTheSolid) {
  ZOVISpecObject_var block = Cube(0, 10);
  ASSERT_EQ("", Update(block));
  ZOVBody* body = padfix::BodyOut(block);
  ZOVGeoFactory* factory = body->GetFactory();
  int checked = 0;
  for (int i = 1; i <= body->GetNbCells(2); ++i) {
    ZOVFace* face = static_cast<ZOVFace*>(body->GetCell(2, i));
    ZOVMathPoint inside;
    ZOVSurParam uv;
    ASSERT_EQ(face->GetInnerPoint(inside, &uv), S_OK);
    // A point on the face's surface, a point elsewhere (the normal is then taken inside the face), none.
    ZOVPointOnSurface* onSurface = ZOVCreatePointOnSurface(factory, uv, face->GetSurface());
    ZOVPoint* elsewhere = factory->CreateCartesianPoint(ZOVMathPoint(50, 50, 50));
    const ZOVPoint* points[] = {onSurface, elsewhere, nullptr};
    for (const ZOVPoint* point : points) {
      ZOVMathVector normal;
      ASSERT_EQ(RetrieveMaterialOrientedNormal(block, ZOVFace_var(face), point, normal), S_OK);
      // Outward, of unit length: the face's plane lies 5 from the cube's centre along it.
      ZOVMathVector out(inside.GetX() - 5, inside.GetY() - 5, inside.GetZ() - 5);
      EXPECT_NEAR(normal.Norm(), 1.0, 1e-9) << i;
      EXPECT_NEAR(normal.GetX() * out.GetX() + normal.GetY() * out.GetY() + normal.GetZ() * out.GetZ(), 5.0, 1e-6) << i;
    }
    factory->Remove(onSurface);
    factory->Remove(elsewhere);
    ++checked;
  }
  EXPECT_EQ(checked, 6);
  ZOVMathVector normal;
  EXPECT_EQ(RetrieveMaterialOrientedNormal(block, ZOVFace_var(), nullptr, normal), E_FAIL);
  EXPECT_EQ(RetrieveMaterialOrientedNormal(ZOVISpecObject_var(), ZOVFace_var(static_cast<ZOVFace*>(body->GetCell(2, 1))),
                                           nullptr, normal),
            E_FAIL);
}

TEST_F(BooleanPart, TheMaterialNormalOfACurvedFaceIsTakenAtThePointsOwnParameter) {
  padfix::PadPart& part = _part;
  ZOVISketch_var s = part.Sketch();
  padfix::Circle(s, 0, 0, 5);
  ZOVISpecObject_var rod = part.Pad(s, 10);
  ASSERT_EQ("", Update(rod));
  ZOVBody* body = padfix::BodyOut(rod);
  ZOVFace* side = nullptr;
  for (int i = 1; i <= body->GetNbCells(2) && !side; ++i) {
    ZOVFace* face = static_cast<ZOVFace*>(body->GetCell(2, i));
    if (!dynamic_cast<ZOVPlane*>(face->GetSurface())) side = face;
  }
  ASSERT_NE(side, nullptr);
  ZOVGeoFactory* factory = body->GetFactory();
  ZOVSurface* surface = side->GetSurface();
  ZOVSurLimits limits;
  side->GetLimits(limits);
  // Points around the cylinder: the normal is radial, outward, where each point lies.
  for (double t : {0.1, 0.35, 0.6, 0.85}) {
    ZOVSurParam uv = limits.GetLocalParam(t, 0.5);
    ZOVPointOnSurface* point = ZOVCreatePointOnSurface(factory, uv, surface);
    ASSERT_NE(point, nullptr);
    ZOVMathPoint at = point->GetMathPoint();
    ZOVMathVector normal;
    ASSERT_EQ(RetrieveMaterialOrientedNormal(rod, ZOVFace_var(side), point, normal), S_OK);
    EXPECT_NEAR(normal.GetX(), at.GetX() / 5, 1e-6) << t;
    EXPECT_NEAR(normal.GetY(), at.GetY() / 5, 1e-6) << t;
    EXPECT_NEAR(normal.GetZ(), 0.0, 1e-6) << t;
    factory->Remove(point);
  }
}

namespace {

// The decoded face of the feature's result nearest the point.
ZOVIBRepAccess_var FaceAt(const ZOVISpecObject_var& iFeature, double x, double y, double z) {
  ZOVCell* face = ZOVMfFindNearestCell(padfix::BodyOut(iFeature), ZOVMathPoint(x, y, z), 2);
  return face ? ZOVBRepDecode(face, iFeature.get()) : ZOVIBRepAccess_var();
}

}  // namespace

TEST_F(BooleanPart, FacesAreToldByWhatTheirFeatureDidToThem) {
  ZOVISpecObject_var block = Cube(0, 10);  // sketched at z = 0, padded to z = 10
  ZOVISpecObject_var boss = _part.Pad(_part.RectangleSketch(2, 2, 4, 4, 10), 3);
  ASSERT_EQ("", Update(boss));

  // Created faces: the block's six, the boss's four sides and its cap (its start lies in the top).
  ZOVListPtrZOVCell created;
  ASSERT_EQ(GetCreatedFacesInCreatingScope(block, created), S_OK);
  EXPECT_EQ(created.Size(), 6);
  created.RemoveAll();
  ASSERT_EQ(GetCreatedFacesInCreatingScope(boss, created), S_OK);
  EXPECT_EQ(created.Size(), 5);
  ZOVISpecObject_var none;
  EXPECT_EQ(GetCreatedFacesInCreatingScope(none, created), E_FAIL);

  // The limit of a picked face: 1 for the end cap, 2 for the start cap, 0 for a side.
  struct Case {
    ZOVISpecObject_var feature;
    double x, y, z;
    int limit;
  } cases[] = {{block, 5, 5, 0, 2}, {block, 5, 0, 5, 0}, {boss, 3, 3, 13, 1}, {boss, 2, 3, 11.5, 0}};
  for (const Case& c : cases) {
    ZOVIBRepAccess_var picked = FaceAt(c.feature, c.x, c.y, c.z);
    ASSERT_TRUE(picked);
    int limit = -1;
    ASSERT_EQ(RetrieveTypeOfLimit(c.feature, picked.get(), limit), S_OK);
    EXPECT_EQ(limit, c.limit) << c.x << " " << c.y << " " << c.z;
  }

  // The faces of the block's limits, and refused limit numbers.
  ZOVIBRepAccess_var element;
  ZOVMathPoint point;
  ASSERT_EQ(RetrieveLimitSketchBasedBrepAccess(block, 1, element, point), S_OK);
  EXPECT_NEAR(point.GetZ(), 10.0, 1e-9);
  EXPECT_TRUE(element);
  ASSERT_EQ(RetrieveLimitSketchBasedBrepAccess(block, 2, element, point), S_OK);
  EXPECT_NEAR(point.GetZ(), 0.0, 1e-9);
  for (int k : {0, 3}) EXPECT_EQ(RetrieveLimitSketchBasedBrepAccess(block, k, element, point), E_FAIL) << k;

  // The block's top as the boss modified it (a loop more): found on the boss's result.
  ZOVIBRepAccess_var top = FaceAt(block, 7, 7, 10), after;
  ASSERT_EQ(GetModifiedBRep(top, boss.get(), MfNodeModified, after), S_OK);
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->GetFeature()->IsEqual(boss.get()));
  EXPECT_NE(after->GetCellName(), top->GetCellName());
  ASSERT_EQ(GetModifiedBRep(top, boss.get(), MfNodeCreated, after), S_OK);
  EXPECT_EQ(after.get(), top.get());  // the boss created nothing that names it
}
