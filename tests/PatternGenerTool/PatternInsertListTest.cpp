// Copies of the patterned features put under the pattern's generating tool: the first one of an
// empty tool built on what enters the pattern, a later first instance at the head of the tool,
// a later instance after the tool's child before it; copies or the given features as asked.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPattern.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVISketch.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

struct InsertPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var plate, boss, pattern, tool;
  // A plate of 60 x 30 x 5 (9000), a boss of 6 x 6 x 3 on it (108), patterned twice along x with
  // design intent and a generating tool.
  InsertPart() {
    plate = Pad(RectangleSketch(0, 0, 60, 30), 5);
    boss = Pad(RectangleSketch(2, 2, 8, 8, 5), 3);
    ZOVISpecObject_var xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    pattern = PartFactory()->CreateRectPatt(boss, xy, ZOVISpecObject_var(), true, true, 2, 1, 20, 0, 1, 1, 0);
    ZOVListValZOVISpecObject_var list;
    list.Append(boss);
    pattfix::ListFeatures(pattern, list);
    ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1);
    ZOVIPattern_var(pattern.get())->RecreateGenerToolAttr();
    ZOVISpecAttrAccess_var access(pattern.get());
    tool = access->GetSpecObject(ZOVKeySetPym::GetKeyPatternGenerTool(), 0);
    // Emptied of the copies it was made with.
    ZOVIDescendants_var children(tool.get());
    while (children && children->GetChildrenCount()) children->RemoveChild(children->GetChildAt(1).get());
  }
  ZOVISpecObject_var Child(int iPosition) { return ZOVIDescendants_var(tool.get())->GetChildAt(iPosition); }
  int Children() { return ZOVIDescendants_var(tool.get())->GetChildrenCount(); }
};

ZOVISpecObject_var AsSpec(const ZOVBaseUnknown_var& iObject) { return ZOVISpecObject_var(iObject.get()); }

TEST(PatternInsertList, CopiesGoUnderTheToolAtTheirInstancesPlaces) {
  InsertPart part;
  ASSERT_TRUE(part.tool);
  ASSERT_EQ(0, part.boss->Update(NULL_var));
  ASSERT_EQ(0, part.Children());
  ZOVListValZOVISpecObject_var items;
  items.Append(part.boss);

  // The first copy of an empty tool: a copy, not the boss, built on what enters the pattern.
  ZOVListValZOVBaseUnknown_var first;
  ASSERT_EQ(0, ZOVPrtPattern::InsertListOf(part.pattern, 1, 1, items, first, 1));
  ASSERT_EQ(1, first.Size());
  ZOVISpecObject_var copy = AsSpec(first[1]);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsEqual(part.boss.get())) << "the copy is returned";
  EXPECT_EQ(copy->GetReference(), part.boss);
  ASSERT_EQ(1, part.Children());
  EXPECT_TRUE(part.Child(1)->IsEqual(copy.get())) << "after the tool itself";
  ASSERT_EQ(0, copy->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(copy)), 9108, 1e-6) << "the boss again on the plate and boss";

  // Instance 1 again, the tool not empty: at its head.
  ZOVListValZOVBaseUnknown_var head;
  ASSERT_EQ(0, ZOVPrtPattern::InsertListOf(part.pattern, 1, 1, items, head, 1));
  ASSERT_EQ(1, head.Size());
  EXPECT_TRUE(part.Child(1)->IsEqual(AsSpec(head[1]).get())) << "at position 1";
  EXPECT_TRUE(part.Child(2)->IsEqual(copy.get()));

  // Instance 3 of one feature each, the given features themselves: after the second child.
  std::unique_ptr<ZOVListValZOVISpecObject_var> own(ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(items, nullptr));
  ASSERT_TRUE(own);
  ZOVListValZOVBaseUnknown_var third;
  ASSERT_EQ(0, ZOVPrtPattern::InsertListOf(part.pattern, 3, 1, *own, third, 0));
  ASSERT_EQ(1, third.Size());
  EXPECT_TRUE(AsSpec(third[1])->IsEqual((*own)[1].get())) << "not copied";
  EXPECT_TRUE(part.Child(3)->IsEqual((*own)[1].get()));
}

}  // namespace

// The factory's list form lists the features in tree order, whatever the caller's, each followed by
// its sketches held outside it; the item is the one given. The copies cut where they should.
TEST(PatternInsertList, TheFactorysListFormListsTheFeaturesInTreeOrderWithTheirSketches) {
  pattfix::WithPlanes<padfix::PadPart> part;
  part.Pad(part.RectangleSketch(0, 0, 60, 30), 5);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(2, 2, 8, 8, 5), 3);
  ZOVISketch_var holeSketch = part.Sketch(ZOVMathPoint(0, 0, 5));
  padfix::Circle(holeSketch, 15, 15, 2);
  ZOVISpecObject_var hole = part.Pocket(holeSketch, 2);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVListValZOVISpecObject_var given;
  given.Append(hole);
  given.Append(boss);
  ZOVISpecObject_var pattern =
      part.PartFactory()->CreateRectPatt(boss, xy, ZOVISpecObject_var(), true, true, 2, 1, 30, 0, 1, 1, 0, given);
  ASSERT_TRUE(pattern);
  ZOVISpecAttrAccess_var access(pattern.get());
  ZOVListValZOVISpecObject_var listed;
  for (int k = 1; k <= access->GetListSize(ZOVKeySetPym::GetKeyRectPatternListSpec()); ++k)
    listed.Append(access->GetSpecObject(ZOVKeySetPym::GetKeyRectPatternListSpec(), k));
  // Each feature, then its sketch (none of them is the sketch's father).
  ZOVListValZOVISpecObject_var expected;
  for (const ZOVISpecObject_var& f : {boss, hole}) {
    expected.Append(f);
    ZOVListValZOVISpecObject_var sketches;
    ZOVPrtPatternServices::GetSketchesOfFeature(f, sketches);
    for (const ZOVISpecObject_var& s : sketches)
      if (ZOVISketch_var(s.get()) && !f->IsEqual(s->GetFather().get())) expected.Append(s);
  }
  ASSERT_EQ(listed.Size(), expected.Size());
  EXPECT_GE(listed.Size(), 3) << "the hole's sketch at least";
  for (int k = 1; k <= listed.Size(); ++k) EXPECT_TRUE(listed[k]->IsEqual(expected[k].get())) << k;
  ZOVISpecObject_var item;
  ASSERT_EQ(S_OK, ZOVIPrtPatternObj_var(pattern.get())->GetItemAttribute(item));
  EXPECT_TRUE(item->IsEqual(boss.get()));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  // Plate 9000, two bosses 2 x 108, two holes 2 x 2 x pi x 4 (the boss's copy at x 32..38 off the hole).
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)), 9000 + 216 - 16 * 3.14159265358979, 1e-3);
}
