// The plugging of shape features under their tool: the feature after an item unplugged, and the
// features around an item (or a position) plugged on each other, the chain then building without
// what stood between them.
#include <gtest/gtest.h>

#include "ZOVIDescendants.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtPattern.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

ZOVISpecObject_var FeatureIn(const ZOVISpecObject_var& iFeature) {
  return ZOVIShapeInOutAccess_var(iFeature.get())->GetFeatureInOnCurrentContext();
}
ZOVISpecObject_var FeatureOut(const ZOVISpecObject_var& iFeature) {
  return ZOVIShapeInOutAccess_var(iFeature.get())->GetFeatureOutOnCurrentContext();
}
bool Same(const ZOVISpecObject_var& a, const ZOVISpecObject_var& b) { return a && b && a->IsEqual(b.get()); }

// Three stacked pads: 40 x 10 x 10, and 10 x 10 x 5 and 5 x 5 x 5 on it (4000, 500, 125).
struct Stack : padfix::PadPart {
  ZOVISpecObject_var base, middle, top;
  Stack() {
    base = Pad(RectangleSketch(0, 0, 40, 10), 10);
    middle = Pad(RectangleSketch(0, 0, 10, 10, 10), 5);
    top = Pad(RectangleSketch(20, 0, 25, 5, 10), 5);
    top->Update(NULL_var);
  }
};

TEST(PatternPlugging, DeplugNextUnplugsTheNextShapeFeatureOnly) {
  Stack s;
  ASSERT_NEAR(Volume(BodyOut(s.top)), 4625, 1e-6);
  ASSERT_TRUE(FeatureIn(s.top));
  EXPECT_EQ(S_OK, ZOVPrtPattern::DeplugNext(s.middle));
  EXPECT_FALSE(FeatureIn(s.top)) << "the pad after the item takes nothing";
  EXPECT_TRUE(Same(FeatureIn(s.middle), FeatureOut(s.base))) << "the item keeps its input";

  EXPECT_EQ(E_FAIL, ZOVPrtPattern::DeplugNext(s.top)) << "no shape feature after the last";
  ZOVISpecObject_var none;
  EXPECT_EQ(E_FAIL, ZOVPrtPattern::DeplugNext(none));
}

TEST(PatternPlugging, ReplugPlugsTheNextOnThePreviousAndSkipsTheItem) {
  Stack s;
  EXPECT_EQ(S_OK, ZOVPrtPattern::ReplugPreviousAndNext(s.middle));
  EXPECT_TRUE(Same(FeatureIn(s.top), FeatureOut(s.base))) << "on the previous feature's result-out";
  ASSERT_EQ(0, s.top->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(s.top)), 4125, 1e-6) << "the chain builds without the item";

  // No shape feature before the first pad: nothing changes.
  ZOVISpecObject_var before = FeatureIn(s.middle);
  EXPECT_EQ(E_FAIL, ZOVPrtPattern::ReplugPreviousAndNext(s.base));
  EXPECT_TRUE(Same(FeatureIn(s.middle), before));
  ZOVISpecObject_var none;
  EXPECT_EQ(E_INVALIDARG, ZOVPrtPattern::ReplugPreviousAndNext(none));
}

// By position among the tool's children: the next feature is sought from the position itself.
TEST(PatternPlugging, ReplugByPositionSeeksTheNextFromThePosition) {
  Stack s;
  ZOVISpecObject_var tool = s.top->GetFather();
  ZOVIDescendants_var children(tool.get());
  ASSERT_TRUE(children);
  int count = children->GetChildrenCount(), top = children->GetPosition(s.top.get());
  int middle = children->GetPosition(s.middle.get());
  ASSERT_EQ(S_OK, ZOVPrtPattern::DeplugNext(s.middle));
  // At the top pad's place the previous shape feature is the middle pad.
  EXPECT_EQ(S_OK, ZOVPrtPattern::ReplugPreviousAndNext(tool, top, count));
  EXPECT_TRUE(Same(FeatureIn(s.top), FeatureOut(s.middle)));
  // At the middle pad's place: the base before it, the middle pad itself next.
  EXPECT_EQ(S_OK, ZOVPrtPattern::ReplugPreviousAndNext(tool, middle, count));
  EXPECT_TRUE(Same(FeatureIn(s.middle), FeatureOut(s.base)));
  ASSERT_EQ(0, s.top->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(s.top)), 4625, 1e-6);

  EXPECT_EQ(E_FAIL, ZOVPrtPattern::ReplugPreviousAndNext(tool, 1, count)) << "nothing before the first child";
  EXPECT_EQ(E_FAIL, ZOVPrtPattern::ReplugPreviousAndNext(tool, 0, -1));
  ZOVISpecObject_var leaf = s.base;
  EXPECT_EQ(E_FAIL, ZOVPrtPattern::ReplugPreviousAndNext(leaf, 1, 1)) << "a pad has no children";
}

}  // namespace
