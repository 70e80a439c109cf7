// What a pattern of a tapped hole adds to its part's inertia: the hole's thread material once for
// every copy, the hole's own place and the deactivated positions not counted.
#include <gtest/gtest.h>

#include "LifeCycleObject.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVISketchFactory.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

TEST(HolePatternInertia, APatternReportsItsCopiesOfTheThreadMaterial) {
  const double m6 = 16.5 * kPi;  // half an M6 thread's material
  const struct {
    const char* name;
    bool tapped;
    int n1, n2, deactivated;
    double value;  // from 5 passed in
  } cases[] = {{"3 x 2 tapped", true, 3, 2, 0, 5 * m6},
               {"3 x 2 tapped, one position off", true, 3, 2, 1, 4 * m6},
               {"a row of 2 tapped", true, 2, 1, 0, m6},
               {"3 x 2 plain, the value left", false, 3, 2, 0, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(60, 20);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 10);
    if (c.tapped) {
      ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
    }
    ASSERT_EQ("", UpdateKey(hole));
    ZOVISketch_var datum = ZOVISketchFactory_var(static_cast<ZOVIContainer*>(part.Container()))
                               ->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var xy;
    ASSERT_EQ(S_OK, datum->GetPlaneElement(xy));
    ZOVISpecObject_var pattern =
        part.PartFactory()->CreateRectPatt(hole, xy, xy, true, true, c.n1, c.n2, 15, 15, 1, 1, 0);
    ASSERT_TRUE(pattern != NULL_var);
    if (c.deactivated) {
      ZOVIPrtSite_var site(ZOVIRectPatt_var(pattern.get())->GetSite().get());
      ASSERT_TRUE(site != NULL_var);
      site->Load();
      site->Init(c.n1, c.n2);
      ASSERT_EQ(S_OK, site->SetValue(2, 1, 0));
      site->ReleaseCache(1);
    }
    ZOVIInertiaFtrContribution_var inertia(pattern.get());
    ASSERT_TRUE(inertia != NULL_var);
    double value = 5;
    EXPECT_EQ(S_OK, inertia->GetContribution(&value));
    EXPECT_NEAR(c.value, value, 1e-6);
  }
}

}  // namespace

namespace {

// Two tapped holes: a pattern of the current solid copies what made it, both holes once a copy; a
// pattern of the second hole copies that hole alone, though the hole is the solid it follows:
// the geometry drills two more of it, and the thread material counted is two of its own.
TEST(HolePatternInertia, APatternOfTheCurrentSolidCountsWhatMadeItAPatternOfItsLastHoleThatHole) {
  const double m6 = 16.5 * kPi;
  HolePart part(60, 20);
  ZOVISpecObject_var first = part.Hole(5, 45, 0, 4, 10), second = part.Hole(5, 5, 0, 4, 10);
  for (const ZOVISpecObject_var& hole : {first, second}) {
    ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
    ASSERT_EQ("", UpdateKey(hole));
  }
  const double before = padfix::Volume(padfix::BodyOut(second)), drilled = (60 * 60 * 20 - before) / 2;
  ZOVISketch_var datum = ZOVISketchFactory_var(static_cast<ZOVIContainer*>(part.Container()))
                             ->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
  ZOVISpecObject_var xy;
  ASSERT_EQ(S_OK, datum->GetPlaneElement(xy));
  const struct {
    const char* name;
    ZOVISpecObject_var item;
    double value;
  } cases[] = {{"of the current solid", ZOVISpecObject_var(), 2 * 2 * m6}, {"of the second hole", second, 2 * m6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var pattern = part.PartFactory()->CreateRectPatt(c.item, xy, xy, true, true, 3, 1, 15, 15, 1, 1, 0);
    ASSERT_TRUE(pattern != NULL_var);
    unsigned char current = 0;
    ZOVIPrtPattern_var(pattern.get())->GetIfPatternOfCurrentSolid(current);
    EXPECT_EQ(1, current);
    double value = 5;
    EXPECT_EQ(S_OK, ZOVIInertiaFtrContribution_var(pattern.get())->GetContribution(&value));
    EXPECT_NEAR(c.value, value, 1e-6);
    if (!c.item) {
      LifeCycleObject_var(pattern.get())->remove();
      continue;
    }
    ASSERT_EQ("", UpdateKey(pattern));
    EXPECT_NEAR(before - 2 * drilled, padfix::Volume(padfix::BodyOut(pattern)), 1e-3);
  }
}


// A tapped hole's tool of mode 2 is its thread material (an M6 over a 4 mm drill, 10 deep: 33 pi);
// another mode, a plain hole or another hole's tool give nothing. The hole's contribution is half of it.
TEST(HolePatternInertia, ATappedHolesToolIsItsThreadMaterial) {
  HolePart part(60, 20);
  // The plain hole first: a new hole starts from the part's last hole values.
  ZOVISpecObject_var plain = part.Hole(30, 30, 0, 4, 10);
  ASSERT_EQ("", UpdateKey(plain));
  ZOVISpecObject_var tapped = part.Hole(5, 5, 0, 4, 10);
  ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(tapped, "MetricTapped", "M6"));
  ASSERT_EQ("", UpdateKey(tapped));
  ZOVBaseUnknown_var tappedTool;
  ZOVISpecObject_var second;
  ASSERT_EQ(S_OK, ZOVIPrtHole_var(tapped.get())->ComputeToolSpec(tappedTool, second, 2));
  const struct {
    const char* name;
    ZOVISpecObject_var hole;
    int mode;
    bool foreign;  // the tapped hole's tool asked of this hole
    double volume;  // 0: no tool; -1: a tool but no body
  } cases[] = {{"the tapped hole, mode 2", tapped, 2, false, 33 * kPi},
               {"the tapped hole, mode 1", tapped, 1, false, 0},
               {"a plain hole", plain, 2, false, 0},
               {"another hole's tool", plain, 2, true, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIPrtHole_var hole(c.hole.get());
    ZOVBaseUnknown_var tool;
    const HRESULT rc = hole->ComputeToolSpec(tool, second, c.mode);
    EXPECT_EQ(c.volume > 0 ? S_OK : E_FAIL, rc);
    EXPECT_EQ(c.volume > 0, tool != NULL_var);
    EXPECT_TRUE(second == NULL_var);
    ZOVBody_var body;
    EXPECT_EQ(c.volume > 0 ? S_OK : E_FAIL, hole->GetToolBody(c.foreign ? tappedTool : tool, body, 0));
    ASSERT_EQ(c.foreign, c.volume < 0);
    EXPECT_EQ(c.volume > 0, body != NULL_var);
    if (!body) continue;
    EXPECT_NEAR(c.volume, padfix::Volume(body.get()), 1e-6);
    EXPECT_TRUE(padfix::IsValidSolid(body.get()));
    body->GetFactory()->Remove(body.get());
  }
  const struct {
    ZOVISpecObject_var hole;
    HRESULT rc;
  } holes[] = {{tapped, S_OK}, {plain, E_FAIL}};
  for (const auto& h : holes) {
    double value = -1;
    EXPECT_EQ(h.rc, ZOVIInertiaFtrContribution_var(h.hole.get())->GetContribution(&value));
    EXPECT_NEAR(h.rc == S_OK ? 16.5 * kPi : -1, value, 1e-6);
  }
}

}  // namespace
