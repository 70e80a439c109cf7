// The axis of a circular pattern taken from a cylindrical face, turned towards the pattern's
// reference direction.
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVBRepDecode.h"
#include "ZOVICircPatt.h"
#include "ZOVIPattern.h"
#include "ZOVPadFixture.h"

namespace {

struct DiscPart : padfix::PadPart {
  ZOVISpecObject_var disc, slot;
  // A disc r 30, 10 thick, with a radial slot x 15..40, |y| <= 2 through it.
  DiscPart() {
    ZOVISketch_var s = Sketch();
    padfix::Circle(s, 0, 0, 30);
    disc = Pad(s, 10);
    slot = Pocket(RectangleSketch(15, -2, 40, 2, 10), 10);
  }
  ZOVISpecObject_var Crown(const ZOVISpecObject_var& iAxis, int iCount, double iStep) {
    return PartFactory()->CreateCircPatt(slot, iAxis, ZOVISpecObject_var(), true, 1, iCount, 0, iStep, 1, 1, 0, true,
                                         false);
  }
};

}  // namespace

TEST(CircPatternAxis, ACylindricalFaceGivesItsAxis) {
  DiscPart part;
  ASSERT_EQ(0, part.disc->Update(NULL_var));
  ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(part.disc.get(), ZOVMathPoint(0, 30, 5), 2);
  ASSERT_TRUE(side);
  ZOVISpecObject_var pattern = part.Crown(side, 6, 60);
  ASSERT_TRUE(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(pattern)));
  // Six slots: 9000 pi less six of the slot's area within the disc (59.911) times 10.
  double area = 0.0;
  const int n = 20000;
  for (int k = 0; k < n; ++k) {
    const double y = -2 + 4 * (k + 0.5) / n;
    area += (std::sqrt(900 - y * y) - 15) * 4.0 / n;
  }
  EXPECT_NEAR(9000 * std::acos(-1.0) - 60 * area, padfix::Volume(padfix::BodyOut(pattern)), 1e-3);

  // Two places 90 apart: the copy turns towards +y about +z, towards -y once the reference
  // direction turns the axis down.
  ZOVICircPatt_var circ(pattern.get());
  ZOVISpecObject_var count;
  circ->GetAngularNumberParm(count);
  ZOVIVogParm_var(count.get())->Valuate(2);
  ZOVISpecObject_var stepParm;
  circ->GetAngularStepParm(stepParm);
  ZOVIParmAsStored_var(stepParm.get())->ValuateStored(90);
  for (double z : {1.0, -1.0}) {
    circ->SetReferenceDirection(ZOVMathDirection(0, 0, z));
    ZOVMathDirection dir(1, 0, 0);
    circ->GetReferenceDirection(dir);
    EXPECT_NEAR(z, dir.GetZ(), 1e-12) << "the stored direction, as it was given";
    EXPECT_NEAR(0, dir.GetX(), 1e-12);
    ZOVListPtrZOVMathTransformation moves;
    ZOVRawCollint firsts, seconds;
    ASSERT_EQ(S_OK, ZOVIPattern_var(pattern.get())->GetListOfTransformationsWithRef(moves, firsts, seconds));
    ASSERT_EQ(1, moves.Size());
    const ZOVMathPoint p = *moves[1] * ZOVMathPoint(20, 0, 5);
    EXPECT_NEAR(0, p.GetX(), 1e-9);
    EXPECT_NEAR(20 * z, p.GetY(), 1e-9);
    for (ZOVMathTransformation* t : moves) delete t;
  }
}
