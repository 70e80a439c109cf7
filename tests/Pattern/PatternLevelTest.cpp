// The session's compatibility with JubQel Wyx as the patterns and the mirror see it: no staggered
// crowns (the stagger operations refuse, their out arguments untouched, and the grid stays
// regular), no mirror as result, and a new mirror marked incompatible only outside it. The hash
// table and the naming context the etiquettes of pattern instances are read with. A pattern of a
// stiffener exploded into stiffeners on moved sketches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZOVICircPatt.h"
#include "ZOVIPrtStiffener.h"
#include "ZOVISketch.h"
#include "ZOVIStiffener.h"
#include "ZOVIMirror.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtMirror.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVBRepDecode.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVIPrtPattern.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVJubQelFeatureCompatibility.h"
#include "ZOVJubQelLevelServices.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVMirrorIntent.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtExplodeServices.h"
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
  // The hole r 2 of a disc on two crowns 12 apart, five places 60 degrees apart.
  ZOVISpecObject_var Holes() { return HoleCrowns(5, 60); }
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

namespace {

// A stiffener of 4 made on the web sketch (the depth side found from the body before it), and its
// pattern.
struct StiffenerScene {
  LevelPart part;
  ZOVISpecObject_var stiffener, pattern;
  void Make(const ZOVISketch_var& iWeb, bool iFromTop) {
    ZOVIStiffener_var made(part.PartFactory()->CreateStiffener(ZOVISpecObject_var(iWeb.get())).get());
    ASSERT_TRUE(made);
    made->SetThickness(4);
    if (iFromTop) {
      made->SetStiffenerMode(1);
      ZOVIPrtStiffener_var(made.get())->UpdateDepthDirectionFromBody();
    }
    stiffener = ZOVISpecObject_var(made.get());
    ASSERT_EQ("", padfix::UpdateFailure(stiffener).key);
  }
  ZOVISpecObject_var XY() { return part.AxisZ(); }
  // An L bracket (legs 100 x 10) 100 deep toward -y, a diagonal web across its corner at y = -10,
  // three of it 30 apart toward -y.
  void BracketRow() {
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    padfix::Polygon(s, {{0, 0}, {100, 0}, {100, 10}, {10, 10}, {10, 100}, {0, 100}});
    ASSERT_EQ("", padfix::UpdateFailure(part.Pad(s, 100)).key);
    ZOVISketch_var web = part.Sketch(ZOVMathPoint(0, -10, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    padfix::Line(web, 10, 60, 60, 10);
    Make(web, false);
    pattern = part.PartFactory()->CreateRectPatt(stiffener, XY(), XY(), true, false, 1, 3, 0, 30, 1, 1, 0);
  }
  // A tray 100 x 40 x 30 hollowed 80 wide and 25 deep across, a wall from the top line y = iY, three
  // of it iStep apart along the first (x) or second (y) direction.
  void TrayRow(double iY, bool iAlongX, double iStep) {
    part.Pad(part.RectangleSketch(0, 0, 100, 40), 30);
    ASSERT_EQ("", padfix::UpdateFailure(part.Pocket(part.RectangleSketch(10, -5, 90, 45, 30), 25)).key);
    ZOVISketch_var top = part.Sketch(ZOVMathPoint(0, 0, 30));
    padfix::Line(top, 10, iY, 90, iY);
    Make(top, true);
    pattern = iAlongX ? part.PartFactory()->CreateRectPatt(stiffener, XY(), XY(), true, true, 3, 1, iStep, 0, 1, 1, 0)
                      : part.PartFactory()->CreateRectPatt(stiffener, XY(), XY(), true, true, 1, 3, 0, iStep, 1, 1, 0);
  }
  // A disc r 40, 10 thick, a hub r 10 40 high, a web from the hub to the disc in the plane y = 0,
  // four of it turned about z.
  void HubCrown() {
    ZOVISketch_var disc = part.Sketch();
    padfix::Circle(disc, 0, 0, 40);
    part.Pad(disc, 10);
    ZOVISketch_var hub = part.Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(hub, 0, 0, 10);
    ASSERT_EQ("", padfix::UpdateFailure(part.Pad(hub, 40)).key);
    ZOVISketch_var web = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    padfix::Line(web, 10, 30, 30, 10);
    Make(web, false);
    pattern = part.PartFactory()->CreateCircPatt(stiffener, XY(), ZOVISpecObject_var(), true, 1, 4, 0, 90, 1, 1, 0, true);
  }
  // The pattern built and exploded after itself, then removed; its volume.
  double Explode(ZOVListValZOVISpecObject_var& oCopies) {
    EXPECT_TRUE(pattern);
    const padfix::Failure failure = padfix::UpdateFailure(pattern);
    EXPECT_EQ("", failure.key) << failure.diagnostic;
    const double volume = Volume(BodyOut(pattern));
    ZOVISpecObject_var insertion = pattern;
    EXPECT_EQ(S_OK, ZOVPrtExplodeServices::ExplodePattern(pattern, insertion, oCopies));
    EXPECT_EQ(S_OK, ZOVPrtExplodeServices::RemoveFeature(pattern, 0));
    return volume;
  }
};

// Each kept instance becomes a copy of the web's sketch moved to its place and a stiffener on it;
// once the pattern is gone the last copy's solid is the pattern's, every copy adding its web.
TEST(PatternLevel, APatternOfAStiffenerExplodesIntoStiffenersOnMovedSketches) {
  const struct Case {
    const char* name;
    void (StiffenerScene::*make)();
    int instances;
    double web;  // the volume one web adds
  } cases[] = {
      {"a row of webs across a bracket's corner", &StiffenerScene::BracketRow, 3, 1250 * 4},
      {"a crown of webs from a hub to its disc", &StiffenerScene::HubCrown, 4, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StiffenerScene scene;
    (scene.*c.make)();
    const double before = Volume(BodyOut(scene.stiffener));
    ZOVListValZOVISpecObject_var copies;
    const double volume = scene.Explode(copies);
    EXPECT_NEAR(before + (c.instances - 1) * c.web, volume, 1e-3);
    ASSERT_EQ(2 * (c.instances - 1), copies.Size());
    for (int k = 1; k <= copies.Size(); k += 2) {
      ASSERT_TRUE(ZOVISketch_var(copies[k].get()));
      ZOVIStiffener_var copy(copies[k + 1].get());
      ASSERT_TRUE(copy);
      EXPECT_TRUE(copy->GetSketch()->IsEqual(copies[k].get()));
      const padfix::Failure failure = padfix::UpdateFailure(copies[k + 1]);
      ASSERT_EQ("", failure.key) << failure.diagnostic;
      EXPECT_NEAR(before + (k + 1) / 2 * c.web, Volume(BodyOut(copies[k + 1])), 1e-3) << k;
    }
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(copies[copies.Size()])));
  }
}

// A wall from the top of a tray: repeated across the tray it explodes into walls of its own; moved
// along its own line the copies run past the tray, the pattern adds only what overhangs the tray's
// end and the last copy, finding no tray under its end, fails "TopOpInLimitNotReached".
TEST(PatternLevel, AStiffenerFromTheTopExplodesAndACopyOffThePartFails) {
  {
    StiffenerScene scene;
    scene.TrayRow(20, false, 8);
    ZOVListValZOVISpecObject_var copies;
    EXPECT_NEAR(40000 + 3 * 80 * 25 * 4, scene.Explode(copies), 1e-3);
    ASSERT_EQ(4, copies.Size());
    ASSERT_EQ("", padfix::UpdateFailure(copies[4]).key);
    EXPECT_NEAR(40000 + 3 * 80 * 25 * 4, Volume(BodyOut(copies[4])), 1e-3);
  }
  StiffenerScene scene;
  scene.TrayRow(10, true, 8);
  ZOVListValZOVISpecObject_var copies;
  EXPECT_NEAR(48000 + 6 * 25 * 4, scene.Explode(copies), 1e-3);
  ASSERT_EQ(4, copies.Size());
  ASSERT_EQ("", padfix::UpdateFailure(copies[2]).key);
  EXPECT_NEAR(48000, Volume(BodyOut(copies[2])), 1e-3) << "moved 8 along itself, the wall stands on its own place";
  EXPECT_EQ("TopOpInLimitNotReached", padfix::UpdateFailure(copies[4]).key);
}

}  // namespace

namespace {

// A grid pattern's item list: its list of features as held, else its item alone, null too; for
// both grid types.
TEST(PatternLevel, AGridPatternListsItsFeaturesElseItsItem) {
  for (bool circular : {false, true}) {
    SCOPED_TRACE(circular ? "circular" : "rectangular");
    LevelPart part;
    ZOVISpecObject_var pattern = part.Holes();
    if (!circular) {
      ZOVIPrtPattern_var crown(pattern.get());
      ZOVISpecObject_var hole = crown->GetItem();
      ZOVISpecObject_var xy = part.AxisZ();
      pattern = part.PartFactory()->CreateRectPatt(hole, xy, xy, true, true, 2, 1, 5, 0, 1, 1, 0);
    }
    ZOVIPrtPattern_var query(pattern.get());
    ASSERT_TRUE(query);
    ZOVISpecObject_var item = query->GetItem();
    ASSERT_TRUE(item);
    ZOVListValZOVISpecObject_var one;
    query->GetItemList(one);
    ASSERT_EQ(1, one.Size());
    EXPECT_TRUE(item->IsEqual(one[1].get()));
    // A list held: its features, in order.
    ZOVISpecAttrAccess_var access(pattern.get());
    ZOVISpecAttrKey* list = circular ? ZOVKeySetPym::GetKeyCircPatternListSpec() : ZOVKeySetPym::GetKeyRectPatternListSpec();
    ASSERT_EQ(S_OK, access->SetSpecObject(list, item.get(), 0));
    ASSERT_EQ(S_OK, access->SetSpecObject(list, part.AxisZ().get(), 0));
    ZOVListValZOVISpecObject_var two;
    query->GetItemList(two);
    ASSERT_EQ(2, two.Size());
    EXPECT_TRUE(item->IsEqual(two[1].get()));
    EXPECT_FALSE(item->IsEqual(two[2].get()));
    // Neither list nor item: the one null item.
    access->UnsetAttributeValue(list);
    access->UnsetAttributeValue(circular ? ZOVKeySetPym::GetKeyCircPatternItem() : ZOVKeySetPym::GetKeyRectPatternItem());
    ZOVListValZOVISpecObject_var none;
    query->GetItemList(none);
    ASSERT_EQ(1, none.Size());
    EXPECT_FALSE(none[1]);
  }
}

}  // namespace

namespace {

// The circular spacing modes: "Combo1" written where it exists, the complete-crown flag following
// mode 3 either way; "Combo2" likewise without a flag; -1 once an attribute is gone.
TEST(PatternLevel, TheCircularAngularModeCarriesTheCompleteCrown) {
  LevelPart part;
  ZOVISpecObject_var pattern = part.Holes();
  ZOVICircPatt_var circ(pattern.get());
  ASSERT_FALSE(circ->GetCompleteCrown());
  circ->SetFirstSpacingMode(3);
  EXPECT_EQ(3, circ->GetFirstSpacingMode());
  EXPECT_TRUE(circ->GetCompleteCrown());
  circ->SetFirstSpacingMode(4);
  EXPECT_EQ(4, circ->GetFirstSpacingMode());
  EXPECT_FALSE(circ->GetCompleteCrown());
  circ->SetFirstSpacingMode(4);
  EXPECT_FALSE(circ->GetCompleteCrown());
  circ->SetSecondSpacingMode(2);
  EXPECT_EQ(2, circ->GetSecondSpacingMode());
  for (const char* name : {"Combo1", "Combo2"}) pattern->RemoveAttribute(ZOVUnicodeString(name));
  EXPECT_EQ(-1, circ->GetFirstSpacingMode());
  EXPECT_EQ(-1, circ->GetSecondSpacingMode());
  circ->SetFirstSpacingMode(3);
  EXPECT_EQ(-1, circ->GetFirstSpacingMode()) << "no mode written without its attribute";
  EXPECT_TRUE(circ->GetCompleteCrown()) << "the flag is set all the same";
  circ->SetSecondSpacingMode(2);
  EXPECT_EQ(-1, circ->GetSecondSpacingMode());
}

}  // namespace

namespace {

// An axis element that gives no axis, in the build: "PrtPattInp2", an input error; a B-rep reference
// that no longer finds its cell is named in the update error set on the pattern. The result stays;
// outside a build the element only gives no axis.
TEST(PatternLevel, AnAxisElementTheBuildCannotUseIsRefused) {
  LevelPart part;
  ZOVISpecObject_var pattern = part.Holes();
  ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
  ZOVBody* before = BodyOut(pattern);
  ZOVICircPatt_var circ(pattern.get());
  ZOVIPrtPattern_var query(pattern.get());
  ZOVISpecObject_var hole = query->GetItem();
  circ->SetDirection(hole);
  padfix::Failure failure = padfix::UpdateFailure(pattern);
  EXPECT_EQ("PrtPattInp2", failure.key);
  EXPECT_EQ(0x20002, failure.id);
  EXPECT_EQ("ZOVPrtInputError", failure.errorClass);
  EXPECT_EQ(before, BodyOut(pattern));

  ZOVIShapeInOutAccess_var inOut(hole.get());
  ZOVISpecObject_var pad = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ASSERT_TRUE(pad);
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(pad, ZOVMathPoint(30, 0, 10), 2);
  ASSERT_TRUE(top);
  ASSERT_EQ(S_OK, ZOVIMfBRep_var(top.get())->SetSelection(pad.get(), "NoSuchFace"));
  circ->SetDirection(top);
  failure = padfix::UpdateFailure(pattern);
  EXPECT_EQ("PrtPattInp2", failure.key);
  ZOVMfErrUpdate* carried = ZOVIUpdateError_var(pattern.get())->GetUpdateError();
  ASSERT_NE(nullptr, carried);
  ASSERT_EQ(1, carried->GetSickFeatureCount());
  EXPECT_TRUE(carried->GetSickFeature(1)->IsEqual(top.get()));
  EXPECT_EQ(before, BodyOut(pattern));
  ZOVMathLine axis;
  EXPECT_FALSE(circ->ComputeAxis(axis));
}

}  // namespace

namespace {

// The circular pattern's frame: R1 towards the item's anchor point turned by AngleXY about the axis,
// R2 across it, the rotation centre the anchor's foot on the axis whatever AngleXY.
TEST(PatternLevel, TheCircularFrameTurnsWithAngleXY) {
  for (double angle : {0.0, 30.0}) {
    SCOPED_TRACE(angle);
    LevelPart part;
    ZOVISpecObject_var pattern = part.HoleCrowns(5, 60, angle);
    ZOVICircPatt_var circ(pattern.get());
    // Before the item is built the anchor is the origin, on the axis: R1 across the axis still.
    const ZOVMathVector early = circ->GetFirstDirection();
    EXPECT_NEAR(1, early.Norm(), 1e-12);
    EXPECT_NEAR(0, early.GetZ(), 1e-12);
    ASSERT_EQ("", padfix::UpdateFailure(pattern).key);
    const double a = angle * kPi / 180;
    const ZOVMathVector r1 = circ->GetFirstDirection(), r2 = circ->GetSecondDirection();
    EXPECT_NEAR(std::cos(a), r1.GetX(), 1e-12);
    EXPECT_NEAR(std::sin(a), r1.GetY(), 1e-12);
    EXPECT_NEAR(0, r1.GetZ(), 1e-12);
    EXPECT_NEAR(-std::sin(a), r2.GetX(), 1e-12);
    EXPECT_NEAR(std::cos(a), r2.GetY(), 1e-12);
    EXPECT_NEAR(0, r2.GetZ(), 1e-12);
    const ZOVMathPoint centre = circ->GetRotationCenter();
    EXPECT_NEAR(0, centre.GetX(), 1e-12);
    EXPECT_NEAR(0, centre.GetY(), 1e-12);
  }
}

}  // namespace

