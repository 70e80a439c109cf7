// The mirror's generating tool: copies of the listed features (with the sketches they use) kept in
// a body of the mirror's own, resynchronised with their sources, turned over, reflected and rebuilt
// on the body before the mirror.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMirror.h"
#include "ZOVMirrorIntent.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtMirror.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVRiserScene.h"

namespace {

using padfix::BodyOut;
using padfix::PadPart;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

using ToolPart = mirrorfix::MirrorPlanes<pattfix::WithPlanes<PadPart>>;

ZOVISpecObject_var ToolOf(const ZOVISpecObject_var& iMirror) {
  ZOVISpecAttrAccess_var access(iMirror.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  return access->TestAttributeValue(key) ? access->GetSpecObject(key, 0) : ZOVISpecObject_var();
}

std::vector<ZOVISpecObject_var> ChildrenOf(const ZOVISpecObject_var& iTool) {
  std::vector<ZOVISpecObject_var> children;
  ZOVIDescendants_var d(iTool.get());
  for (int k = 1; d && k <= d->GetChildrenCount(); ++k) children.push_back(d->GetChildAt(k));
  return children;
}

// The copies of a listed pocket and of its sketch stand in the mirror's tool: the pocket's copy on
// the body before the mirror, rebuilt through the riser where its source's shape would stop at the
// base (4000 - 40 pi); it follows the riser and its source, and the tool is dropped without design
// intent.
TEST(MirrorGenerTool, CopiesAreRebuiltReflectedOnTheBodyBeforeTheMirror) {
  ToolPart part;
  padfix::RiserScene scene(part);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(0), {scene.pocket});
  ZOVISpecObject_var tool = ToolOf(mirror);
  ASSERT_TRUE(tool);
  EXPECT_EQ(ZOVIMirror_var(mirror.get())->GetIfDesignIntent(), 1) << "a tool without the attribute";
  std::vector<ZOVISpecObject_var> copies = ChildrenOf(tool);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_TRUE(ZOVISketch_var(copies[0].get()));
  EXPECT_EQ(copies[1]->GetReference(), scene.pocket);
  ZOVISpecObject_var sourceSketch = copies[0]->GetReference();
  ASSERT_TRUE(sourceSketch);
  EXPECT_EQ(ZOVIPrism_var(copies[1].get())->GetSketch()->GetReference(), sourceSketch)
      << "the copy stands on the sketch's copy";

  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 4000 - 80 * kPi, 1e-6);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(mirror)));
  EXPECT_EQ(padfix::Box(BodyOut(mirror)), (std::vector<double>{-20, 20, 0, 10, 0, 15}));
  // The source's sketch stays where it was; its copy is reflected, turned over.
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  ASSERT_EQ(S_OK, ZOVISketch_var(sourceSketch.get())->GetAbsoluteAxis(o, h, v));
  EXPECT_NEAR(h.GetX(), 1, 1e-12);
  ASSERT_EQ(S_OK, ZOVISketch_var(copies[0].get())->GetAbsoluteAxis(o, h, v));
  EXPECT_NEAR(h.GetX(), -1, 1e-12);
  EXPECT_NEAR(Volume(BodyOut(scene.pocket)), 4000 - 20 * kPi, 1e-6) << "the source is untouched";

  ZOVIPrism_var(scene.riser.get())->SetEndLength(20);
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 6000 - 120 * kPi, 1e-6);
  EXPECT_NEAR(6000 - 120 * kPi, 5623.009, 1e-3);
  EXPECT_EQ(ChildrenOf(tool).size(), 2u) << "the same copies, brought in line";

  // Without design intent the mirror copies its one listed feature's result, the tool dropped.
  EXPECT_EQ(0, SetMirrorDesignIntent(mirror, 0));
  EXPECT_FALSE(ToolOf(mirror));
  EXPECT_EQ(0, ZOVIDescendants_var(mirror.get())->GetPosition(tool.get()));
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NE(std::fabs(Volume(BodyOut(mirror)) - (6000 - 120 * kPi)), 0.0);
  // With it again: a new tool with new copies.
  EXPECT_EQ(0, SetMirrorDesignIntent(mirror, 1));
  ZOVISpecObject_var again = ToolOf(mirror);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->IsEqual(tool.get()));
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 6000 - 120 * kPi, 1e-6);
}

// A listed pad and the riser standing on it: their copies follow their sources' lengths, one
// copy on the other, the second copy's sketch its own copy of the riser's sketch.
TEST(MirrorGenerTool, CopiesFollowTheirSources) {
  ToolPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
  ZOVISpecObject_var riser = part.Pad(part.RectangleSketch(0, 0, 5, 10, 5), 5);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(30), {riser, block});
  ASSERT_EQ(ChildrenOf(ToolOf(mirror)).size(), 4u);
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2 * 1250, 1e-6);
  EXPECT_EQ(BodyOut(mirror)->GetNbCells(3), 2);
  EXPECT_EQ(padfix::Box(BodyOut(mirror)), (std::vector<double>{0, 60, 0, 10, 0, 10}));
  ZOVIPrism_var(block.get())->SetEndLength(8);
  ASSERT_EQ(0, mirror->Update(NULL_var));
  // The riser's sketch stays at z = 5: it now stands inside the grown block, on both sides.
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2 * (1600 + 100), 1e-6);
}

// A listed pad given another sketch: the list and the tool follow, the old sketch's copy leaves.
TEST(MirrorGenerTool, ANewSketchOfAListedFeatureTakesThePlaceOfTheOld) {
  ToolPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(30), {block});
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2000, 1e-6);
  ZOVISpecObject_var oldSketch = ZOVIPrism_var(block.get())->GetSketch();
  ZOVISketch_var smaller = part.RectangleSketch(0, 0, 10, 10);
  ASSERT_EQ(S_OK, ZOVIPrism_var(block.get())->SetProfileElement(ZOVISpecObject_var(smaller.get())));
  ASSERT_EQ(0, mirror->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(mirror)), 1000, 1e-6);
  EXPECT_EQ(padfix::Box(BodyOut(mirror)), (std::vector<double>{0, 60, 0, 10, 0, 5}));
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(ZOVIMirror_var(mirror.get())->GetListSpec());
  ASSERT_EQ(list->Size(), 2);
  EXPECT_EQ((*list)[2], ZOVISpecObject_var(smaller.get()));
  std::vector<ZOVISpecObject_var> copies = ChildrenOf(ToolOf(mirror));
  ASSERT_EQ(copies.size(), 2u);
  for (const ZOVISpecObject_var& c : copies) EXPECT_NE(c->GetReference(), oldSketch);
}

// A tool out of step with the list, and a copy that cannot build (nothing to cut where its
// reflection lies): the mirror says why and keeps its result.
TEST(MirrorGenerTool, AToolOutOfStepOrAFailingCopyIsReported) {
  ToolPart part;
  padfix::RiserScene scene(part);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(0), {scene.pocket});
  ASSERT_EQ(0, mirror->Update(NULL_var));
  const double kept = Volume(BodyOut(mirror));

  ZOVISpecObject_var tool = ToolOf(mirror);
  ZOVISpecObject_var sketchCopy = ChildrenOf(tool)[0];
  ZOVIDescendants_var(tool.get())->RemoveChild(sketchCopy.get());
  ZOVIPrism_var(scene.riser.get())->SetEndLength(20);
  padfix::Failure failure = padfix::UpdateFailure(mirror);
  EXPECT_EQ(failure.key, "PrtPattInp7");
  EXPECT_NEAR(Volume(BodyOut(mirror)), kept, 1e-6);

  // About x = 40 the pocket's copy lies beyond the part.
  ToolPart other;
  padfix::RiserScene farScene(other);
  ZOVISpecObject_var far = other.Mirror(other.PlaneX(40), {farScene.pocket});
  failure = padfix::UpdateFailure(far);
  EXPECT_EQ(failure.key, "PrtPattInp13");
  EXPECT_EQ(failure.errorClass, "ZOVPrtPatternInputError");
  EXPECT_NE(failure.diagnostic.find("the copy of Pocket fails"), std::string::npos) << failure.diagnostic;
  EXPECT_EQ(failure.diagnostic.find("Pocket."), std::string::npos) << failure.diagnostic;
}

}  // namespace

// The design intent is written only in the as-result regime (switch set, stored level from 3):
// elsewhere the mirror keeps its tool and answers 0. Writing 0 drops the tool; writing 1 makes a
// new tool with new copies, and without the "DesignIntent" key answers -1 though the tool is made.
TEST(MirrorDesignIntent, WrittenOnlyInTheAsResultRegime) {
  struct Case {
    const char* name;
    int asResult, level, value;
    bool removeKey;
    int answer, intentAfter;
    bool newTool;
  } cases[] = {{"switch off", 0, 3, 0, false, 0, 1, false},
               {"stored below level 3", 1, 2, 0, false, 0, 1, false},
               {"level 3, design intent off", 1, 3, 0, false, 0, 0, false},
               {"level 3, design intent on", 1, 3, 1, false, 0, 1, true},
               {"a value other than 0 and 1", 1, 3, 2, false, -1, 1, false},
               {"without the key", 1, 3, 1, true, -1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToolPart part;
    padfix::RiserScene scene(part);
    ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(0), {scene.pocket});
    ASSERT_EQ(0, mirror->Update(NULL_var));
    const ZOVISpecObject_var before = ToolOf(mirror);
    ASSERT_TRUE(before);
    mirrorfix::StampLevel(mirror, c.level);
    if (c.removeKey) ASSERT_EQ(S_OK, mirror->RemoveAttribute("DesignIntent"));
    ZOVPrtSwitchOverride asResult("prt_mirror_as_result", c.asResult);
    EXPECT_EQ(c.answer, ZOVIMirror_var(mirror.get())->SetDesignIntent(c.value));
    EXPECT_EQ(c.intentAfter, ZOVIMirror_var(mirror.get())->GetIfDesignIntent());
    const ZOVISpecObject_var after = ToolOf(mirror);
    if (c.intentAfter == 0) {
      EXPECT_FALSE(after);
    } else {
      ASSERT_TRUE(after);
      EXPECT_EQ(c.newTool, !after->IsEqual(before.get()));
      EXPECT_EQ(2u, ChildrenOf(after).size()) << "the pocket and its sketch copied once";
    }
  }
}
