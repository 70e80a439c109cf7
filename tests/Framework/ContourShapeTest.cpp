// The hooks and helpers of the contour-shape template: old-shape necessity, internal boolean type,
// journal post-processing, the shape-only build bracket, the warning text, the thread texture and
// where an update error is set.
#include <gtest/gtest.h>

#include "TstFramework.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIShape.h"
#include "ZOVIUpdateError.h"
#include "ZOVMechModNames.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtContourShape.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVSysSettingRepository.h"
#include "ZOVTempResourceDir.h"

namespace {

class ContourShape : public ::testing::Test {
 protected:
  // Log() hands out one record that outlives a test, so a blank one replaces it; otherwise the
  // single computation expected after a shape-only build would be counted on top of earlier tests.
  void SetUp() override { Log() = TstLog(); }
  TstPart part;
};

TEST_F(ContourShape, OldShapeNecessityReadsTheCreationReleaseOnce) {
  // No attribute yet: not old.
  ZOVISpecObject_var first = part.Block("TstPad", "First", 0, 0, 1, 1, 1);
  // Asking before any release is written makes this builder store its answer, which the last check
  // of the test relies on. By then the final case, -5, has left the part-wide attribute at 1,
  // which a fresh read would take as old.
  EXPECT_FALSE(TstBuilderOf(first)->OldShapeNecessity());
  struct Case {
    int release;
    // Of the releases tried, 0, 1 and 2 count as old; 3 does not, and neither does the negative
    // -5, so a plain "below 3" comparison would not be enough.
    bool old;
  } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {-5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release);
    ZOVISpecObject_var f = part.Block("TstPad", "F", 0, 0, 1, 1, 1);
    ZOVIShape_var(f.get())->SetIntegerAttribute("CreationRelease", c.release);
    ZOVPrtContourShape* builder = TstBuilderOf(f);
    EXPECT_EQ(c.old, builder->OldShapeNecessity());
    // Cached: a later change of the attribute is not read.
    ZOVIShape_var(f.get())->SetIntegerAttribute("CreationRelease", c.old ? 3 : 1);
    // Release 0 has just been rewritten to 3, and 3 to 1: values that would turn the answer round
    // if they were read again.
    EXPECT_EQ(c.old, builder->OldShapeNecessity());
  }
  // The first builder had cached its answer too.
  EXPECT_FALSE(TstBuilderOf(first)->OldShapeNecessity());
}

TEST_F(ContourShape, InternalBooleanTypeExchangesUnionAndRemovalInARemovedBody) {
  struct Case {
    const char* polarity;
    ZOVDynBooleanType in, out;
    // Expected return value: it tells that the body is a removed one, not that the type changed.
    // An intersection in such a body gives 1 although it comes out as it went in.
    int exchanged;
  } cases[] = {{PrtRemove, ZOVBooleanUnion, ZOVBooleanRemoval, 1}, {PrtRemove, ZOVBooleanRemoval, ZOVBooleanUnion, 1},
               {PrtRemove, ZOVBooleanIntersection, ZOVBooleanIntersection, 1},
               {PrtAdd, ZOVBooleanUnion, ZOVBooleanUnion, 0}, {PrtAdd, ZOVBooleanRemoval, ZOVBooleanRemoval, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.polarity << " " << c.in);
    ZOVISpecObject_var body = part.Part()->CreateTool(MfTool);
    ZOVIMechanicalTool_var(body.get())->SetPolarity(c.polarity);
    // Comes before Block, which places the new feature in the current body; in the other order the
    // feature would land in an earlier body and take its polarity.
    part.Part()->SetCurrentTool(body);
    ZOVISpecObject_var f = part.Block("TstPad", "F", 0, 0, 1, 1, 1);
    ZOVDynBooleanType out = -1;
    EXPECT_EQ(c.exchanged, TstBuilderOf(f)->GetInternalBooleanType(c.in, out));
    EXPECT_EQ(c.out, out);
  }
  // A feature outside any body keeps its type.
  ZOVISpecObject_var loose = part.Container()->InstanciateStartUp("TstPad", "");
  ZOVDynBooleanType out = -1;
  EXPECT_EQ(0, TstBuilderOf(loose)->GetInternalBooleanType(ZOVBooleanUnion, out));
  EXPECT_EQ(ZOVBooleanUnion, out);
}

TEST_F(ContourShape, ProcessJournalListDeactivatesEdgeItemsAndForgetsCapConstructions) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVBody* box = TstPart::BodyOut(pad);
  ZOVCell* face1 = box->GetCell(2, 1);
  ZOVCell* face2 = box->GetCell(2, 2);
  ZOVCell* edge = box->GetCell(1, 1);
  ZOVListPtrZOVGeometry faces1, faces2, edges, none;
  faces1.Append(face1);
  faces2.Append(face2);
  edges.Append(edge);

  ZOVRoxJournalList journal;
  ZOVRoxJournalItem* toEdge = journal.Report(ZOVRoxModification, faces1, edges);
  ZOVRoxJournalItem* toFace = journal.Report(ZOVRoxModification, faces1, faces2);
  ZOVRoxJournalItem* toNothing = journal.Report(ZOVRoxSubdivision, faces1, none);
  ZOVRoxJournalItem* newEdge = journal.Report(ZOVRoxCreation, faces1, edges);
  // Marked as a start face, this creation stays active but loses its parent faces, whereas the
  // lateral one below keeps its single parent.
  ZOVRoxJournalItem* capFace = journal.Report(ZOVRoxCreation, faces1, faces2, new ZOVRoxJournalInfo(ZOVRoxInfoStart));
  ZOVRoxJournalItem* sideFace =
      journal.Report(ZOVRoxCreation, faces1, faces2, new ZOVRoxJournalInfo(ZOVRoxInfoLateral));
  ZOVRoxJournalItem* deletion = journal.ReportDeletion(face1);
  // Counted after the seven reports and before the processing, so that the check for one more
  // entry measures just what ProcessJournalList adds. An empty journal gets no such entry and
  // stays at 0.
  int entries = journal.GetNbEntries();

  // What counts is the kind of result: items leading to an edge or to nothing are switched off,
  // those leading to a face stay on. The deletion is reported without a result list, yet stays on.
  TstBuilderOf(pad)->ProcessJournalList(&journal);
  EXPECT_EQ(0, toEdge->GetActiveMode());
  EXPECT_EQ(1, toFace->GetActiveMode());
  EXPECT_EQ(0, toNothing->GetActiveMode());
  EXPECT_EQ(0, newEdge->GetActiveMode());
  EXPECT_EQ(1, capFace->GetActiveMode());
  EXPECT_EQ(0, capFace->GetFirstObjs()->Size());
  EXPECT_EQ(1, sideFace->GetActiveMode());
  EXPECT_EQ(1, sideFace->GetFirstObjs()->Size());
  EXPECT_EQ(1, deletion->GetActiveMode());
  // A fresh list follows for what comes next.
  EXPECT_EQ(entries + 1, journal.GetNbEntries());

  ZOVRoxJournalList empty;
  TstBuilderOf(pad)->ProcessJournalList(&empty);
  EXPECT_EQ(0, empty.GetNbEntries());
  TstBuilderOf(pad)->ProcessJournalList(nullptr);
}

TEST_F(ContourShape, ShapeOnlyBuildWithTheFlagIsBracketedByTheBuildManager) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVPrtContourShape* builder = TstBuilderOf(pad);
  ZOVIPrtManageFeatBuild_var manager(pad.get());
  // The 1 is the flag that brings in the build manager: after the call its "in build" state is off
  // again and its "built" state is on, while the body output stays empty.
  EXPECT_EQ(0, builder->BuildShape(ZOVBooleanUnion, 1, nullptr));
  EXPECT_EQ(1, Log().computations);
  EXPECT_EQ(0, manager->IsInBuildShape());
  EXPECT_EQ(1, manager->IsShapeBuilt());
  // Nothing is stored as result by a shape-only build.
  EXPECT_EQ(nullptr, TstPart::BodyOut(pad));

  // In this mode the computation throws, which exercises the way out by exception: the manager's
  // "in build" state and the transaction depth must be 0 afterwards, as if the call had returned
  // normally.
  TstPart::SetInt(pad, "Mode", TstModeUpdateError);
  ZOVError* caught = nullptr;
  try {
    builder->BuildShape(ZOVBooleanUnion, 1, nullptr);
  } catch (ZOVError* e) {
    caught = e;
  }
  ASSERT_TRUE(caught != nullptr);
  // The same pointer as the one logged at the throw, so the template passes on the original error
  // object and does not wrap or copy it.
  EXPECT_EQ(caught, Log().thrown);
  // Thrown again from the template, with its own file and line.
  EXPECT_NE(std::string::npos, std::string(caught->GetFile()).find("ZOVPrtContourShape")) << caught->GetFile();
  EXPECT_EQ(0, manager->IsInBuildShape());
  EXPECT_EQ(0, ZOVGetTransactionDepth(pad));
  caught->Flush();
}

TEST(ContourShapeWarning, TheWarningTextHasNoLineBreaks) {
  ZOVTempResourceDir resources;
  // The doubled backslash puts a backslash and an n into the catalog text, to be read there as a
  // line break. The warning expected below has a single space in that place.
  resources.Write("msgcatalog/ZOVPrtErrorMsg.nls", "PrtInt6 = \"first line\\nsecond line\";\n");
  ZOVSpecContainer::SetCatalogDirectory(ZOV_TEST_RESOURCE_DIR "/catalogs");
  {
    // Created after the catalog directory is set and gone before it is reset, so the part's whole
    // life falls under the same catalog.
    TstPart part;
    ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5, TstModeWarning);
    ASSERT_EQ(0, pad->Update(NULL_var));
    ZOVIMfSynchroFailureReportMng_var report(part.Part().get());
    ASSERT_EQ(1, report->GetWarningCount());
    ZOVISpecObject_var who;
    ZOVUnicodeString message;
    report->GetWarning(1, who, message);
    EXPECT_EQ(ZOVUnicodeString("first line second line"), message);
  }
  ZOVSpecContainer::SetCatalogDirectory(nullptr);
}

class ContourThreadTexture : public ContourShape {
 protected:
  void TearDown() override {
    // The switch and the setting repositories are global and would carry over into later tests.
    ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, 0);
    ZOVSysSettingRepository::ResetRepositories();
  }

  // Builds a threaded feature whose texture identifier was "old" and answers what it is after.
  std::string TextureAfterBuild(int iSwitch, int iOption, int iThreaded) {
    ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, iSwitch);
    ZOVSysSettingRepository* settings = ZOVSysSettingRepository::GetRepository("Part");
    // An EXPECT followed by an if, since gtest's ASSERT macros return without a value and cannot
    // stand in a function that returns a string.
    EXPECT_TRUE(settings != nullptr);
    if (settings) settings->WriteSetting("PRT_Settings_Thread", iOption);
    ZOVISpecObject_var f = part.Block("TstThreaded", "Threaded", 0, 0, 10, 20, 5);
    TstPart::SetInt(f, "Threaded", iThreaded);
    f->AddAttribute("VisuThreadUUID", tk_string, sp_NEUTRAL);
    ZOVISpecAttrAccess_var access(f.get());
    access->SetString(ZOVSpecAttrKeyOf("VisuThreadUUID"), "old");
    EXPECT_EQ(0, f->Update(NULL_var));
    // 10 x 20 x 5 = 1000: the build really produced the block, so an identifier still at "old" was
    // left alone by a complete build.
    EXPECT_NEAR(1000.0, TstPart::VolumeOut(f), 1e-6);
    ZOVUnicodeString value;
    if (FAILED(access->GetStringValue(ZOVSpecAttrKeyOf("VisuThreadUUID"), value))) return "(none)";
    return value.str();
  }
};

// The template build leaves the texture of a feature alone without the switch, when it is not
// threaded, or when it answers no thread standard (this stand-in does not); the texture of real
// threads and holes is tested with them.
TEST_F(ContourThreadTexture, LeftAloneWithoutSwitchThreadingOrThreadStandard) {
  EXPECT_EQ("old", TextureAfterBuild(0, 1, 1));  // switch off
  EXPECT_EQ("old", TextureAfterBuild(1, 0, 0));  // not threaded
  EXPECT_EQ("old", TextureAfterBuild(1, 1, 1));  // no thread standard
  EXPECT_EQ("old", TextureAfterBuild(1, 0, 1));
}

// The hole of a functional hole (context 5) reports on its father; a hole of type value 5 does not.
TEST_F(ContourShape, UpdateErrorOfAHoleOfContext5GoesToItsFunctionalHole) {
  ZOVISpecObject_var functional = part.Container()->InstanciateStartUp("TstFunctional", "");
  ASSERT_TRUE(functional != NULL_var);
  struct Case {
    int context, kind;
    bool underFunctional;
    // Where the error is expected. With context 5 but no functional father it is on neither
    // object: the hole does not take it as a fallback.
    bool onHole, onFunctional;
  } cases[] = {{5, 0, true, false, true},
               {5, 0, false, false, false},
               {0, 0, true, true, false},
               {0, 5, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.context << c.kind << c.underFunctional);
    // The functional feature serves all cases while the hole is new in each, so an error from the
    // case before has to be removed first.
    ZOVIUpdateError_var(functional.get())->UnsetUpdateError();
    ZOVISpecObject_var hole = part.Block("TstThreaded", "Hole", 0, 0, 1, 1, 1);
    TstPart::SetInt(hole, "HoleContext", c.context);
    TstPart::SetInt(hole, "HoleKind", c.kind);
    if (c.underFunctional) ZOVIDescendants_var(functional.get())->AddChild(hole);
    auto* error = new ZOVMfErrUpdate("PrtInt1");
    TstUpdateErrorThroughBuilder(hole, error);
    EXPECT_EQ(c.onHole, ZOVIUpdateError_var(hole.get())->GetUpdateError() == error);
    EXPECT_EQ(c.onFunctional, ZOVIUpdateError_var(functional.get())->GetUpdateError() == error);
    error->Flush();
  }
}

}  // namespace
