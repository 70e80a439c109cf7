// The parent/children relation of mechanical features: the features a feature is made from, and
// those made from it; the body holding them is neither.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVIMechanicalFeature.h"
#include "ZOVIParentChildrenList.h"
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
