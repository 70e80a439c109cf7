// The grid sizes a pattern stored at the last update of its copies, as read back: the stored
// values, 1 x 1 under the one-to-n switch unless asked to read, and the first moving position of
// a grid of two when nothing is stored.
#include <gtest/gtest.h>

#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPattern.h"
#include "ZOVPrtSwitches.h"

namespace {

struct OldCase {
  int oneToN, read, stored1, stored2;  // stored -1: no value
  int new1, new2;
  int old1, old2, got1, got2;
};

TEST(PatternOldPositions, StoredSizesOrTheFirstMovingPosition) {
  const OldCase cases[] = {
      {0, 0, 3, 2, 4, 4, 3, 2, 3, 2},    // stored sizes
      {0, 0, -1, -1, 1, 3, 1, 2, 0, 0},  // nothing stored, a column: 1 x 2
      {0, 0, -1, -1, 3, 1, 2, 1, 0, 0},  // nothing stored, a row: 2 x 1
      {0, 0, 0, 0, 1, 1, 2, 1, 0, 0},    // stored zeros, one instance
      {1, 0, 3, 2, 4, 4, 1, 1, 1, 1},    // one-to-n, not read
      {1, 1, 3, 2, 4, 4, 3, 2, 3, 2},    // one-to-n, read
  };
  pattfix::WithPlanes<padfix::PadPart> part;
  ZOVISpecObject_var cube = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(cube, xy, xy, true, true, 2, 2, 20, 20, 1, 1, 0);
  ASSERT_TRUE(pattern);
  ZOVISpecAttrAccess_var access(pattern.get());
  ZOVISpecAttrKey* keys[2] = {ZOVKeySetPym::GetKeyPatternOldPosi(), ZOVKeySetPym::GetKeyPatternOldPosj()};
  for (ZOVISpecAttrKey* key : keys)
    if (!access->HasAttribute(key)) pattern->AddAttribute(key->GetName(), tk_integer, sp_NEUTRAL);
  int row = 0;
  for (const OldCase& c : cases) {
    ++row;
    ZOVSetPrtSwitch(ZOVSwitch_prt_pattern_1n, c.oneToN);
    const int stored[2] = {c.stored1, c.stored2};
    for (int k = 0; k < 2; ++k)
      if (stored[k] < 0) access->UnsetAttributeValue(keys[k]);
      else access->SetInteger(keys[k], stored[k]);
    int old1 = -7, old2 = -7, got1 = -7, got2 = -7;
    EXPECT_EQ(0, ZOVPrtPattern::GetOldPositionsOf(pattern, c.read, c.new1, c.new2, old1, old2, got1, got2));
    EXPECT_EQ(c.old1, old1) << "case " << row;
    EXPECT_EQ(c.old2, old2) << "case " << row;
    EXPECT_EQ(c.got1, got1) << "case " << row;
    EXPECT_EQ(c.got2, got2) << "case " << row;
  }
  ZOVSetPrtSwitch(ZOVSwitch_prt_pattern_1n, 0);
}

}  // namespace
