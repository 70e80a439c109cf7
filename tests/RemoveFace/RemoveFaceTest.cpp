// The remove face: faces removed from plates and blocks, removal through a kept face's inner loops,
// faces followed when the part changes, the input and operator errors (the previous result kept),
// the operator chosen by the stored level, edge removal under its switch, and the limited faces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ZOVFamilyChecks.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPad.h"
#include "ZOVIPrtLimitedFace.h"
#include "ZOVIRemoveFace.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetPym.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRemoveFaceOperatorBase.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

const double kPi = 3.14159265358979323846;

// A part holding a plate or block (a pad of [0, x] x [0, y] from z = 0 to z), with, when given,
// circles of the sketch (holes through it) and a boss (a pad of a circle on the top).
struct Plate {
  padfix::PadPart _part;
  ZOVISpecObject_var _pad, _boss, _last;
  Plate(double x, double y, double z, std::vector<std::vector<double>> iHoles = {}) {
    ZOVISketch_var s = _part.Sketch();
    padfix::Rectangle(s, 0, 0, x, y);
    for (const std::vector<double>& h : iHoles) padfix::Circle(s, h[0], h[1], h[2]);
    _pad = _last = _part.Pad(s, z);
    EXPECT_TRUE(_pad != NULL_var);
    EXPECT_EQ(0, _pad->Update(NULL_var));
  }
  void Boss(double u, double v, double r, double z0, double h) {
    ZOVISketch_var s = _part.Sketch(ZOVMathPoint(0, 0, z0));
    padfix::Circle(s, u, v, r);
    _boss = _last = _part.Pad(s, h);
    EXPECT_TRUE(_boss != NULL_var);
    EXPECT_EQ(0, _boss->Update(NULL_var));
  }
  // A face (dimension 2) or edge (1) of the last feature's result nearest the point.
  ZOVISpecObject_var Cell(double x, double y, double z, int iDimension = 2) {
    ZOVISpecObject_var cell = ZOVMfCreateBRepNearPoint(_last, ZOVMathPoint(x, y, z), iDimension);
    EXPECT_TRUE(cell != NULL_var);
    return cell;
  }
  ZOVISpecObject_var RemoveFace(std::vector<ZOVISpecObject_var> iKeep, std::vector<ZOVISpecObject_var> iRemove) {
    ZOVListValZOVISpecObject_var keep, remove;
    for (const ZOVISpecObject_var& f : iKeep) keep.Append(f);
    for (const ZOVISpecObject_var& f : iRemove) remove.Append(f);
    ZOVISpecObject_var feature = _part.PartFactory()->CreateRemoveFaceFeature(&keep, &remove);
    EXPECT_TRUE(feature != NULL_var);
    return feature;
  }
};

void ExpectSolid(const ZOVISpecObject_var& iFeature, double iVolume, int iFaces) {
  ZOVBody* body = padfix::BodyOut(iFeature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(iVolume, padfix::Volume(body), 1e-6 * iVolume);
  EXPECT_EQ(iFaces, padfix::Faces(body));
}

// The stored level of the remove face's modification set for the features made in a scope.
struct RemoveFaceLevel {
  explicit RemoveFaceLevel(int iLevel) { ZOVSoftwareConfiguration::SetCurrentLevel(ModifRemoveFaceId, iLevel); }
  ~RemoveFaceLevel() { ZOVSoftwareConfiguration::ResetCurrentLevels(); }
};

}  // namespace

TEST(RemoveFace, RemovesAHoleAndFollowsItWhenThePlateGrows) {
  Plate p(100, 60, 10, {{50, 30, 5}});
  ExpectSolid(p._pad, 60000 - kPi * 25 * 10, 7);
  ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(55, 30, 5)});
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ExpectSolid(rf, 60000, 6);
  std::vector<double> box = padfix::Box(padfix::BodyOut(rf));
  const std::vector<double> expected = {0, 100, 0, 60, 0, 10};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(expected[i], box[i], 1e-3) << i;
  ZOVIPad_var(p._pad.get())->SetEndLength(12);
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ExpectSolid(rf, 72000, 6);
}

// A boss r 5 x 8 on a 40 x 40 x 10 block, taken away three ways.
TEST(RemoveFace, RemovesABossByItsFacesOrThroughTheKeptFace) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> keep, remove;  // face points
    double volume;
    int faces;
  };
  const Case cases[] = {
      {"the block's top kept alone: the faces of its inner loop", {{5, 5, 10}}, {}, 16000, 6},
      {"the boss's top removed, the block's top kept", {{5, 5, 10}}, {{20, 20, 18}}, 16000, 6},
      {"the boss's side and top removed", {}, {{25, 20, 14}, {20, 20, 18}}, 16000, 6},
      {"two kept faces and nothing to remove: nothing removed", {{5, 5, 10}, {0, 20, 5}}, {}, 16000 + kPi * 25 * 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plate p(40, 40, 10);
    p.Boss(20, 20, 5, 10, 8);
    ExpectSolid(p._boss, 16000 + kPi * 25 * 8, 8);
    std::vector<ZOVISpecObject_var> keep, remove;
    for (const auto& f : c.keep) keep.push_back(p.Cell(f[0], f[1], f[2]));
    for (const auto& f : c.remove) remove.push_back(p.Cell(f[0], f[1], f[2]));
    ZOVISpecObject_var rf = p.RemoveFace(keep, remove);
    ASSERT_EQ("", padfix::UpdateFailure(rf).key);
    ExpectSolid(rf, c.volume, c.faces);
  }
}

TEST(RemoveFace, CellsToRemoveGrowFromTheGivenFacesUpToTheKeptOnes) {
  Plate p(40, 40, 10);
  p.Boss(20, 20, 5, 10, 8);
  ZOVISpecObject_var rf = p.RemoveFace({p.Cell(5, 5, 10)}, {p.Cell(20, 20, 18)});
  ZOVIRemoveFace_var edit(rf.get());
  ASSERT_TRUE(edit != NULL_var);
  ZOVListValZOVBaseUnknown_var all, added;
  edit->ComputeCellsToRemove(2, all);
  edit->ComputeCellsToRemove(1, added);
  EXPECT_EQ(2, all.Size());    // the boss's top and side
  EXPECT_EQ(1, added.Size());  // the side alone: the given face is never among the added ones
}

TEST(RemoveFace, ErrorsKeepThePreviousResult) {
  struct Case {
    const char* name;
    bool emptyLists;
    long id;
    const char* key;
  };
  const Case cases[] = {
      {"a box's top: the shape cannot be closed", false, 0x200011, "PrtRemoveFaceInp11"},
      {"no face at all", true, 0x20001, "PrtCloseInp1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plate p(20, 20, 20);
    ZOVISpecObject_var rf =
        c.emptyLists ? p.RemoveFace({}, {}) : p.RemoveFace({}, {p.Cell(10, 10, 20)});
    padfix::Failure f = padfix::UpdateFailure(rf);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    // The box goes on unchanged.
    ExpectSolid(rf, 8000, 6);
    if (!c.emptyLists) {
      ZOVListValZOVBaseUnknown_var left = ZOVIRemoveFace_var(rf.get())->GetErrorElements();
      EXPECT_EQ(1, left.Size());
    }
  }
}

TEST(RemoveFace, TheStoredLevelChoosesTheOperatorBothReportFacesLeft) {
  for (int level : {100, 125, 140}) {
    SCOPED_TRACE(level);
    RemoveFaceLevel stored(level);
    Plate ok(100, 60, 10, {{50, 30, 5}});
    ZOVISpecObject_var rf = ok.RemoveFace({}, {ok.Cell(55, 30, 5)});
    ASSERT_EQ("", padfix::UpdateFailure(rf).key);
    ExpectSolid(rf, 60000, 6);
    Plate box(20, 20, 20);
    ZOVISpecObject_var bad = box.RemoveFace({}, {box.Cell(10, 10, 20)});
    EXPECT_EQ("PrtRemoveFaceInp11", padfix::UpdateFailure(bad).key);
    ExpectSolid(bad, 8000, 6);
  }
}

TEST(RemoveFace, ForcedBestResultIsRecordedInTheFeature) {
  ZOVPrtSwitchOverride on("hix_removeface_bestresult", 1);
  Plate p(100, 60, 10, {{50, 30, 5}});
  ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(55, 30, 5)});
  ZOVIRemoveFace_var edit(rf.get());
  int best = -1;
  ASSERT_EQ(0, edit->GetBestResult(best));
  EXPECT_EQ(0, best);
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ASSERT_EQ(0, edit->GetBestResult(best));
  EXPECT_EQ(1, best);
  ExpectSolid(rf, 60000, 6);
}

// Two pads side by side, tops coplanar: with the switch, the edge between the tops goes.
TEST(RemoveFace, RemovesAnEdgeBetweenCoplanarFacesUnderTheSwitch) {
  ZOVPrtSwitchOverride on("prt_removeedge", 1);
  struct Case {
    const char* name;
    std::vector<double> edge;
    const char* key;
  };
  const Case cases[] = {
      {"the edge between the tops", {20, 10, 10}, ""},
      {"a convex edge", {0, 10, 10}, "PrtRemoveFaceInp10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plate p(20, 20, 10);
    p._last = p._part.Pad(p._part.RectangleSketch(20, 0, 40, 20), 10);
    ASSERT_EQ(0, p._last->Update(NULL_var));
    ZOVBody* before = padfix::BodyOut(p._last);
    const double volume = padfix::Volume(before);
    const int faces = padfix::Faces(before);
    EXPECT_NEAR(8000, volume, 1e-6);
    EXPECT_EQ(10, faces);
    ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(c.edge[0], c.edge[1], c.edge[2], 1)});
    padfix::Failure f = padfix::UpdateFailure(rf);
    EXPECT_EQ(c.key, f.key);
    ExpectSolid(rf, volume, std::string(c.key).empty() ? faces - 1 : faces);
    if (!std::string(c.key).empty()) {
      EXPECT_EQ(0x200010, f.id);
      EXPECT_EQ(1, ZOVIRemoveFace_var(rf.get())->GetErrorElements().Size());
    }
  }
}

TEST(RemoveFace, ContextsSupportAndOptions) {
  Plate p(100, 60, 10, {{50, 30, 5}});
  ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(55, 30, 5)});
  ZOVIRemoveFace_var edit(rf.get());
  int context = -5;
  ASSERT_EQ(0, edit->GetContext(context));
  EXPECT_EQ(0, context);
  ZOVISpecObject_var support;
  EXPECT_EQ(0, edit->GetSupport(support));
  EXPECT_TRUE(support == NULL_var);
  EXPECT_EQ(0, edit->SetSupport(p._pad));
  edit->GetSupport(support);
  EXPECT_TRUE(support == p._pad);
  EXPECT_EQ(0, edit->SetSupport(NULL_var));
  edit->GetSupport(support);
  EXPECT_TRUE(support == NULL_var);
  int keep = 5;
  EXPECT_EQ(E_FAIL, edit->GetKeepEdges(keep));
  EXPECT_EQ(0, edit->SetKeepEdges(1));
  ASSERT_EQ(0, edit->GetKeepEdges(keep));
  EXPECT_EQ(1, keep);
  // Another context builds nothing and raises nothing; context 1 without support has no input.
  ASSERT_EQ(0, edit->SetContext(7));
  EXPECT_EQ("", padfix::UpdateFailure(rf).key);
  ASSERT_EQ(0, edit->SetContext(1));
  EXPECT_EQ("PrtInp10", padfix::UpdateFailure(rf).key);
  // On the pad's own body as a volume.
  ASSERT_EQ(0, edit->SetContext(4));
  edit->SetSupport(p._pad);
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ExpectSolid(rf, 60000, 6);
}

TEST(RemoveFace, LimitedFacesCountTheirPositionsAmongLimitedFaces) {
  Plate p(100, 60, 10, {{50, 30, 5}});
  ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(55, 30, 5)});
  ZOVIRemoveFace_var edit(rf.get());
  int count = -1;
  EXPECT_EQ(E_FAIL, edit->GetNumberOfLimitedFaces(count));
  EXPECT_EQ(E_FAIL, edit->SetLimitedFace(-1, p.Cell(50, 30, 10), p._pad, 1));
  ASSERT_EQ(0, edit->SetLimitedFace(0, p.Cell(50, 0, 5), p._pad, 1));
  ASSERT_EQ(0, edit->SetLimitedFace(0, p.Cell(0, 30, 5), p._pad, -1));
  ASSERT_EQ(0, edit->GetNumberOfLimitedFaces(count));
  EXPECT_EQ(2, count);
  // A change answers E_FAIL, made or not; beyond the limited faces nothing changes.
  EXPECT_EQ(E_FAIL, edit->SetLimitedFace(2, p.Cell(100, 30, 5), p._pad, 1));
  EXPECT_EQ(E_FAIL, edit->SetLimitedFace(3, p.Cell(100, 30, 5), p._pad, 1));
  ZOVISpecObject_var face, support;
  int orientation = 0;
  ASSERT_EQ(0, edit->GetLimitedFace(2, face, support, orientation));
  EXPECT_EQ(1, orientation);
  EXPECT_TRUE(support == p._pad);
  EXPECT_EQ(E_FAIL, edit->GetLimitedFace(3, face, support, orientation));
  ZOVListValZOVISpecObject_var faces, supports;
  ZOVRawCollint orientations;
  EXPECT_EQ(0, edit->GetFacesToLimit(faces));
  EXPECT_EQ(0, edit->GetLimitingSupports(supports));
  EXPECT_EQ(0, edit->GetOrientations(orientations));
  EXPECT_EQ(2, faces.Size());
  EXPECT_EQ(2, supports.Size());
  EXPECT_EQ(2, orientations.Size());
  // Limited faces are recorded by the operator, not honoured: the hole still goes.
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ExpectSolid(rf, 60000, 6);
  EXPECT_EQ(0, edit->RemoveLimitedFace(1));
  EXPECT_EQ(E_FAIL, edit->RemoveLimitedFace(2));
  ASSERT_EQ(0, edit->GetNumberOfLimitedFaces(count));
  EXPECT_EQ(1, count);
}

// An object of the list that is no limited face is skipped alike by every operation: removing the
// first limited face removes that one.
TEST(RemoveFace, ObjectsThatAreNoLimitedFacesAreSkippedByEveryOperation) {
  Plate p(100, 60, 10, {{50, 30, 5}});
  ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(55, 30, 5)});
  ZOVIRemoveFace_var edit(rf.get());
  ZOVISpecAttrAccess_var access(rf.get());
  access->SetSpecObject(ZOVKeySetPym::GetKeyRemoveFaceFaceToLimitList(), p._pad.get(), 0);
  ASSERT_EQ(0, edit->SetLimitedFace(0, p.Cell(50, 0, 5), p._pad, 1));
  ASSERT_EQ(0, edit->SetLimitedFace(0, p.Cell(0, 30, 5), p._pad, -1));
  int count = 0;
  ASSERT_EQ(0, edit->GetNumberOfLimitedFaces(count));
  EXPECT_EQ(2, count);
  ASSERT_EQ(0, edit->RemoveLimitedFace(1));
  ZOVISpecObject_var face, support;
  int orientation = 0;
  ASSERT_EQ(0, edit->GetLimitedFace(1, face, support, orientation));
  EXPECT_EQ(-1, orientation);  // the second one is left
  EXPECT_EQ(2, access->GetListSize(ZOVKeySetPym::GetKeyRemoveFaceFaceToLimitList()));  // the pad stays
}

TEST(RemoveFace, DeactivatedItPassesTheBodyOn) {
  Plate p(100, 60, 10, {{50, 30, 5}});
  ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(55, 30, 5)});
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ExpectSolid(rf, 60000, 6);
  ZOVIMechanicalProperties_var(rf.get())->Deactivate();
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ExpectSolid(rf, 60000 - kPi * 25 * 10, 7);
}

// A face operator failing on a restriction of the shell: the update error lists one message a
// diagnosis, its diagnostic and advice, or its diagnostic alone for an extrapolation to heal; the
// previous result stays.
TEST(RemoveFace, AShellRestrictionBecomesTheDiagnosticOfItsDiagnoses) {
  Plate p(100, 60, 10, {{50, 30, 5}});
  ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(55, 30, 5)});
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  struct Reset {
    ~Reset() { ZOVRemoveFaceOperatorBase::SetRunFailureForTests(nullptr, {}); }
  } reset;
  ZOVRemoveFaceOperatorBase::SetRunFailureForTests(
      "TopOpInShellCurrentRestriction_ERR_6560",
      {"TopOpInShellCurrentRestriction_ERR_6560", "TopOpInShellCurveExtrapolationHealInput_ERR_6593"});
  ZOVIPad_var(p._pad.get())->SetEndLength(12);
  padfix::Failure f = padfix::UpdateFailure(rf);
  EXPECT_EQ("\n1. The faces around those removed cannot be extended to close the shape. Remove fewer faces, or the "
            "faces that bound them too.\n2. An edge of the faces around those removed cannot be extended.",
            f.diagnostic);
  ZOVRemoveFaceOperatorBase::SetRunFailureForTests("TopOpInShellCurrentRestriction_ERR_6560", {});
  EXPECT_EQ("The faces cannot be removed: the shape cannot be closed around them.", padfix::UpdateFailure(rf).diagnostic)
      << "no diagnosis";
  ExpectSolid(rf, 60000, 6);
}

// The build manager holds the report's journal while the operator runs, and no longer after the
// run, whether it succeeded or failed.
TEST(RemoveFace, TheBuildManagerReadsTheJournalOnlyWhileTheOperatorRuns) {
  Plate p(100, 60, 10, {{50, 30, 5}});
  ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(55, 30, 5)});
  ZOVIPrtManageFeatBuild_var manager(rf.get());
  ASSERT_TRUE(manager != NULL_var);
  struct Reset {
    ~Reset() {
      ZOVRemoveFaceOperatorBase::SetRunObserverForTests(nullptr);
      ZOVRemoveFaceOperatorBase::SetRunFailureForTests(nullptr, {});
    }
  } reset;
  int runs = 0;
  ZOVRemoveFaceOperatorBase::SetRunObserverForTests([&] {
    ++runs;
    ZOVIMfProcReport_var report(rf.get());
    ASSERT_TRUE(report != NULL_var);
    EXPECT_TRUE(manager->GetJournal() != nullptr);
    EXPECT_EQ(report->GetJournal(), manager->GetJournal());
  });
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  EXPECT_EQ(nullptr, manager->GetJournal());
  ZOVRemoveFaceOperatorBase::SetRunFailureForTests("TopOpInShellCurrentRestriction_ERR_6560", {});
  ZOVIPad_var(p._pad.get())->SetEndLength(12);
  EXPECT_FALSE(padfix::UpdateFailure(rf).key.empty());
  EXPECT_EQ(nullptr, manager->GetJournal());
  EXPECT_EQ(2, runs);
}

// A remove face that built keeps that result when a later build fails, in the part's solid and on a
// support's body, and carries the error it threw.
TEST(RemoveFace, AFailureAfterABuildKeepsThatResultAndItsError) {
  Plate p(100, 60, 10, {{50, 30, 5}});
  ZOVISpecObject_var hole = p.Cell(55, 30, 5), top = p.Cell(10, 10, 10);
  ZOVISpecObject_var rf = p.RemoveFace({}, {hole});
  ZOVIRemoveFace_var edit(rf.get());
  auto failure = [&](const char* iKey) {
    ZOVError* thrown = nullptr;
    try {
      rf->Update(NULL_var);
    } catch (ZOVError* e) {
      thrown = e;
    }
    ASSERT_NE(nullptr, thrown);
    EXPECT_STREQ(iKey, thrown->GetNLSMessageId());
    EXPECT_EQ(thrown, ZOVIUpdateError_var(rf.get())->GetUpdateError());
    thrown->Flush();
  };
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ExpectSolid(rf, 60000, 6);
  edit->RemoveRemoveFace(hole);
  edit->AddRemoveFace(top);
  failure("PrtRemoveFaceInp11");
  ExpectSolid(rf, 60000, 6);

  edit->RemoveRemoveFace(top);
  edit->AddRemoveFace(hole);
  ASSERT_EQ(0, edit->SetContext(4));
  edit->SetSupport(p._pad);
  ASSERT_EQ("", padfix::UpdateFailure(rf).key);
  ExpectSolid(rf, 60000, 6);
  edit->SetSupport(NULL_var);
  failure("PrtInp10");
  ExpectSolid(rf, 60000, 6);
}

// The remove face, built without a builder, offers its implicit-boolean fast run from level 110 of
// the running software's remove-face modification, started from its input bodies.
TEST(RemoveFace, FastRunFromLevel110OfTheRunningSoftware) {
  Plate p(100, 60, 10, {{50, 30, 5}});
  ZOVISpecObject_var rf = p.RemoveFace({}, {p.Cell(55, 30, 5)});
  ZOVIApplicativeFastRunBehavior_var fast(rf.get());
  ASSERT_TRUE(fast != NULL_var);
  for (int level : {109, 110}) {
    RemoveFaceLevel set(level);
    int activable = -1;
    EXPECT_EQ(0, fast->IsImplicitBooleanFastRunActivable(activable)) << level;
    EXPECT_EQ(level >= 110 ? 1 : 0, activable) << level;
  }  // Its fast run starts from its input bodies with smartified operators.
  famcheck::ExpectFastRunStart(rf, true);
}
