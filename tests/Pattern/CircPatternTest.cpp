// Circular patterns: copies turned about an axis, placed at their angle (AngleXY included) and
// turned by it, complete crowns, deactivated copies and the refused inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVICircPatt.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtSite.h"
#include "ZOVIShape.h"
#include "ZOVKeySetPym.h"
#include "ZOVIVogParm.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternNumbering.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

// The slot's section in the disc: the part of the circle r 30 beyond x = 15, 4 wide.
double SlotArea() {
  double area = 0;
  const int n = 20000;
  for (int k = 0; k < n; ++k) {
    const double y = -2 + 4 * (k + 0.5) / n;
    area += (std::sqrt(900 - y * y) - 15) * 4.0 / n;
  }
  return area;
}

struct CircPart : padfix::PadPart {
  std::vector<ZOVISketch_var> datums;
  // The plane XY: its normal through the origin is the axis z.
  ZOVISpecObject_var AxisZ() {
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(Container()));
    ZOVISketch_var datum = factory->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var element;
    if (!datum || FAILED(datum->GetPlaneElement(element))) return ZOVISpecObject_var();
    datums.push_back(datum);
    return element;
  }
  ZOVISpecObject_var Crown(const ZOVISpecObject_var& iItem, const ZOVISpecObject_var& iAxis, int iCount, double iStep,
                           double iAngle = 0, bool iComplete = false) {
    return PartFactory()->CreateCircPatt(iItem, iAxis, ZOVISpecObject_var(), true, 1, iCount, 0, iStep, 1, 1, iAngle,
                                         true, iComplete);
  }
  // A disc r 30, 10 thick, with a radial slot x 15..40, |y| <= 2 through it.
  ZOVISpecObject_var SlottedDisc() {
    ZOVISketch_var disc = Sketch();
    padfix::Circle(disc, 0, 0, 30);
    Pad(disc, 10);
    return Pocket(RectangleSketch(15, -2, 40, 2, 10), 10);
  }
};

ZOVICircPatt_var Circ(const ZOVISpecObject_var& iPattern) { return ZOVICircPatt_var(iPattern.get()); }

TEST(CircPattern, CubeAboutItsOwnEdge) {
  CircPart part;
  ZOVISpecObject_var cube = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ZOVISpecObject_var pattern = part.Crown(cube, part.AxisZ(), 4, 90);
  ASSERT_TRUE(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000, 1e-6);
  EXPECT_EQ(BodyOut(pattern)->GetNbCells(3), 1);
  const std::vector<double> box = padfix::Box(BodyOut(pattern));
  EXPECT_NEAR(box[0], -10, 1e-6);
  EXPECT_NEAR(box[3], 10, 1e-6);
  ZOVISpecObject_var count;
  Circ(pattern)->GetAngularNumberParm(count);
  ZOVIVogParm_var(count.get())->Valuate(3);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 3000, 1e-6);
}

// Six slots 60 degrees apart with AngleXY 30: the copies lie at 90, 150, ... and are turned by that
// angle, so each is a radial slot again.
TEST(CircPattern, CopiesTurnedByTheAngleThatPlacesThem) {
  CircPart part;
  ZOVISpecObject_var slot = part.SlottedDisc();
  ZOVISpecObject_var pattern = part.Crown(slot, part.AxisZ(), 6, 60, 30);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const double a = SlotArea();
  EXPECT_NEAR(a, 59.911, 1e-3);
  EXPECT_NEAR(Volume(BodyOut(pattern)), 9000 * kPi - 60 * a, 1e-3);
  EXPECT_NEAR(9000 * kPi - 60 * a, 24679.671, 1e-2);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  // Place (0, 2) deactivated.
  ZOVIPrtSite_var site(Circ(pattern)->GetSite().get());
  site->Load();
  site->Init(1, 6);
  site->SetValue(0, 2, 0);
  site->ReleaseCache(1);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 9000 * kPi - 50 * a, 1e-3);
}

TEST(CircPattern, CompleteCrownSharesTheTurn) {
  CircPart part;
  ZOVISpecObject_var slot = part.SlottedDisc();
  // The step given is not used: four places a quarter apart.
  ZOVISpecObject_var pattern = part.Crown(slot, part.AxisZ(), 4, 10, 0, true);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 9000 * kPi - 40 * SlotArea(), 1e-3);
  EXPECT_TRUE(Circ(pattern)->GetCompleteCrown());
}

TEST(CircPatternErrors, RefusedInputsKeepThePreviousResult) {
  CircPart part;
  ZOVISpecObject_var cube = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ZOVISpecObject_var pattern = part.Crown(cube, part.AxisZ(), 4, 90);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVBody* before = BodyOut(pattern);
  // A solid gives no axis.
  Circ(pattern)->SetDirection(cube);
  padfix::Failure r = padfix::UpdateFailure(pattern);
  EXPECT_EQ(r.key, "PrtPattInp2");
  EXPECT_EQ(r.id, 0x20002);
  EXPECT_EQ(BodyOut(pattern), before);
  Circ(pattern)->SetDirection(ZOVISpecObject_var());
  r = padfix::UpdateFailure(pattern);
  EXPECT_EQ(r.key, "PrtInp1");
  EXPECT_EQ(r.id, 0x20001);
  // One place only: no copy.
  Circ(pattern)->SetDirection(part.AxisZ());
  ZOVISpecObject_var count;
  Circ(pattern)->GetAngularNumberParm(count);
  ZOVIVogParm_var(count.get())->Valuate(1);
  EXPECT_EQ(padfix::UpdateFailure(pattern).key, "PrtInt6");
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000, 1e-6);
}

}  // namespace

// The design intent: the attribute's value; a pattern without the attribute (an older one) gets it,
// valued by the item's own answer (a pad between two length limits can be copied, 0; one up to a
// limit element needs rebuilt copies, 1), without item by the part's "CircPatt_DesignIntent". The
// pattern kind follows: 20 only with design intent.
TEST(CircPatternDesignIntent, TheAttributeElseTheItemElseThePartDefault) {
  struct Case {
    const char* name;
    int stored;  // -1: no value
    int endType;
    bool withItem;
    int partDefault, expected;
  } cases[] = {{"stored 1", 1, 0, true, 0, 1},
               {"stored 0", 0, 1, true, 1, 0},
               {"a pad between two lengths", -1, 0, true, 1, 0},
               {"a pad up to the last face", -1, 2, true, 0, 1},
               {"no item, part default 1", -1, 0, false, 1, 1},
               {"no item, no part default", -1, 0, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CircPart part;
    part.Pad(part.RectangleSketch(-50, -50, 50, 50), 5);
    ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(10, -2, 20, 2, 5), 5);
    ZOVIPrism_var(boss.get())->SetEndType(c.endType);
    ZOVISpecObject_var pattern = part.Crown(boss, part.AxisZ(), 4, 90);
    ASSERT_TRUE(pattern);
    ZOVISpecAttrAccess_var access(pattern.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCircPatternDesignIntent();
    if (c.stored < 0)
      ASSERT_EQ(S_OK, pattern->RemoveAttribute("DesignIntent"));
    else
      access->SetInteger(key, c.stored);
    if (!c.withItem) Circ(pattern)->ModifyItem(ZOVISpecObject_var());
    if (!c.withItem) ASSERT_EQ(S_OK, pattern->RemoveAttribute("DesignIntent"));
    if (c.partDefault) ZOVIShape_var(pattern.get())->SetIntegerAttribute("CircPatt_DesignIntent", 1);
    EXPECT_EQ(c.expected, Circ(pattern)->GetIfDesignIntent());
    ASSERT_TRUE(access->TestAttributeValue(key)) << "the value found is stored";
    EXPECT_EQ(c.expected, access->GetInteger(key));
    int kind = 0;
    ASSERT_EQ(S_OK, ZOVIPrtPatternObj_var(pattern.get())->GetPatternKind(kind));
    EXPECT_EQ(c.expected == 1, kind == 20 || kind == 21) << kind;
  }
}

// Instance numbers run crowns inside angular places; below level 140 the item's place is left out.
TEST(CircPattern, NumberingOfOlderAndNewerPatterns) {
  struct Case {
    int level;
    std::vector<int> numbers;                      // of (0, 0), (1, 0), (0, 1)
    std::vector<numberfix::Place> placesOfNumbers;  // of numbers 1, 2, 3
  } cases[] = {{139, {1, 2, 2}, {{0, 0}, {0, 1}, {1, 1}}}, {140, {1, 2, 3}, {{0, 0}, {1, 0}, {0, 1}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    CircPart part;
    ZOVISpecObject_var pattern = part.PartFactory()->CreateCircPatt(ZOVISpecObject_var(), part.AxisZ(),
                                                                    ZOVISpecObject_var(), true, 2, 3, 10, 60, 2, 1, 0,
                                                                    true, false);
    ASSERT_TRUE(pattern);
    gridfix::SetLevel(pattern, c.level);
    numberfix::ExpectNumbering(ZOVIPrtPattern_var(pattern.get()), {{0, 0}, {1, 0}, {0, 1}}, c.numbers,
                               c.placesOfNumbers);
  }
}

// An origin point moves the axis: the plane XY's normal then passes through the cube's far corner.
TEST(CircPattern, AnOriginPointFixesWhereTheAxisPasses) {
  CircPart part;
  ZOVISpecObject_var cube = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ZOVISpecObject_var pattern = part.Crown(cube, part.AxisZ(), 4, 90);
  ASSERT_TRUE(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVISpecObject_var corner = ZOVMfCreateBRepNearPoint(cube, ZOVMathPoint(10, 10, 10), 0);
  ASSERT_TRUE(corner);
  Circ(pattern)->SetOriginPoint(corner);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 4000, 1e-6);
  const std::vector<double> box = padfix::Box(BodyOut(pattern));
  const double expected[6] = {0, 20, 0, 20, 0, 10};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(box[k], expected[k], 1e-6) << k;
  Circ(pattern)->SetOriginPoint(ZOVISpecObject_var());
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(padfix::Box(BodyOut(pattern))[0], -10, 1e-6) << "without origin point the plane's origin";
}

