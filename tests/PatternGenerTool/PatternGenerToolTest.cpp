// A pattern with design intent holding a generating tool: every moving position of the grid has
// its block of real copies of the patterned features in the tool, found again when the grid
// changes, deactivated with its position, rebuilt on the body entering the pattern.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPattern.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVRectPatternEdits.h"
#include "ZOVRiserScene.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

struct ToolPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var PlaneXY() { return Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)); }
  // A pattern of the listed features along x (and y with n2 > 0), with design intent and its
  // generating tool.
  ZOVISpecObject_var Grid(std::vector<ZOVISpecObject_var> iList, int n1, int n2, double s1, double s2) {
    ZOVISpecObject_var xy = PlaneXY();
    ZOVISpecObject_var pattern = PartFactory()->CreateRectPatt(iList[0], xy, n2 > 0 ? xy : ZOVISpecObject_var(), true,
                                                               true, n1, n2 > 0 ? n2 : 1, s1, s2, 1, 1, 0);
    ZOVListValZOVISpecObject_var list;
    for (const ZOVISpecObject_var& f : iList) list.Append(f);
    EXPECT_EQ(S_OK, pattfix::ListFeatures(pattern, list));
    ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1);
    EXPECT_EQ(S_OK, ZOVIPattern_var(pattern.get())->RecreateGenerToolAttr());
    return pattern;
  }
};

using rectfix::SetCount;
using rectfix::SetSite;

ZOVISpecObject_var ToolOf(const ZOVISpecObject_var& iPattern) {
  ZOVISpecAttrAccess_var access(iPattern.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  return access->TestAttributeValue(key) ? access->GetSpecObject(key, 0) : ZOVISpecObject_var();
}

// The tool's copies that are no sketches, in order.
std::vector<ZOVISpecObject_var> FeatureCopies(const ZOVISpecObject_var& iPattern) {
  std::vector<ZOVISpecObject_var> copies;
  ZOVIDescendants_var tool(ToolOf(iPattern).get());
  for (int k = 1; tool && k <= tool->GetChildrenCount(); ++k)
    if (!ZOVISketch_var(tool->GetChildAt(k).get())) copies.push_back(tool->GetChildAt(k));
  return copies;
}

int OldCount(const ZOVISpecObject_var& iPattern, bool iFirst) {
  ZOVISpecAttrAccess_var access(iPattern.get());
  return access->GetInteger(iFirst ? ZOVKeySetPym::GetKeyPatternOldPosi() : ZOVKeySetPym::GetKeyPatternOldPosj(), 0);
}

// The riser scene's pocket through all: each copy rebuilt at its place goes through the riser
// where the item's shape copied would stop at the base; the copies follow the riser.
TEST(PatternGenerTool, EachCopyIsRebuiltAtItsPlace) {
  ToolPart part;
  padfix::RiserScene scene(part);
  ZOVISpecObject_var pattern = part.Grid({scene.pocket}, 2, 0, 20, 0);
  ASSERT_TRUE(ToolOf(pattern));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000 - 80 * kPi, 1e-6);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  std::vector<ZOVISpecObject_var> copies = FeatureCopies(pattern);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->GetReference(), scene.pocket);
  EXPECT_EQ(OldCount(pattern, true), 2);
  EXPECT_EQ(OldCount(pattern, false), 1);
  ZOVIPrism_var(scene.riser.get())->SetEndLength(20);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 6000 - 120 * kPi, 1e-6);
  EXPECT_EQ(FeatureCopies(pattern), copies) << "the same copy, brought in line";

  // The same solid as copies rebuilt without a tool: volume, faces, box.
  ToolPart other;
  padfix::RiserScene otherScene(other);
  ZOVIPrism_var(otherScene.riser.get())->SetEndLength(20);
  ZOVISpecObject_var xy = other.PlaneXY();
  ZOVISpecObject_var rebuilt =
      other.PartFactory()->CreateRectPatt(otherScene.pocket, xy, ZOVISpecObject_var(), true, true, 2, 1, 20, 0, 1, 1, 0);
  ZOVIPrtPattern_var(rebuilt.get())->SetDesignIntent(1);
  ASSERT_EQ(0, rebuilt->Update(NULL_var));
  EXPECT_FALSE(ToolOf(rebuilt));
  EXPECT_NEAR(Volume(BodyOut(rebuilt)), Volume(BodyOut(pattern)), 1e-6);
  EXPECT_EQ(padfix::Faces(BodyOut(rebuilt)), padfix::Faces(BodyOut(pattern)));
  EXPECT_EQ(padfix::Box(BodyOut(rebuilt)), padfix::Box(BodyOut(pattern)));
  EXPECT_EQ(BodyOut(pattern)->GetNbCells(3), 1);
}

// A boss and the pocket in it on a plate, along x then in a grid: each block holds a copy of
// both, the copies of the positions kept are the same copies, the blocks of lost positions leave
// the tool, a deactivated position's copies are deactivated and add nothing.
TEST(PatternGenerTool, BlocksFollowTheGrid) {
  ToolPart part;
  part.Pad(part.RectangleSketch(0, 0, 60, 30), 5);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(2, 2, 8, 8, 5), 3);
  ZOVISketch_var top = part.Sketch(ZOVMathPoint(0, 0, 8));
  padfix::Circle(top, 5, 5, 1);
  ZOVISpecObject_var hole = part.Pocket(top, 4);
  const double instance = 108 - 4 * kPi;
  ZOVISpecObject_var pattern = part.Grid({hole, boss}, 3, 1, 20, 15);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 9000 + 3 * instance, 1e-6);
  std::vector<ZOVISpecObject_var> copies = FeatureCopies(pattern);
  ASSERT_EQ(copies.size(), 4u);
  EXPECT_EQ(copies[0]->GetReference(), boss) << "each block in tree order";
  EXPECT_EQ(copies[1]->GetReference(), hole);

  struct Step {
    const char* what;
    std::function<void()> change;
    int instances, blocks;
    int kept;  // how many of the first copies are the same copies as before
  };
  const std::vector<Step> steps = {
      {"grown to 2 rows", [&] { SetCount(pattern, false, 2); }, 6, 5, 4},
      {"position (1, 1) off", [&] { SetSite(pattern, 1, 1, 0); }, 5, 5, 10},
      {"shrunk to 2 x 2", [&] { SetCount(pattern, true, 2); }, 3, 3, 2},
  };
  for (const Step& step : steps) {
    std::vector<ZOVISpecObject_var> before = FeatureCopies(pattern);
    step.change();
    ASSERT_EQ(0, pattern->Update(NULL_var)) << step.what;
    EXPECT_NEAR(Volume(BodyOut(pattern)), 9000 + step.instances * instance, 1e-6) << step.what;
    std::vector<ZOVISpecObject_var> now = FeatureCopies(pattern);
    EXPECT_EQ(now.size(), 2u * step.blocks) << step.what;
    for (int k = 0; k < step.kept && k < (int)now.size() && k < (int)before.size(); ++k)
      EXPECT_EQ(now[k], before[k]) << step.what << " copy " << k;
  }
  int inactive = 0;
  for (const ZOVISpecObject_var& c : FeatureCopies(pattern))
    if (ZOVIMechanicalProperties_var(c.get())->IsInactive()) ++inactive;
  EXPECT_EQ(inactive, 2) << "the block of (1, 1)";
  EXPECT_EQ(OldCount(pattern, true), 2);
  EXPECT_EQ(OldCount(pattern, false), 2);
}

// A copy beyond the part has nothing to cut: the pattern names the failing copy and keeps its
// result; without design intent the tool is dropped and the item's shape is copied.
TEST(PatternGenerTool, AFailingCopyIsNamedAndTheResultKept) {
  ToolPart part;
  padfix::RiserScene scene(part);
  ZOVISpecObject_var pattern = part.Grid({scene.pocket}, 2, 0, 20, 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  SetCount(pattern, true, 4);
  const padfix::Failure failure = padfix::UpdateFailure(pattern);
  EXPECT_EQ(failure.key, "PrtPattInp13");
  EXPECT_EQ(failure.errorClass, "ZOVPrtPatternInputError");
  EXPECT_NE(failure.diagnostic.find("the copy of Pocket fails"), std::string::npos) << failure.diagnostic;
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000 - 80 * kPi, 1e-6);

  SetCount(pattern, true, 2);
  ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_FALSE(ToolOf(pattern));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000 - 40 * kPi, 1e-6);
}

}  // namespace

namespace {

// The factory's list form: the pattern made with its list, design intent and generating tool, as
// the list set afterwards gives; an empty list, a pattern of the item alone.
TEST(PatternGenerTool, TheFactorysListFormMakesTheGeneratingTool) {
  ToolPart part;
  padfix::RiserScene scene(part);
  ZOVListValZOVISpecObject_var list;
  list.Append(scene.pocket);
  ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(scene.pocket, part.PlaneXY(), ZOVISpecObject_var(),
                                                                  true, true, 2, 1, 20, 0, 1, 1, 0, list);
  ASSERT_TRUE(pattern);
  ASSERT_TRUE(ToolOf(pattern));
  EXPECT_EQ(ZOVIPrtPattern_var(pattern.get())->GetIfDesignIntent(), 1);
  EXPECT_TRUE(ZOVIPrtPattern_var(pattern.get())->GetIfPatternOfList());
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000 - 80 * kPi, 1e-6);
  std::vector<ZOVISpecObject_var> copies = FeatureCopies(pattern);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0]->GetReference(), scene.pocket);
  ZOVIPrism_var(scene.riser.get())->SetEndLength(20);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 6000 - 120 * kPi, 1e-6);
  // Its copies stand on the body entering the pattern: in step with design intent 1, not with 0.
  EXPECT_FALSE(ZOVPrtGenerToolServices::IsModeChanged(pattern, 1));
  EXPECT_TRUE(ZOVPrtGenerToolServices::IsModeChanged(pattern, 0));

  ToolPart other;
  padfix::RiserScene otherScene(other);
  ZOVISpecObject_var plain = other.PartFactory()->CreateRectPatt(otherScene.pocket, other.PlaneXY(), ZOVISpecObject_var(),
                                                                 true, true, 2, 1, 20, 0, 1, 1, 0,
                                                                 ZOVListValZOVISpecObject_var());
  ASSERT_TRUE(plain);
  EXPECT_FALSE(ToolOf(plain));
  EXPECT_FALSE(ZOVPrtGenerToolServices::IsModeChanged(plain, 1));
  EXPECT_EQ(ZOVIPrtPattern_var(plain.get())->GetIfDesignIntent(), 0);
}

}  // namespace

// A pattern of a list with design intent needs its item: without it the build fails with "PrtInp1".
TEST(PatternGenerTool, WithDesignIntentTheItemIsNeeded) {
  ToolPart part;
  padfix::RiserScene scene(part);
  ZOVISpecObject_var pattern = part.Grid({scene.pocket}, 2, 0, 20, 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const double before = Volume(BodyOut(pattern));
  ZOVISpecAttrAccess_var(pattern.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyPatternItem());
  ZOVIPrism_var(scene.riser.get())->SetEndLength(20);
  EXPECT_EQ("PrtInp1", padfix::UpdateFailure(pattern).key);
  EXPECT_NEAR(before, Volume(BodyOut(pattern)), 1e-6) << "the previous result kept";
}

namespace {

// A listed pocket given a new sketch: the copies are made again from it, each at its place (the
// former copies would follow the new sketch where it lies, on the item's own hole), and no copy of
// the former sketch stays in the tool.
TEST(PatternGenerTool, AListedFeaturesNewSketchIsCopiedToEveryInstance) {
  ToolPart part;
  part.Pad(part.RectangleSketch(0, 0, 60, 30), 5);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(2, 2, 8, 8, 5), 3);
  ZOVISketch_var top = part.Sketch(ZOVMathPoint(0, 0, 8));
  padfix::Circle(top, 5, 5, 1);
  ZOVISpecObject_var hole = part.Pocket(top, 4);
  ZOVISpecObject_var pattern = part.Grid({hole, boss}, 3, 1, 20, 15);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 9000 + 3 * (108 - 4 * kPi), 1e-6);

  ZOVISketch_var wider = part.Sketch(ZOVMathPoint(0, 0, 8));
  padfix::Circle(wider, 4, 4, 1.5);
  ASSERT_EQ(S_OK, ZOVIPrism_var(hole.get())->SetProfileElement(ZOVISpecObject_var(wider.get())));
  ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
  EXPECT_NEAR(Volume(BodyOut(pattern)), 9000 + 3 * (108 - 9 * kPi), 1e-6);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  // The wider hole of the last instance, 40 along x: its wall 1.5 from (44, 4).
  double distance = 1;
  ZOVMfFindNearestCell(BodyOut(pattern), ZOVMathPoint(45.5, 4, 6), 2, &distance);
  EXPECT_NEAR(0, distance, 1e-6);
  ZOVIDescendants_var tool(ToolOf(pattern).get());
  ASSERT_TRUE(tool);
  int copiesOfWider = 0;
  for (int k = 1; k <= tool->GetChildrenCount(); ++k) {
    ZOVISpecObject_var c = tool->GetChildAt(k);
    if (!ZOVISketch_var(c.get())) continue;
    ZOVISpecObject_var reference = c->GetReference();
    ASSERT_TRUE(reference);
    EXPECT_FALSE(reference->IsEqual(top.get())) << "a copy of the former sketch";
    if (reference->IsEqual(wider.get())) ++copiesOfWider;
  }
  EXPECT_EQ(copiesOfWider, 2);
}

}  // namespace
