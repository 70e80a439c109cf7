// Pads and pockets built through the host's road (start-up, insertion, attributes, update) on real
// geometry: volumes, faces, validity and boxes of their results.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVPadFixture.h"

namespace {

const double kTol = 1e-6;
const double kPi = 3.14159265358979323846;

class PadGeometry : public ::testing::Test {
 protected:
  // Updates the feature; a thrown error fails the test with its message.
  static void Update(const ZOVISpecObject_var& iFeature) {
    padfix::Failure f = padfix::UpdateFailure(iFeature);
    ASSERT_EQ("", f.key) << f.diagnostic;
  }
  static void ExpectBox(const ZOVBody* iBody, std::vector<double> iExpected) {
    std::vector<double> box = padfix::Box(iBody);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(iExpected[i], box[i], 1e-5) << "box coordinate " << i;
  }
  padfix::PadPart part;
};

// Length limits, symmetry and an oblique direction on the 10 x 20 rectangle.
TEST_F(PadGeometry, LengthLimitsSymmetryAndDirection) {
  struct Case {
    const char* name;
    double end, start;
    bool symmetric;
    ZOVMathVector direction;  // null: the sketch's normal
    double volume;
    std::vector<double> box;
  } cases[] = {
      {"end 5", 5, 0, false, ZOVMathVector(0, 0, 0), 1000, {0, 10, 0, 20, 0, 5}},
      {"start 3 end 5", 5, 3, false, ZOVMathVector(0, 0, 0), 1600, {0, 10, 0, 20, -3, 5}},
      {"symmetric 5", 5, 0, true, ZOVMathVector(0, 0, 0), 2000, {0, 10, 0, 20, -5, 5}},
      {"negative start", 5, -2, false, ZOVMathVector(0, 0, 0), 600, {0, 10, 0, 20, 2, 5}},
      {"oblique", 5, 0, false, ZOVMathVector(0, 0.6, 0.8), 200 * 5 * 0.8, {0, 10, 0, 23, 0, 4}},
      {"reversed normal", 5, 0, false, ZOVMathVector(0, 0, -1), 1000, {0, 10, 0, 20, -5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), c.end, c.start, c.direction);
    ZOVIPad_var padItf(pad.get());
    ASSERT_TRUE(padItf != NULL_var);
    if (c.symmetric) {
      EXPECT_EQ(S_OK, padItf->SetSymmetric(1));
      EXPECT_EQ(1, padItf->IsSymmetric());
      padItf->SetEndLength(c.end);
      EXPECT_DOUBLE_EQ(c.end, padItf->GetStartLength());
    }
    Update(pad);
    ZOVBody* body = padfix::BodyOut(pad);
    ASSERT_NE(nullptr, body);
    EXPECT_NEAR(c.volume, padfix::Volume(body), kTol);
    EXPECT_EQ(6, padfix::Faces(body));
    EXPECT_TRUE(padfix::IsValidSolid(body));
    ExpectBox(body, c.box);
  }
}

TEST_F(PadGeometry, UpToAPlaneStopsAtThePlane) {
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
  ZOVISketch_var limitSketch = part.Sketch(ZOVMathPoint(0, 0, 12));
  ZOVISpecObject_var plane;
  ASSERT_EQ(S_OK, limitSketch->GetPlaneElement(plane));
  ZOVIPad_var padItf(pad.get());
  padItf->SetEndType(3);
  padItf->SetEndElement(plane);
  EXPECT_EQ(3, padItf->GetEndType());
  Update(pad);
  ZOVBody* body = padfix::BodyOut(pad);
  EXPECT_NEAR(2400, padfix::Volume(body), kTol);
  EXPECT_EQ(6, padfix::Faces(body));
  EXPECT_TRUE(padfix::IsValidSolid(body));
  ExpectBox(body, {0, 10, 0, 20, 0, 12});
  // An offset moves the limit beyond the plane.
  padItf->SetEndOffset(3);
  Update(pad);
  EXPECT_NEAR(3000, padfix::Volume(padfix::BodyOut(pad)), kTol);
}

TEST_F(PadGeometry, ProfileWithAnInnerLoopGivesAHole) {
  ZOVISketch_var s = part.RectangleSketch(0, 0, 10, 20);
  padfix::Circle(s, 5, 10, 2);
  ZOVISpecObject_var pad = part.Pad(s, 5);
  Update(pad);
  ZOVBody* body = padfix::BodyOut(pad);
  EXPECT_NEAR((200 - kPi * 4) * 5, padfix::Volume(body), 1e-3);
  EXPECT_TRUE(padfix::IsValidSolid(body));
  // The four sides, the two caps and the hole's wall.
  EXPECT_EQ(7, padfix::Faces(body));
  ExpectBox(body, {0, 10, 0, 20, 0, 5});
}

// A pocket in a 100 x 100 x 50 block, each case in a part of its own.
TEST(PocketGeometry, DepthAndThroughLimitsRemoveFromTheBlock) {
  struct Case {
    const char* name;
    int endType;  // limit type of the pocket's end limit
    double depth;
    double removed;
    int faces;
  } cases[] = {
      {"depth 5", 0, 5, 1000, 11},
      {"up to last", 2, 0, 10000, 10},
      {"through all", 5, 0, 10000, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 100, 100), 50);
    ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(40, 40, 50, 60, 50), c.depth);
    ZOVIPocket_var pocketItf(pocket.get());
    ASSERT_TRUE(pocketItf != NULL_var);
    if (c.endType) pocketItf->SetEndType(c.endType);
    padfix::Failure f = padfix::UpdateFailure(pocket);
    ASSERT_EQ("", f.key) << f.diagnostic;
    EXPECT_NEAR(500000, padfix::Volume(padfix::BodyOut(block)), 1e-3);
    ZOVBody* body = padfix::BodyOut(pocket);
    ASSERT_NE(nullptr, body);
    EXPECT_NEAR(500000 - c.removed, padfix::Volume(body), 1e-3);
    EXPECT_EQ(c.faces, padfix::Faces(body));
    EXPECT_TRUE(padfix::IsValidSolid(body));
    std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(0, box[4], 1e-5);
    EXPECT_NEAR(50, box[5], 1e-5);
  }
}

}  // namespace
