// The tree operations and checks a pattern's explosion is made with: the insertion context, the
// in-work object, pointings moved to a replacement, what a pattern replicates, and the features of
// a generated tool brought out.
#include <gtest/gtest.h>

#include "../Chamfer/ChamferFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIPrtPart.h"
#include "ZOVIRectPatt.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtExplodeServices.h"

namespace {
class ExplodeTree : public chamferfix::ChamferPart {
 protected:
  void SetUp() override {
    block = Box(-50, -50, 50, 50, 10);
    boss = _part.Pad(_part.RectangleSketch(10, 10, 20, 20, 10), 5);
    ASSERT_EQ("", padfix::UpdateFailure(boss).key);
  }
  ZOVISpecObject_var Rect(const ZOVISpecObject_var& iItem, int iCount) {
    ZOVISketch_var ground = _part.RectangleSketch(0, 0, 1, 1);
    ZOVISpecObject_var xy;
    ground->GetPlaneElement(xy);
    return _part.PartFactory()->CreateRectPatt(iItem, xy, xy, true, true, iCount, 1, 20, 20, 1, 1, 0);
  }
  ZOVIPrtPart_var Part() {
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(_part.Container()));
    return ZOVIPrtPart_var(container->GetPart().get());
  }
  ZOVISpecObject_var block, boss;
};
}  // namespace

TEST_F(ExplodeTree, TheInsertionContextAndTheInWorkObject) {
  ZOVISpecObject_var current, owner;
  ASSERT_EQ(S_OK, ZOVPrtExplodeServices::GetInsertionContext(block, current, owner));
  EXPECT_TRUE(current == Part()->GetCurrentFeature());
  EXPECT_TRUE(owner == ZOVISpecObject_var(Part().get()));
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::GetInsertionContext(ZOVISpecObject_var(), current, owner));

  struct Case {
    const char* name;
    ZOVISpecObject_var a, b, expected;
  } cases[] = {
      {"the feature itself: the other one", boss, block, block},
      {"another object: that object", block, boss, block},
      {"another object again", ZOVISpecObject_var(block), block, block},
  };
  cases[2].a = boss;  // boss asked for from the block's side
  cases[2].expected = boss;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ZOVISpecObject_var& feature = c.a == boss && c.expected == boss ? block : boss;
    ASSERT_EQ(S_OK, ZOVPrtExplodeServices::SetCurrentObject(feature, ZOVBaseUnknown_var(c.a.get()),
                                                            ZOVBaseUnknown_var(c.b.get())));
    EXPECT_TRUE(Part()->GetCurrentFeature() == c.expected);
  }
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::SetCurrentObject(ZOVISpecObject_var(), ZOVBaseUnknown_var(),
                                                            ZOVBaseUnknown_var()));
}

// A pattern outside the tree whose item is a feature: its item follows the replacement only when
// no shape comes after that feature.
TEST_F(ExplodeTree, PointingsFollowTheReplacementOfTheLastShapeOnly) {
  ZOVISpecObject_var replacement = _part.Instanciate("Pad");
  ASSERT_TRUE(replacement);
  struct Case {
    const char* name;
    ZOVISpecObject_var feature;
    HRESULT rc;
    bool follows;
  } cases[] = {{"the block, followed by the boss", block, S_OK, false},
               {"the boss, last in its body", boss, S_OK, true},
               {"a B-rep selection, no shape feature", ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(0, 0, 10), 2), E_FAIL,
                false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var holder = _part.Instanciate("RectPattern");
    ZOVISpecAttrAccess_var access(holder.get());
    ZOVISpecAttrKey* item = ZOVKeySetPym::GetKeyPatternItem();
    ASSERT_EQ(S_OK, access->SetSpecObject(item, c.feature.get(), 0));
    EXPECT_EQ(c.rc, ZOVPrtExplodeServices::ReplaceWhenLastShape(c.feature, replacement));
    EXPECT_TRUE(access->GetSpecObject(item, 0) == (c.follows ? replacement : c.feature));
  }
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::ReplaceWhenLastShape(ZOVISpecObject_var(), replacement));
}

TEST_F(ExplodeTree, WhatAPatternReplicatesTellsWhetherItCanExplode) {
  ZOVISpecObject_var ofPad = Rect(boss, 3);
  ZOVISpecObject_var chamfer = Chamfer(Select(boss, {{15, 10, 15}}), chamferfix::kLengths, 1, 1);
  ASSERT_NE(-1, Volume(chamfer));
  ZOVISpecObject_var ofChamfer = Rect(chamfer, 2);
  ASSERT_TRUE(ofPad && ofChamfer);
  struct Case {
    const char* name;
    ZOVISpecObject_var pattern;
    HRESULT shapesRc;
    int shapes;
    HRESULT copyRc;
  } cases[] = {
      {"a pad, which has no second 3D behaviour", ofPad, E_FAIL, 0, S_OK},
      {"a chamfer of the part's solid, neither shape nor volume", ofChamfer, S_OK, 0, S_OK},
      {"no pattern", boss, E_FAIL, 0, E_FAIL},
      {"nothing", ZOVISpecObject_var(), E_FAIL, 0, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int shapes = 0, uncopiable = 0;
    EXPECT_EQ(c.shapesRc, ZOVPrtExplodeServices::IsPatternOfShapes(c.pattern, shapes));
    EXPECT_EQ(c.shapes, shapes);
    // Every solid feature of the library can be copied.
    EXPECT_EQ(c.copyRc, ZOVPrtExplodeServices::HasUncopiableItem(c.pattern, uncopiable));
    EXPECT_EQ(0, uncopiable);
  }
  // An item without cut-copy-paste rules (a B-rep selection) cannot be asked.
  ZOVISpecObject_var ofSelection = _part.Instanciate("RectPattern");
  ZOVISpecAttrAccess_var access(ofSelection.get());
  ASSERT_EQ(S_OK, access->SetSpecObject(ZOVKeySetPym::GetKeyPatternItem(),
                                        ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(0, 0, 10), 2).get(), 0));
  int uncopiable = 0;
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::HasUncopiableItem(ofSelection, uncopiable));
  EXPECT_EQ(0, uncopiable);
}

// A pattern's generated tool holding a sketch and a pad on it: both come out into the pattern's
// body at the pattern's place, and the pad then adds to the block.
TEST_F(ExplodeTree, TheGeneratedToolsFeaturesComeOutBesideThePattern) {
  ZOVISpecObject_var pattern = Rect(boss, 2);
  ASSERT_TRUE(pattern);
  ZOVISpecObject_var body = boss->GetFather();
  ZOVISpecObject_var tool = Part()->CreateTool("MechanicalTool");
  ASSERT_TRUE(tool);
  ASSERT_EQ(S_OK, Part()->SetCurrentFeature(tool.get()));
  ZOVISpecObject_var inner = _part.Pad(_part.RectangleSketch(-40, -40, -30, -30, 10), 2);
  ASSERT_TRUE(inner);
  ASSERT_TRUE(inner->GetFather() == tool);
  ZOVISpecAttrAccess_var access(pattern.get());
  ASSERT_EQ(S_OK, access->SetSpecObject(ZOVKeySetPym::GetKeyPatternGenerTool(), tool.get(), 0));
  ASSERT_EQ(S_OK, Part()->SetCurrentFeature(pattern.get()));

  // A copy of the boss (its sketch a copy of the boss's): both stand alone once brought out.
  ZOVIPrism_var innerPrism(inner.get());
  ZOVISpecObject_var innerSketch(innerPrism->GetSketch().get());
  ASSERT_EQ(S_OK, inner->SetReference(boss.get()));
  ASSERT_EQ(S_OK, innerSketch->SetReference(ZOVIPrism_var(boss.get())->GetSketch().get()));
  ZOVISpecObject_var insertion = pattern;
  ASSERT_EQ(S_OK, ZOVPrtExplodeServices::MoveOutGeneratedFeatures(pattern, insertion));
  EXPECT_TRUE(inner->GetReference() == NULL_var);
  EXPECT_TRUE(innerSketch->GetReference() == NULL_var);
  EXPECT_TRUE(insertion == inner);
  EXPECT_TRUE(inner->GetFather() == body);
  EXPECT_EQ(0, ZOVIDescendants_var(tool.get())->GetChildrenCount());
  ZOVIPrism_var prism(inner.get());
  ZOVIMechanicalFeature_var sketch(prism->GetSketch().get());
  EXPECT_TRUE(sketch->GetMechanicalFather() == body);
  // The sketch and the pad brought out stand where the pattern stood, just before it, last in the
  // body: the pad adds to the block and the boss, the pattern to all of them.
  ZOVListValZOVISpecObject_var kids;
  ZOVIDescendants_var(body.get())->GetDirectChildren(nullptr, kids);
  ASSERT_LE(3, kids.Size());
  EXPECT_TRUE(kids[kids.Size() - 2] == ZOVISpecObject_var(sketch.get()));
  EXPECT_TRUE(kids[kids.Size() - 1] == inner);
  EXPECT_TRUE(kids[kids.Size()] == pattern);
  ASSERT_EQ(0, inner->Update(NULL_var));
  EXPECT_NEAR(100 * 100 * 10 + 500 + 200, padfix::Volume(padfix::BodyOut(inner)), 1e-6);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(100 * 100 * 10 + 2 * 500 + 200, padfix::Volume(padfix::BodyOut(pattern)), 1e-6);

  // Without a generated tool or father there is nothing to bring out.
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::MoveOutGeneratedFeatures(boss, insertion));
  EXPECT_EQ(E_FAIL, ZOVPrtExplodeServices::MoveOutGeneratedFeatures(ZOVISpecObject_var(), insertion));
}
