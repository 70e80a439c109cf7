// A hole on a datum plane lying on a block's face drills into the block as a hole on the face does.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "ZOVISketch.h"
#include "ZOVKeySetPym.h"
#include "ZOVLudDatumElements.h"

using namespace holefix;

// The sketch of a hole on the block's top takes the support's normal, out of the matter for the
// face and for a datum plane facing out; the hole drills against it, 10 deep into the block (a flat
// bottom, one wall), from its top left at the support.
TEST(HoleDatumSupport, AHoleOnADatumPlaneFacingOutDrillsIntoTheBlockAsOnItsFace) {
  const struct {
    const char* name;
    bool datum;
    ZOVMathPoint at, origin;
    double halfSize;
  } cases[] = {
      {"the top face", false, {10, 10, 20}, {10, 10, 20}, 0},
      {"a datum plane on the top", true, {10, 10, 20}, {10, 10, 20}, 50},
      {"a wide datum plane on the top, off its origin", true, {6, 13, 20}, {30, -5, 20}, 1e4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var support =
        c.datum ? ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(part.Container()), part.Factory(),
                                                   c.origin, ZOVMathVector(0, 0, 1), c.halfSize)
                : part.Face(c.at.GetX(), c.at.GetY(), c.at.GetZ());
    ASSERT_TRUE(support != NULL_var);
    ZOVISpecObject_var hole = part.PartFactory()->CreateHole(c.at, support, NULL_var, 0);
    ASSERT_TRUE(hole != NULL_var);
    ZOVISketch_var sketch(Under(hole, ZOVKeySetPym::GetKeyHoleSketch()).get());
    ASSERT_TRUE(sketch != NULL_var);
    ZOVMathPoint o;
    ZOVMathDirection h, v;
    sketch->GetAbsoluteAxis(o, h, v);
    EXPECT_NEAR(0, ((ZOVMathVector(h) ^ ZOVMathVector(v)) - ZOVMathVector(0, 0, 1)).Norm(), 1e-9);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    ZOVMathPoint origin;
    ZOVMathVector direction;
    ASSERT_EQ(S_OK, H(hole)->GetOriginAndDirection(origin, direction));
    EXPECT_NEAR(0, origin.DistanceTo(c.at), 1e-9);
    EXPECT_NEAR(0, (direction - ZOVMathVector(0, 0, -1)).Norm(), 1e-9);
    ZOVBody* drilled = padfix::BodyOut(hole);
    EXPECT_TRUE(padfix::IsValidSolid(drilled));
    EXPECT_NEAR(250.0 * kPi, Removed(part, hole), 1e-3);
    EXPECT_EQ(8, padfix::Faces(drilled));
    const std::vector<double> box = padfix::Box(drilled);
    ASSERT_EQ(6u, box.size());
    EXPECT_NEAR(0, box[4], 1e-6);
    EXPECT_NEAR(20, box[5], 1e-6);
  }
}
