// The blocks of a design-intent pattern's generating tool: one block of copies per moving
// position, laid out by block number with the sketch copies after them; blocks of lost positions
// leave, kept ones stay the same copies, each follows the patterned features and its position's
// state.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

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
#include "ZOVIShapeFeatureBody.h"
#include "ZOVISketch.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVMfBRepReroute.h"
#include "ZOVPadFixture.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPattern.h"
#include "ZOVRectPatternEdits.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;
using rectfix::SetCount;
using rectfix::SetSite;

// A plate of 60 x 40 x 5 (12000) and a boss of 6 x 6 x 3 (108) on it, whose sketch the copies
// take with them.
struct BlocksPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var boss;
  BlocksPart() {
    Pad(RectangleSketch(0, 0, 60, 40), 5);
    boss = Pad(RectangleSketch(12, 2, 18, 8, 5), 3);
  }
  // The boss patterned n1 x n2 by 12 along x and 15 along y, its reference at (nu, 1), with design
  // intent and its generating tool.
  ZOVISpecObject_var Grid(int n1, int n2, int nu = 1, const ZOVISpecObject_var& iAlso = ZOVISpecObject_var()) {
    ZOVISpecObject_var xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    ZOVISpecObject_var pattern = PartFactory()->CreateRectPatt(boss, xy, xy, true, true, n1, n2, 12, 15, nu, 1, 0);
    ZOVListValZOVISpecObject_var list;
    list.Append(boss);
    if (iAlso) list.Append(iAlso);
    EXPECT_EQ(S_OK, pattfix::ListFeatures(pattern, list));
    ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1);
    EXPECT_EQ(S_OK, ZOVIPattern_var(pattern.get())->RecreateGenerToolAttr());
    return pattern;
  }
};

ZOVISpecObject_var ToolOf(const ZOVISpecObject_var& iPattern) {
  ZOVISpecAttrAccess_var access(iPattern.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  return access->TestAttributeValue(key) ? access->GetSpecObject(key, 0) : ZOVISpecObject_var();
}

std::vector<ZOVISpecObject_var> Children(const ZOVISpecObject_var& iPattern, bool iSketches) {
  std::vector<ZOVISpecObject_var> found;
  ZOVIDescendants_var tool(ToolOf(iPattern).get());
  for (int k = 1; tool && k <= tool->GetChildrenCount(); ++k)
    if ((ZOVISketch_var(tool->GetChildAt(k).get()) != nullptr) == iSketches) found.push_back(tool->GetChildAt(k));
  return found;
}

// Every feature copy before every sketch copy, one sketch copy per feature copy.
void ExpectLaidOut(const ZOVISpecObject_var& iPattern, size_t iBlocks, const char* iWhat) {
  ZOVIDescendants_var tool(ToolOf(iPattern).get());
  ASSERT_TRUE(tool);
  const size_t features = Children(iPattern, false).size();
  EXPECT_EQ(features, iBlocks) << iWhat;
  EXPECT_EQ(Children(iPattern, true).size(), iBlocks) << iWhat;
  for (int k = 1; k <= tool->GetChildrenCount(); ++k)
    EXPECT_EQ(ZOVISketch_var(tool->GetChildAt(k).get()) != nullptr, k > (int)features) << iWhat << " child " << k;
}

// A position deactivated as the user does it: its state, and its triple kept in "SitePosi".
void Deactivate(const ZOVISpecObject_var& iPattern, int i, int j) {
  SetSite(iPattern, i, j, 0);
  ZOVISpecAttrAccess_var site(ZOVIPrtPattern_var(iPattern.get())->GetSite().get());
  ASSERT_TRUE(site);
  for (int v : {i, j, 0}) site->SetInteger(ZOVKeySetPym::GetKeySitePosi(), v, 0);
}

int Inactive(const ZOVISpecObject_var& iPattern) {
  int n = 0;
  for (const ZOVISpecObject_var& c : Children(iPattern, false))
    if (ZOVIMechanicalProperties_var(c.get())->IsInactive()) ++n;
  return n;
}

const double kPlate = 12000, kBoss = 108;

// An edited item: every copy follows it (the same copies, brought in line), and so does the volume.
TEST(GenerToolBlocks, CopiesFollowTheEditedItem) {
  BlocksPart part;
  ZOVISpecObject_var pattern = part.Grid(3, 1);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + 3 * kBoss, 1e-6);
  ExpectLaidOut(pattern, 2, "3 x 1");
  const std::vector<ZOVISpecObject_var> copies = Children(pattern, false);
  ZOVIPrism_var(part.boss.get())->SetEndLength(7);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + 3 * 252, 1e-6) << "each boss 7 high";
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  EXPECT_EQ(Children(pattern, false), copies) << "the same copies";
}

// A grid shrunk, then grown back: the blocks of the lost positions leave the tool, those kept
// stay; the position deactivated before keeps its state when it comes back.
TEST(GenerToolBlocks, AGridShrunkAndGrownBackKeepsItsDeactivatedPosition) {
  BlocksPart part;
  ZOVISpecObject_var pattern = part.Grid(3, 2);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ExpectLaidOut(pattern, 5, "3 x 2");
  const std::vector<ZOVISpecObject_var> full = Children(pattern, false);
  struct Step {
    const char* what;
    void (*change)(const ZOVISpecObject_var&);
    int active, blocks, inactive;
  };
  const Step steps[] = {
      {"(2, 1) off", [](const ZOVISpecObject_var& p) { Deactivate(p, 2, 1); }, 5, 5, 1},
      {"shrunk to 2 x 2", [](const ZOVISpecObject_var& p) { SetCount(p, true, 2); }, 4, 3, 0},
      {"grown back to 3 x 2", [](const ZOVISpecObject_var& p) { SetCount(p, true, 3); }, 5, 5, 1},
  };
  for (const Step& step : steps) {
    step.change(pattern);
    ASSERT_EQ(0, pattern->Update(NULL_var)) << step.what;
    EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + step.active * kBoss, 1e-6) << step.what;
    ExpectLaidOut(pattern, step.blocks, step.what);
    EXPECT_EQ(Inactive(pattern), step.inactive) << step.what;
  }
  // Blocks (1, 0), (0, 1) and (1, 1) kept throughout; the last one is (2, 1)'s, deactivated.
  const std::vector<ZOVISpecObject_var> now = Children(pattern, false);
  ASSERT_EQ(now.size(), 5u);
  EXPECT_EQ(now[0], full[0]);
  EXPECT_EQ(now[2], full[2]);
  EXPECT_EQ(now[3], full[3]);
  EXPECT_TRUE(ZOVIMechanicalProperties_var(now[4].get())->IsInactive());
  EXPECT_FALSE(ZOVIMechanicalProperties_var(now[1].get())->IsInactive());
}

// The blocks of the rows and columns a grid loses, removed by their places in the tool: a table
// of grids and what stays of the children (1-based places before the call).
TEST(GenerToolBlocks, DroppedInstancesLeaveTheTool) {
  struct Case {
    int n1, n2, to1, to2, per;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {4, 2, 2, 2, 1, {1, 4, 5}},                   // (2, 0), (3, 0), (2, 1), (3, 1) removed
      {4, 2, 2, 2, 2, {1, 2, 7, 8, 9, 10}},         // the same, two copies a block
      {3, 3, 3, 1, 1, {1, 2}},                      // the two upper rows removed
      {3, 2, 3, 1, 2, {1, 2, 3, 4}},                // a row of two copies a block: 6 from the 5th on
      {3, 2, 3, 2, 1, {1, 2, 3, 4, 5}},             // nothing lost
      {3, 2, 2, 1, 1, {1}},                         // a row and a column lost
  };
  for (const Case& c : cases) {
    BlocksPart part;
    ZOVISpecObject_var hole;
    if (c.per == 2) {
      ZOVISketch_var top = part.Sketch(ZOVMathPoint(0, 0, 8));
      padfix::Circle(top, 15, 5, 1);
      hole = part.Pocket(top, 2);
    }
    ZOVISpecObject_var pattern = part.Grid(c.n1, c.n2, 1, hole);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    const std::vector<ZOVISpecObject_var> before = Children(pattern, false);
    ASSERT_EQ((int)before.size(), (c.n1 * c.n2 - 1) * c.per);
    ZOVIDescendants_var children(ToolOf(pattern).get());
    EXPECT_EQ(0, ZOVPrtPattern::SynchronizeOldAndNewInfo(c.n1, c.n2, c.to1, c.to2, c.per, children));
    std::vector<ZOVISpecObject_var> expected;
    for (int k : c.kept) expected.push_back(before[k - 1]);
    const std::string what = std::to_string(c.n1) + "x" + std::to_string(c.n2) + " to " + std::to_string(c.to1) + "x" +
                             std::to_string(c.to2);
    EXPECT_EQ(Children(pattern, false), expected) << what;
    EXPECT_EQ(Children(pattern, true).size(), c.kept.size()) << what << ": the removed copies' sketches leave too";
  }
}

// A first build with the reference at the second of four positions: the tool's block is the first
// position's (the same copy), the two after the reference get new blocks; the next build finds
// all three again.
TEST(GenerToolBlocks, AReferenceAfterTheFirstPositionNumbersTheBlocksAroundIt) {
  BlocksPart part;
  ZOVISpecObject_var pattern = part.Grid(4, 1, 2);
  const std::vector<ZOVISpecObject_var> made = Children(pattern, false);
  ASSERT_EQ(made.size(), 1u);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + 4 * kBoss, 1e-6);
  ExpectLaidOut(pattern, 3, "4 x 1 about the second");
  const std::vector<ZOVISpecObject_var> first = Children(pattern, false);
  EXPECT_EQ(first[0], made[0]);
  ZOVIPrism_var(part.boss.get())->SetEndLength(7);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + 4 * 252, 1e-6);
  EXPECT_EQ(Children(pattern, false), first);
}

// A tool already built whose first copy no longer takes a body in is made again: a new tool, the
// same result.
TEST(GenerToolBlocks, ABuiltToolWhoseFirstCopyTakesNoBodyIsMadeAgain) {
  BlocksPart part;
  ZOVISpecObject_var pattern = part.Grid(3, 1);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const ZOVISpecObject_var tool = ToolOf(pattern);
  ZOVIShapeFeatureBodyPro_var(Children(pattern, false)[0].get())->SetBodyIN(ZOVBaseUnknown_var());
  ZOVIPrism_var(part.boss.get())->SetEndLength(7);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_FALSE(ToolOf(pattern)->IsEqual(tool.get()));
  EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + 3 * 252, 1e-6);
  ExpectLaidOut(pattern, 2, "made again");
}

}  // namespace

namespace {

// The pattern's information: its list counted (sketches, features), its tool and the tool's
// children; an element under another father than the pattern's is refused from level 7 only.
TEST(GenerToolBlocks, PatternInfoCountsTheListAndRefusesAnotherFatherFromLevel7) {
  for (int level : {6, 7}) {
    BlocksPart part;
    ZOVISpecObject_var pattern = part.Grid(3, 1);
    gridfix::SetLevel(pattern, level);
    ZOVListValZOVISpecObject_var list;
    list.Append(part.boss);
    list.Append(ZOVIPrtPattern_var(pattern.get())->GetSite());  // under the pattern, not its body
    int features = 0, listed = 0, sketches = 1, children = 0;
    ZOVISpecObject_var tool;
    bool refused = false;
    ZOVTry { ZOVPrtPattern::GetPatternInfoOf(pattern, features, listed, sketches, children, tool, list); }
    ZOVCatch(ZOVError, err) {
      refused = std::string(err->GetNLSMessageId()) == "PrtInp3";
      err->Flush();
    }
    ZOVEndTry;
    EXPECT_EQ(refused, level >= 7) << level;
    EXPECT_EQ(listed, 2) << level;
    EXPECT_EQ(features, 2) << level;
    EXPECT_EQ(sketches, 1) << level << ": only added to";
    EXPECT_EQ(list.Size(), level >= 7 ? 0 : 2) << level;
    if (level < 7) {
      EXPECT_TRUE(tool && tool->IsEqual(ToolOf(pattern).get()));
      EXPECT_EQ(children, 2) << "the boss's copy and its sketch's";
    }
  }
}

}  // namespace

namespace {

// A sketch copy of no patterned sketch left in the tool leaves it at the next build; the copies of
// the boss's sketch stay, one per block.
TEST(GenerToolBlocks, ASketchCopyOfNoPatternedSketchLeavesTheTool) {
  BlocksPart part;
  ZOVISketch_var other = part.RectangleSketch(40, 20, 50, 30, 5);
  ZOVISpecObject_var pattern = part.Grid(3, 1);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVListValZOVISpecObject_var sources;
  sources.Append(ZOVISpecObject_var(other.get()));
  std::unique_ptr<ZOVListValZOVISpecObject_var> stray(ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(sources, nullptr));
  ASSERT_TRUE(stray && stray->Size() == 1);
  ZOVIDescendants_var(ToolOf(pattern).get())->AddChild((*stray)[1].get());
  ASSERT_EQ(Children(pattern, true).size(), 3u);
  ZOVIPrism_var(part.boss.get())->SetEndLength(7);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + 3 * 252, 1e-6);
  ExpectLaidOut(pattern, 2, "the stray copy gone");
  for (const ZOVISpecObject_var& s : Children(pattern, true)) EXPECT_FALSE(s->IsEqual((*stray)[1].get()));
}

}  // namespace

namespace {

// A position's state in the site decides its block's activity: 0 and 5 deactivate it; with simple
// geometry every state but -1 and 2 does.
TEST(GenerToolBlocks, APositionsStateDecidesItsBlocksActivity) {
  struct Case {
    int value;
    bool simple, inactive;
  };
  const Case cases[] = {{0, false, true},  {1, false, false}, {2, false, false}, {5, false, true},
                        {-1, true, false}, {2, true, false},  {1, true, true},   {0, true, true}};
  for (const Case& c : cases) {
    BlocksPart part;
    ZOVISpecObject_var pattern = part.Grid(3, 1);
    ZOVIPrtPattern_var(pattern.get())->SetSimpleGeometry(c.simple ? 1 : 0);
    SetSite(pattern, 2, 0, c.value);
    ASSERT_EQ(0, pattern->Update(NULL_var)) << c.value << (c.simple ? " simple" : "");
    const std::vector<ZOVISpecObject_var> copies = Children(pattern, false);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_FALSE(ZOVIMechanicalProperties_var(copies[0].get())->IsInactive());
    EXPECT_EQ(ZOVIMechanicalProperties_var(copies[1].get())->IsInactive() != 0, c.inactive)
        << c.value << (c.simple ? " simple" : "");
    EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + (c.inactive ? 2 : 3) * kBoss, 1e-6) << c.value;
  }
}

}  // namespace

namespace {

// A grid grown along its first direction in two rows: the new positions' blocks go in at their
// block numbers, the kept ones stay the same copies, found again after them.
TEST(GenerToolBlocks, AGridGrownInEachRowKeepsItsBlocksInOrder) {
  BlocksPart part;
  ZOVISpecObject_var pattern = part.Grid(2, 2);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const std::vector<ZOVISpecObject_var> before = Children(pattern, false);  // (1,0) (0,1) (1,1)
  ASSERT_EQ(before.size(), 3u);
  SetCount(pattern, true, 3);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + 6 * kBoss, 1e-6);
  ExpectLaidOut(pattern, 5, "3 x 2");
  const std::vector<ZOVISpecObject_var> now = Children(pattern, false);  // (1,0) (2,0) (0,1) (1,1) (2,1)
  ASSERT_EQ(now.size(), 5u);
  EXPECT_EQ(now[0], before[0]);
  EXPECT_EQ(now[2], before[1]);
  EXPECT_EQ(now[3], before[2]);
  for (int k : {1, 4})
    for (const ZOVISpecObject_var& b : before) EXPECT_NE(now[k], b) << "a new block at " << k;
  ZOVIPrism_var(part.boss.get())->SetEndLength(7);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), kPlate + 6 * 252, 1e-6);
  EXPECT_EQ(Children(pattern, false), now) << "all found again";
  EXPECT_EQ(ZOVISpecAttrAccess_var(pattern.get())->GetInteger(ZOVKeySetPym::GetKeyPatternOldPosi(), 0), 3);
}

}  // namespace

namespace {

// Letting a tool's references reroute keeps the cell each reference on the pattern's result selects
// now (a later decoding that finds nothing by name takes the cell standing there); without the call
// nothing is kept.
TEST(GenerToolBlocks, LettingTheToolRerouteKeepsTheCellsOfReferencesOnThePattern) {
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "reroute allowed" : "no reroute");
    BlocksPart part;
    ZOVISpecObject_var pattern = part.Grid(2, 1);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(30, 20, 5), 2);
    ASSERT_TRUE(top);
    if (allowed) EXPECT_EQ(S_OK, ZOVIPrtPatternObj_var(pattern.get())->AllowGenerToolReroute());
    std::string name;
    EXPECT_EQ(allowed, ZOVMfBRepReroute::RerouteName(top.get(), pattern.get(), name));
    if (allowed) EXPECT_FALSE(name.empty());
  }
}

}  // namespace
