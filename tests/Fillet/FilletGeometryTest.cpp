// Constant-radius edge fillets through the factory: volumes and faces of the rounded solids.
#include "FilletFixture.h"

using filletfix::A;
using filletfix::kPi;
using filletfix::P;

namespace {
// Rounds simple solids and compares their volumes with closed formulas, built on A(r), the section
// a round takes off a right-angled edge. Each solid gets a local FilletScene, so no earlier pad
// adds to its volume. A body must be updated before it is read, and the formulas are themselves
// checked against written-out numbers.
class FilletGeometry : public filletfix::FilletPart {};
}  // namespace

TEST_F(FilletGeometry, CubeEdgesAndFacesRound) {
  struct Case {
    const char* name;
    std::vector<P> objects;
    int dimension;
    double radius, volume, tolerance;
    int faces;
  };
  // At the corner each 10 mm edge loses 2 to the ball, leaving 3 * 8 = 24 of plain round; the
  // corner cube of 8 keeps an eighth of a ball, 8 * kPi / 6. Faces: 6 + 3 rounds + 1 corner = 10.
  // Radius 4.999999 leaves flats 0.000002 wide, which puts the volume about 1.6e-4 off the true
  // ball, hence the wider tolerance; -1 skips the face count.
  const Case cases[] = {
      {"one edge at 2", {{10, 5, 10}}, 1, 2.0, 1000 - 10 * A(2), 1e-4, 7},
      {"three edges at a corner", {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}, 1, 2.0,
       1000 - 24 * A(2) - 8 * (1 - kPi / 6), 1e-4, 10},
      {"its six faces: the ball", {{5, 5, 0}, {5, 5, 10}, {0, 5, 5}, {10, 5, 5}, {5, 0, 5}, {5, 10, 5}}, 2, 4.999999,
       4.0 / 3.0 * kPi * 125, 1e-3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, c.objects, c.dimension), c.radius);
    ASSERT_TRUE(fillet != NULL_var);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(c.volume, padfix::Volume(body), c.tolerance);
    if (c.faces > 0) { EXPECT_EQ(c.faces, padfix::Faces(body)); }
  }
  EXPECT_NEAR(991.4159, 1000 - 10 * A(2), 1e-4);
  EXPECT_NEAR(975.5870, 1000 - 24 * A(2) - 8 * (1 - kPi / 6), 1e-4);
}

TEST_F(FilletGeometry, ConcaveEdgeAddsMaterialAndATangentLoopRoundsWhole) {
  {
    SCOPED_TRACE("a 20 mm concave edge at 2");
    filletfix::FilletScene s;
    s.Box(0, 0, 20, 10, 10);
    ZOVISpecObject_var step = s._part.Pad(s._part.RectangleSketch(0, 0, 20, 5, 10), 10);
    ASSERT_EQ("", padfix::UpdateFailure(step).key);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(step, {{10, 5, 10}}), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    // Two pads of 2000 and 1000 make the 3000; in a concave edge the round fills the section, so
    // A(2) is added.
    EXPECT_NEAR(3000 + 20 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
    EXPECT_NEAR(17.168, 20 * A(2), 1e-3);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(fillet)));
  }
  {
    SCOPED_TRACE("one top edge of an obround prism rounds its tangent loop");
    filletfix::FilletScene s;
    ZOVISketch_var sketch = s._part.Sketch();
    padfix::Line(sketch, 0, 0, 20, 0);
    padfix::Line(sketch, 20, 10, 0, 10);
    double right[2] = {20, 5}, left[2] = {0, 5};
    padfix::Draw(sketch)->CreateCircle(right, 5, -90, 90);
    padfix::Draw(sketch)->CreateCircle(left, 5, 90, 270);
    ZOVISpecObject_var prism = s._part.Pad(sketch, 10);
    ASSERT_EQ("", padfix::UpdateFailure(prism).key);
    const double volume = (200 + 25 * kPi) * 10;
    EXPECT_NEAR(2785.3982, volume, 1e-4);
    EXPECT_NEAR(volume, padfix::Volume(padfix::BodyOut(prism)), 1e-4);
    // One straight edge is selected and propagation stays at its default 0, yet the whole loop is
    // rounded.
    ZOVISpecObject_var fillet = s.Fillet(s.Select(prism, {{10, 0, 10}}), 1.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    // Straight sides: A(1) along 40 mm; ends: the section swept round its centroid (Pappus).
    const double centroid = (10 - 3 * kPi) / (3 * (4 - kPi));
    // The two half-circle ends make one full turn at radius 5 - 0.2234 = 4.7766, a path of about
    // 30.01 mm beside the 40 mm of sides.
    const double removed = 40 * A(1) + A(1) * 2 * kPi * (5 - centroid);
    EXPECT_NEAR(15.0248, removed, 1e-4);
    EXPECT_NEAR(volume - removed, padfix::Volume(body), 1e-3);
    EXPECT_TRUE(padfix::IsValidSolid(body));
  }
}
