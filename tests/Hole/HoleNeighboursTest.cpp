// Holes drilled close beside other holes and beside a post standing above the face: each hole's
// top, left open, is cut where its axis leaves the body, by the faces near it alone.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"

using namespace holefix;

TEST(HoleNeighbours, HolesBesideHolesAndAPostKeepTheirDepth) {
  HolePart part(40, 10);
  ZOVISpecObject_var post = part.Post(20, 20, 4, 20);
  const double start = 40 * 40 * 10 + kPi * 16 * 10, hole = kPi * 4 * 5;
  // A wall of half a millimetre between the first two, and between the third and the post.
  const double places[][2] = {{5, 5}, {9.5, 5}, {26.5, 20}};
  int made = 0;
  for (const auto& p : places) {
    SCOPED_TRACE(made);
    ZOVISpecObject_var h = part.Hole(p[0], p[1], 0, 4, 5);
    ASSERT_EQ("", UpdateKey(h));
    ++made;
    EXPECT_NEAR(start - made * hole, padfix::Volume(padfix::BodyOut(h)), 1e-6);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(h)));
  }
}
