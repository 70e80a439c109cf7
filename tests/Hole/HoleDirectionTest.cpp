// The direction of a hole given by an element: set through the hole or through its private
// interface, the hole stays on its side of the sketch plane whichever way the element points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVHoleFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtHole.h"
#include "ZOVKeySetPym.h"
#include "ZOVThrownKey.h"

using namespace holefix;

namespace {


double DirectionZ(const ZOVISpecObject_var& iHole) {
  ZOVMathPoint origin;
  ZOVMathVector direction;
  EXPECT_EQ(S_OK, H(iHole)->GetOriginAndDirection(origin, direction));
  return direction.GetZ();
}

bool IsChild(const ZOVISpecObject_var& iHole, const ZOVISpecObject_var& iElement) {
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var(iHole.get())->GetDirectChildren(nullptr, children);
  for (int i = 1; i <= children.Size(); ++i)
    if (children[i] == iElement) return true;
  return false;
}

}  // namespace

// Elements pointing either way along the axis, set one after the other: a vertical edge, the top
// face, the bottom face. The hole drills down from the top each time; reversed first, it keeps
// drilling up, removing what the reversed hole removed before any element.
TEST(HoleDirection, APrivateDirectionKeepsTheHoleOnItsSide) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "into the block");
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
    if (reversed) H(hole)->ReverseDirection();
    const double down = reversed ? 1.0 : -1.0;
    ASSERT_EQ("", UpdateKey(hole));
    const double volume = padfix::Volume(padfix::BodyOut(hole));
    if (!reversed) EXPECT_NEAR(1000 - kPi * 4 * 5, volume, 1e-6);
    ZOVIPrtHole_var priv(hole.get());
    std::vector<ZOVISpecObject_var> elements = {ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(0, 0, 5), 1),
                                                part.Face(5, 5, 10), part.Face(5, 5, 0), part.Face(5, 5, 10)};
    for (size_t i = 0; i < elements.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(elements[i] != NULL_var);
      priv->SetDirection(elements[i]);
      EXPECT_NEAR(down, DirectionZ(hole), 1e-9);
      EXPECT_TRUE(IsChild(hole, elements[i]));
      if (i > 0 && elements[i] != elements[i - 1]) EXPECT_FALSE(IsChild(hole, elements[i - 1]));
      ASSERT_EQ("", UpdateKey(hole));
      EXPECT_NEAR(volume, padfix::Volume(padfix::BodyOut(hole)), 1e-6);
    }
    // The same element again leaves the sense as it is.
    const int sense = priv->GetDirectionSense();
    priv->SetDirection(elements.back());
    EXPECT_EQ(sense, priv->GetDirectionSense());
  }
}

TEST(HoleDirection, AnElementThatGivesNoDirectionIsRefusedAndTheOldOneStays) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVIPrtHole_var priv(hole.get());
  ZOVISpecObject_var top = part.Face(5, 5, 10);
  priv->SetDirection(top);
  ZOVISpecObject_var vertex = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(0, 0, 10), 0), none;
  EXPECT_EQ("PrtInt3", ThrownKey([&] { priv->SetDirection(vertex); }));
  EXPECT_EQ("PrtInt3", ThrownKey([&] { priv->SetDirection(none); }));
  EXPECT_EQ("PrtInt3", ThrownKey([&] { H(hole)->SetDirection(vertex); }));
  ZOVISpecObject_var held;
  H(hole)->GetDirection(held);
  EXPECT_TRUE(held == top);
  EXPECT_TRUE(IsChild(hole, top));
}

// Through the hole: a direction in the sketch plane is refused when set; another stores the sense that
// drills into the block, and no element drills along the sketch's normal again with sense 1.
TEST(HoleDirection, TheHolesSetterStoresTheSenseOfItsElement) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 5);
  ZOVISpecObject_var flat = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(5, 0, 10), 1);
  EXPECT_EQ("PrtPrismInp3", ThrownKey([&] { H(hole)->SetDirection(flat); }));
  ZOVISpecObject_var held;
  H(hole)->GetDirection(held);
  EXPECT_TRUE(held == NULL_var);
  for (const ZOVISpecObject_var& element : {part.Face(5, 5, 10), part.Face(5, 5, 0)}) {
    ASSERT_EQ(S_OK, H(hole)->SetDirection(element));
    EXPECT_NEAR(-1.0, DirectionZ(hole), 1e-9);
    EXPECT_TRUE(IsChild(hole, element));
  }
  ASSERT_EQ(S_OK, H(hole)->SetDirection(NULL_var));
  EXPECT_EQ(1, ZOVIPrtHole_var(hole.get())->GetDirectionSense());
  EXPECT_NEAR(-1.0, DirectionZ(hole), 1e-9);
  ASSERT_EQ("", UpdateKey(hole));
  EXPECT_NEAR(1000 - kPi * 4 * 5, padfix::Volume(padfix::BodyOut(hole)), 1e-6);
}
