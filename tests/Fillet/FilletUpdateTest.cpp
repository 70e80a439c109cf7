// An edge fillet on a pad rebuilt and edited: the filleted edge follows the pad, the radius changes,
// edges are added (their own ribbon at the fillet's radius) and removed.
#include "FilletFixture.h"
#include "ZOVIPad.h"

using filletfix::A;

namespace {
class FilletUpdate : public filletfix::FilletPart {};
}  // namespace

TEST_F(FilletUpdate, TheEdgeFollowsThePadAndEditsRebuild) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 10);
  ZOVListValZOVISpecObject_var front = Select(pad, {{10, 0, 10}});
  ZOVISpecObject_var fillet = Fillet(front, 2.0);
  ASSERT_TRUE(fillet != NULL_var);
  auto volume = [&] {
    EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    return padfix::Volume(body);
  };
  EXPECT_NEAR(1982.8319, volume(), 1e-4);
  EXPECT_NEAR(2000 - 20 * A(2), 1982.8319, 1e-4);

  ZOVIPad_var(pad.get())->SetEndLength(15);
  EXPECT_FALSE(fillet->IsUpToDate(NULL_var));
  EXPECT_NEAR(2982.8319, volume(), 1e-4);
  // The round is still on the top front edge, now at z = 15.
  EXPECT_NEAR(15, padfix::Box(padfix::BodyOut(fillet))[5], 1e-6);
  EXPECT_EQ(7, padfix::Faces(padfix::BodyOut(fillet)));

  Edit(fillet)->SetRadius(3);
  EXPECT_NEAR(3, Edit(fillet)->GetRadiusValue(), 1e-12);
  EXPECT_NEAR(2961.3717, volume(), 1e-4);

  ZOVListValZOVISpecObject_var back = Select(pad, {{10, 10, 15}});
  Edit(fillet)->AddObjectsToFillet(back);
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(fillet)->GetObjectsToFillet());
  EXPECT_EQ(2, objects->Size());
  EXPECT_NEAR(2922.7433, volume(), 1e-4);
  EXPECT_EQ(8, padfix::Faces(padfix::BodyOut(fillet)));

  Edit(fillet)->RemoveEdges(front);
  objects.reset(Edit(fillet)->GetObjectsToFillet());
  EXPECT_EQ(1, objects->Size());
  EXPECT_NEAR(2961.3717, volume(), 1e-4);
}
