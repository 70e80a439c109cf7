// Staggered crowns of a circular pattern: the item at the first place of the first crown, every
// second crown turned further by the stagger step (or by half the angular step, a formula that
// follows it), each copy turned by the whole angle that places it; the tie kept through the
// restore; refused values reported with the previous result kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ZOVElementarySurface.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVICircPatt.h"
#include "ZOVIDescendants.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIParmRestore.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIVogRelation.h"
#include "ZOVKeySetPym.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVTopology.h"
#include "ZOVVogServices.h"
#include "ZOVZARNError.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

struct StaggerPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var pattern;
  ZOVICircPatt_var Circ() { return ZOVICircPatt_var(pattern.get()); }
  void Holes(int n, double s, double iAngle = 0) { pattern = HoleCrowns(n, s, iAngle); }
  // A disc r 30, 10 thick, a radial slot x 15..40, |y| <= 2 through it, on two crowns 5 apart.
  void Slots(int n, double s, double iAngle) {
    ZOVISketch_var disc = Sketch();
    padfix::Circle(disc, 0, 0, 30);
    Pad(disc, 10);
    ZOVISpecObject_var slot = Pocket(RectangleSketch(15, -2, 40, 2, 10), 10);
    pattern = PartFactory()->CreateCircPatt(slot, AxisZ(), ZOVISpecObject_var(), true, 2, n, 5, s, 1, 1, iAngle, true);
  }
  ZOVISpecObject_var Held(ZOVISpecAttrKey* iKey) { return GetHeldObject(ZOVISpecAttrAccess_var(pattern.get()), iKey); }
  double Value(ZOVISpecAttrKey* iKey) { return ZOVIParmAsStored_var(Held(iKey).get())->ValueStored(); }
  void Set(ZOVISpecAttrKey* iKey, double iValue) { ZOVIParmAsStored_var(Held(iKey).get())->ValuateStored(iValue); }
};

// Five holes 60 apart on each crown, staggered, with both switches on.
struct StaggeredPart : StaggerPart {
  ZOVPrtSwitchOverride stagger{"prt_pattern_stagger", 1}, half{"prt_pattern_stagger_half", 1};
  StaggeredPart() {
    Holes(5, 60);
    Circ()->SetStaggerChoice(1);
  }
};

// The message of the last knowledge error reported; the errors are cleared.
ZOVUnicodeString LastKnowledgeError() {
  ZOVLifErrorManager* errors = ZOVLifErrorManager::Instance();
  const int n = errors->GetErrorCount();
  ZOVUnicodeString message = n > 0 ? errors->GetError(n)->GetNLSMessage() : ZOVUnicodeString();
  errors->ClearErrors();
  return message;
}

// The holes' axes in the result as (distance from the axis z, angle in degrees within [0, 360)),
// sorted; every cylindrical face of radius 2.
std::vector<std::pair<double, double>> HolePlaces(ZOVBody* iBody) {
  std::vector<std::pair<double, double>> out;
  for (int k = 1; iBody && k <= iBody->GetNbCells(2); ++k) {
    auto* face = static_cast<ZOVFace*>(iBody->GetCell(2, k));
    auto* cylinder = dynamic_cast<ZOVCylinder*>(face->GetSurface());
    if (!cylinder || std::fabs(cylinder->GetRadius() - 2) > 1e-6) continue;
    const ZOVMathPoint o = cylinder->GetAxis().GetOrigin();
    double angle = std::atan2(o.GetY(), o.GetX()) * 180 / kPi;
    if (angle < -1e-6) angle += 360;
    out.emplace_back(std::round(std::hypot(o.GetX(), o.GetY()) * 1e6) / 1e6, std::round(angle * 1e6) / 1e6);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Crown 0 at radius 15, crown 1 at 27: the angles of each, sorted as HolePlaces gives them.
std::vector<std::pair<double, double>> Expected(const std::vector<double>& iInner, const std::vector<double>& iOuter) {
  std::vector<std::pair<double, double>> out;
  for (double a : iInner) out.emplace_back(15.0, std::fmod(a + 720, 360));
  for (double a : iOuter) out.emplace_back(27.0, std::fmod(a + 720, 360));
  std::sort(out.begin(), out.end());
  return out;
}

// Five holes 60 apart on each crown; the second crown where the stagger puts it.
TEST(CircPatternStagger, TheSecondCrownTurnsByTheStaggerStep) {
  enum Stagger { Off, Half, Twenty };
  const struct Case {
    const char* name;
    int staggerSwitch;
    Stagger stagger;
    double step, angle;
    std::vector<double> inner, outer;
  } cases[] = {
      {"half a step", 1, Half, 60, 0, {0, 60, 120, 180, 240}, {30, 90, 150, 210, 270}},
      {"chosen while the switch is off: the regular grid", 0, Half, 60, 0, {0, 60, 120, 180, 240}, {0, 60, 120, 180, 240}},
      {"a step of its own", 1, Twenty, 60, 0, {0, 60, 120, 180, 240}, {20, 80, 140, 200, 260}},
      {"half a negative step, the other way", 1, Half, -60, 0, {0, -60, -120, -180, -240}, {-30, -90, -150, -210, -270}},
      {"AngleXY moves every copy but the item", 1, Half, 60, 10, {0, 70, 130, 190, 250}, {40, 100, 160, 220, 280}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPrtSwitchOverride stagger("prt_pattern_stagger", c.staggerSwitch), half("prt_pattern_stagger_half", 1);
    StaggerPart part;
    part.Holes(5, c.step, c.angle);
    ASSERT_TRUE(part.pattern);
    ASSERT_EQ(S_OK, part.Circ()->SetStaggerChoice(1));
    if (c.stagger == Half) {
      ASSERT_EQ(S_OK, part.Circ()->SetStaggerHalf(1));
    }
    if (c.stagger == Twenty) part.Set(ZOVKeySetPym::GetKeyCircPatternStaggerStep(), 20);
    EXPECT_DOUBLE_EQ(part.Circ()->GetStaggerStep(), c.stagger == Half ? 30 : c.stagger == Twenty ? 20 : 10);
    const padfix::Failure failure = padfix::UpdateFailure(part.pattern);
    ASSERT_EQ(failure.key, "") << failure.diagnostic;
    EXPECT_NEAR(Volume(BodyOut(part.pattern)), 16000 * kPi - 10 * 40 * kPi, 1e-6);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(part.pattern)));
    const std::vector<std::pair<double, double>> places = HolePlaces(BodyOut(part.pattern));
    const std::vector<std::pair<double, double>> expected = Expected(c.inner, c.outer);
    ASSERT_EQ(places.size(), expected.size());
    for (size_t k = 0; k < places.size(); ++k) {
      EXPECT_NEAR(places[k].first, expected[k].first, 1e-6) << k;
      EXPECT_NEAR(places[k].second, expected[k].second, 1e-6) << k;
    }
  }
}

// Radial slots, the second crown half a step further: each copy turned by the whole angle that
// places it stays radial, so the outer slots remove the slot less its first 5 mm.
TEST(CircPatternStagger, EachCopyTurnsByTheAngleThatPlacesIt) {
  double a = 0;
  for (int k = 0; k < 20000; ++k) {
    const double y = -2 + 4 * (k + 0.5) / 20000;
    a += (std::sqrt(900 - y * y) - 15) * 4.0 / 20000;
  }
  ZOVPrtSwitchOverride stagger("prt_pattern_stagger", 1), half("prt_pattern_stagger_half", 1);
  for (double angle : {0.0, 10.0}) {
    SCOPED_TRACE(angle);
    StaggerPart part;
    part.Slots(4, 90, angle);
    part.Circ()->SetStaggerChoice(1);
    ASSERT_EQ(S_OK, part.Circ()->SetStaggerHalf(1));
    ASSERT_EQ(0, part.pattern->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(part.pattern)), 9000 * kPi - 10 * 4 * (a + (a - 20)), 1e-3);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(part.pattern)));
  }
}

// The half step is a formula of the angular step: it follows the step the restore derives the
// number from, and goes when untied; a formula taken away by hand unties it too.
TEST(CircPatternStagger, TheHalfStepFollowsTheAngularStep) {
  StaggeredPart part;
  ZOVICircPatt_var circ = part.Circ();
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  gridfix::SetLevel(part.pattern, 130);
  ZOVISpecAttrAccess_var access(part.pattern.get());
  ASSERT_EQ(S_OK, SetAttributeInteger(access, ZOVKeySetPym::GetKeyCircPatternCombo1(), 2));
  part.Set(ZOVKeySetPym::GetKeyCircPatternAngularLength(), 240);
  ZOVIParmRestore_var(part.pattern.get())->RestoreParameters();

  int on = -1;
  ASSERT_EQ(S_OK, circ->SetStaggerHalf(1));
  ZOVIVogParm_var step = circ->GetStaggerStepParm();
  ASSERT_TRUE(step && step->GetRelation());
  EXPECT_EQ(ZOVUnicodeString("a1*0.5"), step->GetRelation()->GetBody());
  EXPECT_EQ(S_OK, circ->GetStaggerHalf(on));
  EXPECT_EQ(1, on);
  // Step 40 over 240: seven places, the second crown 20 further.
  part.Set(ZOVKeySetPym::GetKeyCircPatternAngularStep(), 40);
  EXPECT_EQ(7, circ->GetAngularNumber());
  EXPECT_DOUBLE_EQ(20, circ->GetStaggerStep());
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(part.pattern)), 16000 * kPi - 10 * 56 * kPi, 1e-6);
  EXPECT_EQ(HolePlaces(BodyOut(part.pattern)),
            Expected({0, 40, 80, 120, 160, 200, 240}, {20, 60, 100, 140, 180, 220, 260}));

  // Untied: the stagger step keeps its value.
  ASSERT_EQ(S_OK, circ->SetStaggerHalf(0));
  EXPECT_EQ(S_OK, circ->GetStaggerHalf(on));
  EXPECT_EQ(0, on);
  part.Set(ZOVKeySetPym::GetKeyCircPatternAngularStep(), 60);
  EXPECT_EQ(5, circ->GetAngularNumber());
  EXPECT_DOUBLE_EQ(20, circ->GetStaggerStep());

  // Tied again, then the formula taken away by hand: the choice still reads 1 but no tie is left.
  ASSERT_EQ(S_OK, circ->SetStaggerHalf(1));
  EXPECT_DOUBLE_EQ(30, circ->GetStaggerStep());
  ZOVVogServices::RemoveFromRelationSet(step->GetRelation().get());
  EXPECT_EQ(S_OK, circ->GetStaggerHalf(on));
  EXPECT_EQ(0, on);
  EXPECT_EQ(1, GetAttributeInteger(access, ZOVKeySetPym::GetKeyCircPatternStaggerHalf()));
}

// The factory's stagger step, the accessors' answers, and what they refuse.
TEST(CircPatternStagger, AttributesAndTheirAccessors) {
  StaggerPart part;
  part.Holes(5, 60);
  ZOVICircPatt_var circ = part.Circ();
  ZOVIVogParm_var step = circ->GetStaggerStepParm();
  ASSERT_TRUE(step);
  EXPECT_DOUBLE_EQ(10, circ->GetStaggerStep());
  EXPECT_TRUE(ZOVISpecObject_var(step.get())->GetFather()->IsEqual(part.pattern.get()));

  unsigned char chosen = 7;
  EXPECT_EQ(S_OK, circ->GetStaggerChoice(chosen));
  EXPECT_EQ(0, chosen);
  EXPECT_EQ(S_OK, circ->SetStaggerChoice(1));
  EXPECT_EQ(S_OK, circ->GetStaggerChoice(chosen));
  EXPECT_EQ(1, chosen);
  int kept = 0;
  EXPECT_EQ(S_OK, circ->SetStaggerPatt(2));
  EXPECT_EQ(S_OK, circ->GetStaggerPatt(kept));
  EXPECT_EQ(2, kept);

  // A parameter of the caller's replaces the step; no parameter is refused.
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(part.Container()));
  ZOVIVogParm_var other = parms->CreateAngle("Stagger", 1.0);
  ZOVIParmAsStored_var(other.get())->ValuateStored(25);
  EXPECT_EQ(E_FAIL, circ->SetStaggerStepParm(ZOVIVogParm_var()));
  EXPECT_DOUBLE_EQ(10, circ->GetStaggerStep());
  EXPECT_EQ(S_OK, circ->SetStaggerStepParm(other));
  EXPECT_DOUBLE_EQ(25, circ->GetStaggerStep());

  // The half step answers E_FAIL while its switch is off, and for values other than 0 and 1.
  int on = -1;
  EXPECT_EQ(E_FAIL, circ->SetStaggerHalf(1));
  EXPECT_EQ(E_FAIL, circ->GetStaggerHalf(on));
  EXPECT_EQ(-1, on);
  ZOVPrtSwitchOverride half("prt_pattern_stagger_half", 1);
  EXPECT_EQ(E_FAIL, circ->SetStaggerHalf(2));
  EXPECT_EQ(2, GetAttributeInteger(ZOVISpecAttrAccess_var(part.pattern.get()), ZOVKeySetPym::GetKeyCircPatternStaggerHalf()));
  EXPECT_FALSE(other->GetRelation());
}

// A half step the stagger step cannot take is reported and leaves the step as it was; a staggered
// grid of one place fails as any other, the previous result kept.
TEST(CircPatternStaggerErrors, RefusedValuesKeepThePreviousResult) {
  StaggeredPart part;
  ZOVICircPatt_var circ = part.Circ();
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(part.Container()));
  ZOVIParmManipulator_var range = parms->CreateParmManipulator();
  range->SetRange(0, ZOVVog::True, 20, ZOVVog::True);
  circ->GetStaggerStepParm()->SetManipulator(range.get());

  ZOVLifErrorManager::SetAvailable(1);
  ZOVLifErrorManager::Instance()->ClearErrors();
  EXPECT_EQ(E_FAIL, circ->SetStaggerHalf(1));
  ZOVListValZOVUnicodeString none;
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", "PrtPattInp29", none), LastKnowledgeError());
  EXPECT_DOUBLE_EQ(10, circ->GetStaggerStep());
  int on = -1;
  EXPECT_EQ(S_OK, circ->GetStaggerHalf(on));
  EXPECT_EQ(0, on);
  ASSERT_EQ(0, part.pattern->Update(NULL_var));
  EXPECT_EQ(HolePlaces(BodyOut(part.pattern)), Expected({0, 60, 120, 180, 240}, {10, 70, 130, 190, 250}));

  ZOVBody* before = BodyOut(part.pattern);
  part.Set(ZOVKeySetPym::GetKeyCircPatternAngularNumber(), 1);
  part.Set(ZOVKeySetPym::GetKeyCircPatternRadialNumber(), 1);
  const padfix::Failure failure = padfix::UpdateFailure(part.pattern);
  EXPECT_EQ(failure.key, "PrtInt6");
  EXPECT_EQ(BodyOut(part.pattern), before);
  EXPECT_NEAR(Volume(BodyOut(part.pattern)), 16000 * kPi - 10 * 40 * kPi, 1e-6);
}

}  // namespace
