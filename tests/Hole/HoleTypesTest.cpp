// The hole's type: its type object follows the type, the exported type tests tell it, and the
// hole's version follows its configuration's level of the hole modification.
#include <gtest/gtest.h>

#include <functional>

#include "ZOVIPrtVersionManagement.h"
#include "ZOVISimpleHole.h"
#include "ZOVPrtHoleTypeTests.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

// Exercises a hole's type through the several interfaces that one hole object answers: the type
// tests, the version stamp, the values taken over from the last hole built, the knowledge checks,
// the older all-in-one getters, and the pattern and tree queries. The order of calls matters
// throughout. The type is set before its dimensions, because a dimension of another type is not
// stored, and the checks are created once the type is known. Software levels are set outside the
// part, so the test that changes them resets them at its end.
TEST(HoleTypes, TheTypeObjectFollowsTheTypeAndTheTestsTellIt) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  // The index is the type code: 0 simple, 1 tapered, 2 counterbored, 3 countersunk, 4
  // counterdrilled.
  bool (*const tests[])(ZOVBaseUnknown*) = {ZOVPrtIsASimpleHole, ZOVPrtIsATaperedHole, ZOVPrtIsACounterBoredHole,
                                            ZOVPrtIsACounterSunkHole, ZOVPrtIsACounterDrilledHole};
  // The order jumps between the types that have dimensions and ends at 0, since the steps after
  // the loop need a simple hole.
  for (int type : {2, 4, 1, 3, 0}) {
    SCOPED_TRACE(type);
    ASSERT_EQ(S_OK, H(hole)->SetType(type));
    // Exactly one of the five tests may answer true, so a type object left over from the previous
    // type would show here.
    for (int t = 0; t < 5; ++t) EXPECT_EQ(t == type, tests[t](hole.get())) << t;
  }
  // 5 is the first code past the known types. It is refused and the hole keeps its type, as the
  // simple-hole test further down confirms.
  EXPECT_EQ(E_INVALIDARG, H(hole)->SetType(5));
  // On a simple hole the counterbore's operations change nothing.
  EXPECT_EQ(S_OK, ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDiameter(12));
  ZOVIVogParm_var parm;
  ZOVICounterBoredHole_var(hole.get())->GetCounterBoredDiameter(parm);
  EXPECT_TRUE(parm == NULL_var);
  EXPECT_TRUE(ZOVPrtIsASimpleHole(hole.get()));
  // The simple hole's interface is the hole's own, whatever its type.
  ZOVISimpleHole_var simple(hole.get());
  ASSERT_TRUE(simple != NULL_var);
  // Written through one interface and read through the other, which shows that both work on the
  // same diameter.
  ASSERT_EQ(S_OK, simple->SetDiameter(7));
  double diameter = 0;
  H(hole)->GetDiameter(diameter);
  EXPECT_NEAR(7.0, diameter, 1e-12);
  int type = -1;
  simple->GetType(type);
  EXPECT_EQ(0, type);
}

// The level is read back as stamped, but being the latest is not a plain "at least" comparison:
// the answer turns to 1 between 7 and 8, back to 0 between 99 and 100, and to 1 again between 103
// and 104. The cases sit on both sides of each of these turns.
TEST(HoleTypes, TheVersionIsTheLevelTheHoleWasStampedWith) {
  const struct {
    short level, recent;
  } cases[] = {{7, 0}, {8, 1}, {99, 1}, {100, 0}, {103, 0}, {104, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Has to come before the hole is made, as the hole takes its stamp from the level current at
    // that moment.
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, c.level);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    ZOVIPrtVersionManagement_var version(hole.get());
    ASSERT_TRUE(version != NULL_var);
    short level = -1, recent = -1;
    version->GetVersion(level);
    version->IsLatestVersion(recent);
    EXPECT_EQ(c.level, level);
    EXPECT_EQ(c.recent, recent);
    // The build keeps the stamp.
    ASSERT_EQ("", UpdateKey(hole));
    version->GetVersion(level);
    EXPECT_EQ(c.level, level);
  }
  // The level was set by a static call and not on the part, so it does not go away with the part.
  ZOVSoftwareConfiguration::ResetCurrentLevels();
}

}  // namespace

namespace {

// Creation copies type, bottom, diameter, depth and type dimensions from the hole last built in
// the part. The first hole has no predecessor and shows the fixed diameter 10 instead.
TEST(HoleTypes, ANewHoleStartsFromTheLastHoleBuilt) {
  HolePart part(20);
  ZOVISpecObject_var first = part.Hole(5, 5);
  // The first hole of a part: the fixed defaults.
  double diameter = 0;
  H(first)->GetDiameter(diameter);
  EXPECT_DOUBLE_EQ(10, diameter);
  // The type comes first: on a hole that is still simple, setting the counterbore diameter further
  // down would have no effect.
  H(first)->SetType(2);
  H(first)->SetDiameter(6);
  H(first)->SetBottomType(1);
  Limit(first)->SetLength(12);
  ZOVICounterBoredHole_var(first.get())->SetCounterBoredDiameter(9);
  ASSERT_EQ("", UpdateKey(first));
  // Its values are kept at its first build already.
  ZOVISpecObject_var second = part.Hole(15, 15);
  // Nothing is set on the second hole, so each value read from here on can only come from its
  // creation: 6 and not the fixed 10 for the diameter, for instance.
  int type = -1, bottom = -1;
  H(second)->GetType(type);
  H(second)->GetBottomType(bottom);
  H(second)->GetDiameter(diameter);
  double cb = 0;
  ZOVICounterBoredHole_var(second.get())->GetCounterBoredDiameter(cb);
  EXPECT_EQ(2, type);
  EXPECT_EQ(1, bottom);
  EXPECT_DOUBLE_EQ(6, diameter);
  EXPECT_DOUBLE_EQ(12, Limit(second)->GetLength());
  EXPECT_DOUBLE_EQ(9, cb);
}

}  // namespace

#include "ZOVIDescendants.h"
#include "ZOVIPrtHole.h"
#include "ZOVIVogCheck.h"

namespace {

// The knowledge checks under the hole's type object, in order.
ZOVListValZOVISpecObject_var Checks(const ZOVISpecObject_var& iHole) {
  ZOVISpecObject_var type;
  ZOVIPrtHole_var(iHole.get())->GetTypeObject(type);
  ZOVListValZOVISpecObject_var children, checks;
  // Without a type object there is nothing to descend into, and the result is an empty list rather
  // than a failure.
  if (ZOVIDescendants_var descendants = ZOVIDescendants_var(type.get())) descendants->GetDirectChildren("", children);
  // The type's parameters may be children too; only those that answer as relations are kept, in
  // child order. The tests rely on that order to pick the first and the last check.
  for (int i = 1; i <= children.Size(); ++i)
    if (ZOVIVogRelation_var(children[i].get())) checks.Append(children[i]);
  return checks;
}

// Runs each type with checks through one cycle: created and satisfied, broken by a dimension,
// switched off and on, then created twice. The holes have diameter 6 and depth 10, and each narrow
// function sets a dimension that conflicts with one of these.
TEST(HoleTypes, TheCounterTypesCheckTheirDimensionsAgainstTheHoles) {
  const struct {
    const char* name;
    int type;
    std::function<void(const ZOVISpecObject_var&)> narrow;  // breaks the first check
    // Two where both diameter and depth are checked, in that order; one for the countersunk hole,
    // whose only check is the depth check and so is first and last at once.
    int checks;
  } cases[] = {
      {"counterbored", 2, [](auto& h) { ZOVICounterBoredHole_var(h.get())->SetCounterBoredDiameter(5); }, 2},
      {"counterdrilled", 4, [](auto& h) { ZOVICounterDrilledHole_var(h.get())->SetCounterDrilledDiameter(5); }, 2},
      {"countersunk", 3,
       [](auto& h) {
         ZOVICounterSunkHole_var(h.get())->SetCounterSunkMode(0);
         // Deeper than the hole's own depth of 10, so the depth check fails.
         ZOVICounterSunkHole_var(h.get())->SetCounterSunkDepth(12);
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(10, 10, c.type, 6, 10);
    // Called after the hole has its type, since the checks are made under the type object and
    // differ by type.
    ASSERT_EQ(S_OK, H(hole)->CreateTypeChecks());
    ZOVListValZOVISpecObject_var checks = Checks(hole);
    ASSERT_EQ(c.checks, checks.Size());
    for (int i = 1; i <= checks.Size(); ++i) {
      ZOVIVogRelation_var check(checks[i].get());
      EXPECT_EQ(ZOVVog::True, check->IsActivated());
      EXPECT_EQ(ZOVVog::True, ZOVIVogCheck_var(check.get())->IsSatisfied());
      EXPECT_EQ(2, ZOVIVogCheck_var(check.get())->GetSeverity());
    }
    // The number in the message goes with the type of the hole: 2 counterbored, 4 counterdrilled,
    // 6 countersunk.
    EXPECT_EQ("The hole cannot be computed with these inputs (" + std::to_string(c.type == 3 ? 6 : c.type == 2 ? 2 : 4) + ").",
              std::string(ZOVIAllowUserInfo_var(checks[1].get())->GetComment().str()));
    // No build runs between the change and the question: the check answers for the dimensions as
    // they now stand.
    c.narrow(hole);
    EXPECT_EQ(ZOVVog::False, ZOVIVogCheck_var(checks[1].get())->IsSatisfied());
    // The depth check is the last one; switched off, and on again.
    ZOVIVogRelation_var depth(checks[checks.Size()].get());
    ASSERT_EQ(S_OK, H(hole)->ActivateDepthCheck(0));
    EXPECT_EQ(ZOVVog::False, depth->IsActivated());
    ASSERT_EQ(S_OK, H(hole)->ActivateDepthCheck(1));
    EXPECT_EQ(ZOVVog::True, depth->IsActivated());
    // A second set: the depth check is no longer told apart.
    H(hole)->CreateTypeChecks();
    // A second call adds to the first set instead of replacing it: 4 checks for a counterbored
    // hole, 2 for a countersunk one.
    ASSERT_EQ(2 * c.checks, Checks(hole).Size());
    // With two sets present this call no longer reaches the first set's depth check, which is
    // still active from the step before.
    H(hole)->ActivateDepthCheck(0);
    EXPECT_EQ(ZOVVog::True, depth->IsActivated());
  }
  // The diameter check of a counterbore switches off alone.
  HolePart part(20);
  // Made as a plain hole and turned into a counterbored one, which gives the same two checks as a
  // hole created with that type.
  ZOVISpecObject_var hole = part.Hole(10, 10);
  H(hole)->SetType(2);
  H(hole)->CreateTypeChecks();
  ZOVListValZOVISpecObject_var checks = Checks(hole);
  ASSERT_EQ(2, checks.Size());
  // Counterpart of ActivateDepthCheck, on the counterbore's own interface: it reaches the first
  // check and leaves the depth check, the second, active.
  ASSERT_EQ(S_OK, ZOVICounterBoredHole_var(hole.get())->ActivateDiameterCheck(0));
  EXPECT_EQ(ZOVVog::False, ZOVIVogRelation_var(checks[1].get())->IsActivated());
  EXPECT_EQ(ZOVVog::True, ZOVIVogRelation_var(checks[2].get())->IsActivated());
}

}  // namespace

#include "ZOVIHole.h"

namespace {

// One call returns the whole definition, with the secondary outputs filled according to the type.
// Angles are set in degrees through the hole's interfaces but come back in radians here: a bottom
// angle set as 118 is returned as about 2.0595.
TEST(HoleTypes, TheOlderInterfaceGivesTheWholeDefinitionByType) {
  const double rad = kPi / 180;
  const struct {
    int type;
    // A value that the type does not have is not written at all. A tapered hole fills only the
    // angle of these four, a counterdrilled hole all of them.
    double secondaryDiameter, secondaryDepth, angle, sink;  // -1: left as passed
  } cases[] = {{0, -1, -1, -1, -1},          {1, -1, -1, 10 * rad, -1}, {2, 8, 5, -1, -1},
               {3, -1, 1.5, 90 * rad, -1},   {4, 10, 4, 90 * rad, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(10, 10);
    ZOVIHole_var older(hole.get());
    ASSERT_TRUE(older != NULL_var);
    // The older interface changes the type of the same hole, so the dimension setters of the newer
    // interfaces below already find the matching type object.
    ASSERT_EQ(S_OK, older->SetType(c.type));
    older->SetBottomType(1);
    H(hole)->SetDiameter(6);
    Limit(hole)->SetLength(12);
    Limit(hole)->SetBottomAngle(118);
    // The hole is never made threaded, yet the depth 9 is stored and returned, with the threaded
    // flag at 0.
    H(hole)->SetThreadDepth(9);
    if (c.type == 1) ZOVITaperedHole_var(hole.get())->SetTaperedAngle(10);
    if (c.type == 2) {
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDiameter(8);
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDepth(5);
    }
    if (c.type == 3) {
      ZOVICounterSunkHole_var(hole.get())->SetCounterSunkDepth(1.5);
      ZOVICounterSunkHole_var(hole.get())->SetCounterSunkAngle(90);
    }
    if (c.type == 4) {
      ZOVICounterDrilledHole_var cd(hole.get());
      cd->SetCounterDrilledDiameter(10);
      cd->SetCounterDrilledDepth(4);
      cd->SetCounterDrilledAngle(90);
      // The sink diameter has its own interface, apart from the other three counterdrill
      // dimensions.
      ZOVIPrtCDSHoleManagement_var(hole.get())->SetCounterDrilledSinkDiameter(8);
    }
    // Everything starts at -1, which none of the set values equals, so an output that the call
    // left alone can be recognised.
    int type = -1, bottom = -1, threaded = -1, anchor = -1;
    double diameter = -1, length = -1, bottomAngle = -1, secondaryDiameter = -1, secondaryDepth = -1, angle = -1,
           sink = -1, threadDepth = -1;
    ASSERT_EQ(S_OK, older->GetHoleValues(type, bottom, threaded, anchor, diameter, length, bottomAngle, secondaryDiameter,
                                         secondaryDepth, angle, sink, threadDepth));
    EXPECT_EQ(c.type, type);
    EXPECT_EQ(1, bottom);
    EXPECT_EQ(0, threaded);
    EXPECT_EQ(0, anchor);
    EXPECT_DOUBLE_EQ(6, diameter);
    EXPECT_DOUBLE_EQ(12, length);
    EXPECT_NEAR(118 * rad, bottomAngle, 1e-12);
    EXPECT_NEAR(c.secondaryDiameter, secondaryDiameter, 1e-12);
    EXPECT_NEAR(c.secondaryDepth, secondaryDepth, 1e-12);
    EXPECT_NEAR(c.angle, angle, 1e-12);
    EXPECT_NEAR(c.sink, sink, 1e-12);
    EXPECT_DOUBLE_EQ(9, threadDepth);
    // The parameter form gives the parameters of the same places.
    ZOVIVogParm_var pd, pl, pb, psd, psp, pa, pt;
    // This form has no place for the sink diameter, and an angle or diameter that the type lacks
    // comes back as a null parameter. For a counterbored hole psd is set and pa null; for a
    // tapered one it is the reverse.
    older->GetHoleParameters(type, bottom, threaded, anchor, pd, pl, pb, psd, psp, pa, pt);
    EXPECT_EQ(c.secondaryDiameter >= 0, psd != NULL_var);
    EXPECT_EQ(c.angle >= 0, pa != NULL_var);
    EXPECT_TRUE(pd != NULL_var && pl != NULL_var && pb != NULL_var && pt != NULL_var);
  }
}

}  // namespace

#include "ZOVIPrtToPattern.h"
#include "ZOVISpecVisibleChild.h"

namespace {

// Covers two unrelated queries on one hole: whether a pattern has to consider design intent, and
// which visibility code the tree gets for an object.
TEST(HoleTypes, PatternsCopyHolesAndTheTreeShowsTheirLimitAlone) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10, 0, 6, 10);
  ZOVIPrtToPattern_var pattern(hole.get());
  ASSERT_TRUE(pattern != NULL_var);
  EXPECT_TRUE(pattern->IsPatternable());
  // A depth given by a length alone needs no design intent. The answer changes to 1 once the limit
  // refers to an element, here the block's face at z = 0.
  EXPECT_EQ(0, pattern->IsDesignIntentNeeded());
  ZOVISpecObject_var plane = part.Face(10, 10, 0);
  ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToPlane, plane));
  EXPECT_EQ(1, pattern->IsDesignIntentNeeded());

  ZOVISpecVisibleChild_var visible(hole.get());
  ASSERT_TRUE(visible != NULL_var);
  // The depth limit is fetched with GetKeyHoleStartLimit: despite the key's name, the limit it
  // holds is the one this test lists as the depth limit.
  ZOVISpecAttrAccess_var access(hole.get());
  ZOVIVogParm_var diameter;
  H(hole)->GetDiameter(diameter);
  const struct {
    const char* name;
    ZOVBaseUnknown_var child;
    // 2 for the hole's limit, 0 for its sketch and diameter, 1 for a face of the block that the
    // limit merely refers to.
    int code;
  } cases[] = {
      {"depth limit", ZOVBaseUnknown_var(access->GetSpecObject(ZOVKeySetPym::GetKeyHoleStartLimit()).get()), 2},
      {"sketch", ZOVBaseUnknown_var(access->GetSpecObject(ZOVKeySetPym::GetKeyHoleSketch()).get()), 0},
      {"diameter", ZOVBaseUnknown_var(diameter.get()), 0},
      {"limiting face", ZOVBaseUnknown_var(plane.get()), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int code = -1;
    EXPECT_EQ(S_OK, visible->GetChildVisibility(0, c.child, code));
    EXPECT_EQ(c.code, code);
  }
  int code = -1;
  // A null child is the one input here that is refused; an object that does not belong to the hole
  // still gets S_OK and a code.
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
}

}  // namespace

// Asked on a simple hole, the getters of the other types answer 0 or null whatever the caller's
// output held, but the counterdrill's dimensions and its sink diameter, which leave it as it was.
TEST(HoleTypes, GettersOfAnotherTypeClearTheirOutputButTheCounterdrillsKeepIt) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ASSERT_TRUE(ZOVPrtIsASimpleHole(hole.get()));
  // A real parameter as the starting value: with a null one, a getter that clears its output could
  // not be told from one that leaves it alone.
  ZOVIVogParm_var stale;
  H(hole)->GetDiameter(stale);
  ASSERT_TRUE(stale != NULL_var);
  struct Case {
    const char* name;
    std::function<HRESULT(double&)> value;
    std::function<HRESULT(ZOVIVogParm_var&)> parm;
    bool keeps;
  };
  ZOVITaperedHole_var tapered(hole.get());
  ZOVICounterBoredHole_var bored(hole.get());
  ZOVICounterSunkHole_var sunk(hole.get());
  ZOVICounterDrilledHole_var drilled(hole.get());
  ZOVIPrtCDSHoleManagement_var sink(hole.get());
  // A simple hole hands out the interfaces of all the other types, so getting one of them says
  // nothing about the hole's type; that takes the type tests.
  ASSERT_TRUE(tapered && bored && sunk && drilled && sink);
  const Case cases[] = {
      {"tapered angle", [&](double& v) { return tapered->GetTaperedAngle(v); },
       [&](ZOVIVogParm_var& p) { return tapered->GetTaperedAngle(p); }, false},
      {"counterbore diameter", [&](double& v) { return bored->GetCounterBoredDiameter(v); },
       [&](ZOVIVogParm_var& p) { return bored->GetCounterBoredDiameter(p); }, false},
      {"counterbore depth", [&](double& v) { return bored->GetCounterBoredDepth(v); },
       [&](ZOVIVogParm_var& p) { return bored->GetCounterBoredDepth(p); }, false},
      {"countersink angle", [&](double& v) { return sunk->GetCounterSunkAngle(v); },
       [&](ZOVIVogParm_var& p) { return sunk->GetCounterSunkAngle(p); }, false},
      {"countersink depth", [&](double& v) { return sunk->GetCounterSunkDepth(v); },
       [&](ZOVIVogParm_var& p) { return sunk->GetCounterSunkDepth(p); }, false},
      {"countersink diameter", [&](double& v) { return sunk->GetCounterSunkDiameter(v); },
       [&](ZOVIVogParm_var& p) { return sunk->GetCounterSunkDiameter(p); }, false},
      {"counterdrill diameter", [&](double& v) { return drilled->GetCounterDrilledDiameter(v); },
       [&](ZOVIVogParm_var& p) { return drilled->GetCounterDrilledDiameter(p); }, true},
      {"counterdrill angle", [&](double& v) { return drilled->GetCounterDrilledAngle(v); },
       [&](ZOVIVogParm_var& p) { return drilled->GetCounterDrilledAngle(p); }, true},
      {"counterdrill depth", [&](double& v) { return drilled->GetCounterDrilledDepth(v); },
       [&](ZOVIVogParm_var& p) { return drilled->GetCounterDrilledDepth(p); }, true},
      {"counterdrill sink diameter", [&](double& v) { return sink->GetCounterDrilledSinkDiameter(v); },
       [&](ZOVIVogParm_var& p) { return sink->GetCounterDrilledSinkDiameter(p); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Not 0, so that a cleared value and a kept one differ.
    double value = 5.0;
    ZOVIVogParm_var parm = stale;
    EXPECT_EQ(S_OK, c.value(value));
    EXPECT_EQ(c.keeps ? 5.0 : 0.0, value);
    EXPECT_EQ(S_OK, c.parm(parm));
    // Both comparisons are needed: a cleared output must be null, not just some parameter other
    // than the stale one.
    EXPECT_EQ(c.keeps, parm == stale);
    EXPECT_EQ(c.keeps, parm != NULL_var);
  }
  // The modes do not follow the split of the dimensions: the counterdrill's mode is cleared to 0
  // just like the countersink's.
  int mode = 7;
  EXPECT_EQ(S_OK, sunk->GetCounterSunkMode(mode));
  EXPECT_EQ(0, mode);
  // Set again, as the 0 left by the first getter would hide a second one that writes nothing.
  mode = 7;
  EXPECT_EQ(S_OK, sink->GetCounterDrilledMode(mode));
  EXPECT_EQ(0, mode);
}
