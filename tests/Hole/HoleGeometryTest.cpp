// Holes of the five types cut into blocks: the volume removed, the result's validity and faces.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

TEST(HoleGeometry, ThroughHoleOfDiameter6) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ASSERT_TRUE(hole != NULL_var);
  H(hole)->SetDiameter(6);
  std::string diagnostic;
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  ZOVBody* out = padfix::BodyOut(hole);
  EXPECT_NEAR(1000 - 90 * kPi, padfix::Volume(out), 1e-6);
  EXPECT_TRUE(padfix::IsValidSolid(out));
  EXPECT_EQ(7, padfix::Faces(out));
}

}  // namespace
