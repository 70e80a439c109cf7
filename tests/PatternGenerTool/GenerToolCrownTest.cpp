// A design-intent circular pattern: one block per angular position after the item's, kept as the
// crown changes, each following the item.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <vector>

#include "ZOVICircPatt.h"
#include "ZOVIDescendants.h"
#include "ZOVIPattern.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

// A plate of 100 x 100 x 5 (50000) about the axis z, a boss of 6 x 6 x 3 (108) at x 20..26 on it,
// copied about z every 90 degrees with design intent.
struct CrownPart : padfix::PadPart {
  ZOVISketch_var datum;
  ZOVISpecObject_var boss, pattern;
  // The plate spans 50 either way from the origin and the boss is sketched at height 5, so each
  // quarter turn about z lands a copy wholly on the plate's top face, clear of the others.
  explicit CrownPart(int iCount) {
    Pad(RectangleSketch(-50, -50, 50, 50), 5);
    boss = Pad(RectangleSketch(20, -3, 26, 3, 5), 3);
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(Container()));
    datum = factory->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var axis;
    // The sketch lies in the xy plane, so its plane element gives the pattern z as its axis.
    datum->GetPlaneElement(axis);
    pattern = PartFactory()->CreateCircPatt(boss, axis, ZOVISpecObject_var(), true, 1, iCount, 0, 90, 1, 1, 0, true,
                                            false);
    // The tool's blocks are copies of the listed features, so the list and the design intent are
    // set before the tool is recreated.
    ZOVListValZOVISpecObject_var list;
    list.Append(boss);
    pattfix::ListFeatures(pattern, list);
    ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1);
    ZOVIPattern_var(pattern.get())->RecreateGenerToolAttr();
  }
  // The tool is read from the pattern at each call, so a replaced tool is seen too; without a tool
  // the result is empty.
  std::vector<ZOVISpecObject_var> Copies() {
    std::vector<ZOVISpecObject_var> copies;
    ZOVIDescendants_var tool(
        ZOVISpecAttrAccess_var(pattern.get())->GetSpecObject(ZOVKeySetPym::GetKeyPatternGenerTool(), 0).get());
    for (int k = 1; tool && k <= tool->GetChildrenCount(); ++k)
      if (!ZOVISketch_var(tool->GetChildAt(k).get())) copies.push_back(tool->GetChildAt(k));
    return copies;
  }
};

TEST(GenerToolCrown, TheBlocksFollowTheCrownAndTheItem) {
  CrownPart part(4);
  ASSERT_TRUE(part.pattern);
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  // Copies never overlap, so the volume counts them: 50000 + 432 = 50432.
  EXPECT_NEAR(Volume(BodyOut(part.pattern)), 50000 + 4 * 108, 1e-6);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(part.pattern)));
  const std::vector<ZOVISpecObject_var> four = part.Copies();
  ASSERT_EQ(four.size(), 3u);
  ZOVISpecObject_var count;
  ZOVICircPatt_var(part.pattern.get())->GetAngularNumberParm(count);
  // The step stays at 90 degrees, so the positions at 0, 90 and 180 remain and only the last block
  // goes.
  ZOVIVogParm_var(count.get())->Valuate(3);
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(part.pattern)), 50000 + 3 * 108, 1e-6);
  const std::vector<ZOVISpecObject_var> three = part.Copies();
  ASSERT_EQ(three.size(), 2u);
  EXPECT_EQ(three[0], four[0]);
  EXPECT_EQ(three[1], four[1]);
  // The boss becomes 6 x 6 x 7 = 252, giving 50000 + 756 = 50756 only if both copies follow it.
  ZOVIPrism_var(part.boss.get())->SetEndLength(7);
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(part.pattern)), 50000 + 3 * 252, 1e-6);
  EXPECT_EQ(part.Copies(), three);
}

}  // namespace
