// A design-intent user pattern at axis systems: each block is moved by its position's
// orientation, as the copies of the pattern without design intent are.
#include <gtest/gtest.h>

#include "ZOVIDescendants.h"
#include "ZOVILudFactory.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

struct AxesPart : padfix::PadPart {
  ZOVISpecObject_var Axes(const ZOVMathPoint& iOrigin, const ZOVMathVector& iX, const ZOVMathVector& iY) {
    return ZOVILudFactory_var(static_cast<ZOVIContainer*>(Container()))->CreateReference(3, iOrigin, iX, iY);
  }
};

// An oblong pocket copied at an axis system near the plate's border along y: turned a quarter turn
// it lies wholly on the plate, not turned it is partly off; with or without design intent.
TEST(GenerToolUserAxes, EachBlockTurnsWithItsAxisSystem) {
  const struct {
    const char* name;
    ZOVMathVector x, y;
    double volume;
  } cases[] = {{"turned", {0, 1, 0}, {-1, 0, 0}, 60000 - 2 * 320},
               {"not turned: partly off the plate", {1, 0, 0}, {0, 1, 0}, 60000 - 320 - 240}};
  for (const auto& c : cases)
    for (bool intent : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (intent ? ", with design intent" : ""));
      AxesPart part;
      part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
      ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 10));
      padfix::Rectangle(s, 10, 8, 30, 12);
      ZOVISpecObject_var slot = part.Pocket(s, 4);
      ZOVListValZOVISpecObject_var elements;
      elements.Append(part.Axes(ZOVMathPoint(95, 30, 8), c.x, c.y));
      ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(slot, 1, elements, ZOVISpecObject_var());
      ASSERT_TRUE(pattern);
      if (intent) {
        ZOVListValZOVISpecObject_var list;
        list.Append(slot);
        ASSERT_EQ(S_OK, ZOVIPrtPatternObj_var(pattern.get())->SetListSpec(list));
        ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1);
        ASSERT_EQ(S_OK, ZOVIPattern_var(pattern.get())->RecreateGenerToolAttr());
      }
      ASSERT_EQ(0, pattern->Update(NULL_var));
      EXPECT_NEAR(Volume(BodyOut(pattern)), c.volume, 1e-5);
      EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
      ZOVISpecAttrAccess_var access(pattern.get());
      EXPECT_EQ(access->TestAttributeValue(ZOVKeySetPym::GetKeyPatternGenerTool()), intent);
    }
}

}  // namespace
