// The rectangular pattern's seventeen-place creations: the grid from the places that carry it, in
// double precision, the others unread.
#include <gtest/gtest.h>

#include "ZOVIRectPatt.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"

// Two patterns are made from the same grid, one from parameter features and one from plain values,
// and must read back alike.
TEST(RectPatternForms, SeventeenPlacesGiveTheGridInDoublePrecision) {
  pattfix::WithPlanes<padfix::PadPart> part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 10, 10, 10), 5);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(part.Container()));
  auto integer = [&](int v) { return ZOVISpecObject_var(parms->CreateInteger("n", v).get()); };
  // The parameter is created at 1.0 and then given v through ValuateStored, so reading back 10.1
  // shows that the stored value is the one used.
  auto length = [&](double v) {
    ZOVIVogParm_var p = parms->CreateLength("s", 1.0);
    ZOVIParmAsStored_var(p.get())->ValuateStored(v);
    return ZOVISpecObject_var(p.get());
  };
  const ZOVISpecObject_var none;
  // Unread places hold a feature, to show they change nothing.
  ZOVISpecObject_var byParms = part.PartFactory()->CreateRectPatt(
      pocket, block, xy, none, block, integer(3), integer(1), block, length(10.1), length(0.1), block, integer(1),
      integer(1), block, length(0), block, block);
  // The unread places hold 99, which differs from every value expected below, so a place taken by
  // mistake would show.
  ZOVISpecObject_var byValues = part.PartFactory()->CreateRectPatt(pocket, block, xy, none, block, 3, 1, 99, 10.1, 0.1,
                                                                   99.0, 1, 1, 99, 0.0, 99.0, 99.0);
  for (const ZOVISpecObject_var& pattern : {byParms, byValues}) {
    ASSERT_TRUE(pattern);
    ZOVIRectPatt_var rect(pattern.get());
    EXPECT_EQ(3, rect->GetNb1());
    EXPECT_EQ(1, rect->GetNb2());
    // Compared exactly on purpose: passing through single precision would turn 10.1 into about
    // 10.1000004 and 0.1 into about 0.1000000015.
    EXPECT_EQ(10.1, rect->GetStep1());
    EXPECT_EQ(0.1, rect->GetStep2()) << "no single-precision rounding";
    EXPECT_EQ(1, rect->GetNu());
    EXPECT_TRUE(rect->GetSens1());
    ZOVISpecObject_var line;
    rect->GetLine1(line);
    // The direction comes from the third place, xy, and not from the block in the second.
    EXPECT_TRUE(line && line->IsEqual(xy.get()));
  }
  ASSERT_EQ(0, byValues->Update(NULL_var));
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(byValues)));
  // The copies cover x = 0 to 10, 10.1 to 20.1 and 20.2 to 30.2, apart from each other and inside
  // the 40 long block, so each removes its full 500.
  EXPECT_NEAR(4000 - 3 * 500, padfix::Volume(padfix::BodyOut(byValues)), 1e-6) << "three copies 10.1 apart";
}
