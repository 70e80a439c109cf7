// Objects given to an edge fillet more than once, in one list: the same reference twice, or two
// references of one edge. Each entry is kept; the round made is the round of each edge once.
#include <memory>
#include <string>

#include "FilletFixture.h"
#include "ZOVThrownKey.h"

namespace {

using filletfix::P;

class FilletRepeatedObjects : public filletfix::FilletPart {};

// A 10 mm cube rounded (radius 2) on its top edge x = 10; then its top edge y = 0 added: once, the same
// reference twice, or two references of it. Propagation 0 groups the objects by tangent chain into
// ribbons, 2 gives each its own constant ribbon (and rounds none: it takes intersection edges only).
TEST_F(FilletRepeatedObjects, AnObjectGivenTwiceIsRoundedOnce) {
  const struct {
    const char* what;
    int propagation, copies;
    bool sameReference;
  } cases[] = {
      {"once, by chain", 0, 1, true},          {"same reference twice, by chain", 0, 2, true},
      {"two references, by chain", 0, 2, false}, {"once, a ribbon each", 2, 1, true},
      {"same reference twice, a ribbon each", 2, 2, true}, {"two references, a ribbon each", 2, 2, false},
  };
  double volume = -1;
  int faces = -1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    filletfix::FilletScene t;
    ZOVISpecObject_var cube = t.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = t.Fillet(t.Select(cube, {{10, 5, 10}}), 2.0, c.propagation);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVListValZOVISpecObject_var added = t.Select(cube, {{5, 0, 10}});
    for (int k = 2; k <= c.copies; ++k) added.Append(c.sameReference ? added[1] : t.Select(cube, {{4, 0, 10}})[1]);
    ASSERT_EQ("", ThrownKey([&] { Edit(fillet)->AddObjectsToFillet(added); }));
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(fillet)->GetObjectsToFillet());
    EXPECT_EQ(1 + c.copies, objects->Size());  // each entry stored
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    // The intersection propagation takes no ordinary edge: nothing is rounded.
    if (c.propagation == 2) {
      EXPECT_NEAR(1000, padfix::Volume(body), 1e-6);
      EXPECT_EQ(6, padfix::Faces(body));
    } else if (volume < 0) {
      volume = padfix::Volume(body);
      faces = padfix::Faces(body);
      // Two rounds meeting at the corner: each takes (1 - pi/4) r^2 per unit length.
      EXPECT_LT(volume, 1000 - 2 * 8 * 4 * (1 - filletfix::kPi / 4));
      EXPECT_GT(volume, 1000 - 2 * 10 * 4 * (1 - filletfix::kPi / 4));
      continue;
    } else {
      EXPECT_NEAR(volume, padfix::Volume(body), 1e-6);
      EXPECT_EQ(faces, padfix::Faces(body));
    }
    // Removing the edge removes its entries from the first ribbon found holding it: a reference given
    // twice goes whole; of two references, the other one stays.
    ASSERT_EQ(S_OK, Edit(fillet)->RemoveEdges(t.Select(cube, {{5, 0, 10}})));
    objects.reset(Edit(fillet)->GetObjectsToFillet());
    EXPECT_EQ(c.sameReference ? 1 : 2, objects->Size());
  }
}

}  // namespace
