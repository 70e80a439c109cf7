// A design-intent user pattern at axis systems: each block is moved by its position's
// orientation, as the copies of the pattern without design intent are.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <string>

#include "ZOVILudFactory.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"

namespace {

// A plate of 100 x 60 x 10 and a pocket of 4 x 20 x 4 (320) along y, patterned at one axis system
// at (50, 55) near the plate's far border.
struct AxesPart : padfix::PadPart {
  ZOVISpecObject_var slot;
  AxesPart() {
    Pad(RectangleSketch(0, 0, 100, 60), 10);
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Rectangle(s, 8, 10, 12, 30);
    slot = Pocket(s, 4);
  }
  ZOVISpecObject_var PatternAt(const ZOVMathVector& iX, const ZOVMathVector& iY, bool iIntent) {
    ZOVListValZOVISpecObject_var elements;
    elements.Append(ZOVILudFactory_var(static_cast<ZOVIContainer*>(Container()))
                        ->CreateReference(3, ZOVMathPoint(50, 55, 8), iX, iY));
    ZOVISpecObject_var pattern = PartFactory()->CreateUserPatt(slot, 1, elements, ZOVISpecObject_var());
    if (!pattern || !iIntent) return pattern;
    ZOVListValZOVISpecObject_var list;
    list.Append(slot);
    pattfix::ListFeatures(pattern, list);
    ZOVIPrtPattern_var(pattern.get())->SetDesignIntent(1);
    ZOVIPattern_var(pattern.get())->RecreateGenerToolAttr();
    return pattern;
  }
};

// Turned a quarter turn the copy lies along x, wholly on the plate; not turned, a quarter of it
// hangs beyond the border; the same with or without design intent.
TEST(GenerToolUserAxes, EachBlockTurnsWithItsAxisSystem) {
  for (int turned = 0; turned <= 1; ++turned)
    for (int intent = 0; intent <= 1; ++intent) {
      SCOPED_TRACE(std::string(turned ? "turned" : "not turned") + (intent ? ", with design intent" : ""));
      AxesPart part;
      const ZOVMathVector x = turned ? ZOVMathVector(0, 1, 0) : ZOVMathVector(1, 0, 0);
      const ZOVMathVector y = turned ? ZOVMathVector(-1, 0, 0) : ZOVMathVector(0, 1, 0);
      ZOVISpecObject_var pattern = part.PatternAt(x, y, intent);
      ASSERT_TRUE(pattern);
      ASSERT_EQ(0, pattern->Update(NULL_var));
      EXPECT_NEAR(padfix::Volume(padfix::BodyOut(pattern)), 60000 - 320 - (turned ? 320 : 240), 1e-5);
      EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(pattern)));
      EXPECT_EQ(ZOVISpecAttrAccess_var(pattern.get())->TestAttributeValue(ZOVKeySetPym::GetKeyPatternGenerTool()),
                intent == 1);
    }
}

}  // namespace
