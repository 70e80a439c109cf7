// Failures of the chamfer: the update error's key and identifier, its sick features, the part's body
// kept; and the element additions that refuse their input.
#include <functional>
#include <memory>

#include "ChamferFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVDynAdvancedChamfer.h"
#include "ZOVIPad.h"
#include "ZOVIPrtFunctionalChamfer.h"
#include "ZOVIUpdateError.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVReportConnexityError.h"
#include "ZOVThrownKey.h"
#include "ZOVTopOperatorErrors.h"

using chamferfix::P;

namespace {

class ChamferErrors : public chamferfix::ChamferPart {
 protected:
  void TearDown() override {
    ZOVDynAdvancedChamfer::SetRunFailureForTests(nullptr);
    ZOVDynAdvancedChamfer::SetInputRefusedForTests(0);
  }
};

// The part's body as a functional feature: it makes chamfers of context 5 and takes their errors.
class TstFunctionalChamferBody : public ZOVBaseUnknown {
  ZOVDeclareClass;
};
ZOVImplementClass(TstFunctionalChamferBody, CodeExtension, ZOVBaseUnknown, "MechanicalTool");
ZOVImplementTIE(ZOVIPrtFunctionalChamfer, TstFunctionalChamferBody);

ZOVError* EmptyResult() { return ZOVNewTopOpInError(ZOVTopErrors::EmptyResult); }
ZOVError* OperatorInternal() { return ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure); }
ZOVError* BrokenObject() { return ZOVNewTopObjInternalError(ZOVTopErrors::ObjectBroken); }
ZOVError* ReportBroken() { return new ZOVReportInternalError("MfBRepBroken"); }

using chamferfix::LineArcPad;

}  // namespace

// Each case makes a chamfer on a 20 x 10 x 5 block that fails at its update: the key and
// identifier of its update error, and the block passed on.
TEST_F(ChamferErrors, FailedBuildsKeepThePartsBody) {
  struct Case {
    const char* name;
    std::function<ZOVISpecObject_var(chamferfix::ChamferScene&, const ZOVISpecObject_var&)> make;
    const char* key;
    long id;
  };
  const Case cases[] = {
      {"no element", [](chamferfix::ChamferScene& t, const ZOVISpecObject_var&) {
         ZOVListValZOVISpecObject_var none;
         return t.Chamfer(none, chamferfix::kLengths, 1, 1);
       }, "PrtInp1", 0x20001},
      {"an element that is no edge of the body", [](chamferfix::ChamferScene& t, const ZOVISpecObject_var& b) {
         ZOVListValZOVISpecObject_var broken;
         broken.Append(ZOVMfCreateBRep(b, "NoSuchEdge", MfBRepKindRedge));
         return t.Chamfer(broken, chamferfix::kLengths, 1, 1);
       }, "PrtFilletInp2", 0x20002},
      // A height at an angle out of ]0, 90[ reaches the operator, which refuses the angle.
      {"a height at 90 degrees", [](chamferfix::ChamferScene& t, const ZOVISpecObject_var& b) {
         return t.Chamfer(t.Select(b, {{10, 0, 5}}), chamferfix::kHeightAngle, 1.5, 90);
       }, "TopOpInChamferBadRibbon", 6113},
      {"a height at 0 degrees", [](chamferfix::ChamferScene& t, const ZOVISpecObject_var& b) {
         return t.Chamfer(t.Select(b, {{10, 0, 5}}), chamferfix::kHeightAngle, 1.5, 0);
       }, "TopOpInChamferBadRibbon", 6113},
      {"an empty result", [](chamferfix::ChamferScene& t, const ZOVISpecObject_var& b) {
         ZOVDynAdvancedChamfer::SetRunFailureForTests(&EmptyResult);
         return t.Chamfer(t.Select(b, {{10, 0, 5}}), chamferfix::kLengths, 1, 1);
       }, "PrtInt8", 0x20008},
      {"a body the operator refuses", [](chamferfix::ChamferScene& t, const ZOVISpecObject_var& b) {
         ZOVDynAdvancedChamfer::SetInputRefusedForTests(1);
         return t.Chamfer(t.Select(b, {{10, 0, 5}}), chamferfix::kLengths, 1, 1);
       }, "PrtInt5", 0x20005},
      {"lengths larger than the block", [](chamferfix::ChamferScene& t, const ZOVISpecObject_var& b) {
         return t.Chamfer(t.Select(b, {{10, 0, 5}}), chamferfix::kLengths, 12, 12);
       }, "TopOpInChamferNotMade", 6111},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    chamferfix::ChamferScene s;
    ZOVISpecObject_var block = s.Box(0, 0, 20, 10, 5);
    ZOVISpecObject_var chamfer = c.make(s, block);
    ASSERT_TRUE(chamfer != NULL_var);
    padfix::Failure f = padfix::UpdateFailure(chamfer);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    EXPECT_EQ(c.key, padfix::CarriedError(chamfer).key);
    EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(chamfer)), 1e-6);
  }
}

// A caller building the chamfer (a managed build) gets the error in place of an update error: a smooth
// edge as "PrtFilletInp1", an internal operator error as "PrtInt1" while an element is out of date, the
// operator's own error otherwise; no result is handed over.
TEST_F(ChamferErrors, ABuildForACallerGetsTheSmoothEdgeOrInternalErrorOfAFailedOperator) {
  struct Case {
    const char* name;
    bool smooth;  // the line-arc pad's smooth edge, else a block's sharp edge
    bool stale;   // the pad edited, not rebuilt
    ZOVError* (*failure)();
    const char* key;
  };
  const Case cases[] = {
      {"a smooth edge the operator refuses", true, false, nullptr, "PrtFilletInp1"},
      {"a smooth edge, internal error", true, false, &OperatorInternal, "PrtFilletInp1"},
      {"an input error on sharp edges", false, false, &EmptyResult, "TopOpInEmptyResult"},
      {"an internal error, elements up to date", false, false, &OperatorInternal, "TopOpIntFilletFailure"},
      {"an internal error on an element out of date", false, true, &OperatorInternal, "PrtInt1"},
      {"an input error on an element out of date", false, true, &EmptyResult, "TopOpInEmptyResult"},
      {"a broken object, elements up to date", false, false, &BrokenObject, "TopObjIntObjectBroken"},
      {"a broken object on an element out of date", false, true, &BrokenObject, "PrtInt1"},
      {"a broken object on a smooth edge: no sharpness scan", true, false, &BrokenObject, "TopObjIntObjectBroken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    chamferfix::ChamferScene s;
    ZOVISpecObject_var pad = c.smooth ? LineArcPad(s._part) : s.Box(0, 0, 20, 10, 5);
    ZOVISpecObject_var chamfer =
        s.Chamfer(s.Select(pad, {c.smooth ? P{5, 0, 1.5} : P{10, 0, 5}}), chamferfix::kLengths, 1, 1);
    padfix::UpdateFailure(chamfer);
    ZOVIUpdateError_var(chamfer.get())->UnsetUpdateError();
    if (c.stale) ZOVIPad_var(pad.get())->SetEndLength(7);
    ZOVDynAdvancedChamfer::SetRunFailureForTests(c.failure);
    double handed = 0;
    EXPECT_EQ(c.key, padfix::ManagedBuildKey(chamfer, handed));
    EXPECT_EQ("", padfix::CarriedError(chamfer).key);
    EXPECT_EQ(-1.0, handed);
  }
}

// Contexts 2 and 3 work on no body in a regular build: the operator is not run, a null result is
// stored (the block passes on unchanged) and no error is set.
TEST_F(ChamferErrors, ContextsTwoAndThreeStoreANullResult) {
  for (int context : {2, 3}) {
    SCOPED_TRACE(context);
    TearDown();
    chamferfix::ChamferScene s;
    ZOVISpecObject_var block = s.Box(0, 0, 20, 10, 5);
    ZOVISpecObject_var chamfer = s.Chamfer(s.Select(block, {{10, 0, 5}}), chamferfix::kLengths, 1, 1);
    ASSERT_NEAR(990, s.Volume(chamfer), 1e-6);
    // An operator that would fail shows that it is not run.
    ZOVDynAdvancedChamfer::SetRunFailureForTests(&EmptyResult);
    int value = context;
    s.Edit(chamfer)->SetChamferContext(value);
    EXPECT_EQ("", padfix::UpdateFailure(chamfer).key);
    EXPECT_EQ("", padfix::CarriedError(chamfer).key);
    EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(chamfer)), 1e-6);
  }
}

// A chamfer whose lengths grow too large fails and keeps its last result.
TEST_F(ChamferErrors, TooLargeAChamferKeepsTheLastResult) {
  ZOVISpecObject_var block = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(block, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
  ASSERT_NEAR(980, Volume(chamfer), 1e-3);
  Edit(chamfer)->SetFirstValue(15);
  EXPECT_FALSE(padfix::UpdateFailure(chamfer).key.empty());
  EXPECT_NEAR(980, padfix::Volume(padfix::BodyOut(chamfer)), 1e-3);
  Edit(chamfer)->SetFirstValue(3);
  EXPECT_NEAR(970, Volume(chamfer), 1e-3);
}

// A smooth edge given to the chamfer is reported as that edge's fault.
TEST_F(ChamferErrors, ASmoothEdgeIsTheSickFeature) {
  {
    SCOPED_TRACE("built");
    chamferfix::ChamferScene s;
    ZOVISpecObject_var pad = LineArcPad(s._part);
    ZOVISpecObject_var chamfer = s.Chamfer(s.Select(pad, {{5, 0, 1.5}}), chamferfix::kLengths, 1, 1);
    padfix::Failure f = padfix::UpdateFailure(chamfer);
    EXPECT_EQ("PrtFilletInp1", f.key);
    EXPECT_EQ(0x20001, f.id);
    ZOVMfErrUpdate* carried = ZOVIUpdateError_var(chamfer.get())->GetUpdateError();
    ASSERT_TRUE(carried != nullptr);
    ASSERT_EQ(1, carried->GetSickFeatureCount());
    EXPECT_TRUE(ZOVIMfRedge_var(carried->GetSickFeature(1).get()) != NULL_var);
  }
  SCOPED_TRACE("added");
  ZOVISpecObject_var pad = LineArcPad(_part);
  // Adding it, or an edge held already, to a sound chamfer is refused before anything changes.
  ZOVISpecObject_var sound = Chamfer(Select(pad, {{2, 0, 3}}), chamferfix::kLengths, 1, 1);
  const double volume = Volume(sound);
  ASSERT_GT(volume, 0);
  EXPECT_EQ("PrtFilletInp1", ThrownKey([&] { Edit(sound)->AddElements(Select(pad, {{5, 0, 1.5}})); }));
  EXPECT_EQ("PrtFilletInp12", ThrownKey([&] { Edit(sound)->AddElements(Select(pad, {{2, 0, 3}})); }));
  std::unique_ptr<ZOVListValZOVISpecObject_var> held(Edit(sound)->GetChamferEdges());
  EXPECT_EQ(1, held->Size());
  EXPECT_NEAR(volume, Volume(sound), 1e-9);
}

// An edge reference's own sharpness test: 1 for an edge between faces at an angle, 0 for one between
// tangent faces, -1 for a reference that designates no edge; in the selecting feature, or in a given
// element's result.
TEST_F(ChamferErrors, AnEdgeReferenceTellsWhetherItIsSharp) {
  ZOVISpecObject_var pad = LineArcPad(_part);
  const struct {
    const char* name;
    ZOVISpecObject_var edge;
    int sharp;
  } cases[] = {
      {"a sharp edge", Select(pad, {{2, 0, 3}})[1], 1},
      {"a smooth edge", Select(pad, {{5, 0, 1.5}})[1], 0},
      {"no edge", ZOVMfCreateBRep(pad, "NoSuchEdge", MfBRepKindRedge), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVIMfRedge_var edge(c.edge.get());
    ASSERT_TRUE(edge != NULL_var);
    EXPECT_EQ(c.sharp, edge->IsSharp(ZOVIGeometricalElement_var()));
    EXPECT_EQ(c.sharp, edge->IsSharp(ZOVIGeometricalElement_var(pad.get())));
  }
}

// A reference's cells of a class, decoded in its selecting feature: an edge its edge, a face its face.
// An edge a later boss cut in two, selected on the boss, decodes to pieces touching nowhere: the
// query throws a connexity error, and a chamfer given that edge lets it through and adds nothing.
TEST_F(ChamferErrors, AReferenceAnswersItsCellsAndAnEdgeInPiecesIsAConnexityError) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var boss = Box(8, 4, 12, 6, 12);
  ZOVISpecObject_var pieces = Select(boss, {{10, 2, 10}})[1];
  ZOVListPtrZOVCell cells;
  ASSERT_EQ(S_OK, ZOVIMfBRep_var(pieces.get())->ListCells(ZOVISpecObject_var(), cells));
  ASSERT_EQ(2, cells.Size());
  for (ZOVCell* c : cells) c->Release();
  const struct {
    const char* name;
    ZOVISpecObject_var element;
    const char* className;
    int count;  // -1: a connexity error
  } cases[] = {
      {"an edge, its edge", Select(cube, {{10, 2, 10}})[1], "ZOVEdge", 1},
      {"an edge, no face", Select(cube, {{10, 2, 10}})[1], "ZOVFace", 0},
      {"a face, its face", Select(cube, {{5, 5, 10}}, 2)[1], "ZOVFace", 1},
      {"a face, no edge", Select(cube, {{5, 5, 10}}, 2)[1], "ZOVEdge", 0},
      {"a broken edge", ZOVMfCreateBRep(cube, "NoSuchEdge", MfBRepKindRedge), "ZOVEdge", 0},
      {"an edge of the boss in one piece", Select(boss, {{12, 5, 12}})[1], "ZOVEdge", 1},
      {"an edge in two pieces", pieces, "ZOVEdge", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int count = -2;
    ZOVError* caught = nullptr;
    try {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> found(c.element->GetImplementationValue(c.className));
      count = found->Size();
      for (const ZOVBaseUnknown_var& o : *found) EXPECT_TRUE(ZOVSpecObject::Answers(o.get(), c.className));
    } catch (ZOVError* e) {
      caught = e;
    }
    if (c.count >= 0) {
      EXPECT_EQ(nullptr, caught);
      EXPECT_EQ(c.count, count);
    } else {
      auto* connexity = dynamic_cast<ZOVReportConnexityError*>(caught);
      ASSERT_NE(nullptr, connexity);
      EXPECT_STREQ(nlsReportConnexityError_ERR_1002, connexity->GetNLSMessageId());
      ASSERT_EQ(1, connexity->GetList().Size());
      EXPECT_TRUE(ZOVISpecObject_var(connexity->GetList()[1].get()) == pieces);
    }
    if (caught) caught->Flush();
  }
  ZOVISpecObject_var chamfer = Chamfer(Select(boss, {{12, 5, 12}}), chamferfix::kLengths, 0.5, 0.5);
  ASSERT_GT(Volume(chamfer), 0);
  ZOVListValZOVISpecObject_var added;
  added.Append(pieces);
  EXPECT_EQ(nlsReportConnexityError_ERR_1002, ThrownKey([&] { Edit(chamfer)->AddElements(added); }));
  EXPECT_EQ(1, std::unique_ptr<ZOVListValZOVISpecObject_var>(Edit(chamfer)->GetChamferEdges())->Size());
}

// Added elements are checked in the body the chamfer works on: an intersection edge by the edges it
// names there, a face by the sharp edges bounding it and its tangent faces; the list is refused whole.
TEST_F(ChamferErrors, AddedIntersectionEdgesAndFacesAreCheckedInTheBody) {
  ZOVISpecObject_var base = Box(0, 0, 20, 20, 5);
  ZOVISpecObject_var boss = _part.Pad(_part.RectangleSketch(5, 5, 15, 15, 5), 5);
  ZOVISpecObject_var apart = _part.Pad(_part.RectangleSketch(30, 30, 40, 40), 5);
  ASSERT_EQ("", padfix::UpdateFailure(apart).key);
  auto meeting = [](const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB) {
    ZOVListValZOVISpecObject_var first, second;
    first.Append(iA);
    second.Append(iB);
    return CreateIntersectionEdge(first, second);
  };
  ZOVISpecObject_var chamfer = Chamfer(Select(apart, {{35, 30, 5}}), chamferfix::kLengths, 1, 1);
  ASSERT_GT(Volume(chamfer), 0);
  auto held = [&] { return std::unique_ptr<ZOVListValZOVISpecObject_var>(Edit(chamfer)->GetChamferEdges())->Size(); };
  ZOVListValZOVISpecObject_var nowhere, around, face, brokenFace;
  nowhere.Append(meeting(base, apart));
  around.Append(meeting(base, boss));
  face.Append(Select(base, {{10, 0, 2}}, 2)[1]);
  brokenFace.Append(ZOVMfCreateBRep(base, "NoSuchFace", MfBRepKindRsur));
  ZOVListValZOVISpecObject_var mixed = face;
  mixed.Append(nowhere[1]);
  EXPECT_EQ("PrtFilletInp1", ThrownKey([&] { Edit(chamfer)->AddElements(nowhere); }));
  EXPECT_EQ("PrtFilletInp1", ThrownKey([&] { Edit(chamfer)->AddElements(mixed); }));
  EXPECT_EQ("PrtFilletInp2", ThrownKey([&] { Edit(chamfer)->AddElements(brokenFace); }));
  EXPECT_EQ(1, held());
  EXPECT_EQ("", ThrownKey([&] { Edit(chamfer)->AddElements(around); }));
  EXPECT_EQ("", ThrownKey([&] { Edit(chamfer)->AddElements(face); }));
  EXPECT_EQ(3, held());
  EXPECT_EQ("PrtFilletInp12", ThrownKey([&] { Edit(chamfer)->AddElements(around); }));
  EXPECT_EQ(3, held());
}

// A last ribbon that gives nothing to bevel does not stop the others.
TEST_F(ChamferErrors, EveryRibbonCountsNotOnlyTheLast) {
  ZOVISpecObject_var block = Box(0, 0, 20, 10, 5);
  ZOVListValZOVISpecObject_var elements = Select(block, {{10, 0, 5}});
  elements.Append(ZOVMfCreateBRep(block, "NoSuchEdge", MfBRepKindRedge));
  ZOVISpecObject_var chamfer = Chamfer(elements, chamferfix::kLengths, 2, 1);
  EXPECT_NEAR(980, Volume(chamfer), 1e-3);
}

// A chamfer of context 5 reports its failure to the functional feature that holds it, and clears it
// there once it builds.
TEST_F(ChamferErrors, ContextFiveReportsToTheFunctionalFather) {
  ZOVISpecObject_var block = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var chamfer = Chamfer(Select(block, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
  ASSERT_NEAR(980, Volume(chamfer), 1e-3);
  ZOVISpecObject_var father = chamfer->GetFather();
  ASSERT_TRUE(ZOVIPrtFunctionalChamfer_var(father.get()) != NULL_var);
  int context = 5;
  Edit(chamfer)->SetChamferContext(context);
  Edit(chamfer)->SetFirstValue(12);
  EXPECT_EQ("TopOpInChamferNotMade", padfix::UpdateFailure(chamfer).key);
  EXPECT_EQ("TopOpInChamferNotMade", padfix::CarriedError(father).key);
  EXPECT_NEAR(980, padfix::Volume(padfix::BodyOut(chamfer)), 1e-3);
  Edit(chamfer)->SetFirstValue(3);
  EXPECT_NEAR(970, Volume(chamfer), 1e-3);
  EXPECT_EQ("", padfix::CarriedError(father).key);
}

// A naming failure of the report during the update names, as sick features of its update error, the
// chamfer's elements and hold curves that no longer resolve; the sound ones are not named.
TEST_F(ChamferErrors, AReportFailureNamesTheElementsAndHoldCurvesThatNoLongerResolve) {
  ZOVISpecObject_var block = Box(0, 0, 20, 10, 5);
  ZOVListValZOVISpecObject_var elements = Select(block, {{10, 0, 5}});
  ZOVISpecObject_var lostEdge = ZOVMfCreateBRep(block, "NoSuchEdge", MfBRepKindRedge);
  elements.Append(lostEdge);
  ZOVISpecObject_var chamfer = Chamfer(elements, chamferfix::kLengths, 2, 1);
  ASSERT_NEAR(980, Volume(chamfer), 1e-3);
  ZOVISpecObject_var curve(_part.RectangleSketch(0, 0, 20, 3, 5).get());
  ZOVISpecObject_var lostCurve = ZOVMfCreateBRep(block, "NoSuchCurve", MfBRepKindRedge);
  ASSERT_EQ(S_OK, Edit(chamfer)->SetHoldCurve(curve));
  ASSERT_EQ(S_OK, Edit(chamfer)->SetHoldCurve(lostCurve));
  ZOVDynAdvancedChamfer::SetRunFailureForTests(&ReportBroken);
  Edit(chamfer)->SetFirstValue(3);
  padfix::Failure f = padfix::UpdateFailure(chamfer);
  EXPECT_EQ("MfBRepBroken", f.key);
  ZOVMfErrUpdate* carried = ZOVIUpdateError_var(chamfer.get())->GetUpdateError();
  ASSERT_TRUE(carried != nullptr);
  EXPECT_EQ("MfBRepBroken", padfix::CarriedError(chamfer).key);
  ASSERT_EQ(2, carried->GetSickFeatureCount());
  EXPECT_TRUE(carried->GetSickFeature(1) == ZOVBaseUnknown_var(lostEdge.get()));
  EXPECT_TRUE(carried->GetSickFeature(2) == ZOVBaseUnknown_var(lostCurve.get()));
  EXPECT_NEAR(980, padfix::Volume(padfix::BodyOut(chamfer)), 1e-3);
}

// A chamfer of a support (contexts 1 and 4) works on the support's first body; without a support it
// fails with "PrtInp10" and its last result stays.
TEST_F(ChamferErrors, ASupportChamferWorksOnItsSupportsBody) {
  struct Case {
    const char* name;
    int context;
    int support;  // 0 none, 1 the block
    const char* key;
  };
  const Case cases[] = {
      {"context 4 on the block", 4, 1, ""},     {"context 1 on the block", 1, 1, ""},
      {"context 4 without support", 4, 0, "PrtInp10"}, {"context 1 without support", 1, 0, "PrtInp10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var block = s.Box(0, 0, 20, 10, 5);
    ZOVISpecObject_var chamfer = s.Chamfer(s.Select(block, {{10, 0, 5}}), chamferfix::kLengths, 2, 1);
    ASSERT_NEAR(980, chamferfix::ChamferScene::Volume(chamfer), 1e-3);
    ZOVISpecObject_var support = c.support == 1 ? block : ZOVISpecObject_var();
    int context = c.context;
    s.Edit(chamfer)->SetChamferContext(context);
    ASSERT_EQ(S_OK, s.Edit(chamfer)->SetChamferSupport(support));
    s.Edit(chamfer)->SetFirstValue(3);
    EXPECT_EQ(c.key, padfix::UpdateFailure(chamfer).key);
    EXPECT_NEAR(*c.key ? 980 : 970, padfix::Volume(padfix::BodyOut(chamfer)), 1e-3);
  }
}

// Nothing to bevel: the chamfer's own update error, at diagnostic level 1, names every element; in
// context 5 the functional father is given the input error too. A caller's build gets the error alone.
TEST_F(ChamferErrors, NothingToBevelNamesEveryElementOnTheChamfer) {
  for (int context : {0, 5}) {
    SCOPED_TRACE(context);
    chamferfix::ChamferScene s;
    ZOVISpecObject_var block = s.Box(0, 0, 20, 10, 5);
    ZOVListValZOVISpecObject_var broken;
    broken.Append(ZOVMfCreateBRep(block, "NoSuchEdge", MfBRepKindRedge));
    broken.Append(ZOVMfCreateBRep(block, "NoOtherEdge", MfBRepKindRedge));
    ZOVISpecObject_var chamfer = s.Chamfer(broken, chamferfix::kLengths, 1, 1);
    s.Edit(chamfer)->SetChamferContext(context);
    EXPECT_EQ("PrtFilletInp2", padfix::UpdateFailure(chamfer).key);
    ZOVMfErrUpdate* carried = ZOVIUpdateError_var(chamfer.get())->GetUpdateError();
    ASSERT_TRUE(carried != nullptr);
    EXPECT_EQ("PrtFilletInp2", padfix::CarriedError(chamfer).key);
    EXPECT_EQ(1, carried->GetDiagnosticLevel());
    EXPECT_FALSE(carried->GetDiagnostic().str().empty());
    ASSERT_EQ(2, carried->GetSickFeatureCount());
    EXPECT_TRUE(carried->GetSickFeature(1) == ZOVBaseUnknown_var(broken[1].get()));
    EXPECT_TRUE(carried->GetSickFeature(2) == ZOVBaseUnknown_var(broken[2].get()));
    ZOVISpecObject_var father = chamfer->GetFather();
    EXPECT_EQ(context == 5 ? "PrtFilletInp2" : "", padfix::CarriedError(father).key);
    EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(chamfer)), 1e-6);
    if (context != 0) continue;
    ZOVIUpdateError_var(chamfer.get())->UnsetUpdateError();
    double handed = 0;
    EXPECT_EQ("PrtFilletInp2", padfix::ManagedBuildKey(chamfer, handed));
    EXPECT_EQ("", padfix::CarriedError(chamfer).key);
  }
}
