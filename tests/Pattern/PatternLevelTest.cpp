// The session's compatibility with JubQel Wyx as the patterns and the mirror see it: no staggered
// crowns (the stagger operations refuse, their out arguments untouched, and the grid stays
// regular), no mirror as result, and a new mirror marked incompatible only outside it. The hash
// table and the naming context the etiquettes of pattern instances are read with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZOVICircPatt.h"
#include "ZOVIMirror.h"
#include "ZOVIPrtMirror.h"
#include "ZOVJubQelFeatureCompatibility.h"
#include "ZOVJubQelLevelServices.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVMirrorIntent.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxHashTableWithAssoc.h"
#include "ZOVSpecContainer.h"
#include "ZOVElementarySurface.h"
#include "ZOVTopology.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

struct LevelPart : mirrorfix::MirrorPlanes<pattfix::WithPlanes<padfix::PadPart>> {
  ZOVISpecObject_var AxisZ() { return Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)); }
  // A disc r 40, 10 thick, a hole r 2 through it at (15, 0) on two crowns 12 apart, five places 60
  // degrees apart.
  ZOVISpecObject_var Holes() {
    ZOVISketch_var disc = Sketch();
    padfix::Circle(disc, 0, 0, 40);
    Pad(disc, 10);
    ZOVISketch_var round = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(round, 15, 0, 2);
    ZOVISpecObject_var hole = Pocket(round, 10);
    return PartFactory()->CreateCircPatt(hole, AxisZ(), ZOVISpecObject_var(), true, 2, 5, 12, 60, 1, 1, 0, true);
  }
};

// The angles (degrees, within [0, 360), sorted) of the holes r 2 whose axes lie iRadius from z.
std::vector<double> HoleAngles(ZOVBody* iBody, double iRadius) {
  std::vector<double> out;
  for (int k = 1; iBody && k <= iBody->GetNbCells(2); ++k) {
    auto* cylinder = dynamic_cast<ZOVCylinder*>(static_cast<ZOVFace*>(iBody->GetCell(2, k))->GetSurface());
    if (!cylinder || std::fabs(cylinder->GetRadius() - 2) > 1e-6) continue;
    const ZOVMathPoint o = cylinder->GetAxis().GetOrigin();
    if (std::fabs(std::hypot(o.GetX(), o.GetY()) - iRadius) > 1e-6) continue;
    double a = std::atan2(o.GetY(), o.GetX()) * 180 / kPi;
    if (a < -1e-6) a += 360;
    out.push_back(std::round(a * 1e6) / 1e6);
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(PatternLevel, TheCompatibilityIsOffUntilSetAndAnOverridePutsItBack) {
  EXPECT_EQ(0, ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx());
  {
    ZOVJubQelCompatibilityOverride on(7);
    EXPECT_EQ(1, ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx());
    {
      ZOVJubQelCompatibilityOverride off(0);
      EXPECT_EQ(0, ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx());
    }
    EXPECT_EQ(1, ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx());
  }
  EXPECT_EQ(0, ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx());
}

// The stagger operations of a circular pattern in both modes: refused in the compatibility, their
// out arguments left as they came; answered from the attributes outside it.
TEST(PatternLevel, CircularStaggerOperationsRefuseInTheCompatibility) {
  for (int compatible : {0, 1}) {
    SCOPED_TRACE(compatible);
    LevelPart part;
    ZOVICircPatt_var circ(part.Holes().get());
    ASSERT_TRUE(circ);
    ASSERT_EQ(S_OK, circ->SetStaggerChoice(1));
    ASSERT_EQ(S_OK, circ->SetStaggerPatt(2));
    ZOVJubQelCompatibilityOverride mode(compatible);
    const bool unchanged = compatible != 0;
    const HRESULT refused = compatible ? E_FAIL : S_OK;
    unsigned char on = 7;
    int kind = 7;
    EXPECT_EQ(refused, circ->GetStaggerChoice(on));
    EXPECT_EQ(unchanged ? 7 : 1, on);
    EXPECT_EQ(refused, circ->GetStaggerPatt(kind));
    EXPECT_EQ(unchanged ? 7 : 2, kind);
    EXPECT_EQ(refused, circ->SetStaggerChoice(0));
    EXPECT_EQ(refused, circ->SetStaggerPatt(1));
    // The stored step is read outside the compatibility only; its parameter is given in both.
    if (compatible)
      EXPECT_EQ(0.0, circ->GetStaggerStep());
    else
      EXPECT_NE(0.0, circ->GetStaggerStep());
    EXPECT_TRUE(circ->GetStaggerStepParm());
  }
}

// A staggered pattern built in the compatibility has regular crowns: the outer holes at the inner
// ones' angles; outside it the outer crown is turned by the stagger step.
TEST(PatternLevel, AStaggeredPatternBuildsRegularCrownsInTheCompatibility) {
  ZOVPrtSwitchOverride stagger("prt_pattern_stagger", 1);
  for (int compatible : {0, 1}) {
    SCOPED_TRACE(compatible);
    LevelPart part;
    ZOVISpecObject_var pattern = part.Holes();
    ZOVICircPatt_var circ(pattern.get());
    ASSERT_EQ(S_OK, circ->SetStaggerChoice(1));
    const double step = circ->GetStaggerStep();
    ZOVJubQelCompatibilityOverride mode(compatible);
    const padfix::Failure failure = padfix::UpdateFailure(pattern);
    ASSERT_EQ(failure.key, "") << failure.diagnostic;
    EXPECT_NEAR(Volume(BodyOut(pattern)), 16000 * kPi - 10 * 40 * kPi, 1e-6);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
    const std::vector<double> inner = HoleAngles(BodyOut(pattern), 15), outer = HoleAngles(BodyOut(pattern), 27);
    EXPECT_EQ(inner, (std::vector<double>{0, 60, 120, 180, 240}));
    ASSERT_EQ(outer.size(), 5u);
    for (size_t k = 0; k < outer.size(); ++k) EXPECT_NEAR(outer[k], 60.0 * k + (compatible ? 0 : step), 1e-6) << k;
  }
}

// The as-result regime needs the session outside the compatibility: a listed boss under
// prt_mirror_as_result is mirrored by its own shape outside it, by its whole result inside it.
TEST(PatternLevel, TheMirrorAsResultIsOffInTheCompatibility) {
  ZOVPrtSwitchOverride asResult("prt_mirror_as_result", 1);
  for (int compatible : {0, 1}) {
    SCOPED_TRACE(compatible);
    LevelPart part;
    part.Pad(part.RectangleSketch(0, 0, 40, 10), 6);
    ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(24, 2, 30, 8, 6), 1);
    ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(30), {boss});
    ASSERT_EQ(0, SetMirrorDesignIntent(mirror, 0));
    ASSERT_EQ(S_OK, ZOVIPrtMirror_var(mirror.get())->RemoveGenerTool());
    ZOVJubQelCompatibilityOverride mode(compatible);
    EXPECT_EQ(0, ZOVIPrtMirror_var(mirror.get())->IsOldMirrorAsResult());
    const padfix::Failure failure = padfix::UpdateFailure(mirror);
    ASSERT_EQ(failure.key, "") << failure.diagnostic;
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(mirror)));
    // Outside: the boss's image only. Inside: the block and boss reflected beside the block.
    EXPECT_NEAR(Volume(BodyOut(mirror)), compatible ? 3600 + 72 : 2400 + 72, 1e-6);
    EXPECT_NEAR(padfix::Box(BodyOut(mirror))[1], compatible ? 60 : 40, 1e-6);
  }
}

// A mirror stamped below level 3 is an old mirror as result only outside the compatibility.
TEST(PatternLevel, AnOldMirrorAsResultOnlyOutsideTheCompatibility) {
  ZOVPrtSwitchOverride asResult("prt_mirror_as_result", 1);
  LevelPart part;
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(30), {boss});
  mirrorfix::StampLevel(mirror, 2);
  ZOVIPrtMirror_var prt(mirror.get());
  EXPECT_EQ(1, prt->IsOldMirrorAsResult());
  ZOVJubQelCompatibilityOverride on(1);
  EXPECT_EQ(0, prt->IsOldMirrorAsResult());
}

// The factory marks a mirror that JubQel Wyx cannot read back unless the session is compatible.
TEST(PatternLevel, ANewMirrorIsMarkedIncompatibleOutsideTheCompatibility) {
  for (int compatible : {0, 1}) {
    SCOPED_TRACE(compatible);
    ZOVJubQelCompatibilityOverride mode(compatible);
    LevelPart part;
    part.Pad(part.RectangleSketch(0, 0, 20, 10), 5);
    ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(30), {});
    ASSERT_TRUE(mirror);
    EXPECT_EQ(compatible ? 0 : 1, ZOVJubQelFeatureCompatibility::IsQelJubWyxIncompatible(mirror.get()));
  }
  EXPECT_EQ(E_INVALIDARG, ZOVJubQelFeatureCompatibility::MakeQelJubWyxIncompatible(nullptr));
  EXPECT_EQ(0, ZOVJubQelFeatureCompatibility::IsQelJubWyxIncompatible(nullptr));
}

// One association per key, found by the key's identity; entries walked in insertion order, a removal
// keeping the others' order.
TEST(PatternLevel, TheHashTableKeepsOneAssociationPerKeyInInsertionOrder) {
  int keys[4] = {0, 0, 0, 0};
  int values[4] = {10, 11, 12, 13};
  ZOVRoxHashTableWithAssoc table;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(1, table.Insert(&keys[k], &values[k]));
  EXPECT_EQ(0, table.Insert(&keys[1], &values[3])) << "a key already in keeps its association";
  EXPECT_EQ(0, table.Insert(nullptr, &values[0]));
  ASSERT_EQ(4, table.Size());
  EXPECT_EQ(&values[1], table.Locate(&keys[1]));
  EXPECT_EQ(nullptr, table.Locate(&values[0]));
  EXPECT_EQ(1, table.Remove(&keys[1]));
  EXPECT_EQ(0, table.Remove(&keys[1]));
  const int order[] = {0, 2, 3};
  ASSERT_EQ(3, table.Size());
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(&keys[order[k - 1]], table.GetKey(k));
    EXPECT_EQ(&values[order[k - 1]], table.GetAssoc(k));
    EXPECT_EQ(&values[order[k - 1]], table.Locate(&keys[order[k - 1]])) << "the index follows a removal";
  }
  EXPECT_EQ(nullptr, table.GetKey(0));
  EXPECT_EQ(nullptr, table.GetAssoc(4));
  table.RemoveAll();
  EXPECT_EQ(0, table.Size());
  EXPECT_EQ(nullptr, table.Locate(&keys[0]));
}

// The part's container is its naming context: a tag gives back its feature there, in scope 0 only;
// a container that is no part's has none, and nothing is found without one.
TEST(PatternLevel, TheNamingContextOfThePartFindsItsTaggedFeatures) {
  LevelPart part;
  ZOVISpecObject_var pattern = part.Holes();
  const int tag = ZOVMfGetDiezele(pattern.get());
  ASSERT_GT(tag, 0);
  ZOVINamingContext_var context = ZOVMfGetNamingContext(pattern.get());
  ASSERT_TRUE(context);
  EXPECT_TRUE(context->IsEqual(ZOVMfGetNamingContext(static_cast<ZOVIContainer*>(part.Container())).get()));
  EXPECT_TRUE(ZOVMfFindSpecObject(tag, context.get(), 0)->IsEqual(pattern.get()));
  EXPECT_FALSE(ZOVMfFindSpecObject(tag, context.get(), 1));
  EXPECT_FALSE(ZOVMfFindSpecObject(tag + 1000, context.get(), 0));
  EXPECT_FALSE(ZOVMfFindSpecObject(0, context.get(), 0));
  EXPECT_FALSE(ZOVMfFindSpecObject(tag, static_cast<ZOVINamingContext*>(nullptr), 0));
  ZOVSpecContainer* plain = ZOVSpecContainer::Create("Plain", "ZOVFeatCont");
  EXPECT_FALSE(ZOVMfGetNamingContext(static_cast<ZOVIContainer*>(plain)));
  plain->Release();
}

}  // namespace

