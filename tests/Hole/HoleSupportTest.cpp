// The hole's support services: a point projected on the support's faces, the positioning point moved in
// the sketch plane, and the faces the hole's profile swept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZOVHoleFixture.h"
#include "ZOVI2DProperties.h"
#include "ZOVI2DWFGeometry.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVBRepDecode.h"
#include "ZOVBrpScope.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVMfBRepServices.h"
#include "ZOVIPrtHole.h"
#include "ZOVISketch.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"

using namespace holefix;

namespace {

// Builds small blocks with one hole and compares what the hole's services return with positions
// worked out by hand or by a second calculation in the test. Points go through Project to
// FindSupportPoint, while DistanceToBoxOf measures the same faces independently. Tests that look
// at the resulting solid first call UpdateKey, where an empty key means the update succeeded. The
// software level is state shared by the tests: it is set only while a part and its hole are built,
// then reset. The ZOV lists are indexed from 1.
ZOVIPrtHole_var P(const ZOVISpecObject_var& iHole) { return ZOVIPrtHole_var(iHole.get()); }

// The starting values match no expected result, so a call that leaves an output unwritten shows up
// as a wrong foot or a zero normal.
struct Projection {
  HRESULT rc = E_FAIL;
  ZOVMathPoint foot{-99, -99, -99};
  ZOVMathVector normal{0, 0, 0};
};

// The projection on an element of the support's feature, in that feature's context.
Projection Project(const ZOVISpecObject_var& iHole, ZOVBaseUnknown_var iElement, const ZOVMathPoint& iPoint,
                   ZOVISpecObject_var iFeature) {
  Projection p;
  ZOVBaseUnknown_var container(iHole->GetFeatContainer().get());
  // A copy of the handle, because FindSupportPoint takes the feature as a variable of its own
  // beside the foot; the caller's handle stays as it was.
  ZOVISpecObject_var feature = iFeature;
  p.rc = P(iHole)->FindSupportPoint(container, iPoint, iElement, p.foot, feature, &p.normal, 0);
  return p;
}

// The foot of the point on an axis-aligned face of the block: the point clamped to the face's box.
double DistanceToBoxOf(ZOVCell* iFace, const ZOVMathPoint& iPoint, ZOVMathPoint& oFoot) {
  // An axis-aligned face has a box that is flat in one direction, so clamping to the box is the
  // same as projecting on the bounded face. For the top face of a block of 10, (12, 5, 10) clamps
  // to (10, 5, 10), at a distance of 2. A tilted or curved face would break this.
  ZOVMathBox box;
  iFace->GetBoundingBox(box);
  const ZOVMathPoint lo = box.GetLow(), hi = box.GetHigh();
  oFoot = ZOVMathPoint(std::min(std::max(iPoint.GetX(), lo.GetX()), hi.GetX()),
                       std::min(std::max(iPoint.GetY(), lo.GetY()), hi.GetY()),
                       std::min(std::max(iPoint.GetZ(), lo.GetZ()), hi.GetZ()));
  return iPoint.DistanceTo(oFoot);
}

TEST(HoleSupport, APointGoesToTheFirstFaceItLiesOnElseToTheNearest) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVBaseUnknown_var top(part.Face(5, 5, 10).get()), block(part.block.get());
  // The element is either one face or the whole block. With the block, a face has to be chosen:
  // (2, 5, 12) is 2 from the top but about 2.83 from the side at x = 0, so its foot is on the top.
  const struct {
    const char* name;
    ZOVBaseUnknown_var element;
    ZOVMathPoint point, foot;
    ZOVMathVector normal;  // up to its sign
  } cases[] = {
      {"on the top face", top, {5, 5, 10}, {5, 5, 10}, {0, 0, 1}},
      {"above the top face", top, {6, 2, 13}, {6, 2, 10}, {0, 0, 1}},
      {"beside the top face", top, {12, 5, 10}, {10, 5, 10}, {0, 0, 1}},
      {"on a side of the block", block, {0, 5, 5}, {0, 5, 5}, {1, 0, 0}},
      {"above the block", block, {2, 5, 12}, {2, 5, 10}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Projection p = Project(hole, c.element, c.point, part.block);
    ASSERT_EQ(S_OK, p.rc);
    EXPECT_NEAR(0, p.foot.DistanceTo(c.foot), 1e-6);
    // The absolute dot product is 1 for either sense of the normal. It also catches a normal left
    // at zero, which would give 0.
    EXPECT_NEAR(1, std::fabs(p.normal * c.normal), 1e-9);
  }
}

TEST(HoleSupport, AnElementWithoutFacesIsRefusedAndNoFactoryFindsNothing) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIVogParm_var diameter;
  H(hole)->GetDiameter(diameter);
  ZOVBaseUnknown_var parameter(diameter.get());
  // A diameter parameter has no face to project on, and this is reported by a throw with a key and
  // an id, not by a return code.
  padfix::Failure f = Thrown([&] { Project(hole, parameter, ZOVMathPoint(5, 5, 10), part.block); });
  EXPECT_EQ("PrtInt3", f.key);
  EXPECT_EQ(0x20003, f.id);

  ZOVBaseUnknown_var none, top(part.Face(5, 5, 10).get());
  ZOVMathPoint foot(-1, -1, -1);
  ZOVISpecObject_var feature = part.block;
  // A null container is the other kind of refusal: E_FAIL without a throw, and the foot keeps the
  // (-1, -1, -1) it came with. The normal is optional here and passed as null.
  EXPECT_EQ(E_FAIL, P(hole)->FindSupportPoint(none, ZOVMathPoint(5, 5, 10), top, foot, feature, nullptr, 0));
  EXPECT_NEAR(0, foot.DistanceTo(ZOVMathPoint(-1, -1, -1)), 1e-12);
}

// Older holes keep a face nearer than the last one examined, newer ones the nearest of all.
TEST(HoleSupport, OlderHolesCompareEachFaceWithTheLastExamined) {
  const ZOVMathPoint points[] = {{2, 5, 12}, {8, 3, 11}, {5, -3, 4}, {13, 6, 2}, {4, 12, 9}, {-2, -1, 7}};
  int differing = 0;
  for (int level : {106, 107}) {
    // The level is in force only while the part and hole are created. The projections below run
    // after the reset, so any difference between the two rules has to come from what the hole
    // itself kept.
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, level);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ZOVBaseUnknown_var block(part.block.get());
    ZOVBody* body = padfix::BodyOut(part.block);
    ASSERT_NE(nullptr, body);
    ZOVListPtrZOVCell faces;
    body->GetAllCells(faces, 2);
    ASSERT_EQ(6, faces.Size());
    for (const ZOVMathPoint& point : points) {
      SCOPED_TRACE(std::to_string(level) + ": " + std::to_string(point.GetX()) + " " + std::to_string(point.GetY()) +
                   " " + std::to_string(point.GetZ()));
      ZOVMathPoint kept, nearest, foot;
      double reference = 0.0, least = std::numeric_limits<double>::max();
      // Replays the choice of face. With distances 5, 2, 4, 3, level 106 ends on the face at 3,
      // since it is nearer than the 4 just before it; level 107 ends on the face at 2. The older
      // result therefore depends on the order of the faces.
      for (int i = 1; i <= faces.Size(); ++i) {
        const double d = DistanceToBoxOf(faces[i], point, foot);
        // This test must come before the reference is updated, otherwise d would be compared with
        // itself and no later face would be kept. The strict comparison leaves a tie with the
        // earlier face.
        if (i == 1 || d < reference) kept = foot;
        if (i == 1 || d < reference || level < 107) reference = d;
        if (d < least) least = d, nearest = foot;
      }
      Projection p = Project(hole, block, point, part.block);
      ASSERT_EQ(S_OK, p.rc);
      EXPECT_NEAR(0, p.foot.DistanceTo(kept), 1e-6);
      if (level == 107) {
        EXPECT_NEAR(0, p.foot.DistanceTo(nearest), 1e-6);
      } else if (kept.DistanceTo(nearest) > 1e-6) {
        ++differing;
      }
    }
  }
  // The points were chosen so that the two rules part somewhere.
  EXPECT_GT(differing, 0);
}

TEST(HoleSupport, ThePositioningPointMovesInTheSketchPlaneAndTheHoleFollows) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(3, 4, 0, 2, 10);
  ASSERT_EQ("", UpdateKey(hole));
  ZOVISpecObject_var sketchObject;
  P(hole)->GetSketch(sketchObject);
  ZOVISketch_var sketch(sketchObject.get());
  ASSERT_TRUE(sketch != NULL_var);
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  ASSERT_EQ(S_OK, sketch->GetAbsoluteAxis(o, h, v));
  // Read before both calls of SetOriginPoint, so the increase of 2 checked further down covers the
  // refused value as well as the accepted one.
  const int brackets = ZOVIExecLogEnv::GetNbForbidden();

  // A value that is not finite changes nothing and leaves nothing open.
  ZOVMathPoint before;
  P(hole)->ComputeOrigin(before);
  const double bad[2] = {std::numeric_limits<double>::quiet_NaN(), 0.0};
  P(hole)->SetOriginPoint(bad);
  ZOVMathPoint after;
  P(hole)->ComputeOrigin(after);
  EXPECT_NEAR(0, after.DistanceTo(before), 1e-12);
  EXPECT_EQ(0, ZOVIExecLogEnv::IsLogForbidden());
  EXPECT_EQ(0, sketch->IsEditionOpen());

  // The origin at (7, 6) of the top face, through its sketch coordinates.
  const ZOVMathVector d = ZOVMathPoint(7, 6, 10) - o;
  // The offset from the sketch's origin, measured along its two axes, gives the sketch coordinates
  // wherever that origin lies on the face.
  const double uv[2] = {d * ZOVMathVector(h), d * ZOVMathVector(v)};
  P(hole)->SetOriginPoint(uv);
  EXPECT_EQ(brackets + 2, ZOVIExecLogEnv::GetNbForbidden());
  EXPECT_EQ(0, ZOVIExecLogEnv::IsLogForbidden());
  EXPECT_EQ(0, sketch->IsEditionOpen());
  P(hole)->ComputeOrigin(after);
  EXPECT_NEAR(0, after.DistanceTo(ZOVMathPoint(7, 6, 10)), 1e-9);

  // ComputeOrigin already gives the new point, but the solid has to be updated before its volume
  // and wall can be checked.
  ASSERT_EQ("", UpdateKey(hole));
  ZOVBody* result = padfix::BodyOut(hole);
  ASSERT_TRUE(padfix::IsValidSolid(result));
  // A diameter of 2 through the full 10 mm removes pi * 1 * 1 * 10. Moving the hole inside the
  // block leaves that volume unchanged.
  EXPECT_NEAR(1000 - 10 * kPi, padfix::Volume(result), 1e-3);
  // The hole's wall now lies around (7, 6).
  ZOVFace* wall = padfix::NearestFace(result, ZOVMathPoint(8, 6, 5));
  ASSERT_NE(nullptr, wall);
  const std::vector<double> box = [&] {
    ZOVMathBox b;
    wall->GetBoundingBox(b);
    return std::vector<double>{b.GetLow().GetX(), b.GetLow().GetY(), b.GetHigh().GetX(), b.GetHigh().GetY()};
  }();
  // A radius of 1 around (7, 6) spans 6 to 8 in x and 5 to 7 in y, in the order low x, low y, high
  // x, high y.
  EXPECT_NEAR(6, box[0], 1e-3);
  EXPECT_NEAR(5, box[1], 1e-3);
  EXPECT_NEAR(8, box[2], 1e-3);
  EXPECT_NEAR(7, box[3], 1e-3);
}

// The profile faces are the drill's wall, swept from the profile's edge of the hole's name code: the
// bottom, its cone and the counterbore stay out (1 for a simple hole, 98 for the others).
TEST(HoleSupport, TheProfileFacesAreTheDrillsWall) {
  // zLow and zHigh bound the drill's wall alone. A depth of 5 from the top at 10 ends at 5, and
  // the V's cone below that does not lower it. A counterbore 2 deep moves the upper end down to 8.
  const struct {
    const char* name;
    int type, bottom, context;
    double zLow, zHigh;
  } cases[] = {
      {"simple, flat", 0, 0, 0, 5, 10},
      {"simple, V of 120°", 0, 1, 0, 5, 10},
      {"counterbored", 2, 0, 0, 5, 8},
      {"counterbored, context 5", 2, 0, 5, 5, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5, c.type, 4, 5);
    H(hole)->SetBottomType(c.bottom);
    H(hole)->SetHoleContext(c.context);
    if (c.type == 2) {
      ZOVICounterBoredHole_var cb(hole.get());
      cb->SetCounterBoredDiameter(7);
      cb->SetCounterBoredDepth(2);
    }
    ASSERT_EQ("", UpdateKey(hole));
    ZOVListPtrZOVIBRepAccess faces;
    ASSERT_EQ(S_OK, P(hole)->GetProfileFaces(faces));
    ASSERT_EQ(1, faces.Size());
    ZOVBody* result = padfix::BodyOut(hole);
    ZOVListPtrZOVCell cells;
    ASSERT_EQ(S_OK, faces[1]->GetCells(cells));
    ASSERT_EQ(1, cells.Size());
    EXPECT_EQ(2, cells[1]->GetDimension());
    EXPECT_TRUE(result->ContainsCell(cells[1]));
    ZOVMathBox box;
    cells[1]->GetBoundingBox(box);
    EXPECT_NEAR(c.zLow, box.GetLow().GetZ(), 1e-3);
    EXPECT_NEAR(c.zHigh, box.GetHigh().GetZ(), 1e-3);
    // The drill's radius of 2 around x = 5 gives 3 to 7. The counterbore's wall, 7 wide, would
    // give 1.5 to 8.5, so this tells the two apart.
    EXPECT_NEAR(3, box.GetLow().GetX(), 1e-3);
    EXPECT_NEAR(7, box.GetHigh().GetX(), 1e-3);
    cells[1]->Release();
    // Asked again, the same face is not listed twice.
    ASSERT_EQ(S_OK, P(hole)->GetProfileFaces(faces));
    EXPECT_EQ(1, faces.Size());
    faces[1]->Release();
  }
}

TEST(HoleSupport, TheProfilesLabelledCellsUngroupIntoTheFacesTheHoleMadeFromThem) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ASSERT_EQ("", UpdateKey(hole));
  ZOVISpecObject_var profile;
  P(hole)->GetHoleProfile(profile);
  ZOVIMfGeometryAccess_var geometry(profile.get());
  ASSERT_TRUE(geometry != NULL_var);
  // The same label is asked with two options: "100" names a vertex, which option 3 returns and
  // option 2 leaves out. The dimension is not read when no object is expected.
  const struct Case {
    const char* label;
    int option, objects, dimension;
  } cases[] = {
      {"1", 3, 1, 1},    // the wall
      {"100", 3, 1, 0},  // the first end
      {"100", 2, 0, 0},  // edges only: none
      {"77", 3, 0, 0},   // no such label
  };
  ZOVBody* result = padfix::BodyOut(hole);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ZOVListValZOVBaseUnknown_var objects;
    // The return value is the number of objects found, so an unknown label gives 0 and an empty
    // list.
    EXPECT_EQ(c.objects, geometry->GetBReps(ZOVUnicodeString(c.label), objects, c.option));
    ASSERT_EQ(c.objects, objects.Size());
    if (!c.objects) continue;
    ZOVIBRepAccess_var brep(objects[1].get());
    ASSERT_TRUE(brep != NULL_var);
    EXPECT_EQ(c.dimension, brep->GetDimension());
    if (c.dimension != 1) continue;
    // The wall edge swept: one lateral face of the hole's result, decoded in that body.
    ZOVListValZOVBaseUnknown_var made;
    ASSERT_EQ(S_OK, ZOVMfGNServices::UnGroup(brep.get(), result, 1, made));
    ASSERT_EQ(1, made.Size());
    ZOVListPtrZOVCell cells;
    ASSERT_EQ(S_OK, ZOVIBRepAccess_var(made[1].get())->GetCells(cells));
    ASSERT_EQ(1, cells.Size());
    EXPECT_EQ(2, cells[1]->GetDimension());
    // A round trip: the face reached from the profile's edge is decoded again from the solid, and
    // must name the hole as its feature and be the same BRep as the one UnGroup made.
    ZOVIBRepAccess_var decoded = ZOVBRepDecodeCellInBody(cells[1], result);
    ASSERT_TRUE(decoded != NULL_var);
    EXPECT_TRUE(decoded->GetFeature()->IsEqual(hole.get()));
    EXPECT_EQ(1, ZOVMfIsSameBRep(decoded.get(), made[1].get()));
    for (ZOVCell* cell : cells) cell->Release();
    // Without a body to search, the call is refused by its return code.
    EXPECT_EQ(E_INVALIDARG, ZOVMfGNServices::UnGroup(brep.get(), nullptr, 1, made));
  }
}

TEST(HoleSupport, OlderHolesGiveNoProfileFaces) {
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, 100);
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVSoftwareConfiguration::ResetCurrentLevels();
  ASSERT_EQ("", UpdateKey(hole));
  ZOVListPtrZOVIBRepAccess faces;
  // A null placeholder makes the list non-empty beforehand, so a size still at 1 shows that the
  // refused call neither added to the list nor emptied it.
  faces.Append(nullptr);
  EXPECT_EQ(E_FAIL, P(hole)->GetProfileFaces(faces));
  EXPECT_EQ(1, faces.Size());
}

// A profile given as a sketch yields its standard curves; the hole's own wire yields none.
TEST(HoleSupport, TheProfileCurvesAreTheSketchsStandardCurves) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ASSERT_EQ("", UpdateKey(hole));
  ZOVListValZOVI2DWFGeometry_var curves;
  P(hole)->GetProfileCurves(curves);
  EXPECT_EQ(0, curves.Size());

  ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, 20));
  ZOVISpecObject_var first = padfix::Line(sketch, 0, 0, 2, 0);
  ZOVISpecObject_var construction = padfix::Line(sketch, 2, 0, 2, 2);
  ZOVISpecObject_var last = padfix::Circle(sketch, 5, 5, 1);
  // Mode 1 takes the middle line out of the standard curves. The expected result is thus two
  // curves, the first line and the circle, in the order they were drawn.
  ASSERT_EQ(S_OK, ZOVI2DProperties_var(construction.get())->SetMode(1));
  // Puts the sketch directly in the hole's profile attribute. No update follows, so
  // GetProfileCurves has to read the profile as it is now set.
  ZOVISpecAttrAccess_var(hole.get())->SetSpecObject(ZOVKeySetPym::GetKeyHoleProfile(), ZOVISpecObject_var(sketch.get()).get(), 0);
  P(hole)->GetProfileCurves(curves);
  ASSERT_EQ(2, curves.Size());
  EXPECT_TRUE(ZOVISpecObject_var(curves[1].get())->IsEqual(first.get()));
  EXPECT_TRUE(ZOVISpecObject_var(curves[2].get())->IsEqual(last.get()));
}

}  // namespace
