// The hole's placement services: its elements, the origin and axes, the direction's sense, the
// reference plane, the top limit's element and relimitation data, and who may edit the parameters.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "LifeCycleObject.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtHole.h"
#include "ZOVISketch.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleStandardServices.h"

using namespace holefix;

namespace {

// Builds a block with a hole in it for each test, asks the hole for its placement interface and
// compares the answers with known coordinates or with what is stored on the hole. Setters are
// checked twice where it matters, through the matching getter and through the raw attribute or
// child object, so a value kept only in memory would not pass. Output variables mostly start at
// values no correct answer has. Refused input is checked for the state it leaves behind as well as
// for its error.
TEST(HolePlacement, TheElementsOriginAndAxesOfAHoleOnATopFace) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(3, 4, 0, 4, 5);
  ZOVIPrtHole_var priv(hole.get());
  ZOVISpecObject_var sketch, support, profile;
  priv->GetSketch(sketch);
  ASSERT_TRUE(sketch != NULL_var);
  // The sketch and the support are checked by identity against the children stored under the
  // hole's keys, so an equal copy would fail.
  EXPECT_TRUE(sketch->IsEqual(Under(hole, ZOVKeySetPym::GetKeyHoleSketch()).get()));
  EXPECT_EQ(S_OK, priv->GetSupport(support));
  ASSERT_TRUE(support != NULL_var);
  EXPECT_TRUE(support->IsEqual(Under(hole, ZOVKeySetPym::GetKeyHoleSupport()).get()));
  // The hole is built before its profile is asked for; an empty key from the update means that no
  // error was raised.
  ASSERT_EQ("", UpdateKey(hole));
  EXPECT_EQ(S_OK, priv->GetHoleProfile(profile));
  EXPECT_TRUE(profile != NULL_var);

  // Starts away from the expected (3, 4, 10), so a call that leaves its argument untouched fails
  // the distance check.
  ZOVMathPoint origin(-1, -1, -1);
  priv->ComputeOrigin(origin);
  EXPECT_NEAR(0, origin.DistanceTo(ZOVMathPoint(3, 4, 10)), 1e-9);
  ZOVMathPoint o;
  ZOVMathDirection d;
  // Starts as the null vector, so the norm of 1 checked below can only come from the call.
  ZOVMathVector axis(0, 0, 0);
  priv->GetOriginAndSketchAxes(o, d, axis);
  EXPECT_NEAR(0, o.DistanceTo(ZOVMathPoint(3, 4, 10)), 1e-9);
  // Into the block, the sketch's first axis in its top face.
  EXPECT_NEAR(-1, ZOVMathVector(d) * ZOVMathVector(0, 0, 1), 1e-9);
  EXPECT_NEAR(1, axis.Norm(), 1e-9);
  // A zero product with z means that the axis lies in the horizontal top face.
  EXPECT_NEAR(0, axis * ZOVMathVector(0, 0, 1), 1e-9);
}

// A sketch that lost its positioning point gets one at (0, 0): the origin is the sketch's origin,
// without error.
TEST(HolePlacement, ASketchWithoutPositioningPointGetsOneAtItsOrigin) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIPrtHole_var priv(hole.get());
  ZOVISpecObject_var sketch;
  priv->GetSketch(sketch);
  ASSERT_TRUE(sketch != NULL_var);
  ZOVListValZOVISpecObject_var points;
  ZOVIDescendants_var(sketch.get())->GetDirectChildren("ZOVI2DPoint", points);
  // The hole's sketch starts with exactly one point. These lists count from 1, hence points[1]
  // below.
  ASSERT_EQ(1, points.Size());
  LifeCycleObject_var(points[1].get())->remove(0);
  // The sketch is evaluated again after the removal, before its axes and the hole's origin are
  // read.
  ZOVISketch_var(sketch.get())->Evaluate();
  ZOVMathPoint origin(-1, -1, -1), sketchOrigin;
  ZOVMathDirection h, v;
  // The expected origin is read from the sketch itself, so the test does not depend on where the
  // sketch sits on the face.
  ASSERT_EQ(S_OK, ZOVISketch_var(sketch.get())->GetAbsoluteAxis(sketchOrigin, h, v));
  priv->ComputeOrigin(origin);
  EXPECT_NEAR(0, origin.DistanceTo(sketchOrigin), 1e-9);
  ZOVListValZOVISpecObject_var added;
  // The only point was removed above, so a count of 1 shows that ComputeOrigin added one to the
  // sketch, and only one. Asking for the origin can therefore change the model.
  ZOVIDescendants_var(sketch.get())->GetDirectChildren("ZOVI2DPoint", added);
  EXPECT_EQ(1, added.Size());
}

TEST(HolePlacement, TheSenseAndTheReferencePlaneAreWrittenUnderTheirKeys) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIPrtHole_var priv(hole.get());
  priv->SetDirectionSense(-1);
  EXPECT_EQ(-1, priv->GetDirectionSense());
  // The attribute holds the same signed value as the getter returns, with no translation between
  // them.
  EXPECT_EQ(-1, ZOVISpecAttrAccess_var(hole.get())->GetInteger(ZOVKeySetPym::GetKeyHoleRev()));
  priv->SetDirectionSense(1);
  EXPECT_EQ(1, priv->GetDirectionSense());

  // The plane is the block's bottom face, at z = 0. The other two handles start null, and "none"
  // stays null to serve as the missing plane.
  ZOVISpecObject_var plane = part.Face(5, 5, 0), read, none;
  EXPECT_EQ(S_OK, priv->SetReferencePlane(plane));
  EXPECT_EQ(S_OK, priv->GetReferencePlane(read));
  ASSERT_TRUE(read != NULL_var);
  EXPECT_TRUE(read->IsEqual(plane.get()));
  // No plane takes it away.
  EXPECT_EQ(E_FAIL, priv->SetReferencePlane(none));
  // Reading still succeeds when there is no plane, so callers must test the handle and not the
  // return code. The handle held the plane before, so the null also shows that the getter clears
  // its output.
  EXPECT_EQ(S_OK, priv->GetReferencePlane(read));
  EXPECT_TRUE(read == NULL_var);
  EXPECT_EQ(0, ZOVISpecAttrAccess_var(hole.get())->TestAttributeValue(ZOVKeySetPym::GetKeyHoleRefPlane()));
}

// A new plane replaces the old one; a hole stored without the attribute refuses one.
TEST(HolePlacement, AReferencePlaneReplacesTheOldOne) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIPrtHole_var priv(hole.get());
  // The second plane is the side face at x = 0, a different element from the bottom face, so the
  // identity check below can tell which one was kept.
  ZOVISpecObject_var first = part.Face(5, 5, 0), second = part.Face(0, 5, 5), read;
  EXPECT_EQ(S_OK, priv->SetReferencePlane(first));
  EXPECT_EQ(S_OK, priv->SetReferencePlane(second));
  EXPECT_EQ(S_OK, priv->GetReferencePlane(read));
  ASSERT_TRUE(read != NULL_var);
  EXPECT_TRUE(read->IsEqual(second.get()));
  // This removes the attribute itself from the hole, not just its value as the null plane does.
  // The setter then has nowhere to write and fails, while the getter still returns S_OK with a
  // null handle.
  ASSERT_EQ(S_OK, hole->RemoveAttribute(ZOVKeySetPym::GetKeyHoleRefPlane()->GetName()));
  EXPECT_TRUE(FAILED(priv->SetReferencePlane(first)));
  EXPECT_EQ(S_OK, priv->GetReferencePlane(read));
  EXPECT_TRUE(read == NULL_var);
}

TEST(HolePlacement, TheTopLimitsElementAndItsRelimitationData) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIPrtHole_var priv(hole.get());
  ZOVBaseUnknown_var face(part.Face(5, 5, 10).get());
  priv->SetEndLimitInit(3, face);
  int type = -1;
  ZOVISpecObject_var element;
  priv->GetEndLimitElement(type, element);
  EXPECT_EQ(3, type);
  ASSERT_TRUE(element != NULL_var);
  // The support from level 2 on: mode 1, flag 0, nothing computed.
  int mode = -1, flag = -1;
  ZOVBaseUnknown_var geometry;
  priv->GetEndLimitData(mode, flag, geometry);
  EXPECT_EQ(1, mode);
  EXPECT_EQ(0, flag);
  EXPECT_TRUE(geometry == NULL_var);
  // A null element unsets it.
  ZOVBaseUnknown_var nothing;
  // The type is written even though the element is null: it goes from 3 to 1.
  priv->SetEndLimitInit(1, nothing);
  // The handle still holds the face from the first read, so the null checked below is written by
  // this call.
  priv->GetEndLimitElement(type, element);
  EXPECT_EQ(1, type);
  EXPECT_TRUE(element == NULL_var);
  EXPECT_TRUE(ZOVIPrtSimpleLimit_var(Under(hole, ZOVKeySetPym::GetKeyHoleEndLimit()).get())->GetLimitInit() == NULL_var);
}

// What a standard gives is read-only, what the user gives read-write.
TEST(HoleParameterAccess, TheStandardsDecideWhoEditsTheDiametersAndTheThread) {
  // The last two columns are the access expected for the diameters and for the thread. A hole
  // without thread keeps its thread read-only, and the M6 standard locks both.
  const struct {
    const char* name;
    int threaded;
    const char* size;  // of "MetricTapped", none when null
    int diameter, thread;
  } cases[] = {
      {"plain", 0, nullptr, ZOVVogAccessReadWrite, ZOVVogAccessReadOnly},
      {"threaded by hand", 1, nullptr, ZOVVogAccessReadWrite, ZOVVogAccessReadWrite},
      {"tapped M6", 1, "M6", ZOVVogAccessReadOnly, ZOVVogAccessReadOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(10, 10, 0, 4, 5);
    H(hole)->SetThreadType(c.threaded);
    if (c.size) {
      ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", c.size));
    }
    // The access is worked out by this call from the hole's present state, so it comes after the
    // thread and the standard are set.
    ZOVIPrtHole_var(hole.get())->UpdateParameterAccess();
    ExpectAccess(hole, c.diameter, c.thread);
  }
}

// The top limit takes a face, or for the support (3) any element; an element without surface is refused
// and leaves the limit as it was.
TEST(HolePlacement, TheTopLimitTakesAnElementWithASurfaceUnlessItIsTheSupport) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIPrtHole_var priv(hole.get());
  ZOVBaseUnknown_var face(part.Face(5, 5, 10).get());
  // The edge of the top face at y = 0, a cell of dimension 1 and so without a surface.
  ZOVBaseUnknown_var edge(ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(5, 0, 10), 1).get());
  ASSERT_TRUE(face != NULL_var && edge != NULL_var);
  const struct {
    int type;
    ZOVBaseUnknown_var element;
    const char* key;
  } cases[] = {{1, face, ""}, {2, edge, "PrtInp1"}, {3, edge, ""}, {4, face, ""}};
  // The cases share one hole and their order counts: the refused edge of type 2 must leave the
  // type 1 and the face set by the case before it. The same edge is then taken with type 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.key);
    int before = -1, after = -1;
    ZOVISpecObject_var was, element;
    priv->GetEndLimitElement(before, was);
    ZOVBaseUnknown_var given = c.element;
    padfix::Failure f = Thrown([&] { priv->SetEndLimit(c.type, given); });
    EXPECT_EQ(c.key, f.key);
    priv->GetEndLimitElement(after, element);
    // An empty key stands for a case that is accepted; the error number is checked only for a
    // refused one.
    if (*c.key) {
      EXPECT_EQ(0x20001, f.id);
      EXPECT_EQ(before, after);
      EXPECT_TRUE(element == was);
    } else {
      EXPECT_EQ(c.type, after);
      ASSERT_TRUE(element != NULL_var);
    }
  }
}

}  // namespace
