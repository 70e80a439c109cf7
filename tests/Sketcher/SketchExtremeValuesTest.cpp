// Extreme values a sketch may be given: arc angles far from a turn, and points far beyond any model.
// Each gives an arc of the right sweep, a refusal, or a sketch that builds, in bounded time.
#include <limits>

#include "SketchTestTools.h"
#include "ZOVI2DCircle.h"

using namespace sketchtest;

namespace {

class SketchExtremeValues : public SketchFixture {};

TEST_F(SketchExtremeValues, AnArcTakesItsSweepDirectlyAndRefusesNoSweep) {
  ZOVISketch_var s = NewSketch();
  const double c[2] = {0, 0};
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double from, to;
    double sweep;  // degrees; 0: refused; 360: a full circle
  } cases[] = {
      {30, 30, 0},             // no sweep: refused, not a full circle
      {1e20, 1e20, 0},         // same
      {-1e300, 1e300, 360},    // far more than a turn: a full circle, at once
      {1e300, -1e300, 0},      // a difference that is not finite
      {-1.7e308, 1.7e308, 0},  // overflows to infinity
      {0, -inf, 0},
      {720, 810, 90},          // angles of several turns
      {-30, -720, 30},         // clockwise difference: the counter-clockwise remainder
      {10, -350, 0},           // a whole turn back: no sweep
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.from) + " to " + std::to_string(k.to));
    ZOVISpecObject_var made = Draw(s)->CreateCircle(c, 2, k.from, k.to);
    if (k.sweep == 0) {
      EXPECT_TRUE(made == NULL_var);
      continue;
    }
    ZOVI2DCircle_var arc(made.get());
    ASSERT_TRUE(arc != NULL_var);
    if (k.sweep == 360) {
      EXPECT_EQ(1, arc->IsFullCircle());
      continue;
    }
    EXPECT_EQ(0, arc->IsFullCircle());
    EXPECT_NEAR(2 * k.sweep * M_PI / 180, arc->GetLength(), 1e-9);
  }
}

TEST_F(SketchExtremeValues, PointsFarBeyondAnyModelAreHashedWithoutOverflow) {
  // Ends merged through a grid of cells of the tolerance's size: coordinates this large give cell
  // indices beyond any integer type unless they are bounded.
  for (double far : {1e25, -1e25, 1e300}) {
    SCOPED_TRACE(far);
    ZOVISketch_var s = NewSketch();
    ASSERT_TRUE(Line(s, far, 0, far, far) != NULL_var);
    ZOVISpecObject_var spec(s.get());
    try {
      spec->Update(NULL_var);
    } catch (ZOVError* e) {
      e->Flush();  // the modeller may refuse such a curve; the point is that nothing overflows
    }
  }
}

}  // namespace
