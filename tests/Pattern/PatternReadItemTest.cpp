// What a rectangular or circular pattern copies when its item is changed: a single item and its
// design intent, or, under the switch of patterns of several items, a list of features kept
// through the generating tool.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZOVIPattern.h"
#include "ZOVKeySetPym.h"
#include "ZOVISketch.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtSwitches.h"

namespace {

struct ItemPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var bar = Pad(RectangleSketch(0, 0, 60, 10), 10);
  ZOVISpecObject_var a = Pocket(RectangleSketch(0, 0, 5, 5, 10), 2);
  ZOVISpecObject_var b = Pocket(RectangleSketch(20, 0, 25, 5, 10), 2);
  ZOVISpecObject_var Circ(const ZOVISpecObject_var& iItem) {
    ZOVISpecObject_var xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    return PartFactory()->CreateCircPatt(iItem, xy, ZOVISpecObject_var(), true, 1, 4, 0, 90, 1, 1, 0, true);
  }
};

struct OneToN {
  OneToN() { ZOVSetPrtSwitch(ZOVSwitch_prt_pattern_1n, 1); }
  ~OneToN() { ZOVSetPrtSwitch(ZOVSwitch_prt_pattern_1n, 0); }
};

struct Type {
  const char* what;
  std::function<ZOVISpecObject_var(ItemPart&, const ZOVISpecObject_var&)> make;
};

const Type kTypes[] = {
    {"rectangular", [](ItemPart& p, const ZOVISpecObject_var& i) { return p.Grid(i, 3, 1, 10, 10); }},
    {"circular", [](ItemPart& p, const ZOVISpecObject_var& i) { return p.Circ(i); }},
};

ZOVISpecObject_var GenerTool(const ZOVISpecObject_var& iPattern) {
  ZOVISpecObject_var tool;
  ZOVIPrtPatternObj_var(iPattern.get())->GetGenerTool(tool);
  return tool;
}

// The entries of the list attribute that are sketches (iSketches) or features.
ZOVListValZOVISpecObject_var Listed(const ZOVISpecObject_var& iPattern, bool iSketches = false) {
  ZOVListValZOVISpecObject_var all, out;
  ZOVIPrtPatternObj_var(iPattern.get())->GetListSpec(all);
  for (const ZOVISpecObject_var& e : all)
    if ((ZOVISketch_var(e.get()) != NULL_var) == iSketches) out.Append(e);
  return out;
}

// A part with a pattern of the first pocket, of each type.
class PatternReadItem : public ::testing::TestWithParam<int> {
 protected:
  ItemPart part;
  ZOVISpecObject_var pattern = kTypes[GetParam()].make(part, part.a);
  ZOVIPrtPattern_var query{pattern.get()};
};

}  // namespace

// A single item: stored, the design intent 0; no item clears both.
TEST_P(PatternReadItem, ASingleItemIsStoredWithoutDesignIntent) {
  ASSERT_TRUE(query);
  query->ModifyItem(part.b);
  ASSERT_TRUE(query->GetItem());
  EXPECT_TRUE(query->GetItem()->IsEqual(part.b.get()));
  EXPECT_EQ(0, query->GetIfDesignIntent());
  EXPECT_EQ(0, query->GetIfPatternOfList());
  query->ModifyItem(ZOVISpecObject_var());
  EXPECT_FALSE(query->GetItem());
  EXPECT_EQ(0, query->GetIfDesignIntent());
}

// Under the switch a second item makes a pattern of a list (design intent 1, a generating tool,
// the features in tree order); taken out again one by one, the last one out leaves neither list,
// tool nor item.
TEST_P(PatternReadItem, ASecondItemMakesAListAndTheLastOneOutUndoesIt) {
  OneToN on;
  query->ModifyItem(part.b);
  EXPECT_EQ(1, query->GetIfPatternOfList());
  EXPECT_EQ(1, query->GetIfDesignIntent());
  EXPECT_TRUE(GenerTool(pattern));
  ZOVListValZOVISpecObject_var listed = Listed(pattern);
  ASSERT_EQ(2, listed.Size());
  EXPECT_TRUE(listed[1]->IsEqual(part.a.get()));
  EXPECT_TRUE(listed[2]->IsEqual(part.b.get()));
  // Each feature is followed by its sketches of another father (circular) or of its own (rectangular):
  // the pockets' sketches stand in the body.
  EXPECT_EQ(GetParam() == 1 ? 2 : 0, Listed(pattern, true).Size());

  query->ModifyItem(part.a);
  listed = Listed(pattern);
  ASSERT_EQ(1, listed.Size());
  EXPECT_TRUE(listed[1]->IsEqual(part.b.get()));
  ASSERT_TRUE(query->GetItem());
  EXPECT_TRUE(query->GetItem()->IsEqual(part.b.get()));

  query->ModifyItem(part.b);
  listed = Listed(pattern);
  EXPECT_EQ(0, listed.Size());
  EXPECT_FALSE(GenerTool(pattern));
  EXPECT_FALSE(query->GetItem());
  EXPECT_EQ(0, query->GetIfPatternOfList());
}

INSTANTIATE_TEST_SUITE_P(Types, PatternReadItem, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(kTypes[i.param].what); });
