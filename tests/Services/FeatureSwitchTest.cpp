// Switching a pad to a pocket and back: the new feature takes the old one's sketch, limits,
// symmetry and reversal; a feature of the other kind is left alone.
#include <gtest/gtest.h>

#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVIPrism.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtFeatureSwitch.h"

using namespace padfix;

namespace {

// A 100 x 100 x 50 block and, on its top, a 10 x 20 boss sketch.
struct BlockAndBoss : PadPart {
  BlockAndBoss() {
    block = Pad(RectangleSketch(0, 0, 100, 100), 50);
    top = RectangleSketch(45, 40, 55, 60, 50);
  }
  double Update(const ZOVISpecObject_var& iFeature) {
    Failure f = UpdateFailure(iFeature);
    EXPECT_TRUE(f.key.empty()) << f.key;
    return Volume(BodyOut(iFeature));
  }
  ZOVISpecObject_var block;
  ZOVISketch_var top;
};

}  // namespace

TEST(FeatureSwitch, APadBecomesAPocketWithItsSketchLimitsAndReversal) {
  struct Case {
    const char* what;
    bool symmetric, reversed;
    double padVolume, pocketVolume;
  } cases[] = {
      {"upwards", false, false, 501000, 499000},
      {"symmetric", true, false, 501000, 499000},
      // Reversed, the pad runs into the block and adds nothing; the pocket, reversed too, runs out
      // of it and removes nothing.
      {"reversed", false, true, 500000, 500000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlockAndBoss part;
    ZOVISpecObject_var boss = part.Pad(part.top, 5);
    ZOVIPrism_var pad(boss.get());
    if (c.symmetric) pad->SetSymmetric(1);
    if (c.reversed) pad->Reverse();
    ASSERT_NEAR(part.Update(boss), c.padVolume, 1e-6);

    ZOVISpecObject_var pocket;
    ZOVISpecObject_var oldPad = boss;
    ASSERT_EQ(SwitchFromPadToPocket(boss, pocket, 1), S_OK);
    ASSERT_TRUE(pocket);
    // The pad was deleted from the part's container.
    EXPECT_EQ(0, pocket->GetFeatContainer()->IsMember(oldPad.get()));
    EXPECT_EQ(1, pocket->GetFeatContainer()->IsMember(pocket.get()));
    EXPECT_TRUE(ZOVIPocket_var(pocket.get()));
    ZOVIPrism_var made(pocket.get());
    EXPECT_TRUE(made->GetSketch()->IsEqual(part.top.get()));
    EXPECT_EQ(made->IsSymmetric(), c.symmetric ? 1 : 0);
    EXPECT_NEAR(made->GetEndLength(), 5.0, 1e-12);
    EXPECT_NEAR(part.Update(pocket), c.pocketVolume, 1e-6);

    // And back: a pad again, the same solid as at first.
    ZOVISpecObject_var again;
    ASSERT_EQ(SwitchFromPadToPocket(pocket, again, 0), S_OK);
    EXPECT_TRUE(ZOVIPad_var(again.get()));
    EXPECT_NEAR(part.Update(again), c.padVolume, 1e-6);
  }
}

TEST(FeatureSwitch, AFeatureOfTheOtherKindIsLeftAlone) {
  BlockAndBoss part;
  ZOVISpecObject_var pocket = part.Pocket(part.top, 5);
  ASSERT_NEAR(part.Update(pocket), 499000, 1e-6);
  ZOVISpecObject_var untouched;
  ZOVISpecObject_var old = pocket;
  // Both answer 0 whatever happens: only the new feature tells of a switch.
  EXPECT_EQ(SwitchFromPadToPocket(old, untouched, 1), 0);  // a pocket is no pad
  EXPECT_EQ(SwitchFromShaftToGroove(old, untouched, 0), 0);  // nor a groove
  EXPECT_FALSE(untouched);
  EXPECT_TRUE(old);
  EXPECT_NEAR(part.Update(pocket), 499000, 1e-6);
  EXPECT_TRUE(pocket->GetFather());  // still in the part
}
