// An edge fillet on a pad rebuilt and edited: the filleted edge follows the pad, the radius changes,
// edges are added (their own ribbon at the fillet's radius) and removed.
#include "FilletFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtLimitingElement.h"
#include "ZOVIPad.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIShape.h"
#include "ZOVPrtFRecipe.h"

using filletfix::A;

namespace {
// Each test builds its own part, edits the fillet through its interfaces, then calls
// padfix::UpdateFailure to run the update; an empty key means the update went through. Results are
// judged by volume and face count.
class FilletUpdate : public filletfix::FilletPart {
 protected:
  // Compares the native objects behind the handles, so two handles on one feature match even if
  // their interface pointers differ.
  static bool SameAs(const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB) {
    return ZOVSpecObject::NativeOf(iA.get()) == ZOVSpecObject::NativeOf(iB.get());
  }
};
}  // namespace

TEST_F(FilletUpdate, TheEdgeFollowsThePadAndEditsRebuild) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 10);
  ZOVListValZOVISpecObject_var front = Select(pad, {{10, 0, 10}});
  ZOVISpecObject_var fillet = Fillet(front, 2.0);
  ASSERT_TRUE(fillet != NULL_var);
  // Each call updates the fillet before measuring, so calling this after an edit is what rebuilds
  // the body.
  auto volume = [&] {
    EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    return padfix::Volume(body);
  };
  EXPECT_NEAR(1982.8319, volume(), 1e-4);
  // Ties the literal to the formula: A(2) = (1 - pi/4) * 4 = 0.8584 is cut per unit of length, so
  // an edge of 20 loses 17.1681.
  EXPECT_NEAR(2000 - 20 * A(2), 1982.8319, 1e-4);

  ZOVIPad_var(pad.get())->SetEndLength(15);
  // Has to be checked before the next volume() call, which would bring the fillet up to date
  // again.
  EXPECT_FALSE(fillet->IsUpToDate(NULL_var));
  EXPECT_NEAR(2982.8319, volume(), 1e-4);
  // The round is still on the top front edge, now at z = 15.
  EXPECT_NEAR(15, padfix::Box(padfix::BodyOut(fillet))[5], 1e-6);
  // The six faces of the box plus the round.
  EXPECT_EQ(7, padfix::Faces(padfix::BodyOut(fillet)));

  Edit(fillet)->SetRadius(3);
  EXPECT_NEAR(3, Edit(fillet)->GetRadiusValue(), 1e-12);
  // A(3) = 1.9314, so 3000 - 20 * 1.9314 = 2961.3717.
  EXPECT_NEAR(2961.3717, volume(), 1e-4);

  // Picked at z = 15 because the pad has already been rebuilt to its new height.
  ZOVListValZOVISpecObject_var back = Select(pad, {{10, 10, 15}});
  Edit(fillet)->AddObjectsToFillet(back);
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(fillet)->GetObjectsToFillet());
  EXPECT_EQ(2, objects->Size());
  // The added edge is rounded at the current radius 3, not the original 2: 3000 - 2 * 38.6283 =
  // 2922.7433.
  EXPECT_NEAR(2922.7433, volume(), 1e-4);
  EXPECT_EQ(8, padfix::Faces(padfix::BodyOut(fillet)));

  // The reference taken when the pad was 10 high still identifies the edge to remove. The back
  // edge stays rounded, hence the same volume as with the front edge alone.
  Edit(fillet)->RemoveEdges(front);
  objects.reset(Edit(fillet)->GetObjectsToFillet());
  EXPECT_EQ(1, objects->Size());
  EXPECT_NEAR(2961.3717, volume(), 1e-4);
}

TEST_F(FilletUpdate, ABuildForACallerHandsTheResultOverAndStoresNothing) {
  struct Case {
    const char* name;
    std::vector<filletfix::P> edges;
    double radius;
    const char* key;
    double handed;  // volume of the body handed over, -1 for none
  };
  const Case cases[] = {
      {"nothing to fillet: no body, no error", {}, 2.0, "", -1},
      {"one edge", {{10, 5, 10}}, 2.0, "", 1000 - 10 * A(2)},
      {"a refused round: the operator's error, no update error made", {{10, 5, 10}}, 11.0, "TopOpInFilletNotMade", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, c.edges), c.radius);
    // Placed in the part by an update of its own (its outcome is not what this test is about).
    padfix::UpdateFailure(fillet);
    // Clears what the placing update left, such as the refusal at radius 11; otherwise the
    // CarriedError check below could not tell whether the caller's build made an error.
    ZOVIUpdateError_var(fillet.get())->UnsetUpdateError();
    // Kept as a pointer: the stored body must be the very same object after the build, not merely
    // an equal one.
    ZOVBody* stored = padfix::BodyOut(fillet);
    ZOVIPrtManageFeatBuild_var manage(fillet.get());
    manage->StartBuild();
    // Deferral is set after StartBuild and before Build, and the result is read before
    // EndManagedBuild.
    manage->SetDeferredResult(1);
    EXPECT_EQ(0, manage->IsTrimSupportApplicable());
    ZOVIShape_var shape(fillet.get());
    std::string key;
    try {
      shape->Build();
    } catch (ZOVError* e) {
      // The key stays empty when nothing is thrown, which is what the first two cases expect.
      key = e->GetNLSMessageId();
      e->Flush();
    }
    EXPECT_EQ(c.key, key);
    EXPECT_EQ("", padfix::CarriedError(fillet).key);
    ZOVBody* handed = manage->GetResult(0);
    // No volume is negative, so -1 stands for a null body and a missing result cannot pass for a
    // real one.
    EXPECT_NEAR(c.handed, handed ? padfix::Volume(handed) : -1.0, 1e-4);
    EXPECT_EQ(stored, padfix::BodyOut(fillet));
    manage->EndManagedBuild();
    manage->SetDeferredResult(0);
  }
}

TEST_F(FilletUpdate, ADeactivatedFilletPassesItsInputOn) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
  ZOVIMechanicalProperties_var(fillet.get())->Deactivate();
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  // The full 1000 shows the cube coming through unrounded, where a build without a body would fail
  // the check.
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
  ZOVIMechanicalProperties_var(fillet.get())->Activate();
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

TEST_F(FilletUpdate, OlderLimitingElementsMoveIntoSubFeaturesOnTheFirstAdd) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ZOVListValZOVISpecObject_var faces = Select(cube, {{5, 5, 0}, {0, 5, 5}, {5, 0, 5}}, 2);
  ZOVISpecAttrAccess_var access(fillet.get());
  // Writes the older layout directly: elements and sides in two parallel lists, here with sides 1
  // and 0. Position 0 appends, as the order read back below confirms.
  for (int i = 1; i <= 2; ++i) {
    access->SetSpecObject(ZOVKeySetPym::GetKeyFilletLimitingList(), faces[i].get(), 0);
    access->SetInteger(ZOVKeySetPym::GetKeyFilletOrientationList(), i == 1 ? 1 : 0, 0);
  }
  Edit(fillet)->AddLimitingElement(faces[3]);
  // Both lists must end up empty, or the same limits would be held twice.
  EXPECT_EQ(0, access->GetListSize(ZOVKeySetPym::GetKeyFilletLimitingList()));
  EXPECT_EQ(0, access->GetListSize(ZOVKeySetPym::GetKeyFilletOrientationList()));
  // Reads the children afresh on each call, so it can be used after every edit.
  auto subFeatures = [&] {
    ZOVListValZOVISpecObject_var children, limiting;
    ZOVIDescendants_var(fillet.get())->GetDirectChildren(nullptr, children);
    for (int i = 1; i <= children.Size(); ++i)
      if (ZOVIPrtLimitingElement_var(children[i].get())) limiting.Append(children[i]);
    return limiting;
  };
  // Two moved from the lists plus the one just added.
  ASSERT_EQ(3, subFeatures().Size());
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(Edit(fillet)->GetLimitingElements());
  std::unique_ptr<ZOVRawCollint> sides(Edit(fillet)->GetOrientations());
  ASSERT_EQ(3, limits->Size());
  ASSERT_EQ(3, sides->Size());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(SameAs((*limits)[i], faces[i])) << i;
    // Sides read 1, 0, 0: the moved elements keep theirs and the one added without a side gets 0.
    EXPECT_EQ(i == 1 ? 1 : 0, (*sides)[i]) << i;
  }
  // Sub-features carry their own side: the orientation list alone is no longer edited.
  Edit(fillet)->AddOrientation(1);
  // Had this reached the sub-features, the first side, 1, would be gone and only two would remain.
  Edit(fillet)->RemoveOrientation(1);
  sides.reset(Edit(fillet)->GetOrientations());
  ASSERT_EQ(3, sides->Size());
  EXPECT_EQ(1, (*sides)[1]);
  EXPECT_EQ(0, access->GetListSize(ZOVKeySetPym::GetKeyFilletOrientationList()));
  Edit(fillet)->SetLimitingElementOrientation(3, 1);
  sides.reset(Edit(fillet)->GetOrientations());
  EXPECT_EQ(1, (*sides)[3]);
  // Past the end nothing is removed.
  Edit(fillet)->RemoveLimitingElement(4);
  EXPECT_EQ(3, subFeatures().Size());
  // The second sub-feature goes, and its element leaves it when it aggregated the reference.
  ZOVISpecObject_var second = subFeatures()[2];
  // Fetched before the removal, since the links are checked afterwards from both ends.
  ZOVISpecObject_var element = ZOVIPrtLimitingElement_var(second.get())->GetElement();
  ASSERT_TRUE(element != NULL_var);
  // Without this the later check that the element left its sub-feature would hold trivially.
  ASSERT_TRUE(element->GetFather().get() == second.get());
  Edit(fillet)->RemoveLimitingElement(2);
  EXPECT_EQ(2, subFeatures().Size());
  // Positions count from 1, so 0 means it is not a child.
  EXPECT_EQ(0, ZOVIDescendants_var(fillet.get())->GetPosition(second.get()));
  EXPECT_EQ(0, ZOVIDescendants_var(second.get())->GetPosition(element.get()));
  limits.reset(Edit(fillet)->GetLimitingElements());
  ASSERT_EQ(2, limits->Size());
  EXPECT_TRUE(SameAs((*limits)[1], faces[1]));
  // The third element closes the gap and is now at position 2.
  EXPECT_TRUE(SameAs((*limits)[2], faces[3]));
}

TEST_F(FilletUpdate, AFilletMadeAfterARemovedOneRounds) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 10);
  ZOVISpecObject_var first = Fillet(Select(pad, {{10, 0, 10}}), 2.0);
  ASSERT_TRUE(first != NULL_var);
  EXPECT_EQ("", padfix::UpdateFailure(first).key);
  // Removed after a successful update, so the next fillet has to start from the pad again.
  ZOVPrtFRecipe::Remove(first);
  // A creation that throws removes its half-made fillet too.
  ZOVListValZOVISpecObject_var edge = Select(pad, {{10, 0, 10}});
  std::string key;
  try {
    // The same edge is given both to fillet and to keep, which creation refuses by throwing.
    Fillet(edge, 2.0, 0, &edge);
  } catch (ZOVError* e) {
    key = e->GetMsgId();
    e->Flush();
  }
  EXPECT_EQ("PrtFilletInp17", key);
  ZOVISpecObject_var second = Fillet(Select(pad, {{10, 0, 10}}), 2.0);
  ASSERT_TRUE(second != NULL_var);
  EXPECT_EQ("", padfix::UpdateFailure(second).key);
  // 2000 - 17.1681 = 1982.8319: one round only, with nothing left of the removed or refused
  // fillets.
  EXPECT_NEAR(2000 - 20 * A(2), padfix::Volume(padfix::BodyOut(second)), 1e-4);
}
