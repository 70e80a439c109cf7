// What the exported pattern class answers for the library's patterns: whether a pattern applies to
// the current solid, by level and context.
#include <gtest/gtest.h>

#include "ZOVIPrtPattern.h"
#include "ZOVPadFixture.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVMmiUdfServices.h"
#include "ZOVPrtPattern.h"
#include "ZOVSpecStartUp.h"

namespace {

// A plate of 60 x 40 x 5 with a boss of 6 x 6 x 3 on it, and the plane the patterns step on.
struct BossPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var boss, xy;
  BossPart() {
    Pad(RectangleSketch(0, 0, 60, 40), 5);
    boss = Pad(RectangleSketch(12, 2, 18, 8, 5), 3);
    xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  }
  ZOVISpecObject_var Grid(const ZOVISpecObject_var& iItem, int n1, int n2) {
    return PartFactory()->CreateRectPatt(iItem, xy, xy, true, true, n1, n2, 12, 15, 1, 1, 0);
  }
};

// A boss patterned while another pad follows it: the item is not what enters the pattern.
TEST(GenerToolPatternClass, AnItemOtherThanWhatEntersAppliesToTheCurrentSolidFromLevel8InContext1) {
  struct Case {
    int level, context;
    unsigned char yes;
  };
  const Case cases[] = {{7, 1, 0}, {8, 1, 1}, {100, 1, 0}, {101, 1, 0}, {102, 1, 1}, {102, 0, 0}, {102, 2, 0}};
  for (const Case& c : cases) {
    BossPart part;
    part.Pad(part.RectangleSketch(40, 30, 50, 38, 5), 2);
    ZOVISpecObject_var pattern = part.Grid(part.boss, 2, 1);
    ASSERT_TRUE(pattern);
    gridfix::SetLevel(pattern, c.level);
    ASSERT_EQ(S_OK, ZOVPrtPattern::ModifyContextOf(pattern, c.context));
    unsigned char yes = 9;
    EXPECT_EQ(S_OK, ZOVPrtPattern::PatternOfCurrentSolidOf(pattern, yes));
    EXPECT_EQ(yes, c.yes) << "level " << c.level << ", context " << c.context;
    unsigned char same = 9;
    ZOVIPrtPattern_var(pattern.get())->GetIfPatternOfCurrentSolid(same);
    EXPECT_EQ(same, yes) << "the pattern's own answer";
  }
}

// The body a pattern of patterns copies: that of the innermost item, whatever the chain's length.
TEST(GenerToolPatternClass, APatternOfPatternsCopiesTheBodyOfItsInnermostItem) {
  BossPart part;
  const ZOVISpecObject_var& boss = part.boss;
  ASSERT_EQ(0, boss->Update(NULL_var));
  ZOVISpecObject_var inner = part.Grid(boss, 2, 1);
  ZOVISpecObject_var outer = part.Grid(inner, 1, 2);
  ZOVBody_var own, chained, none;
  EXPECT_EQ(0, ZOVPrtPattern::GetShapeForPatternOfPattern(boss.get(), own));
  ASSERT_TRUE(own);
  EXPECT_EQ(0, ZOVPrtPattern::GetShapeForPatternOfPattern(outer.get(), chained));
  EXPECT_EQ(chained.get(), own.get());
  EXPECT_EQ(E_FAIL, ZOVPrtPattern::GetShapeForPatternOfPattern(nullptr, none));
  ZOVIPrtPattern_var(inner.get())->ModifyItem(ZOVISpecObject_var());
  EXPECT_EQ(E_FAIL, ZOVPrtPattern::GetShapeForPatternOfPattern(outer.get(), none)) << "a chain without item";
  EXPECT_FALSE(none);
}

}  // namespace

namespace {

// What the copies' B-rep features are told apart by: a start-up is its type's catalog object, a
// feature made from it is none; a pad is no user feature.
TEST(GenerToolPatternClass, AStartUpIsTheCatalogObjectOfItsType) {
  BossPart part;
  ZOVISpecObject_var startUp = part.boss->GetStartUp();
  ASSERT_TRUE(startUp);
  EXPECT_EQ(ZOVSpecIsAStartUp(startUp.get()), 1);
  EXPECT_EQ(ZOVSpecIsAStartUp(part.boss.get()), 0);
  EXPECT_EQ(ZOVSpecIsAStartUp(nullptr), 0);
  EXPECT_EQ(ZOVMmiUdfServices::IsAUserFeature(part.boss.get()), 0);
  EXPECT_EQ(ZOVMmiUdfServices::IsAUserFeature(nullptr), 0);
}

}  // namespace
