// Failures of the edge fillet: the update error's key and identifier, warnings, the failure reason,
// and the part's body kept; and the edits and creations that refuse their input.
#include "FilletFixture.h"
#include "ZOVIMfBRep.h"
#include "ZOVKeySetPym.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVClassMacros.h"
#include "ZOVIAlias.h"
#include "ZOVIDescendants.h"
#include "ZOVILineicGraphicProperties.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPad.h"
#include "ZOVIPrtFunctionalFillet.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVThrownKey.h"
#include "ZOVVebbDynAdvancedFillet.h"

using filletfix::A;
using filletfix::P;

namespace {
// Fixture for most of the failure tests. The software level, the operator's failure hooks and the
// interrupt are static settings that outlive a scene, so they have to be put back both after a
// test and between the rows of a table.
class FilletErrors : public filletfix::FilletPart {
 protected:
  // The table-driven tests also call this by hand at the head of a row, before the row sets a
  // level or a hook. Without that, a failure injected by one row would still be armed in the next
  // and give it the wrong key.
  void TearDown() override {
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(nullptr);
    ZOVIVebbDynAdvancedFillet::SetInputRefusedForTests(0);
    ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(nullptr);
    ZOVSetOperatorInterrupt(false);
  }
  // A reference to an edge of the feature that its result does not hold.
  static ZOVISpecObject_var BrokenEdge(const ZOVISpecObject_var& iFeature) {
    // The object itself is created and can be put in a list like a real edge; the failure comes
    // later, when a build or an edit tries to find the name in the feature's result.
    return ZOVMfCreateBRep(iFeature, "NoSuchEdge", MfBRepKindRedge);
  }
};

// The part's body as a functional fillet: it makes fillets of workshop 5 and takes their errors.
class TstFunctionalBody : public ZOVBaseUnknown {
  ZOVDeclareClass;
};
// The extension is attached to the type of the part's body, so a body answers as a functional
// fillet in all the tests of this program, not just in the workshop 5 ones.
ZOVImplementClass(TstFunctionalBody, CodeExtension, ZOVBaseUnknown, "MechanicalTool");
ZOVImplementTIE(ZOVIPrtFunctionalFillet, TstFunctionalBody);

// The hook takes a function rather than an error object, so these four make a new error at each
// call and no instance is shared between rows or builds.
ZOVError* ModelerError4600() { return new ZOVError("TopOpInModelerInput", "ZOVTopologicalOperators", 4600); }
ZOVError* OperatorInternal28() { return ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure, "test"); }
ZOVError* BrokenObject() { return ZOVNewTopObjInternalError(ZOVTopErrors::ObjectBroken, "test"); }
ZOVError* OtherModelerInput() { return new ZOVRoxInputError(111, "MathNullVector", "MathNullVector_ERR_111"); }
// The host's interrupt, asked while the fillet operator runs.
void InterruptTheRun(const ZOVIVebbDynAdvancedFillet&) { ZOVSetOperatorInterrupt(true); }
}  // namespace

// The fillet is built twice: once by a plain update, to bring it and its inputs up to date, then
// through ManagedBuildKey, where the caller is handed the error and the fillet must not carry it.
TEST_F(FilletErrors, ABuildForACallerGetsTheBadEdgeOrInternalErrorOfAFailedOperator) {
  struct Case {
    const char* name;
    // The rows with a lost edge need level 10: at the current level such an edge stops the build
    // with PrtFilletInp44 before the operator's failure can matter.
    int level;       // ModifFillet1, 0 for the current one
    bool lostEdge;   // a second edge the cube's result does not hold
    bool stale;      // the cube edited, not rebuilt
    // Null leaves the operator to fail by itself, which the rows with radius 11 bring about on a
    // cube of side 10.
    ZOVError* (*failure)();
    double radius;
    const char* key;
  };
  // The rows fix which cause wins. A lost edge replaces a refused round or an internal error by
  // PrtFilletInp1, but not a broken object. An edge out of date turns an internal error or a
  // broken object into PrtInt1, while a refused round keeps its own key.
  const Case cases[] = {
      {"a refused round with a lost edge", 10, true, false, nullptr, 11.0, "PrtFilletInp1"},
      {"a refused round, no bad edge", 0, false, false, nullptr, 11.0, "TopOpInFilletNotMade"},
      {"a refused round on an edge out of date", 0, false, true, nullptr, 11.0, "TopOpInFilletNotMade"},
      {"an internal error with a lost edge", 10, true, false, &OperatorInternal28, 2.0, "PrtFilletInp1"},
      {"an internal error, inputs up to date", 0, false, false, &OperatorInternal28, 2.0, "TopOpIntFilletFailure"},
      {"an internal error on an edge out of date", 0, false, true, &OperatorInternal28, 2.0, "PrtInt1"},
      {"a broken object, inputs up to date", 0, false, false, &BrokenObject, 2.0, "TopObjIntObjectBroken"},
      {"a broken object on an edge out of date", 0, false, true, &BrokenObject, 2.0, "PrtInt1"},
      {"a broken object with a lost edge", 10, true, false, &BrokenObject, 2.0, "TopObjIntObjectBroken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    // Set before the fillet is created, so that creation and both builds run at the same level.
    if (c.level) ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    ZOVListValZOVISpecObject_var objects = s.Select(cube, {{10, 5, 10}});
    if (c.lostEdge) objects.Append(BrokenEdge(cube));
    ZOVISpecObject_var fillet = s.Fillet(objects, c.radius);
    // The outcome is not checked because it differs by row: radius 11 already fails here, while
    // radius 2 with no lost edge can build.
    padfix::UpdateFailure(fillet);
    // Clears what the first build may have left; otherwise the check below that the fillet carries
    // no error could fail on an old one.
    ZOVIUpdateError_var(fillet.get())->UnsetUpdateError();
    // The pad goes from length 10 to 12 and is not updated, so the edge given to the fillet
    // belongs to a result that is out of date when the managed build starts.
    if (c.stale) ZOVIPad_var(cube.get())->SetEndLength(12);
    // Armed after the first build, so that the managed build is the one that meets the failure.
    ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(c.failure);
    // Starts at 0, so the -1 expected below shows that the failed build wrote the value and that
    // it was not merely left alone.
    double handed = 0;
    EXPECT_EQ(c.key, padfix::ManagedBuildKey(fillet, handed));
    EXPECT_EQ("", padfix::CarriedError(fillet).key);
    EXPECT_EQ(-1.0, handed);
  }
}

// Each row makes a fillet that fails for one reason. The common part then checks the thrown error,
// the error stored on the fillet, the feature named as sick, and the body passed on.
TEST_F(FilletErrors, FailedBuildsReportTheirKeyAndKeepThePartsBody) {
  struct Case {
    const char* name;
    // Makes the fillet and sets any level or hook the row needs. It must run after the reset at
    // the head of the loop, which would otherwise undo those settings.
    std::function<ZOVISpecObject_var(filletfix::FilletScene&, const ZOVISpecObject_var&)> make;
    const char* key;
    long id;
    // 0 when the error names the fillet as the sick feature, 1 when it names the lost edge.
    int sick;
  };
  // The identifier alone does not tell the errors apart: PrtInp1 and PrtFilletInp1 both have
  // 0x20001. That is why a row gives the key as well.
  const Case cases[] = {
      {"nothing to fillet", [](filletfix::FilletScene& t, const ZOVISpecObject_var&) { return t.Fillet({}, 2.0); }, "PrtInp1",
       0x20001, 0},
      {"an edge the input no longer holds",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         // One good edge and one lost edge: the good one could be rounded alone, yet at the
         // current level the lost one fails the whole build.
         ZOVListValZOVISpecObject_var objects = t.Select(cube, {{10, 5, 10}});
         objects.Append(BrokenEdge(cube));
         return t.Fillet(objects, 2.0);
       },
       "PrtFilletInp44", 0x20044, 0},
      {"below level 11: nothing left to round",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, 10);
         ZOVListValZOVISpecObject_var objects;
         // The lost edge is the whole list, so once it is set aside no edge remains. With the good
         // edge beside it, as in the next row, the operator still has something to run on.
         objects.Append(BrokenEdge(cube));
         return t.Fillet(objects, 2.0);
       },
       "PrtFilletInp2", 0x20002, 1},
      {"below level 11: a refused round with a lost edge",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, 10);
         ZOVListValZOVISpecObject_var objects = t.Select(cube, {{10, 5, 10}});
         objects.Append(BrokenEdge(cube));
         // Radius 11 makes the operator refuse the good edge. The error reported is about the lost
         // edge and not TopOpInFilletNotMade, which the same radius gives when no edge is lost.
         return t.Fillet(objects, 11.0);
       },
       "PrtFilletInp1", 0x20001, 1},
      {"conic parameter outside the range",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         ZOVISpecObject_var fillet = t.Fillet(t.Select(cube, {{10, 5, 10}}), 2.0);
         ZOVISpecAttrAccess_var access(fillet.get());
         // The conic mode has to be on for the ratio to count; the ratio of 1.0 set below then
         // lies outside the accepted range.
         access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletConicMode(), 1);
         ZOVIVogParm_var ratio = ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(t._part.Container()))->CreateReal("Ratio", 1.0);
         access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletConicRatio(), ratio.get(), 0);
         return fillet;
       },
       "PrtFilletInp49", 0x20049, 0},
      {"a body the operator refuses",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         ZOVIVebbDynAdvancedFillet::SetInputRefusedForTests(1);
         return t.Fillet(t.Select(cube, {{10, 5, 10}}), 2.0);
       },
       "PrtInt5", 0x20005, 0},
      {"a modeller error 4600",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         // This modeller error is replaced by one of the fillet's own, PrtFilletInp39, unlike the
         // MathNullVector error further down, which comes through with its key and identifier
         // unchanged.
         ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(&ModelerError4600);
         return t.Fillet(t.Select(cube, {{10, 5, 10}}), 2.0);
       },
       "PrtFilletInp39", 0x20039, 0},
      {"an operator internal error",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(&OperatorInternal28);
         return t.Fillet(t.Select(cube, {{10, 5, 10}}), 2.0);
       },
       "TopOpIntFilletFailure", 28, 0},
      {"an object broken in the modeller",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(&BrokenObject);
         return t.Fillet(t.Select(cube, {{10, 5, 10}}), 2.0);
       },
       "TopObjIntObjectBroken", 9101, 0},
      {"another input error of the modeller keeps its message",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(&OtherModelerInput);
         return t.Fillet(t.Select(cube, {{10, 5, 10}}), 2.0);
       },
       "MathNullVector", 111, 0},
      {"an interrupted operator",
       [](filletfix::FilletScene& t, const ZOVISpecObject_var& cube) {
         ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(&InterruptTheRun);
         return t.Fillet(t.Select(cube, {{10, 5, 10}}), 2.0);
       },
       "MathInteruptedOperator", 110, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the scene and the row's maker, so that the cube is built at the default
    // level with no hook armed.
    TearDown();
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = c.make(s, cube);
    ASSERT_TRUE(fillet != NULL_var);
    padfix::Failure f = padfix::UpdateFailure(fillet);
    // Lowered at once after the build, so that the volume measured below is not computed under the
    // interrupt left by the last row.
    ZOVSetOperatorInterrupt(false);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    // The error thrown by the update and the one stored on the feature must agree.
    EXPECT_EQ(c.key, padfix::CarriedError(fillet).key);
    // The sick feature: the lost edge when one is at fault, else the fillet itself.
    ZOVIUpdateError_var carried(fillet.get());
    ASSERT_TRUE(carried->GetUpdateError() != nullptr);
    ASSERT_EQ(1, carried->GetUpdateError()->GetSickFeatureCount());
    ZOVISpecObject_var sick = carried->GetUpdateError()->GetSickFeature(1);
    // The native objects are compared because two handles on one feature may be different
    // interface pointers.
    EXPECT_EQ(c.sick == 0, ZOVSpecObject::NativeOf(sick.get()) == ZOVSpecObject::NativeOf(fillet.get()));
    // A lost edge still answers as an edge although its name finds nothing, and the fillet does
    // not, which tells the two apart.
    EXPECT_EQ(c.sick == 1, ZOVIMfRedge_var(sick.get()) != NULL_var);
    // The part keeps a body: the fillet passes the cube on.
    EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
    // In this row the lost edge is also reported by a warning of its own beside the error, so both
    // the number of warnings and the text are checked.
    if (std::string(c.key) == "PrtFilletInp2") {
      std::vector<std::string> warnings = s.Warnings(fillet);
      ASSERT_EQ(1u, warnings.size());
      EXPECT_EQ(ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", "PrtInt6").str(), warnings[0]);
    }
  }
}

// Takes one fillet through fail, mend, fail and mend again, because the body that is kept depends
// on whether the fillet was ever built.
TEST_F(FilletErrors, ARadiusTooLargeFailsAndTheBodyStaysUntilTheRadiusIsMended) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  // The faces beside the edge are 10 wide, so a round of radius 11 does not fit on them.
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 11.0);
  padfix::Failure f = padfix::UpdateFailure(fillet);
  EXPECT_EQ("TopOpInFilletNotMade", f.key);
  EXPECT_EQ(6101, f.id);
  EXPECT_EQ(3, FailureReason(fillet));
  // Never built: the cube goes on.
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);

  // A good build has to clear the failure reason and the stored error as well as give the new
  // body.
  Edit(fillet)->SetRadius(2);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ(0, FailureReason(fillet));
  EXPECT_EQ("", padfix::CarriedError(fillet).key);
  // The rounded edge is 10 long, hence 10 * A(2) taken from the cube's 1000.
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);

  // Built once: a failed rebuild keeps that result.
  Edit(fillet)->SetRadius(11);
  EXPECT_EQ("TopOpInFilletNotMade", padfix::UpdateFailure(fillet).key);
  // Here the kept body is the last good round of radius 2, not the bare cube of 1000 as after the
  // first failure.
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
  Edit(fillet)->SetRadius(2);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// The calls are in a set order: the accepted AddKeepEdges in the middle is what makes the two
// after it fail.
TEST_F(FilletErrors, ObjectsAlreadyFilletedOrKeptAreRefused) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}});
  ZOVListValZOVISpecObject_var other = Select(cube, {{0, 5, 10}});
  ZOVISpecObject_var fillet = Fillet(edge, 2.0);
  // The edge is selected anew, so the refusal must come from recognising the edge and not from
  // being given the same list again.
  EXPECT_EQ("PrtFilletInp12", ThrownKey([&] { Edit(fillet)->AddObjectsToFillet(Select(cube, {{10, 5, 10}})); }));
  EXPECT_EQ("PrtFilletInp12", ThrownKey([&] { Edit(fillet)->AddKeepEdges(edge); }));
  // Accepted, since this edge is neither filleted nor kept yet. From here on it counts as kept,
  // and both filleting it and keeping it again give PrtFilletInp17.
  EXPECT_EQ("", ThrownKey([&] { Edit(fillet)->AddKeepEdges(other); }));
  EXPECT_EQ("PrtFilletInp17", ThrownKey([&] { Edit(fillet)->AddObjectsToFillet(other); }));
  EXPECT_EQ("PrtFilletInp17", ThrownKey([&] { Edit(fillet)->AddKeepEdges(other); }));
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(fillet)->GetObjectsToFillet());
  // The refused additions left the list as it was, with the one edge given at creation.
  EXPECT_EQ(1, objects->Size());
  // Kept edges are recorded, not honoured: the result is the round of the filleted edge.
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// A ribbon keeps an edge that resolves; one that no longer does is refused ("PrtFilletInp1") and
// leaves the ribbon's kept edges as they were, whatever came before it in the list.
TEST_F(FilletErrors, ARibbonRefusesAKeptEdgeThatNoLongerResolves) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVIPrtEdgeRibbon_var ribbon(access->GetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), 1).get());
  ASSERT_TRUE(ribbon != NULL_var);
  // The good edge stands before the lost one, so a ribbon that added edges as it went would be
  // left holding one after the refusal.
  ZOVListValZOVISpecObject_var bad = Select(cube, {{0, 5, 10}});
  bad.Append(BrokenEdge(cube));
  EXPECT_EQ("PrtFilletInp1", ThrownKey([&] { ribbon->AddKeepEdges(bad); }));
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(ribbon->GetKeepEdges());
  EXPECT_EQ(0, kept->Size());
  // The same good edge is taken when it comes alone, which shows that the lost one caused the
  // refusal.
  EXPECT_EQ("", ThrownKey([&] { ribbon->AddKeepEdges(Select(cube, {{0, 5, 10}})); }));
  kept.reset(ribbon->GetKeepEdges());
  EXPECT_EQ(1, kept->Size());
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// A ribbon reads the kept edges of its father's first ribbon: once the fillet lists no ribbon, the
// ribbon answers none, whatever its own list holds. Objects go to the list in order, an empty entry
// among them leaving the others listed and aggregated.
TEST_F(FilletErrors, ARibbonReadsTheKeptEdgesOfItsFathersFirstRibbon) {
  // False takes the ribbon out of the fillet's list before its kept edges are read.
  const struct {
    bool listed;
    int kept;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listed);
    ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVISpecAttrKey* ribbons = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    ZOVISpecObject_var spec = access->GetSpecObject(ribbons, 1);
    ZOVIPrtEdgeRibbon_var ribbon(spec.get());
    ASSERT_TRUE(ribbon != NULL_var);
    ribbon->AddKeepEdges(Select(cube, {{0, 5, 10}}));
    while (!c.listed && access->GetListSize(ribbons) > 0) access->RemovePosition(ribbons, 1);
    // Taking the ribbon off the list does not detach it from its father, so the empty answer below
    // is not due to a missing father.
    ASSERT_TRUE(spec->GetFather() != NULL_var);
    std::unique_ptr<ZOVListValZOVISpecObject_var> kept(ribbon->GetKeepEdges());
    EXPECT_EQ(c.kept, kept->Size());
    ZOVISpecAttrAccess_var own(spec.get());
    // The ribbon's own attribute still holds the edge in both rows, even where GetKeepEdges
    // answers none.
    EXPECT_EQ(1, own->GetListSize(ZOVKeySetPym::GetKeyEdgeRibbonKeepEdgeList()));

    ZOVListValZOVISpecObject_var more;
    // The empty entry comes first, so giving up at it would lose the real edge that follows.
    more.Append(ZOVISpecObject_var());
    more.Append(Select(cube, {{5, 0, 10}})[1]);
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
    const int before = objects->Size();
    ribbon->AddObjects(more);
    objects.reset(ribbon->GetObjects());
    // Grows by one for two entries: the empty one is dropped and not stored as a gap.
    ASSERT_EQ(before + 1, objects->Size());
    EXPECT_EQ(1, ZOVIMfBRep_var((*objects)[before + 1].get())->IsSameBRep(more[2].get()));
    // A position above 0 means the edge was also aggregated under the ribbon, not just referenced
    // by its list.
    EXPECT_GT(ZOVIDescendants_var(spec.get())->GetPosition(more[2].get()), 0);
  }
}

// A second round's ribbon keeps a sharp edge of its input and refuses ("PrtFilletInp1") the smooth
// edge where the first round meets the top face.
TEST(FilletKeptEdges, ARibbonKeepsSharpEdgesOnly) {
  const struct {
    const char* what;
    // The first round has radius 2 on the edge at x = 10, so it meets the top face at x = 10 - 2 =
    // 8.
    P at;
    std::string key;
    // Serves twice: as the expected answer of IsSharp, 1 or 0, and as the number of edges the
    // ribbon then keeps.
    int kept;
  } cases[] = {{"a sharp edge", {0, 5, 10}, "", 1}, {"the first round's smooth edge", {8, 5, 10}, "PrtFilletInp1", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    filletfix::FilletScene t;
    ZOVISpecObject_var cube = t.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var first = t.Fillet(t.Select(cube, {{10, 5, 10}}), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(first).key);
    // The second round lies on another edge of the top face and is selected on the first fillet,
    // so its input is the body that has the smooth edge.
    ZOVISpecObject_var second = t.Fillet(t.Select(first, {{5, 0, 10}}), 1.0);
    ASSERT_EQ("", padfix::UpdateFailure(second).key);
    ZOVISpecAttrAccess_var access(second.get());
    ZOVIPrtEdgeRibbon_var ribbon(access->GetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), 1).get());
    ASSERT_TRUE(ribbon != NULL_var);
    ZOVListValZOVISpecObject_var edge = t.Select(first, {c.at});
    // Guards the row: if the point picked no edge, the ribbon would be given an empty list and the
    // key would prove nothing.
    ASSERT_EQ(1, edge.Size());
    EXPECT_EQ(c.kept, ZOVIMfRedge_var(edge[1].get())->IsSharp(ZOVIGeometricalElement_var()));
    EXPECT_EQ(c.key, ThrownKey([&] { ribbon->AddKeepEdges(edge); }));
    std::unique_ptr<ZOVListValZOVISpecObject_var> kept(ribbon->GetKeepEdges());
    EXPECT_EQ(c.kept, kept->Size());
  }
}

TEST_F(FilletErrors, ACreationThatFailsLeavesNothingBehind) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}});
  // Counted after the selection, so that objects made for selecting the edge are not taken for
  // leftovers of the failed creation.
  const int members = _part.Container()->GetMemberCount();
  // The same edge is given both to round and to keep, a conflict found while the fillet is being
  // created.
  EXPECT_EQ("PrtFilletInp17", ThrownKey([&] { Fillet(edge, 2.0, 0, &edge); }));
  EXPECT_EQ(members, _part.Container()->GetMemberCount());
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(cube)), 1e-6);
}

// With the default propagation the same lost edge at level 10 is the error PrtFilletInp2. With
// propagations 8 and 9 the build succeeds with a warning and hands the cube on unchanged.
TEST_F(FilletErrors, NothingLeftToRoundPassesTheInputOnForTheOtherPropagations) {
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, 10);
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var objects;
  objects.Append(BrokenEdge(cube));
  for (int propagation : {8, 9}) {
    SCOPED_TRACE(propagation);
    ZOVISpecObject_var fillet = Fillet(objects, 2.0, propagation);
    EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
    EXPECT_EQ(1u, Warnings(fillet).size());
    EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
    // A rebuild files its warning in place of the former one.
    Edit(fillet)->SetRadius(3);
    // The new radius forces a real rebuild. A second warning here would mean that the former one
    // had not been removed.
    EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
    EXPECT_EQ(1u, Warnings(fillet).size());
  }
}

TEST_F(FilletErrors, AnEmptyKeptEdgeIsPassedOver) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var keep;
  keep.Append(ZOVISpecObject_var());
  // The empty entry is the whole list of kept edges; the creation must neither refuse it nor let
  // it disturb the round.
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0, 0, &keep);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// The warning follows the cliff-edge mode as the fillet reads it: only a stored 1 keeps cliff edges.
TEST_F(FilletErrors, WithoutCliffEdgeModeTheBuildWarns) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 2.0);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  // A newly created fillet does not warn, so the warnings below come from the stored mode.
  EXPECT_TRUE(Warnings(fillet).empty());
  const struct {
    // The rows share one fillet, so the step from 0 to 1 also shows that the warning goes away,
    // and 2 shows that a value other than 0 is not enough to keep cliff edges.
    int stored;
    bool warned;
  } cases[] = {{0, true}, {1, false}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ZOVISpecAttrAccess_var(fillet.get())->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), c.stored);
    EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
    std::vector<std::string> warnings = Warnings(fillet);
    ASSERT_EQ(c.warned ? 1u : 0u, warnings.size());
    if (c.warned) {
      EXPECT_EQ(ZOVPrtOneLineMessage("PrtFilletInp28").str(), warnings[0]);
    }
    // The mode changes the warning and not the shape: this edge gives the same volume in all three
    // rows.
    EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
  }
}

TEST_F(FilletErrors, AFilletOfWorkshopFiveReportsToItsFunctionalFillet) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}}), 11.0);
  ZOVISpecObject_var father = fillet->GetFather();
  ASSERT_TRUE(father != NULL_var);
  // Holds thanks to the extension declared at the top. Without it the body could not take the
  // fillet's error, and the check on the father below would have nothing to test.
  ASSERT_TRUE(ZOVIPrtFunctionalFillet_var(father.get()) != NULL_var);
  EXPECT_EQ(S_OK, Edit(fillet)->SetFilletWorkShop(5));
  int workShop = 0;
  Edit(fillet)->GetFilletWorkShop(workShop);
  EXPECT_EQ(5, workShop);
  EXPECT_EQ("TopOpInFilletNotMade", padfix::UpdateFailure(fillet).key);
  // The same key is found on the father as on the failed fillet, while the failure reason stays
  // readable on the fillet.
  EXPECT_EQ("TopOpInFilletNotMade", padfix::CarriedError(father).key);
  EXPECT_EQ(3, FailureReason(fillet));
  // Mended: the functional fillet's error is cleared by the next build.
  Edit(fillet)->SetRadius(2);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ("", padfix::CarriedError(father).key);
}

// Goes through four builds of one fillet: a corner failure without a request, one with it, another
// kind of failure with it, and a success. The geometry made by the second must neither be doubled
// nor lost by the third.
TEST_F(FilletErrors, ACornerThatCannotBeBlendedIsRecordedAndItsGeometryExtractedOnRequest) {
  // Both rounds of the face x = 0 at 6: wider together than the face, their corners at y = 10 fail.
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  // The two edges bound the same face, which is 10 wide, and the rounds need 6 + 6 = 12.
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{0, 0, 5}, {0, 10, 5}}), 6.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  // The part's geometrical sets after the first (the part body), and the corner points held by the
  // datum features of the last one, with its name; the datums are drawn in green.
  ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(_part.Container()));
  ZOVIDescendants_var tree(container->GetPart().get());
  // Taken before the first failure, so that a set added later can be told from those the part
  // began with.
  const int toolsBefore = tree->GetChildrenCount();
  // Gives no points and leaves the name untouched while the part has no new child; otherwise it
  // reads the last child, so it relies on the extracted set being added at the end.
  auto geometry = [&](ZOVUnicodeString& oName) {
    std::vector<ZOVMathPoint> points;
    if (tree->GetChildrenCount() == toolsBefore) return points;
    ZOVISpecObject_var set = tree->GetChildAt(tree->GetChildrenCount());
    oName = set->GetName();
    ZOVIDescendants_var datums(set.get());
    for (int i = 1; i <= datums->GetChildrenCount(); ++i) {
      ZOVISpecObject_var datum = datums->GetChildAt(i);
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(datum->GetImplementationValue("ZOVBody"));
      ZOVBody* b = bodies && bodies->Size() == 1 ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
      EXPECT_TRUE(b != nullptr);
      // Takes a point just from a body with a single vertex. Other datums add none, and the count
      // compared after the loop then fails.
      if (auto* v = b && b->GetNbCells(0) == 1 ? dynamic_cast<ZOVVertex*>(b->GetCell(0, 1)) : nullptr)
        points.push_back(v->GetMathPoint());
      // Drawn in green.
      int rgb[3] = {-1, -1, -1};
      ZOVILineicGraphicProperties_var lines(datum.get());
      EXPECT_TRUE(lines != NULL_var && SUCCEEDED(lines->GetLineicGraphicProperties(rgb[0], rgb[1], rgb[2])));
      EXPECT_EQ(0, rgb[0]);
      EXPECT_EQ(255, rgb[1]);
      EXPECT_EQ(0, rgb[2]);
    }
    EXPECT_EQ(size_t(datums->GetChildrenCount()), points.size());
    return points;
  };
  padfix::Failure f = padfix::UpdateFailure(fillet);
  EXPECT_EQ("TopOpInVertexBlendSurfaceCreation", f.key);
  EXPECT_EQ(6131, f.id);
  // Reason 1 says that a corner failed and its geometry was not extracted; after the requested
  // extraction below it is 0.
  EXPECT_EQ(1, FailureReason(fillet));
  ZOVUnicodeString name;
  EXPECT_TRUE(geometry(name).empty());
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);

  // Asked for: the next such failure keeps a point at each corner, named after the fillet.
  int request = 2;
  ext->SetFailureGeometryState(&request);
  // The new radius puts the fillet out of date so that it runs again, and 6.5 + 6.5 = 13 still
  // exceeds the face's 10, giving the same failure.
  Edit(fillet)->SetRadius(6.5);
  EXPECT_EQ("TopOpInVertexBlendSurfaceCreation", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ(0, FailureReason(fillet));
  std::vector<ZOVMathPoint> corners = geometry(name);
  ASSERT_EQ(2u, corners.size());
  for (const ZOVMathPoint& p : corners) {
    EXPECT_NEAR(0.0, p.GetX(), 1e-7);
    EXPECT_NEAR(10.0, p.GetY(), 1e-7);
  }
  // The two points differ by the full height of the cube, so they are the two ends of the edge and
  // not one corner found twice.
  EXPECT_NEAR(10.0, std::fabs(corners[0].GetZ() - corners[1].GetZ()), 1e-7);
  const std::string alias = ZOVIAlias_var(fillet.get())->GetAlias().str();
  // An empty alias would let the name check below pass without showing that the fillet is named.
  EXPECT_FALSE(alias.empty());
  EXPECT_EQ("Failure Geometry(" + alias + ")", name.str());

  // Another failure with the request pending extracts nothing and records no corner.
  ext->SetFailureGeometryState(&request);
  Edit(fillet)->SetRadius(11);
  EXPECT_EQ("TopOpInFilletNotMade", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ(3, FailureReason(fillet));
  EXPECT_EQ(2u, geometry(name).size());
  // One set more than at the start: the earlier extraction is still there and this failure added
  // no other.
  EXPECT_EQ(toolsBefore + 1, tree->GetChildrenCount());
  Edit(fillet)->SetRadius(2);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ(0, FailureReason(fillet));
  // Two edges of length 10 are rounded now, hence 20 * A(2).
  EXPECT_NEAR(1000 - 20 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

namespace {
ZOVError* IncoherentVariableSpecs() { return ZOVNewTopOpInError(ZOVTopErrors::VariableFilletIncoherentSpecs); }
// The same identifier under another name.
ZOVError* Other6109() {
  // Static, so that the code is still there after the function returns, whatever the error keeps
  // of it.
  static constexpr ZOVTopErrorCode other = {6109, "TopOpInOtherInput", "TopOpInOtherInput_ERR_6109"};
  return ZOVNewTopOpInError(other);
}
}  // namespace

// The failure reason a failed run leaves: 4 for variable radii the operator finds incoherent (by
// identifier and name), 1 for a corner that cannot be blended unless the fillet is of workshop 5,
// whose failure geometry is never looked at.
TEST_F(FilletErrors, AFailedRunRecordsItsFailureReason) {
  struct Case {
    const char* name;
    ZOVError* (*failure)();
    // Such rows leave the failure function null, since the geometry itself makes the operator
    // fail; the others round one edge at radius 2 and need an injected error.
    bool corner;  // both rounds of the face x = 0 at 6: their corners cannot be blended
    int workShop;
    const char* key;
    int reason;
  } cases[] = {
      {"incoherent variable radii", &IncoherentVariableSpecs, false, 0, "TopOpInVariableFilletIncoherentSpecs", 4},
      {"incoherent variable radii, workshop 5", &IncoherentVariableSpecs, false, 5,
       "TopOpInVariableFilletIncoherentSpecs", 4},
      {"the same identifier under another name", &Other6109, false, 0, "TopOpInOtherInput", 0},
      {"a corner not blended", nullptr, true, 0, "TopOpInVertexBlendSurfaceCreation", 1},
      {"a corner not blended, workshop 5", nullptr, true, 5, "TopOpInVertexBlendSurfaceCreation", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = c.corner ? s.Fillet(s.Select(cube, {{0, 0, 5}, {0, 10, 5}}), 6.0)
                                         : s.Fillet(s.Select(cube, {{10, 5, 10}}), 2.0);
    if (c.workShop) {
      ASSERT_EQ(S_OK, Edit(fillet)->SetFilletWorkShop(c.workShop));
    }
    // Set after the fillet is made and before its first update. A null function leaves the
    // operator to its real result.
    ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(c.failure);
    EXPECT_EQ(c.key, padfix::UpdateFailure(fillet).key);
    EXPECT_EQ(c.reason, FailureReason(fillet));
    // The fillet has no earlier good build in any row, so the body kept is the bare cube.
    EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(fillet)), 1e-6);
  }
}
