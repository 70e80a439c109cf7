// The parent/children relation of mechanical features: the features a feature is made from, and
// those made from it; the body holding them is neither. The B-rep check that rests on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVIMechanicalFeature.h"
#include "ZOVIParentChildrenList.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPadFixture.h"

namespace {

std::vector<std::string> Names(const ZOVListValZOVISpecObject_var& iList) {
  std::vector<std::string> names;
  for (int i = 1; i <= iList.Size(); ++i) names.push_back(iList[i]->GetName().ConvertToChar());
  return names;
}

std::vector<std::string> Parents(const ZOVISpecObject_var& iFeature) {
  ZOVListValZOVISpecObject_var list;
  EXPECT_EQ(S_OK, ZOVIParentChildrenList_var(iFeature.get())->GetParents(list));
  return Names(list);
}

std::vector<std::string> Children(const ZOVISpecObject_var& iFeature) {
  ZOVListValZOVISpecObject_var list;
  EXPECT_EQ(S_OK, ZOVIParentChildrenList_var(iFeature.get())->GetChildren(list));
  return Names(list);
}

bool Has(const std::vector<std::string>& iNames, const std::string& iName) {
  for (const std::string& n : iNames)
    if (n == iName) return true;
  return false;
}

}  // namespace

TEST(ParentChildren, AFeaturesParentsAreWhatItIsMadeFromAndItsChildrenWhatIsMadeFromIt) {
  padfix::PadPart part;
  ZOVISketch_var sketch1 = part.RectangleSketch(0, 0, 20, 20);
  ZOVISpecObject_var pad1 = part.Pad(sketch1, 10);
  ZOVISketch_var sketch2 = part.RectangleSketch(5, 5, 10, 10, 10);
  ZOVISpecObject_var pad2 = part.Pad(sketch2, 5);
  ASSERT_EQ(0, pad2->Update(NULL_var));
  const std::string s1 = ZOVISpecObject_var(sketch1.get())->GetName().ConvertToChar();
  const std::string s2 = ZOVISpecObject_var(sketch2.get())->GetName().ConvertToChar();
  const std::string p1 = pad1->GetName().ConvertToChar(), p2 = pad2->GetName().ConvertToChar();
  ZOVIPrtPart_var prt(part.Container()->GetPart().get());
  const std::string body = prt->GetMainTool()->GetName().ConvertToChar();

  // The second pad is made from the first one's result and its own sketch; nothing else.
  EXPECT_EQ((std::vector<std::string>{p1, s2}), Parents(pad2));
  EXPECT_EQ((std::vector<std::string>{s1}), Parents(pad1));
  // Its mechanical feature answers the same parents: not the objects that point at it (the body).
  ZOVListValZOVISpecObject_var mechanical;
  ASSERT_EQ(S_OK, ZOVIMechanicalFeature_var(pad2.get())->GetParents(mechanical));
  EXPECT_EQ(Parents(pad2), Names(mechanical));
  EXPECT_FALSE(Has(Parents(pad2), body));
  // Children are the other way round; a sketch is no child of the pad that uses it.
  EXPECT_EQ((std::vector<std::string>{p2}), Children(pad1));
  EXPECT_EQ((std::vector<std::string>{p1}), Children(ZOVISpecObject_var(sketch1.get())));
  EXPECT_TRUE(Children(pad2).empty());
  EXPECT_TRUE(Parents(ZOVISpecObject_var(sketch1.get())).empty());
  EXPECT_FALSE(Has(Children(pad1), s1));
  EXPECT_FALSE(Has(Children(pad1), body));
}

// The B-rep check: a reference passes against a feature made from the feature it selects in.
TEST(ParentChildren, AReferencePassesTheCheckAgainstWhatIsMadeFromItsFeature) {
  padfix::PadPart part;
  ZOVISpecObject_var pad1 = part.Pad(part.RectangleSketch(0, 0, 20, 20), 10);
  ZOVISpecObject_var pad2 = part.Pad(part.RectangleSketch(5, 5, 10, 10, 10), 5);
  ASSERT_EQ(0, pad2->Update(NULL_var));
  ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(pad1, ZOVMathPoint(0, 10, 5), 2);
  ASSERT_TRUE(side != NULL_var);
  EXPECT_EQ(1, ZOVMfCheckBRep(side.get(), pad2.get()));  // the second pad is made from the first
  EXPECT_EQ(0, ZOVMfCheckBRep(side.get(), pad1.get()));  // the first is made from its sketch only
  EXPECT_EQ(0, ZOVMfCheckBRep(nullptr, pad2.get()));
  EXPECT_EQ(0, ZOVMfCheckBRep(pad1.get(), pad2.get()));  // no reference
}
