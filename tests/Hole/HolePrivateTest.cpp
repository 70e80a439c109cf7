// The private hole services: the checks of the direction, of the counter dimensions and of the
// thread's bottom, the counter depth, the upgrades of older holes and the builder's state.
#include <gtest/gtest.h>

#include <functional>

#include "ZOVHoleFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"
#include "ZOVVogTypes.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVZARNError.h"
#include "ZOVUuid.h"
#include <memory>

using namespace holefix;

namespace {

// Drives the hole's private interface directly, through a short helper that gets it from the hole,
// and checks the numbers, return codes and error keys it gives. Many tests are tables: a case
// prepares a new part, changes one thing, calls one service and compares the result with a value
// worked out by hand. Several put a hole into the state an older level would have left, then run
// the upgrade and read the result back. Where a service works only as part of a build, the test
// updates the hole first and then reads what the build wrote.
ZOVIPrtHole_var P(const ZOVISpecObject_var& iHole) { return ZOVIPrtHole_var(iHole.get()); }

TEST(HolePrivate, TheDirectionMustLeaveTheSketchPlaneAndItsSenseIsStored) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ASSERT_TRUE(P(hole) != NULL_var);
  ZOVISpecAttrAccess_var access(hole.get());
  // The sketch lies in the horizontal top face, so a direction is valid when it has a z component,
  // and the sense is the sign of that component. For (1, 0, -1) the slant does not matter: z is
  // -1, so the sense is -1.
  const struct {
    ZOVMathVector direction;
    int valid, sense;  // sense 0: refused
  } cases[] = {{ZOVMathVector(1, 0, 0), 0, 0}, {ZOVMathVector(0, 1, 0), 0, 0}, {ZOVMathVector(0, 0, -1), 1, -1},
               {ZOVMathVector(0, 0, 1), 1, 1}, {ZOVMathVector(1, 0, -1), 1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sense);
    EXPECT_EQ(c.valid, P(hole)->IsDirectionValid(c.direction));
    // 7 is no sense the check would store, so finding it afterwards proves that a refused
    // direction wrote nothing, and finding 1 or -1 that an accepted one did.
    access->SetInteger(ZOVKeySetPym::GetKeyHoleRev(), 7);
    padfix::Failure f = Thrown([&] { P(hole)->CheckDirectionWithSketch(c.direction, 1); });
    int stored = 0;
    access->GetIntegerValue(ZOVKeySetPym::GetKeyHoleRev(), stored);
    if (c.sense == 0) {
      EXPECT_EQ("PrtPrismInp3", f.key);
      EXPECT_EQ(0x20003, f.id);
      EXPECT_EQ(7, stored);
    } else {
      EXPECT_EQ("", f.key);
      EXPECT_EQ(c.sense, stored);
    }
  }
}

// The profile's plane holds the hole's axis (its first direction) and, across it, the sketch's first
// axis; it matches the plane the profile wire is drawn in.
TEST(HolePrivate, TheProfilePlaneHoldsTheAxisAndTheSketchsFirstAxis) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ASSERT_EQ("", UpdateKey(hole));
  double o[3], f[3], s[3];
  ASSERT_EQ(S_OK, P(hole)->GetProfilePlane(o, f, s));
  ZOVMathPoint origin;
  ZOVMathVector direction;
  H(hole)->GetOriginAndDirection(origin, direction);
  const ZOVMathVector first(f[0], f[1], f[2]), second(s[0], s[1], s[2]);
  EXPECT_NEAR(0.0, origin.DistanceTo(ZOVMathPoint(o[0], o[1], o[2])), 1e-9);
  // The cross product vanishes for parallel and for opposite vectors, so this checks the line of
  // the axis but not which way it points.
  EXPECT_NEAR(0.0, (first ^ direction).Norm(), 1e-9);
  EXPECT_NEAR(0.0, first * second, 1e-9);
  EXPECT_NEAR(1.0, second.Norm(), 1e-9);
  // The sketch's first axis is x: across the vertical axis the plane's second direction is x.
  EXPECT_NEAR(1.0, std::fabs(second.GetX()), 1e-9);
  // The three output arrays are required: a null one gives E_FAIL.
  EXPECT_EQ(E_FAIL, P(hole)->GetProfilePlane(o, f, nullptr));
}

TEST(HolePrivate, AnUpToPlaneLimitRefusesAPlaneAlongTheHoleOrNoPlane) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  H(hole)->SetDiameter(4);
  ASSERT_EQ("", UpdateKey(hole));
  // The volume of the body before any refused limit, the reference each case must come back to.
  const double before = padfix::Volume(padfix::BodyOut(hole));
  const struct {
    const char* name;
    // A function, so the element is looked up on the part when its case runs.
    std::function<ZOVISpecObject_var()> element;
    const char* key;
    long id;
  } cases[] = {
      {"a side face", [&] { return part.Face(20, 10, 10); }, "PrtHoleInp15", 0x20015},
      {"an edge", [&] { return ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(20, 20, 10), 1); }, "PrtLimitInp1",
       0x20001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::Failure f = Thrown([&] { H(hole)->SetLimit(ZOVPrtLimitUpToPlane, c.element()); });
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    // The hole keeps its length limit after the refusal, and the update below must succeed and
    // give the same volume: a refused limit leaves the hole as it was and still able to build.
    EXPECT_EQ(ZOVPrtLimitLength, Limit(hole)->GetLimitType());
    ASSERT_EQ("", UpdateKey(hole));
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(hole)), 1e-9);
  }
  // The bottom face is taken: the hole goes down to it.
  ASSERT_EQ(S_OK, H(hole)->SetLimit(ZOVPrtLimitUpToPlane, part.Face(10, 10, 0)));
  ASSERT_EQ("", UpdateKey(hole));
  // The diameter is 4, so the section is 4 pi, and the bottom face lies 20 below the top: 20 * 4 *
  // pi is removed.
  EXPECT_NEAR(20 * 4 * kPi, Removed(part, hole), 1e-6);
}

TEST(HolePrivate, CounterDimensionsAreCheckedAgainstTheHoles) {
  using Check = HRESULT (ZOVIPrtHole::*)();
  // The holes here are 6 wide and 10 deep. A counter dimension passes up to and including the
  // hole's depth, so 10 is accepted and 11 refused, while a diameter must not be smaller than the
  // hole's: 8 passes and 5 fails.
  const struct {
    const char* name;
    int type;
    std::function<void(const ZOVISpecObject_var&)> set;
    Check check;
    HRESULT expected;
  } cases[] = {
      {"counterbore wider", 2, [](auto& h) { ZOVICounterBoredHole_var(h.get())->SetCounterBoredDiameter(8); },
       &ZOVIPrtHole::CheckCounterBoredDiameter, S_OK},
      {"counterbore narrower", 2, [](auto& h) { ZOVICounterBoredHole_var(h.get())->SetCounterBoredDiameter(5); },
       &ZOVIPrtHole::CheckCounterBoredDiameter, E_FAIL},
      {"counterbore as deep as the hole", 2, [](auto& h) { ZOVICounterBoredHole_var(h.get())->SetCounterBoredDepth(10); },
       &ZOVIPrtHole::CheckCounterBoredDepth, S_OK},
      {"counterbore deeper", 2, [](auto& h) { ZOVICounterBoredHole_var(h.get())->SetCounterBoredDepth(11); },
       &ZOVIPrtHole::CheckCounterBoredDepth, E_FAIL},
      {"counterdrill narrower", 4, [](auto& h) { ZOVICounterDrilledHole_var(h.get())->SetCounterDrilledDiameter(5); },
       &ZOVIPrtHole::CheckCounterDrilledDiameter, E_FAIL},
      {"counterdrill deeper", 4, [](auto& h) { ZOVICounterDrilledHole_var(h.get())->SetCounterDrilledDepth(12); },
       &ZOVIPrtHole::CheckCounterDrilledDepth, E_FAIL},
      {"countersink deeper", 3,
       [](auto& h) {
         ZOVICounterSunkHole_var cs(h.get());
         // In mode 0 the countersink's depth is given directly, and 12 is more than the hole's 10.
         cs->SetCounterSunkMode(0);
         cs->SetCounterSunkDepth(12);
       },
       &ZOVIPrtHole::CheckCounterSunkDepth, E_FAIL},
      // By angle and diameter, a countersink narrower than the drill has a negative depth: it
      // passes the depth check and fails the diameter check.
      {"countersink narrower: its depth", 3,
       [](auto& h) {
         ZOVICounterSunkHole_var cs(h.get());
         // In mode 2 the depth follows from diameter and angle: (4 - 6) / 2 / tan 45 = -1, which
         // is not deeper than 10. The depth check alone would let this hole through.
         cs->SetCounterSunkMode(2);
         cs->SetCounterSunkDiameter(4);
         cs->SetCounterSunkAngle(90);
       },
       &ZOVIPrtHole::CheckCounterSunkDepth, S_OK},
      {"countersink narrower: its diameter", 3,
       [](auto& h) {
         ZOVICounterSunkHole_var cs(h.get());
         // The same cone as in the case before, now refused because 4 is smaller than 6. Both
         // checks are needed to cover a countersink.
         cs->SetCounterSunkMode(2);
         cs->SetCounterSunkDiameter(4);
         cs->SetCounterSunkAngle(90);
       },
       &ZOVIPrtHole::CheckCounterSunkDiameter, E_FAIL},
      // Checks of another type pass.
      {"counterbore check of a countersunk hole", 3, [](auto&) {}, &ZOVIPrtHole::CheckCounterBoredDiameter, S_OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    // The type, diameter and depth are given when the hole is made, before the case sets its
    // counter dimension, because the checks compare the two.
    ZOVISpecObject_var hole = part.Hole(10, 10, c.type, 6, 10);
    c.set(hole);
    // The check is a member pointer, called on the interface; the temporary handle lives until the
    // end of this expression and so outlasts the call.
    EXPECT_EQ(c.expected, (P(hole).get()->*c.check)());
  }
}

TEST(HolePrivate, TheCounterDepthOfCounterdrilledAndCountersunkHoles) {
  const struct {
    const char* name;
    int type;
    std::function<void(const ZOVISpecObject_var&)> set;
    double depth;
  } cases[] = {
      {"counterdrilled 14 at 90, 5 deep", 4,
       [](auto& h) {
         // The straight part is 5 deep and the cone goes from 14 down to the hole's 10 at 90
         // degrees, so it adds (14 - 10) / 2 / tan 45 = 2. The whole counter is 7 deep.
         ZOVICounterDrilledHole_var cd(h.get());
         cd->SetCounterDrilledDiameter(14);
         cd->SetCounterDrilledAngle(90);
         cd->SetCounterDrilledDepth(5);
       },
       7},
      {"countersunk 16 at 90", 3,
       [](auto& h) {
         // Here there is only the cone: (16 - 10) / 2 / tan 45 = 3.
         ZOVICounterSunkHole_var cs(h.get());
         cs->SetCounterSunkMode(2);
         cs->SetCounterSunkDiameter(16);
         cs->SetCounterSunkAngle(90);
       },
       3},
      {"countersunk 2.5 deep", 3,
       [](auto& h) {
         // In mode 0 the depth is the one set, whatever the hole's diameter.
         ZOVICounterSunkHole_var cs(h.get());
         cs->SetCounterSunkMode(0);
         cs->SetCounterSunkDepth(2.5);
       },
       2.5},
      // Other types leave the depth as it was.
      {"simple", 0, [](auto&) {}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(30);
    ZOVISpecObject_var hole = part.Hole(15, 15);
    ASSERT_EQ(S_OK, H(hole)->SetType(c.type));
    H(hole)->SetDiameter(10);
    c.set(hole);
    // -1 is also the result expected for the simple hole: the call returns S_OK there without
    // writing, so a caller must give the variable a value first.
    double depth = -1;
    EXPECT_EQ(S_OK, P(hole)->ComputeCounterDepth(depth));
    EXPECT_NEAR(c.depth, depth, 1e-9);
  }
}

TEST(HolePrivate, AnOlderCountersunkHoleGetsTheDiameterItsConeReaches) {
  HolePart part(30);
  ZOVISpecObject_var hole = part.Hole(15, 15);
  ASSERT_EQ(S_OK, H(hole)->SetType(3));
  H(hole)->SetDiameter(10);
  ZOVICounterSunkHole_var cs(hole.get());
  // Depth and angle are what the upgrade works from; the diameter is taken away below.
  cs->SetCounterSunkDepth(2);
  cs->SetCounterSunkAngle(90);
  ZOVISpecObject_var type;
  // The countersink's values are stored on the type object, not on the hole, so the attributes
  // must be unset there.
  ASSERT_EQ(S_OK, P(hole)->GetTypeObject(type));
  ZOVISpecAttrAccess_var typeAccess(type.get());
  // The hole as an older level left it: no countersink diameter, no mode.
  typeAccess->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleCounterSunkTypeDiameter());
  typeAccess->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleCounterSunkTypeMode());
  ZOVIVogParm_var diameter;
  cs->GetCounterSunkDiameter(diameter);
  // Makes sure that the diameter is really gone, since the upgrade leaves an existing one alone.
  ASSERT_TRUE(diameter == NULL_var);
  P(hole)->UpgradeCounterSunkDiameter();
  // ceil(10 + 2 * 2 * tan 45): the cone's diameter at the countersink's depth.
  double value = 0;
  cs->GetCounterSunkDiameter(value);
  EXPECT_DOUBLE_EQ(14, value);
  // Starts at -1 to show that the upgrade also writes the missing mode: 0, in which the depth is
  // given.
  int mode = -1;
  cs->GetCounterSunkMode(mode);
  EXPECT_EQ(0, mode);
  // A hole that has its diameter keeps it.
  cs->SetCounterSunkDiameter(20);
  P(hole)->UpgradeCounterSunkDiameter();
  // Working the diameter out again from depth 2 and angle 90 would give 14, so 20 shows that a
  // second upgrade changes nothing. It may be run on a hole that is already up to date.
  cs->GetCounterSunkDiameter(value);
  EXPECT_DOUBLE_EQ(20, value);
}

// An older countersunk hole without countersink diameter, upgraded with literal parameters: the
// diameter is the literal of the type object's "NewDiameter", where the readers find it.
TEST(HolePrivate, WithLiteralParametersTheUpgradedDiameterIsReadBack) {
  HolePart part(30);
  ZOVISpecObject_var hole = part.Hole(15, 15);
  ASSERT_EQ(S_OK, H(hole)->SetType(3));
  H(hole)->SetDiameter(10);
  ZOVICounterSunkHole_var cs(hole.get());
  cs->SetCounterSunkDepth(3);
  cs->SetCounterSunkAngle(90);
  ZOVISpecObject_var type;
  ASSERT_EQ(S_OK, P(hole)->GetTypeObject(type));
  ZOVISpecAttrAccess_var typeAccess(type.get());
  typeAccess->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleCounterSunkTypeDiameter());
  // The switch is turned on only now, after the hole was prepared, so just the upgrade and the
  // reads after it run with literals.
  ZOVPrtSwitchOverride literal("prt_newlit_hole", 1);
  ZOVIVogParm_var diameter;
  // No literal exists yet, so the one found after the upgrade was made by it.
  EXPECT_TRUE(ZOVVog_GetParm(typeAccess.get(), ZOVKeySetPym::GetKeyHoleCounterSunkTypeNewDiameter(), 0) == NULL_var);
  ZOVListValZOVISpecObject_var before;
  // The type object's direct children are counted before and after: the literal must not show up
  // as a new child, unlike a parameter that is an object of its own.
  ZOVIDescendants_var(type.get())->GetDirectChildren("", before);
  P(hole)->UpgradeCounterSunkDiameter();
  // ceil(10 + 2 * 3 * tan 45).
  ZOVIVogParm_var made = ZOVVog_GetParm(typeAccess.get(), ZOVKeySetPym::GetKeyHoleCounterSunkTypeNewDiameter(), 0);
  ASSERT_TRUE(made != NULL_var);
  EXPECT_EQ(std::string(strDiameter), made->GetName().ConvertToChar());
  EXPECT_EQ(int(ZOVVogKindLength), made->GetKnowledgeType()->GetTypeKind());
  // The older diameter attribute stays without value, so the result has one place only.
  EXPECT_FALSE(typeAccess->TestAttributeValue(ZOVKeySetPym::GetKeyHoleCounterSunkTypeDiameter()));
  ZOVListValZOVISpecObject_var after;
  ZOVIDescendants_var(type.get())->GetDirectChildren("", after);
  EXPECT_EQ(before.Size(), after.Size());
  cs->GetCounterSunkDiameter(diameter);
  ASSERT_TRUE(diameter != NULL_var);
  // The reader gives the very literal that the upgrade made, not another parameter of equal value.
  EXPECT_EQ(made->GetImpl(), diameter->GetImpl());
  double value = 0;
  cs->GetCounterSunkDiameter(value);
  EXPECT_DOUBLE_EQ(16, value);
}

TEST(HolePrivate, TheThreadDepthFollowsItsBottom) {
  // The holes are 30 deep and the thread starts below the counter, so a counterbore of 5 leaves 30
  // - 5 = 25. The anchor does not change this: both counterbored cases expect 25.
  const struct {
    const char* name;
    int anchor;
    double cbDepth;  // 0: a simple hole
    double threadDepth;
  } cases[] = {{"simple", 0, 0, 30}, {"counterbored from the top", 0, 5, 25}, {"counterbored from the counter", 1, 5, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(40);
    ZOVISpecObject_var hole = part.Hole(20, 20);
    // A zero depth means that the hole stays simple, and the counterbore setters are skipped.
    if (c.cbDepth > 0) {
      ASSERT_EQ(S_OK, H(hole)->SetType(2));
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDiameter(12);
      ZOVICounterBoredHole_var(hole.get())->SetCounterBoredDepth(c.cbDepth);
    }
    H(hole)->SetAnchorType(c.anchor);
    H(hole)->SetDiameter(6);
    Limit(hole)->SetLength(30);
    H(hole)->SetThreadType(1);
    H(hole)->SetThreadDiameter(7);
    // With bottom type 1 the thread runs to the hole's bottom. No thread depth is set here; the
    // update below works it out, so it must run before the depth is read.
    H(hole)->SetThreadBottomType(1);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
    double depth = 0;
    H(hole)->GetThreadDepth(depth);
    EXPECT_NEAR(c.threadDepth, depth, 1e-9);
    // A free thread bottom: nothing to write.
    H(hole)->SetThreadBottomType(0);
    EXPECT_EQ(1, P(hole)->CheckThreadBottom());
  }
}

TEST(HolePrivate, ADepthComputedFromTheThreadDepthIsReportedAndSwitchedOff) {
  HolePart part(40);
  ZOVISpecObject_var hole = part.Hole(20, 20);
  H(hole)->SetDiameter(6);
  H(hole)->SetThreadType(1);
  H(hole)->SetThreadDiameter(7);
  // The formula below reads this depth, so with 10 stored the hole's length becomes 15.
  H(hole)->SetThreadDepth(10);
  // The parameters themselves are fetched, not their values, since the formula has to link them.
  ZOVIVogParm_var threadDepth, length;
  H(hole)->GetThreadDepth(threadDepth);
  Limit(hole)->GetLengthParm(length);
  ZOVIVogRelationFactory_var relations(static_cast<ZOVIContainer*>(part.Container()));
  ASSERT_TRUE(relations != NULL_var);
  ZOVListValZOVIVogParm_var inputs;
  inputs.Append(threadDepth);
  // The length now follows the thread depth: length = thread depth + 5. Once the thread is set to
  // run to the bottom, its depth follows the length in turn, and each would be computed from the
  // other. The build has to break that circle.
  ZOVIVogRelation_var formula = relations->CreateFormula("", "", "", length.get(), inputs, "a1 + 5mm", nullptr, ZOVVog::True);
  ASSERT_TRUE(formula != NULL_var);
  ASSERT_EQ(ZOVVog::True, formula->IsActivated());
  EXPECT_NEAR(15, Limit(hole)->GetLength(), 1e-9);
  ZOVLifErrorManager* manager = ZOVLifErrorManager::Instance();
  // The manager is one shared instance, so errors left by earlier work would spoil the count of 1
  // below.
  manager->ClearErrors();
  H(hole)->SetThreadBottomType(1);
  std::string diagnostic;
  // The update itself succeeds: the circle is reported through the manager and does not fail the
  // build.
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  // Reported once, on the depth limit; the formula is off and the thread runs to the bottom.
  ASSERT_EQ(1, manager->GetErrorCount());
  ZOVZARNError* error = manager->GetError(1);
  EXPECT_EQ(1, error->GetSeverity());
  ZOVISpecObject_var limit;
  H(hole)->GetLimit(limit);
  // The error names the depth limit, the owner of the parameter that the formula drove, so the
  // user is led to the right object.
  EXPECT_EQ(limit->GetImpl(), error->GetObjectAtFault()->GetImpl());
  EXPECT_EQ(ZOVVog::False, formula->IsActivated());
  double depth = 0;
  H(hole)->GetThreadDepth(depth);
  // With the formula off, the length keeps its last value of 15, and the thread depth goes from 10
  // to 15 to match it.
  EXPECT_NEAR(15, depth, 1e-9);
  // Leaves the shared manager empty for the tests that follow.
  manager->ClearErrors();
}

TEST(HolePrivate, LevelsAndTheBuildersStateBetweenBuilds) {
  // The older level is in force only while the hole is made, so the hole is stored with level 2;
  // the reset below brings the current level back for the rest of the test.
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifHoleRelimit, 2);
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVSoftwareConfiguration::ResetCurrentLevels();
  // Both start at -1, so the values compared below must come from the calls.
  short level = -1, reference = -1;
  ASSERT_EQ(S_OK, P(hole)->GetHoleRelimitLevel(level));
  EXPECT_EQ(2, level);
  EXPECT_EQ(1, P(hole)->IsOldHole());
  // An old hole with a limit on an element gets the trimmed bottom.
  H(hole)->SetLimit(ZOVPrtLimitUpToLast, NULL_var);
  // 1 means that the bottom type was changed, and the second call below returns 0 because nothing
  // is left to do. This must run while the hole still counts as old, that is before
  // GetRelimitLevels raises its level.
  EXPECT_EQ(1, P(hole)->UpgradeBottomType());
  int bottom = -1;
  H(hole)->GetBottomType(bottom);
  EXPECT_EQ(2, bottom);
  EXPECT_EQ(0, P(hole)->UpgradeBottomType());
  P(hole)->SetOldUpToFlag(1);
  // The flag is kept as long as the hole is old; once the level has been raised, setting it has no
  // effect and it reads 0.
  EXPECT_EQ(1, P(hole)->GetOldUpToFlag());
  // The stored level is raised to the current one, the level read before given back.
  P(hole)->GetRelimitLevels(level, reference);
  EXPECT_EQ(2, level);
  EXPECT_EQ(3, reference);
  // The first call gave back 2 and stored the current level, so this one reads the raised level.
  // Asking for the levels is not a plain read: it changes the hole, and a caller who needs the old
  // level must keep the result of the first call.
  P(hole)->GetRelimitLevels(level, reference);
  EXPECT_EQ(ZOVSoftwareConfiguration::GetCurrentLevel(ModifHoleRelimit), level);
  EXPECT_EQ(0, P(hole)->IsOldHole());
  P(hole)->SetOldUpToFlag(1);
  EXPECT_EQ(0, P(hole)->GetOldUpToFlag());

  double depth = 0;
  // The hole has not been built yet, so there is no depth to give and the call fails.
  EXPECT_EQ(E_FAIL, P(hole)->GetCachedDepth(depth));
  // A state other than 0 is set so that the 0 read after the update can only come from the build.
  P(hole)->SetProfileState(1);
  EXPECT_EQ(1, P(hole)->GetProfileState());
  // A build starts from a fresh profile state.
  ASSERT_EQ("", UpdateKey(hole));
  EXPECT_EQ(0, P(hole)->GetProfileState());
  EXPECT_EQ(0.0, P(hole)->GetNullValue());
}

TEST(HolePrivate, AProfileThatIsNoWireOrStillASketchFailsTheBuild) {
  const struct {
    const char* name;
    // Receives the part and the hole, because the wrong profile is either made in the part or
    // taken from the hole.
    std::function<ZOVISpecObject_var(HolePart&, const ZOVISpecObject_var&)> profile;
    const char* key;
    long id;
  } cases[] = {
      // A profile of an older level: a sketch.
      {"a sketch", [](HolePart& p, const ZOVISpecObject_var&) { return ZOVISpecObject_var(p.Sketch(ZOVMathPoint(0, 0, 0)).get()); },
       "PrtHoleInp26", 0x20026},
      // An object that makes no wire: no body to revolve.
      {"no wire",
       [](HolePart&, const ZOVISpecObject_var& h) {
         // The hole's own limit serves as the object that makes no wire, so nothing has to be
         // added to the part.
         ZOVISpecObject_var limit;
         H(h)->GetLimit(limit);
         return limit;
       },
       "PrtInt4", 0x20004},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(10);
    ZOVISpecObject_var hole = part.Hole(5, 5);
    H(hole)->SetDiameter(6);
    // A good build comes first, so the failed one has a body to leave in place.
    ASSERT_EQ("", UpdateKey(hole));
    const double before = padfix::Volume(padfix::BodyOut(hole));
    ZOVISpecAttrAccess_var(hole.get())->SetSpecObject(ZOVKeySetPym::GetKeyHoleProfile(), c.profile(part, hole).get(), 0);
    // The diameter is changed as well, so a build that went through would remove less material
    // than the one at 6. The equal volume at the end therefore shows that the older body was kept.
    H(hole)->SetDiameter(5);
    padfix::Failure f = padfix::UpdateFailure(hole);
    EXPECT_EQ(c.key, f.key) << f.diagnostic;
    EXPECT_EQ(c.id, f.id);
    EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(hole)), 1e-9);
  }
}

}  // namespace

TEST(HolePrivate, AnOffsetDrivenByARelationReadingTheLength) {
  HolePart part(40);
  ZOVISpecObject_var hole = part.Hole(20, 20);
  // The thread depth plays the offset here, the length is the parameter looked for, and the
  // diameter is one that the relation does not read.
  ZOVIVogParm_var diameter, threadDepth, length;
  H(hole)->GetDiameter(diameter);
  H(hole)->GetThreadDepth(threadDepth);
  Limit(hole)->GetLengthParm(length);
  ZOVBaseUnknown_var lengthInput(length.get()), diameterInput(diameter.get());
  // Not driven: no.
  EXPECT_EQ(E_FAIL, P(hole)->IsOffsetDrivenByLength(threadDepth, lengthInput));
  ZOVIVogRelationFactory_var relations(static_cast<ZOVIContainer*>(part.Container()));
  ZOVListValZOVIVogParm_var inputs;
  inputs.Append(length);
  // The formula makes the thread depth equal to the length less 2. After this it is driven, and
  // the length is its one input.
  ASSERT_TRUE(relations->CreateFormula("", "", "", threadDepth.get(), inputs, "a1 - 2mm", nullptr, ZOVVog::True) != NULL_var);
  EXPECT_EQ(S_OK, P(hole)->IsOffsetDrivenByLength(threadDepth, lengthInput));
  // Being driven is not enough: the relation must read the parameter that is asked about.
  EXPECT_EQ(E_FAIL, P(hole)->IsOffsetDrivenByLength(threadDepth, diameterInput));
  ZOVIVogParm_var none;
  // A null offset gives E_FAIL, like one that is not driven.
  EXPECT_EQ(E_FAIL, P(hole)->IsOffsetDrivenByLength(none, lengthInput));
}

TEST(HolePrivate, TheThreadsDisplayIdentifierKeptAsText) {
  HolePart part(20);
  ZOVISpecObject_var hole = part.Hole(10, 10);
  // A hole without identifier gives a null pointer, so callers must test the result before use.
  EXPECT_EQ(nullptr, P(hole)->GetUuid());
  EXPECT_EQ(E_FAIL, P(hole)->SetUuid(nullptr));
  const ZOVUuid identifier = ZOVUuid::Generate();
  EXPECT_FALSE(identifier.IsNull());
  // Two generated identifiers differ, otherwise the comparison with the one read back would prove
  // little.
  EXPECT_NE(identifier, ZOVUuid::Generate());
  // The setter takes a pointer to a non-const identifier, hence the cast on the constant.
  ASSERT_EQ(S_OK, P(hole)->SetUuid(const_cast<ZOVUuid*>(&identifier)));
  // The caller owns the identifier returned and has to delete it, hence the unique_ptr.
  std::unique_ptr<ZOVUuid> read(P(hole)->GetUuid());
  ASSERT_NE(nullptr, read);
  EXPECT_EQ(identifier, *read);
  // 36 characters of text and the terminating null.
  char text[37];
  read->UUID_to_chaine(text);
  ZOVUnicodeString stored;
  ZOVISpecAttrAccess_var(hole.get())->GetStringValue(ZOVKeySetPym::GetKeyHoleVisuThreadUUID(), stored);
  // The hole keeps the text form in a string attribute, with the same spelling as UUID_to_chaine
  // writes.
  EXPECT_STREQ(text, stored.ConvertToChar());
  EXPECT_EQ(S_OK, P(hole)->ResetUuid());
  EXPECT_EQ(nullptr, P(hole)->GetUuid());
  // A text that is no identifier gives none.
  ZOVISpecAttrAccess_var(hole.get())->SetString(ZOVKeySetPym::GetKeyHoleVisuThreadUUID(), ZOVUnicodeString("ThreadTexture:Hole.1"));
  EXPECT_EQ(nullptr, P(hole)->GetUuid());
}

TEST(HolePrivate, IdentifiersReadFromTheirTextForms) {
  // The plain form and the form in braces are accepted, in either case of letters. The refused
  // ones are a digit short, hold a letter that is no hexadecimal digit, lack the first hyphen or
  // are empty. The one without hyphen is still 36 characters long, so checking the length alone
  // would let it pass.
  const struct {
    const char* text;
    bool valid;
  } cases[] = {{"75a60f7e-4006-11d3-a92c-006094b99c4b", true},
               {"{561C2962-6EFA-11D6-BEC5-0003479EC69D}", true},
               {"75a60f7e-4006-11d3-a92c-006094b99c4", false},
               {"75a60f7e-4006-11d3-a92c-006094b99c4g", false},
               {"75a60f7e4006-11d3-a92c-006094b99c4bb", false},
               {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ZOVUuid u;
    EXPECT_EQ(c.valid, ZOVUuid::FromText(c.text, u));
    // A text that is refused leaves the identifier null, so the result can be tested either way.
    EXPECT_EQ(!c.valid, u.IsNull());
    if (!c.valid) continue;
    char text[37];
    u.UUID_to_chaine(text);
    ZOVUuid again;
    ASSERT_TRUE(ZOVUuid::FromText(text, again));
    // The values are compared and not the texts, because the written form has no room for braces
    // in its 37 characters and so can differ from the text read.
    EXPECT_EQ(u, again);
  }
}
