// The modeler's reordering of the tree: an element moved before or after a target among the target's
// father's children, or inside the target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVMmiImplementServicesAccess.h"
#include "ZOVPadFixture.h"

namespace {

// Children are numbered from 1. A father that doesn't answer ZOVIDescendants gives an empty list,
// so the name comparison fails instead of a null handle being used.
std::vector<std::string> ChildNames(const ZOVISpecObject_var& iFather) {
  std::vector<std::string> names;
  ZOVIDescendants_var tree(iFather.get());
  for (int i = 1; tree && i <= tree->GetChildrenCount(); ++i) names.push_back(tree->GetChildAt(i)->GetName().ConvertToChar());
  return names;
}

}  // namespace

TEST(Reorder, AnElementGoesBeforeAfterOrInsideItsTarget) {
  using O = ZOVMmiOrderingServices;
  struct Case {
    int element, target, code;
    HRESULT status;
    std::vector<int> order;  // the body's children afterwards, by index into the four features
  };
  // Indices refer to the creation order 0, 1, 2, 3. Moving 3 after 0 gives 0, 3, 1, 2, which puts
  // the pad ahead of sketch 2 it is made from: tree order isn't held to that dependency. An
  // element that is its own target, or the code 3, is refused and leaves the order alone.
  const Case cases[] = {
      {2, 0, O::ReorderBefore, S_OK, {2, 0, 1, 3}}, {0, 3, O::ReorderAfter, S_OK, {1, 2, 3, 0}},
      {3, 0, O::ReorderAfter, S_OK, {0, 3, 1, 2}},  {1, 1, O::ReorderBefore, E_FAIL, {0, 1, 2, 3}},
      {0, 1, 3, E_INVALIDARG, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.element << " to " << c.target << " code " << c.code);
    // A new part for each case, so one move can't shift the indices of the next.
    padfix::PadPart part;
    std::vector<ZOVISpecObject_var> features;
    for (int k = 0; k < 3; ++k) features.push_back(ZOVISpecObject_var(part.RectangleSketch(k, 0, k + 1, 1).get()));
    // The pad uses the last sketch, so features 0 to 2 are sketches and 3 is the pad.
    features.push_back(part.Pad(ZOVISketch_var(features[2].get()), 2));
    ZOVISpecObject_var body = features[0]->GetFather();
    std::vector<std::string> names;
    for (const ZOVISpecObject_var& f : features) names.push_back(f->GetName().ConvertToChar());
    // The expected orders mean something only if the body starts out in creation order.
    ASSERT_EQ(names, ChildNames(body));
    ZOVMmiOrderingServices* ordering = nullptr;
    ASSERT_EQ(S_OK, ZOVMmiImplementServicesAccess::CreateMmiOrderingServices(ordering));
    EXPECT_EQ(c.status, ordering->Reorder(features[c.element].get(), features[c.target].get(), c.code, false, nullptr));
    std::vector<std::string> expected;
    for (int k : c.order) expected.push_back(names[k]);
    // Compared after refusals too, where the order must be unchanged.
    EXPECT_EQ(expected, ChildNames(body));
    ordering->Release();
  }
}

TEST(Reorder, InsideATargetTheElementBecomesItsLastChildButNeverGoesUnderItself) {
  padfix::PadPart part;
  ZOVISpecObject_var sketch(part.RectangleSketch(0, 0, 1, 1).get());
  ZOVISpecObject_var pad = part.Pad(ZOVISketch_var(part.RectangleSketch(2, 0, 3, 1).get()), 2);
  ZOVISpecObject_var body = pad->GetFather();
  ZOVMmiOrderingServices* ordering = nullptr;
  ASSERT_EQ(S_OK, ZOVMmiImplementServicesAccess::CreateMmiOrderingServices(ordering));
  EXPECT_EQ(E_INVALIDARG, ordering->Reorder(nullptr, pad.get(), ZOVMmiOrderingServices::ReorderInside, false, nullptr));
  // The body is the pad's father, so this move would close a loop in the tree.
  EXPECT_EQ(E_FAIL, ordering->Reorder(body.get(), pad.get(), ZOVMmiOrderingServices::ReorderInside, false, nullptr));
  EXPECT_TRUE(pad->GetFather() == body);
  // This sketch is not the pad's own; it starts as the pad's sibling under the body.
  ASSERT_EQ(S_OK, ordering->Reorder(sketch.get(), pad.get(), ZOVMmiOrderingServices::ReorderInside, false, nullptr));
  EXPECT_TRUE(sketch->GetFather() == pad);
  ZOVIDescendants_var children(pad.get());
  EXPECT_TRUE(children->GetChildAt(children->GetChildrenCount()) == sketch);
  ordering->Release();
}
