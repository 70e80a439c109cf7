// Holes older than level 101 keep their profile as a sketch of lines: drawn anew at each build, the
// new lines taking over the identifiers of the old ones.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../../PymFeature/PRTHOLE.m/LocalInterfaces/ZOVPrtHoleExt.h"
#include "ZOVHoleFixture.h"
#include "ZOVIMfBRep.h"
#include "ZOVI2DCurve.h"
#include "ZOVI2DGeomReport.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVI2DWFGeometry.h"
#include "ZOVI2DWire.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtHole.h"
#include "ZOVISketch.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVSoftwareConfiguration.h"

using namespace holefix;

namespace {

ZOVPrtHoleExt* Ext(const ZOVISpecObject_var& iHole) {
  ZOVINewHole_var itf(iHole.get());
  return itf ? dynamic_cast<ZOVPrtHoleExt*>(itf->GetImpl()) : nullptr;
}

ZOVISpecObject_var Profile(const ZOVISpecObject_var& iHole) { return Under(iHole, ZOVKeySetPym::GetKeyHoleProfile()); }

ZOVListValZOVI2DWFGeometry_var Curves(const ZOVISpecObject_var& iHole) {
  ZOVListValZOVI2DWFGeometry_var curves;
  ZOVIPrtHole_var(iHole.get())->GetProfileCurves(curves);
  return curves;
}

int Points(const ZOVISpecObject_var& iSketch) {
  ZOVListValZOVISpecObject_var points;
  ZOVIDescendants_var(iSketch.get())->GetAllChildren("ZOVI2DPoint", points);
  return points.Size();
}

// The hole of a 10 mm cube at (5, 5), made at the level given (0: the current one).
struct Drilled {
  Drilled(int iLevel, const std::function<void(const ZOVISpecObject_var&)>& iShape) {
    if (iLevel) ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, iLevel);
    hole = part.Hole(5, 5);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    iShape(hole);
  }
  HolePart part{10};
  ZOVISpecObject_var hole;
};

TEST(HoleLegacyProfile, AnOlderHoleIsTheRevolutionOfItsProfileSketch) {
  const struct {
    const char* name;
    std::function<void(const ZOVISpecObject_var&)> shape;
  } cases[] = {
      {"flat, blind", [](const ZOVISpecObject_var& h) { H(h)->SetDiameter(4), Limit(h)->SetLength(5); }},
      {"V, blind",
       [](const ZOVISpecObject_var& h) { H(h)->SetDiameter(4), Limit(h)->SetLength(5), H(h)->SetBottomType(1); }},
      {"through", [](const ZOVISpecObject_var& h) { H(h)->SetDiameter(6), H(h)->SetLimit(ZOVPrtLimitUpToLast, NULL_var); }},
      {"counterbored",
       [](const ZOVISpecObject_var& h) {
         H(h)->SetType(2), H(h)->SetDiameter(6), Limit(h)->SetLength(10);
         ZOVICounterBoredHole_var(h.get())->SetCounterBoredDiameter(8);
         ZOVICounterBoredHole_var(h.get())->SetCounterBoredDepth(5);
       }},
      {"countersunk",
       [](const ZOVISpecObject_var& h) {
         H(h)->SetType(3), H(h)->SetDiameter(4), Limit(h)->SetLength(6);
         ZOVICounterSunkHole_var(h.get())->SetCounterSunkDepth(1.5);
         ZOVICounterSunkHole_var(h.get())->SetCounterSunkAngle(90);
       }},
      {"counterdrilled",
       [](const ZOVISpecObject_var& h) {
         H(h)->SetType(4), H(h)->SetDiameter(4), Limit(h)->SetLength(8);
         ZOVICounterDrilledHole_var(h.get())->SetCounterDrilledDiameter(7);
         ZOVICounterDrilledHole_var(h.get())->SetCounterDrilledDepth(3);
         ZOVICounterDrilledHole_var(h.get())->SetCounterDrilledAngle(90);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Drilled current(0, c.shape), old(100, c.shape);
    ASSERT_EQ("", UpdateKey(current.hole));
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(old.hole, &diagnostic)) << diagnostic;
    ZOVISketch_var sketch(Profile(old.hole).get());
    ASSERT_TRUE(sketch != NULL_var);
    // The same points as the current hole's wire, as one chain of lines.
    int count = 0;
    double* points = nullptr;
    unsigned char mode = 0;
    ZOVI2DWire_var(Profile(current.hole).get())->GetPoints(count, &points, mode);
    delete[] points;
    EXPECT_EQ(count - 1, Curves(old.hole).Size());
    EXPECT_EQ(count, Points(Profile(old.hole)));
    ZOVBody* result = padfix::BodyOut(old.hole);
    EXPECT_TRUE(padfix::IsValidSolid(result));
    EXPECT_NEAR(Removed(current.part, current.hole), Removed(old.part, old.hole), 1e-6);
  }
  // The counterbored one: 1000 - 125 pi.
  Drilled check(100, cases[3].shape);
  ASSERT_EQ("", UpdateKey(check.hole));
  EXPECT_NEAR(125 * kPi, Removed(check.part, check.hole), 1e-6);
  // Its faces are named from its profile sketch: the drill's wall is found again after a change.
  ZOVISpecObject_var wall = ZOVMfCreateBRepNearPoint(check.hole, ZOVMathPoint(8, 5, 2), 2);
  ASSERT_TRUE(wall != NULL_var);
  H(check.hole)->SetDiameter(5);
  ASSERT_EQ("", UpdateKey(check.hole));
  EXPECT_TRUE(ZOVIMfBRep_var(wall.get())->IsValid(NULL_var));
}

TEST(HoleLegacyProfile, TheNewLinesTakeOverTheOldLinesIdentifiers) {
  Drilled old(100, [](const ZOVISpecObject_var& h) { H(h)->SetDiameter(4), Limit(h)->SetLength(5); });
  ASSERT_EQ("", UpdateKey(old.hole));
  ZOVListValZOVI2DWFGeometry_var before = Curves(old.hole);
  ASSERT_GE(before.Size(), 2);
  for (int i = 1; i <= before.Size(); ++i) {
    ZOVRawCollint ids;
    ids.Append(100 + i);
    ZOVI2DGeomReport_var(before[i].get())->SetReport(ids);
  }
  const int points = Points(Profile(old.hole));

  // Same type and limit: line k takes curve k's.
  H(old.hole)->SetDiameter(3);
  ASSERT_EQ("", UpdateKey(old.hole));
  ZOVListValZOVI2DWFGeometry_var after = Curves(old.hole);
  ASSERT_EQ(before.Size(), after.Size());
  EXPECT_EQ(points, Points(Profile(old.hole)));
  for (int i = 1; i <= after.Size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(before[i] == after[i]);
    ZOVRawCollint ids;
    ZOVI2DGeomReport_var(after[i].get())->GetReport(ids);
    ASSERT_EQ(1, ids.Size());
    EXPECT_EQ(100 + i, ids[1]);
  }
  EXPECT_NEAR(1000 - 5 * 2.25 * kPi, padfix::Volume(padfix::BodyOut(old.hole)), 1e-6);
}

// Which slot's new line takes over which old curve's report, by the type and limit the profile was
// drawn for against the current ones.
TEST(HoleLegacyProfile, TheOldCurvesGoToTheSlotsOfTheirNewLines) {
  Drilled old(100, [](const ZOVISpecObject_var& h) { H(h)->SetDiameter(4), Limit(h)->SetLength(5); });
  ASSERT_EQ("", UpdateKey(old.hole));
  // Four curves with identifiers 10, 20, 30, 40 (in a sketch of their own).
  ZOVISketch_var other = old.part.Sketch(ZOVMathPoint(0, 0, 30));
  ZOVI2DWFFactory_var draw(other.get());
  ZOVListValZOVI2DWFGeometry_var curves;
  other->OpenEdition(0);
  for (int i = 1; i <= 4; ++i) {
    const double a[2] = {double(i), 0.0}, b[2] = {double(i), 1.0};
    ZOVISpecObject_var line = draw->CreateLine(a, b);
    ZOVRawCollint ids;
    ids.Append(10 * i);
    ZOVI2DGeomReport_var(line.get())->SetReport(ids);
    curves.Append(ZOVI2DWFGeometry_var(line.get()));
  }
  other->CloseEdition(0, 0);
  const int blind = ZOVPrtLimitLength, last = ZOVPrtLimitUpToLast;
  const struct {
    int oldType, oldLimit, type, limit;
    std::vector<int> slots;  // the identifier each slot receives (0: none)
  } cases[] = {
      {0, blind, 0, blind, {10, 20, 30, 40, 0, 0}},  {0, last, 0, last, {10, 20, 30, 40, 0, 0}},
      {0, blind, 0, last, {20, 30, 40, 0, 0, 0}},    {0, last, 0, blind, {0, 10, 20, 30, 40, 0}},
      {2, blind, 4, blind, {10, 20, 30, 40, 0, 0}},  {1, last, 0, last, {10, 20, 30, 40, 0, 0}},
      {0, blind, 3, blind, {10, 0, 0, 0, 0, 0}},     {0, last, 3, blind, {0, 0, 10, 0, 0, 0}},
      {0, blind, 2, last, {0, 0, 10, 0, 0, 0}},      {3, last, 0, blind, {0, 10, 0, 0, 0, 0}},
      {4, blind, 1, last, {10, 0, 0, 0, 0, 0}},
  };
  ZOVISpecAttrAccess_var profile(Profile(old.hole).get());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.oldType) + "/" + std::to_string(c.oldLimit) + " -> " + std::to_string(c.type) + "/" +
                 std::to_string(c.limit));
    profile->SetInteger(profile->GetAttrKey("HoleType"), c.oldType);
    profile->SetInteger(profile->GetAttrKey("HoleLimitType"), c.oldLimit);
    H(old.hole)->SetType(c.type);
    H(old.hole)->SetLimit(c.limit, NULL_var);
    std::vector<ZOVRawCollint> lists(6);
    std::vector<int> flags(6, 1);
    Ext(old.hole)->RecordProfileReports(curves, lists, flags);
    for (size_t s = 0; s < 6; ++s) {
      EXPECT_EQ(c.slots[s] != 0, flags[s] != 0) << s;
      if (c.slots[s]) {
        EXPECT_EQ(c.slots[s], lists[s].Size() ? lists[s][1] : -1) << s;
      }
    }
  }
}

// The report slots: one more than the old curves, at least six.
TEST(HoleLegacyProfile, TheSketchProfileGetsASlotMoreThanItsCurves) {
  for (int lines : {2, 8}) {
    SCOPED_TRACE(lines);
    Drilled old(100, [](const ZOVISpecObject_var& h) { H(h)->SetDiameter(4), Limit(h)->SetLength(5); });
    ASSERT_EQ("", UpdateKey(old.hole));
    ZOVISpecObject_var profile = Profile(old.hole);
    ZOVISketch_var sketch(profile.get());
    ZOVI2DWFFactory_var draw(profile.get());
    // Redrawn with that many lines.
    sketch->OpenEdition(0);
    ZOVListValZOVI2DWFGeometry_var drawn = Curves(old.hole);
    Ext(old.hole)->DeleteProfileElements(drawn);
    EXPECT_EQ(0, Points(profile));
    for (int i = 0; i < lines; ++i) {
      const double a[2] = {double(i), 1.0}, b[2] = {double(i + 1), 1.0};
      draw->CreateLine(a, b);
    }
    sketch->CloseEdition(0, 0);
    ASSERT_EQ(lines, Curves(old.hole).Size());
    int existed = 0;
    std::vector<int> flags;
    std::vector<ZOVRawCollint> lists;
    ZOVISpecObject_var same;
    Ext(old.hole)->GetAdapter()->UpdateSketchProfile(same, existed, flags, lists);
    EXPECT_EQ(1, existed);
    EXPECT_TRUE(same == profile);
    EXPECT_EQ(size_t(lines == 2 ? 6 : 9), flags.size());
    EXPECT_EQ(flags.size(), lists.size());
    // The old curves are gone and the sketch follows the hole.
    EXPECT_EQ(0, Curves(old.hole).Size());
    ZOVMathPoint o, origin;
    ZOVMathDirection h, v;
    ZOVMathVector direction;
    sketch->GetAbsoluteAxis(o, h, v);
    H(old.hole)->GetOriginAndDirection(origin, direction);
    EXPECT_NEAR(0, o.DistanceTo(origin), 1e-9);
    EXPECT_NEAR(0, (ZOVMathVector(h) - direction).Norm(), 1e-9);
  }
}

}  // namespace

namespace {

// A hole older than level 3 computes its depth up to an element only when it did so when it was
// made: otherwise its profile stays open at the bottom, at the limit's length.
TEST(HoleLegacyProfile, AnOlderHoleGoesUpToItsPlaneOnlyWithItsOldUpToFlag) {
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag ? "old up-to" : "none");
    Drilled old(2, [](const ZOVISpecObject_var& h) {
      H(h)->SetType(2), H(h)->SetDiameter(4), Limit(h)->SetLength(5);
      ZOVICounterBoredHole_var(h.get())->SetCounterBoredDiameter(6);
      ZOVICounterBoredHole_var(h.get())->SetCounterBoredDepth(2);
    });
    ZOVISpecObject_var plane;
    ASSERT_EQ(S_OK, old.part.Sketch(ZOVMathPoint(0, 0, 2))->GetPlaneElement(plane));
    ASSERT_EQ(S_OK, H(old.hole)->SetLimit(ZOVPrtLimitUpToPlane, plane));
    Limit(old.hole)->SetLength(5);
    ZOVIPrtHole_var(old.hole.get())->SetOldUpToFlag(flag ? 1 : 0);
    ASSERT_EQ(flag ? 1 : 0, ZOVIPrtHole_var(old.hole.get())->GetOldUpToFlag());
    ZOVISpecObject_var profile;
    H(old.hole)->GetProfile(profile);
    ZOVListValZOVI2DWFGeometry_var curves = Curves(old.hole);
    ASSERT_GE(curves.Size(), 1);
    // The first line starts at the bottom: on the axis 8 down with the apex (to the plane moved by
    // the length tolerance, as old holes measure it), at the drill's radius 5 down without it.
    double start[2] = {0, 0}, end[2] = {0, 0};
    ZOVI2DCurve_var(curves[1].get())->GetEndPoints(start, end);
    EXPECT_NEAR(flag ? 8.001 : 5, start[0], 1e-9);
    EXPECT_NEAR(flag ? 0 : 2, start[1], 1e-9);
  }
}

}  // namespace
