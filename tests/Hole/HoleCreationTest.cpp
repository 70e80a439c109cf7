// The factory's hole forms: on a support's centre, in the caller's sketch, through the private
// factory's type objects; the hole's layout after creation.
#include <gtest/gtest.h>

#include "ZOVIDescendants.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

ZOVMathPoint Origin(const ZOVISpecObject_var& iHole) {
  ZOVMathPoint origin;
  ZOVMathVector direction;
  EXPECT_EQ(S_OK, H(iHole)->GetOriginAndDirection(origin, direction));
  EXPECT_NEAR(-1, direction.GetZ(), 1e-12);
  return origin;
}

TEST(HoleCreation, ASupportAloneCentresTheHoleOnItsFace) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.PartFactory()->CreateHole(part.Face(2, 2, 10), NULL_var);
  ASSERT_TRUE(hole != NULL_var);
  EXPECT_NEAR(0, Origin(hole).DistanceTo(ZOVMathPoint(5, 5, 10)), 1e-9);
  H(hole)->SetDiameter(6);
  ASSERT_EQ("", UpdateKey(hole));
  EXPECT_NEAR(90 * kPi, Removed(part, hole), 1e-6);
}

TEST(HoleCreation, APointIsProjectedOnItsSupportUnlessSaidToLieOnIt) {
  HolePart part(10);
  ZOVISpecObject_var projected = part.PartFactory()->CreateHole(ZOVMathPoint(3, 4, 25), part.Face(5, 5, 10), NULL_var, 0);
  EXPECT_NEAR(0, Origin(projected).DistanceTo(ZOVMathPoint(3, 4, 10)), 1e-9);
  // The layout: limits, sketch, profile made at the first build, no type object.
  ZOVISpecAttrAccess_var access(projected.get());
  for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyHoleStartLimit(), ZOVKeySetPym::GetKeyHoleEndLimit(),
                               ZOVKeySetPym::GetKeyHoleSketch(), ZOVKeySetPym::GetKeyHoleDiameter()})
    EXPECT_TRUE(access->GetSpecObject(key) != NULL_var);
  EXPECT_TRUE(access->GetSpecObject(ZOVKeySetPym::GetKeyHoleTypeObject()) == NULL_var);
  ASSERT_EQ("", UpdateKey(projected));
  EXPECT_TRUE(access->GetSpecObject(ZOVKeySetPym::GetKeyHoleProfile()) != NULL_var);
}

TEST(HoleCreation, TheCallersSketchPlacesTheHole) {
  HolePart part(10);
  ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(4, 6, 10));
  ZOVISpecObject_var hole = part.PartFactory()->CreateHole(NULL_var, ZOVISpecObject_var(sketch.get()), NULL_var);
  ASSERT_TRUE(hole != NULL_var);
  EXPECT_NEAR(0, Origin(hole).DistanceTo(ZOVMathPoint(4, 6, 10)), 1e-9);
  ZOVListValZOVISpecObject_var points;
  ZOVIDescendants_var(sketch.get())->GetDirectChildren("ZOVI2DPoint", points);
  EXPECT_EQ(1, points.Size());
  H(hole)->SetDiameter(2);
  ASSERT_EQ("", UpdateKey(hole));
  EXPECT_NEAR(10 * kPi, Removed(part, hole), 1e-6);
}

TEST(HoleCreation, TypeObjectsComeWithTheirDefaults) {
  HolePart part(10);
  ZOVIPrtFactory_var factory = part.PartFactory();
  EXPECT_TRUE(factory->CreateHoleType(0) == NULL_var);
  EXPECT_TRUE(factory->CreateHoleType(5) == NULL_var);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  H(hole)->SetType(4);
  double diameter = 0, depth = 0, angle = 0, sink = 0;
  int mode = -1;
  ZOVICounterDrilledHole_var cd(hole.get());
  cd->GetCounterDrilledDiameter(diameter);
  cd->GetCounterDrilledDepth(depth);
  cd->GetCounterDrilledAngle(angle);
  ZOVIPrtCDSHoleManagement_var(hole.get())->GetCounterDrilledSinkDiameter(sink);
  ZOVIPrtCDSHoleManagement_var(hole.get())->GetCounterDrilledMode(mode);
  EXPECT_DOUBLE_EQ(15, diameter);
  EXPECT_DOUBLE_EQ(5, depth);
  EXPECT_DOUBLE_EQ(90, angle);
  EXPECT_DOUBLE_EQ(12, sink);
  EXPECT_EQ(0, mode);
}

}  // namespace
