// The mirror's roads: the reflection of what the list names (a listed feature's result, a body, a
// feature's own shape in the as-result regime, the contributions of a list mirrored as result, a
// thread's support face), the mirror's own shape left by its shape computation, and what follows an
// edit of a listed feature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVBody.h"
#include "ZOVCell.h"
#include "ZOVDynCreateShellBody.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIMirror.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtMirror.h"
#include "ZOVIPrtPart.h"
#include "ZOVIShape.h"
#include "ZOVIThread.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVRiserScene.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVMirrorIntent.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtSwitches.h"

namespace {

using padfix::BodyOut;
using padfix::PadPart;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

struct RoadPart : mirrorfix::MirrorPlanes<pattfix::WithPlanes<PadPart>> {
  // A mirror of the list with that design intent (without: its generating tool dropped).
  ZOVISpecObject_var Mirror(const ZOVISpecObject_var& iPlane, std::vector<ZOVISpecObject_var> iList, int iIntent = 0) {
    ZOVISpecObject_var mirror = MirrorPlanes::Mirror(iPlane, iList);
    EXPECT_EQ(SetMirrorDesignIntent(mirror, iIntent), 0);
    return mirror;
  }
  // A block 20 x 10 x 10 with a boss 6 x 6 x 5 on it at x 12..18.
  ZOVISpecObject_var BlockAndBoss() {
    Pad(RectangleSketch(0, 0, 20, 10), 10);
    return Pad(RectangleSketch(12, 2, 18, 8, 10), 5);
  }
};

std::string Key(const ZOVISpecObject_var& iFeature) { return padfix::UpdateFailure(iFeature).key; }

// The listed feature's result is reflected whatever its design intent says when the mirror holds no
// generating tool: the block and boss through x = 20 beside the block, united with it.
TEST(MirrorRoads, DesignIntentWithoutToolReflectsTheListedResult) {
  RoadPart part;
  ZOVISpecObject_var boss = part.BlockAndBoss();
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(20), {boss}, 1);
  ASSERT_EQ(ZOVIPrtMirror_var(mirror.get())->RemoveGenerTool(), S_OK);
  ASSERT_EQ(ZOVIMirror_var(mirror.get())->GetIfDesignIntent(), 1);
  ASSERT_EQ(Key(mirror), "");
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2 * (2000 + 180), 1e-6);
  EXPECT_EQ(BodyOut(mirror)->GetNbCells(3), 1);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(mirror)));
  EXPECT_NEAR(padfix::Box(BodyOut(mirror))[1], 40, 1e-6);
}

// In the as-result regime one listed form feature without design intent is mirrored by its own
// shape, combined by its polarity: a listed pocket cuts its image out of the body, a listed boss adds
// its image only (the block beside the plane is not reflected).
TEST(MirrorRoads, AsResultRegimeMirrorsOneFeatureByItsOwnShapeAndPolarity) {
  struct Case {
    bool pocket;
    double volume;
  };
  for (const Case& c : {Case{true, 2400 - 2 * 64}, Case{false, 2400 + 2 * 36}}) {
    SCOPED_TRACE(c.pocket ? "pocket" : "boss");
    ZOVPrtSwitchOverride asResult("prt_mirror_as_result", 1);
    RoadPart part;
    part.Pad(part.RectangleSketch(0, 0, 40, 10), 6);
    ZOVISpecObject_var item = c.pocket ? part.Pocket(part.RectangleSketch(24, 3, 28, 7, 6), 4)
                                       : part.Pad(part.RectangleSketch(24, 2, 30, 8, 6), 1);
    ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(30), {item});
    ASSERT_EQ(Key(mirror), "");
    EXPECT_NEAR(Volume(BodyOut(mirror)), c.volume, 1e-6);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(mirror)));
    // Only the feature's own shape is reflected: nothing beyond the block.
    EXPECT_NEAR(padfix::Box(BodyOut(mirror))[1], 40, 1e-6);
  }
}

// A body listed alone is refused: a body cannot be patterned. The mirror fails with "PrtInp1" (an
// input error of the mirror, not of its pattern interface) and keeps its previous result.
TEST(MirrorRoads, ABodyListedAloneIsRefusedAndThePreviousResultStays) {
  RoadPart part;
  part.Pad(part.RectangleSketch(0, 0, 20, 10), 10);
  ZOVIPrtPart_var prt(part.Container()->GetPart().get());
  ZOVISpecObject_var main = prt->GetMainTool();
  ZOVISpecObject_var body = prt->CreateTool(MfTool);
  prt->SetCurrentTool(body);
  ZOVISpecObject_var post = part.Pad(part.RectangleSketch(30, 0, 34, 4), 5);
  ASSERT_EQ(Key(post), "");
  prt->SetCurrentTool(main);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(0), {});
  ASSERT_EQ(Key(mirror), "");
  ZOVBody* before = BodyOut(mirror);
  EXPECT_NEAR(Volume(before), 4000, 1e-6);
  ZOVIMirror_var(mirror.get())->AddToListSpec(body);
  const padfix::Failure failure = padfix::UpdateFailure(mirror);
  EXPECT_EQ(failure.key, "PrtInp1");
  EXPECT_EQ(failure.errorClass, "ZOVPrtInputError");
  EXPECT_EQ(BodyOut(mirror), before);
}

// The shape computation leaves the reflection as the mirror's own shape, without result.
TEST(MirrorRoads, TheShapeComputationLeavesTheReflectionAsTheMirrorsShape) {
  RoadPart part;
  ZOVISpecObject_var boss = part.BlockAndBoss();
  ASSERT_EQ(Key(boss), "");
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(30), {boss});
  ZOVIShape_var(mirror.get())->BuildShape();
  ZOVBody* shape = ZOVMfNaming::GetBody(mirror.get(), MfShapeReport);
  ASSERT_TRUE(shape);
  EXPECT_NEAR(Volume(shape), 2180, 1e-6);
  EXPECT_NEAR(padfix::Box(shape)[0], 40, 1e-6);
  EXPECT_FALSE(BodyOut(mirror));
}

// A list mirrored as result follows an edit of a listed feature: the boss grows, its image with it.
TEST(MirrorRoads, AListMirroredAsResultFollowsItsFeatures) {
  ZOVPrtSwitchOverride asResult("prt_patternlist_asresult", 1);
  RoadPart part;
  ZOVISpecObject_var boss = part.BlockAndBoss();
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(14, 4, 16, 6, 15), 5);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(10), {boss, pocket});
  ASSERT_EQ(Key(mirror), "");
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2000 + 2 * (180 - 20), 1e-6);
  ZOVIPrism_var(boss.get())->SetEndLength(7);
  ASSERT_EQ(Key(mirror), "");
  EXPECT_NEAR(Volume(BodyOut(mirror)), 2000 + 2 * (252 - 20), 1e-6);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(mirror)));
}

// A thread listed with the post it stands on: the thread is never reflected by itself, and the
// post contributes its own shape (the thread's open cylindrical support face closes into no solid);
// a thread listed without its support contributes nothing.
TEST(MirrorRoads, AThreadIsMirroredOnlyThroughItsSupport) {
  ZOVPrtSwitchOverride asResult("prt_patternlist_asresult", 1);
  const double post = 30 * 25 * kPi, above = 20 * 25 * kPi, block = 60 * 40 * 20;
  for (bool withPost : {true, false}) {
    SCOPED_TRACE(withPost ? "with its post" : "without its post");
    RoadPart part;
    ZOVISpecObject_var base = part.Pad(part.RectangleSketch(0, 0, 60, 40), 20);
    ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(disc, 20, 20, 5);
    ZOVISpecObject_var boss = part.Pad(disc, 30);
    ASSERT_EQ(Key(boss), "");
    ZOVISpecObject_var thread = part.PartFactory()->CreateThread(
        ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(25, 20, 30), 2), ZOVMfCreateBRepNearPoint(boss, ZOVMathPoint(20, 20, 40), 2));
    ZOVIThread_var(thread.get())->SetDiameter(10);
    ZOVIThread_var(thread.get())->SetDepth(12);
    ASSERT_EQ(Key(thread), "");
    ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(60), {withPost ? boss : base, thread});
    ASSERT_EQ(Key(mirror), "");
    const std::vector<double> box = padfix::Box(BodyOut(mirror));
    if (withPost) {
      // The post's image beside the block, from z = 10 as its own shape stands.
      EXPECT_NEAR(Volume(BodyOut(mirror)), block + above + post, 1e-3);
      EXPECT_NEAR(box[1], 105, 1e-6);
      EXPECT_EQ(BodyOut(mirror)->GetNbCells(3), 2);
    } else {
      EXPECT_NEAR(Volume(BodyOut(mirror)), 2 * block + above, 1e-3);
      EXPECT_NEAR(box[1], 120, 1e-6);
      EXPECT_EQ(BodyOut(mirror)->GetNbCells(3), 1);
    }
  }
}

// The shell body of faces: the faces themselves in shells; none without face or factory.
TEST(MirrorRoads, ShellBodyOfFaces) {
  RoadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 20, 10), 10);
  ASSERT_EQ(Key(pad), "");
  ZOVBody* body = BodyOut(pad);
  ZOVListPtrZOVCell faces;
  for (int k = 1; k <= 2; ++k) faces.Append(body->GetCell(2, k));
  ZOVBody_var shell;
  shell.Attach(ZOVDynCreateShellBody(part.Factory(), faces));
  ASSERT_TRUE(shell);
  EXPECT_EQ(shell->GetNbCells(2), 2);
  EXPECT_EQ(shell->GetNbCells(3), 0);
  EXPECT_EQ(ZOVDynCreateShellBody(nullptr, faces), nullptr);
  EXPECT_EQ(ZOVDynCreateShellBody(part.Factory(), ZOVListPtrZOVCell()), nullptr);
}

}  // namespace

namespace {

// A design-intent mirror whose plane element gives no plane: stamped from level 2 it fails with
// "PrtInt3" and keeps its result; stamped below, its copies are placed by a default plane's symmetry
// (where the copied pocket meets no face: "PrtPattInp13" with the copy's name before its first ".").
// Either way the part's current feature stays as it was.
TEST(MirrorRoads, TheGeneratingToolRoadWithoutPlaneByLevel) {
  for (int level : {2, 1}) {
    SCOPED_TRACE(level);
    RoadPart part;
    padfix::RiserScene scene(part);
    ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(0), {scene.pocket}, 1);
    ASSERT_TRUE(ZOVIPrtMirror_var(mirror.get())->GetGenerTool());
    ASSERT_EQ(Key(mirror), "");
    ZOVBody* before = BodyOut(mirror);
    const double volume = Volume(before);
    ZOVIPrtManagement_var management(part.Container()->GetPart().get());
    const ZOVISpecObject_var current = management->GetCurrentFeature();
    mirrorfix::StampLevel(mirror, level);
    ZOVIMirror_var(mirror.get())->SetSymPlane(scene.riser);
    const padfix::Failure failure = padfix::UpdateFailure(mirror);
    EXPECT_TRUE(management->GetCurrentFeature()->IsEqual(current.get()));
    if (level >= 2) {
      EXPECT_EQ(failure.key, "PrtInt3");
      EXPECT_EQ(BodyOut(mirror), before);
      EXPECT_NEAR(Volume(BodyOut(mirror)), volume, 1e-6);
    } else {
      // Placed by the plane z = 0, the pocket's copy points away from the body up to its last face.
      EXPECT_EQ(failure.key, "PrtPattInp13") << failure.diagnostic;
      EXPECT_NE(failure.diagnostic.find("copy of Pocket fails"), std::string::npos) << failure.diagnostic;
      EXPECT_EQ(BodyOut(mirror), before);
    }
  }
}

}  // namespace

namespace {

// The warnings of a design-intent mirror's copies stand on the mirror, no longer on the copies: a
// thread copied with its post, deeper than the post.
TEST(MirrorRoads, TheCopiesWarningsStandOnTheMirror) {
  RoadPart part;
  part.Pad(part.RectangleSketch(0, 0, 60, 40), 20);
  ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 20));
  padfix::Circle(disc, 20, 20, 5);
  ZOVISpecObject_var post = part.Pad(disc, 20);
  ASSERT_EQ(Key(post), "");
  ZOVISpecObject_var thread = part.PartFactory()->CreateThread(ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(25, 20, 30), 2),
                                                               ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(20, 20, 40), 2));
  ZOVIThread_var(thread.get())->SetDiameter(10);
  ZOVIThread_var(thread.get())->SetDepth(30);
  ASSERT_EQ(Key(thread), "");
  ZOVIMfSynchroFailureReportMng_var report(part.Container()->GetPart().get());
  ASSERT_TRUE(report);
  auto warningsOf = [&](const ZOVISpecObject_var& iFeature) {
    std::vector<std::string> messages;
    for (int k = 1; k <= report->GetWarningCount(); ++k) {
      ZOVISpecObject_var feature;
      ZOVUnicodeString message;
      if (SUCCEEDED(report->GetWarning(k, feature, message)) && feature && feature->IsEqual(iFeature.get()))
        messages.push_back(message.ConvertToChar());
    }
    return messages;
  };
  ASSERT_EQ(warningsOf(thread).size(), 1u);
  ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(60), {post, thread}, 1);
  ASSERT_TRUE(ZOVIPrtMirror_var(mirror.get())->GetGenerTool());
  ASSERT_EQ(Key(mirror), "");
  const std::vector<std::string> moved = warningsOf(mirror);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0], warningsOf(thread)[0]);
  EXPECT_EQ(moved[0].find('\n'), std::string::npos);
  ZOVIDescendants_var copies(ZOVIPrtMirror_var(mirror.get())->GetGenerTool().get());
  for (int k = 1; k <= copies->GetChildrenCount(); ++k) EXPECT_TRUE(warningsOf(copies->GetChildAt(k)).empty()) << k;
}

}  // namespace

namespace {

// A deactivated mirror, of the body or of a list through its generating tool, builds to 1 and passes
// the body before it on; activated again, it mirrors again.
TEST(MirrorRoads, ADeactivatedMirrorPassesTheBodyBeforeItOn) {
  for (bool ofList : {false, true}) {
    SCOPED_TRACE(ofList ? "list with design intent" : "body");
    RoadPart part;
    ZOVISpecObject_var boss = part.BlockAndBoss();
    ASSERT_EQ(Key(boss), "");
    ZOVISpecObject_var mirror = ofList ? part.Mirror(part.PlaneX(20), {boss}, 1) : part.Mirror(part.PlaneX(20), {});
    ASSERT_EQ(Key(mirror), "");
    const double mirrored = Volume(BodyOut(mirror));
    EXPECT_GT(mirrored, 2180 + 1);
    ZOVIMechanicalProperties_var(mirror.get())->Deactivate();
    EXPECT_EQ(ZOVIShape_var(mirror.get())->Build(), 1);
    ASSERT_EQ(Key(mirror), "");
    EXPECT_NEAR(Volume(BodyOut(mirror)), 2180, 1e-6);
    ZOVIMechanicalProperties_var(mirror.get())->Activate();
    ASSERT_EQ(Key(mirror), "");
    EXPECT_NEAR(Volume(BodyOut(mirror)), mirrored, 1e-6);
  }
}

}  // namespace
