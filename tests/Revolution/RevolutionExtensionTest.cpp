// The revolution services of every shaft and groove (ZOVIPrtRevol), the axis's turning sense
// (ZOVIPrtRevDirAxis), the characteristic point and direction of a revolution, and what a pattern
// asks of revolutions, sweeps and stiffeners.
#include <cmath>

#include <gtest/gtest.h>

#include "ZOVI2DProperties.h"
#include "ZOVICharacteristicGeomElem.h"
#include "ZOVIContainer.h"
#include "ZOVIGroove.h"
#include "ZOVIMfLine.h"
#include "ZOVIPrtAngularLimit.h"
#include "ZOVIPrtRevDirAxis.h"
#include "ZOVIPrtRevol.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVIRevol.h"
#include "ZOVIShaft.h"
#include "ZOVISweep.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVPrtRecordServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSketcherNames.h"

namespace {

// A shaft of the ring x in [20, 30], z in [0, 10] drawn in the XZ plane, about the sketch's own
// axis (the Z axis).
class RevolutionServices : public ::testing::Test {
 protected:
  // The wrapper is needed because a failed ASSERT inside Make returns only from Make; without it
  // SetUp would carry on. The lambda captures nothing, so it converts to the plain function
  // pointer that Make takes.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Make([](const ZOVISketch_var& s) { padfix::Rectangle(s, 20, 0, 30, 10); })); }
  // Draws a profile through iDraw and makes a shaft of it, replacing the sketch, axis, feature and
  // interface members. A test may call it again to work on a second shaft in the same part;
  // interfaces it took from the first shaft still refer to that one.
  void Make(void (*iDraw)(const ZOVISketch_var&)) {
    // Sketch u runs along the global X and v along the global Z, so a sketch point (20, 10) lies
    // at (20, 0, 10) and the plane's normal is X x Z = (0, -1, 0).
    sketch = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    axisLine = padfix::Line(sketch, 0, 0, 0, 1);
    // Construction mode sets the line apart from the profile that iDraw adds to the same sketch.
    ZOVI2DProperties_var(axisLine.get())->SetMode(ZOVSkmConstruction);
    ASSERT_EQ(S_OK, sketch->SetAxis(axisLine));
    iDraw(sketch);
    feature = part.PartFactory()->CreateShaft(ZOVISpecObject_var(sketch.get()));
    revol = ZOVIRevol_var(ZOVIShaft_var(feature.get()).get());
    services = ZOVIPrtRevol_var(feature.get());
    ASSERT_TRUE(revol);
    ASSERT_TRUE(services);
  }
  // The switches and the record state are not held by the fixture, so a value left set would carry
  // over into the next test. Resetting here also covers a test that stops at a failed ASSERT.
  void TearDown() override {
    ZOVResetPrtSwitches();
    ZOVPrtRecordServices::Reset();
  }
  // Moves the angles into limit sub-features.
  void HoldLimits() {
    // The switch comes before the upgrade and stays on after this method, since the tests that
    // follow still ask about limits; TearDown clears it.
    ZOVSetPrtSwitch(ZOVSwitch_prt_revol_upto, 1);
    revol->UpgradeToLimits();
    ASSERT_TRUE(revol->GetEndLimit());
    ASSERT_TRUE(revol->GetStartLimit());
  }
  // Compares origin and direction separately, so a line with the same support but another origin
  // fails. The expected direction must have length 1 to match a normalised one.
  static void ExpectLine(const ZOVMathLine& l, ZOVMathPoint o, ZOVMathVector d) {
    EXPECT_NEAR(0.0, (l.GetOrigin() - o).Norm(), 1e-9);
    EXPECT_NEAR(0.0, (ZOVMathVector(l.GetDirection()) - d).Norm(), 1e-9);
  }
  padfix::PadPart part;
  ZOVISketch_var sketch;
  ZOVISpecObject_var axisLine, feature;
  // Both are interfaces of the one feature: values set through revol are what services reads.
  ZOVIRevol_var revol;
  ZOVIPrtRevol_var services;
};

TEST_F(RevolutionServices, TheAxisLineFromTheSketchTheElementAndItsSense) {
  EXPECT_EQ(1, services->IsAxisDefined());
  ExpectLine(services->GetAxisLine(), ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVIPrtRevDirAxis_var sense(feature.get());
  ASSERT_TRUE(sense);
  // No axis sub-feature yet: not reversed; reversing makes one and turns the sketch's axis too.
  EXPECT_FALSE(revol->GetAxis());
  EXPECT_EQ(1, sense->IsAxisNotReversed());
  EXPECT_EQ(S_OK, sense->ReverseAxis());
  EXPECT_TRUE(revol->GetAxis());
  EXPECT_EQ(0, sense->IsAxisNotReversed());
  // Reversing turns the direction only; the origin stays where it was.
  ExpectLine(services->GetAxisLine(), ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, -1));
  // A line of another sketch as the axis element (a new element clears the reversal).
  ZOVISketch_var lines = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  // Runs from (5, 0) to (5, 1) in its sketch, which is the global line through (5, 0, 0) along Z.
  ZOVISpecObject_var other = padfix::Line(lines, 5, 0, 5, 1);
  ASSERT_EQ(S_OK, revol->SetAxisElement(other));
  EXPECT_EQ(1, sense->IsAxisNotReversed());
  ExpectLine(services->GetAxisLine(), ZOVMathPoint(5, 0, 0), ZOVMathVector(0, 0, 1));
  sense->ReverseAxis();
  ExpectLine(services->GetAxisLine(), ZOVMathPoint(5, 0, 0), ZOVMathVector(0, 0, -1));
  // Still revolves about it.
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
}

TEST_F(RevolutionServices, AMechanicalLineGivesTheStartAndTangentOfItsEdge) {
  // A datum line through (5, 0, 0) along Z, from z = -10 to 10.
  ZOVISpecObject_var datum = ZOVLudDatumElements::CreateLine(static_cast<ZOVIContainer*>(part.Container()),
                                                             part.Factory(), ZOVMathPoint(5, 0, 0),
                                                             ZOVMathVector(0, 0, 2), 10.0);
  ASSERT_TRUE(datum);
  EXPECT_TRUE(ZOVIMfLine_var(datum.get()));
  ASSERT_EQ(S_OK, revol->SetAxisElement(datum));
  ASSERT_EQ(datum.get(), revol->GetAxisElement().get());
  // Without the sketch's own axis, the mechanical line defines the axis.
  ASSERT_EQ(S_OK, sketch->SetAxis(ZOVISpecObject_var()));
  EXPECT_EQ(1, services->IsAxisDefined());
  // The origin is the start of the edge and not the point the datum was made from: 10 back along Z
  // from (5, 0, 0) gives z = -10. The direction given as (0, 0, 2) comes back with length 1.
  ExpectLine(services->GetAxisLine(), ZOVMathPoint(5, 0, -10), ZOVMathVector(0, 0, 1));
  ZOVIPrtRevDirAxis_var(feature.get())->ReverseAxis();
  // The reversed axis still starts at z = -10; it does not move to the other end of the edge.
  ExpectLine(services->GetAxisLine(), ZOVMathPoint(5, 0, -10), ZOVMathVector(0, 0, -1));
  // The axis at x = 5 lies outside the ring's section, which begins at x = 20, so the shaft can
  // still be built about it.
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  // A datum that is no line is not a mechanical line.
  ZOVISpecObject_var point = ZOVLudDatumElements::CreatePoint(static_cast<ZOVIContainer*>(part.Container()),
                                                              part.Factory(), ZOVMathPoint(1, 2, 3));
  EXPECT_FALSE(ZOVIMfLine_var(point.get()));
}

TEST_F(RevolutionServices, AxisAndPlaneTests) {
  // Only the direction counts: (1, 0, 1) is perpendicular to the plane's normal (0, -1, 0),
  // although the line passes through y = 7, off the plane. The next line runs along the normal and
  // is refused.
  EXPECT_TRUE(services->IsParallelToProfilePlane(ZOVMathLine(ZOVMathPoint(7, 7, 7), ZOVMathVector(1, 0, 1))));
  EXPECT_FALSE(services->IsParallelToProfilePlane(ZOVMathLine(ZOVMathPoint(), ZOVMathVector(0, 1, 0))));
  ASSERT_EQ(S_OK, revol->SetAxisElement(axisLine));
  // The method's answer is negated: this plane is spanned by X and Y, so the Z axis is normal to
  // it and the result is false. The XZ plane below contains the axis, which gives true.
  EXPECT_FALSE(services->IsAxisNotNormalToPlane(ZOVMathPlane(ZOVMathPoint(), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0))));
  EXPECT_TRUE(services->IsAxisNotNormalToPlane(ZOVMathPlane(ZOVMathPoint(), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1))));
}

TEST_F(RevolutionServices, ThinThicknessCheck) {
  const double tol = 1e-3;
  struct Case {
    int thin, neutral;
    double t1, t2;
    // With no neutral fiber the results follow the sum of the two thicknesses, which must reach
    // the tolerance: -1 + 3 = 2 passes, 5 - 5 = 0 and 2 - 3 = -1 fail. With a neutral fiber the
    // first thickness decides alone: 2 passes beside -9, and -2 fails beside 9. A revolution that
    // is not thin passes with zeros.
    HRESULT status;
  } cases[] = {{0, 0, 0, 0, S_OK},     {1, 0, 0, 0, E_FAIL},   {1, 0, tol, 0, S_OK},  {1, 0, tol / 2, 0, E_FAIL},
               {1, 0, 5, -5, E_FAIL},  {1, 0, 2, -3, E_FAIL},  {1, 1, 2, -9, S_OK},   {1, 1, -2, 9, E_FAIL},
               {1, 0, -1, 3, S_OK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.thin << c.neutral << " " << c.t1 << " " << c.t2);
    revol->SetThin(c.thin);
    revol->SetNeutralFiber(c.neutral);
    revol->SetThickThin1(c.t1);
    revol->SetThickThin2(c.t2);
    EXPECT_EQ(c.status, services->CheckThinThickness());
  }
}

TEST_F(RevolutionServices, ProfileTests) {
  // The profile is a sketch, so the surface test fails and the surface getter gives back an empty
  // handle.
  EXPECT_EQ(E_FAIL, services->IsProfileASurface());
  EXPECT_FALSE(services->GetProfileSurface());
  EXPECT_EQ(S_OK, services->CheckProfileDomains());
  // Switches the fixture to a new shaft whose sketch holds two separate rectangles, x from 20 to
  // 30 and from 40 to 50. These are two domains, where the check above accepted one.
  Make([](const ZOVISketch_var& s) {
    padfix::Rectangle(s, 20, 0, 30, 10);
    padfix::Rectangle(s, 40, 0, 50, 10);
  });
  EXPECT_EQ(E_FAIL, services->CheckProfileDomains());
}

TEST_F(RevolutionServices, ValuesRememberedForTheNextRevolution) {
  revol->SetThickThin1(2.0);
  revol->SetThickThin2(3.0);
  services->SaveThinThicknesses();
  revol->SetThickThin1(0.0);
  revol->SetThickThin2(0.0);
  // A pair of no thickness is not remembered.
  services->SaveThinThicknesses();
  services->RestoreThinThicknesses();
  double t1 = 0, t2 = 0;
  revol->GetThickThin1(t1);
  revol->GetThickThin2(t2);
  // The pair from the first save is back, so the second save, made with both values at zero, did
  // not overwrite it.
  EXPECT_DOUBLE_EQ(2.0, t1);
  EXPECT_DOUBLE_EQ(3.0, t2);

  // The angle is saved while the feature has no limits and restored once limits hold it, so the
  // restore has to reach the value in its new place. Setting 30 in between shows that 120 comes
  // from the restore.
  revol->SetEndAngle(120);
  services->SaveEndOffset();
  HoldLimits();
  revol->SetEndAngle(30);
  services->RestoreEndOffset();
  EXPECT_DOUBLE_EQ(120.0, revol->GetEndAngle());
  // A shaft keeps no end-limit type; a groove does.
  services->SaveEndLimitType();
  ZOVIShape_var shape(feature.get());
  // A value that the test itself puts in: finding it unchanged after the read shows that nothing
  // was stored under the groove's name either.
  int type = -7;
  shape->GetIntegerAttribute(ZOVUnicodeString(strGroove) + "_" + strEndLimit + "_" + strType, type);
  EXPECT_EQ(-7, type);
}

TEST_F(RevolutionServices, WhichLimitAnAngleBelongsTo) {
  // Both limit attributes declared, neither holds a limit.
  EXPECT_EQ(E_FAIL, services->HasLimits());
  // Before the upgrade the end angle belongs to no limit, so the answer is 0 even for the end
  // angle's own parameter.
  EXPECT_EQ(0, services->GetLimitOfElement(ZOVBaseUnknown_var(revol->GetEndAngleParm().get())));
  HoldLimits();
  EXPECT_EQ(S_OK, services->HasLimits());
  ZOVIVogParm_var end, start;
  ZOVIPrtAngularLimit_var(revol->GetEndLimit().get())->GetAngleParm(end);
  ZOVIPrtAngularLimit_var(revol->GetStartLimit().get())->GetAngleParm(start);
  // The answer is 1 for the end limit and 2 for the start limit. It is 0 for an element of
  // neither, such as the profile, and for a null element.
  EXPECT_EQ(1, services->GetLimitOfElement(ZOVBaseUnknown_var(end.get())));
  EXPECT_EQ(2, services->GetLimitOfElement(ZOVBaseUnknown_var(start.get())));
  EXPECT_EQ(0, services->GetLimitOfElement(ZOVBaseUnknown_var(revol->GetProfile().get())));
  EXPECT_EQ(0, services->GetLimitOfElement(ZOVBaseUnknown_var()));
}

TEST_F(RevolutionServices, TheUpToRecordLevel) {
  // With record mode off, level 5 is granted although no level was set, and asking leaves the
  // recorded level at 0.
  EXPECT_EQ(1, services->IsUpToLevelGranted(5));
  EXPECT_EQ(0, ZOVPrtRecordServices::GetRecordLevel("PartRevolUpto_WofVersion"));
  ZOVPrtRecordServices::SetRecordMode(1);
  ZOVPrtRecordServices::SetGrantedLevel("PartRevolUpto_WofVersion", 1);
  EXPECT_EQ(1, services->IsUpToLevelGranted(1));
  // Level 2 is above the granted 1 and is refused, yet the request itself is recorded: the level
  // read below is 2, not 1.
  EXPECT_EQ(0, services->IsUpToLevelGranted(2));
  EXPECT_EQ(2, ZOVPrtRecordServices::GetRecordLevel("PartRevolUpto_WofVersion"));
}

TEST_F(RevolutionServices, ThinParametersOfARecentRevolutionStayAsTheyAre) {
  ZOVIVogParm_var before;
  revol->GetThickThin1Parm(before);
  ASSERT_TRUE(before);
  services->CreateThinParameters();
  ZOVIVogParm_var after;
  revol->GetThickThin1Parm(after);
  // The handles compare equal, so the call kept the existing parameter and did not replace it with
  // a new one holding the same value.
  EXPECT_EQ(before, after);
}

TEST_F(RevolutionServices, CharacteristicPointOnTheAxis) {
  ZOVICharacteristicGeomElem_var geom(feature.get());
  ASSERT_TRUE(geom);
  for (int reversed = 0; reversed < 2; ++reversed) {
    SCOPED_TRACE(reversed);
    if (reversed) ZOVIPrtRevDirAxis_var(feature.get())->ReverseAxis();
    // Starts far from the expected point, so an output left unwritten fails the comparison.
    ZOVMathPoint p(99, 99, 99);
    ASSERT_EQ(S_OK, geom->GetCharacteristicPoint(p));
    // The section spans x from 20 to 30 and z from 0 to 10, so its middle (25, 0, 5) projected on
    // the Z axis is (0, 0, 5). Reversing the axis does not move it.
    EXPECT_NEAR(0.0, (p - ZOVMathPoint(0, 0, 5)).Norm(), 1e-9);
  }
  // The direction is the feature's cut-copy-paste reference normal: the normal of its profile
  // sketch's plane, here the XZ plane.
  ZOVMathDirection d(0, 0, 1);
  EXPECT_EQ(S_OK, geom->GetCharacteristicDirection(d));
  // The sketch's axes give X x Z = (0, -1, 0). The direction starts as (0, 0, 1), so an unwritten
  // output would be noticed.
  EXPECT_NEAR(0.0, (ZOVMathVector(d) - ZOVMathVector(0, -1, 0)).Norm(), 1e-9);
}

TEST_F(RevolutionServices, APatternRebuildsARevolutionOnlyWithLimitsUpToElementsOrOpenProfiles) {
  ZOVIPrtToPattern_var pattern(feature.get());
  ASSERT_TRUE(pattern);
  EXPECT_TRUE(pattern->IsPatternable());
  EXPECT_EQ(0, pattern->IsDesignIntentNeeded());
  HoldLimits();
  // Holding limits is not enough: while they are angular and the profile is closed, the pattern
  // needs no rebuild. The up-to-plane type set next is what changes the answer.
  EXPECT_EQ(0, pattern->IsDesignIntentNeeded());
  revol->SetEndLimitType(ZOVPrtLimitUpToPlane);
  EXPECT_EQ(1, pattern->IsDesignIntentNeeded());
  // Switch off: never.
  ZOVResetPrtSwitches();
  // The end limit is still up to a plane; only the switch has changed since the answer was 1.
  EXPECT_EQ(0, pattern->IsDesignIntentNeeded());
  // Level not granted while recording: never.
  ZOVSetPrtSwitch(ZOVSwitch_prt_revol_upto, 1);
  ZOVPrtRecordServices::SetRecordMode(1);
  ZOVPrtRecordServices::SetGrantedLevel("PartRevolUpto_WofVersion", 1);
  // The switch is on again and the limit is unchanged, so the refusal comes from the granted level
  // of 1 alone.
  EXPECT_EQ(0, pattern->IsDesignIntentNeeded());
}

TEST(RevolutionPattern, AnOpenProfileWithAngularLimitsIsRebuilt) {
  padfix::PadPart part;
  ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var axis = padfix::Line(s, 0, 0, 0, 1);
  ZOVI2DProperties_var(axis.get())->SetMode(ZOVSkmConstruction);
  s->SetAxis(axis);
  // A single slanted segment from (20, 0) to (30, 10) leaves the profile open. The limits stay
  // angular, so the open profile is what makes the pattern rebuild it.
  padfix::Line(s, 20, 0, 30, 10);
  ZOVISpecObject_var f = part.PartFactory()->CreateShaft(ZOVISpecObject_var(s.get()));
  ZOVSetPrtSwitch(ZOVSwitch_prt_revol_upto, 1);
  ZOVIRevol_var(ZOVIShaft_var(f.get()).get())->UpgradeToLimits();
  EXPECT_EQ(1, ZOVIPrtToPattern_var(f.get())->IsDesignIntentNeeded());
  // This test runs without the fixture and its TearDown, so it has to clear the switch itself.
  ZOVResetPrtSwitches();
}

TEST(SweepAndStiffenerPattern, WhatAPatternAsks) {
  padfix::PadPart part;
  // The section lies in the YZ plane and the path runs 20 along X from the origin, so the circle
  // stands square to the path at its start.
  ZOVISketch_var section = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  padfix::Circle(section, 0, 0, 2);
  ZOVISketch_var path = part.Sketch();
  padfix::Line(path, 0, 0, 20, 0);
  ZOVISpecObject_var rib =
      part.PartFactory()->CreateRib(ZOVISpecObject_var(section.get()), ZOVISpecObject_var(path.get()));
  ZOVIPrtToPattern_var sweep(rib.get());
  ASSERT_TRUE(sweep);
  // The two questions are independent: the rib is not patternable, and whether it needs its design
  // intent depends on its limits.
  EXPECT_FALSE(sweep->IsPatternable());
  EXPECT_EQ(0, sweep->IsDesignIntentNeeded());
  ZOVISweep_var(rib.get())->SetLimitType(2, strUpToNext);
  EXPECT_EQ(1, sweep->IsDesignIntentNeeded());
  // Puts limit 2 back to none before limit 1 is set, so the next answer shows that limit 1 is
  // enough by itself.
  ZOVISweep_var(rib.get())->SetLimitType(2, strNone);
  ZOVISweep_var(rib.get())->SetLimitType(1, strUpToNext);
  EXPECT_EQ(1, sweep->IsDesignIntentNeeded());

  ZOVISketch_var web = part.Sketch();
  padfix::Line(web, 0, 0, 10, 10);
  ZOVISpecObject_var stiffener = part.PartFactory()->CreateStiffener(ZOVISpecObject_var(web.get()));
  ZOVIPrtToPattern_var stiff(stiffener.get());
  ASSERT_TRUE(stiff);
  // Unlike the rib, the stiffener needs its design intent as created, with no limit set on it.
  EXPECT_EQ(1, stiff->IsDesignIntentNeeded());
  EXPECT_FALSE(stiff->IsPatternable());
}

}  // namespace
