// Constant-radius edge fillets through the factory: volumes and faces of the rounded solids.
#include "FilletFixture.h"

using filletfix::A;
using filletfix::kPi;
using filletfix::P;

namespace {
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
    if (c.faces > 0) EXPECT_EQ(c.faces, padfix::Faces(body));
  }
  EXPECT_NEAR(991.4159, 1000 - 10 * A(2), 1e-4);
  EXPECT_NEAR(975.5870, 1000 - 24 * A(2) - 8 * (1 - kPi / 6), 1e-4);
}
