// The thread's build on real parts: the values it writes back (support depth and diameter, depth from
// the bottom, sizes of a standard), its thread volume, its checks by key (the preview throws them
// with their identifiers), the depth warning, and what the level of its result node decides.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "ThreadShaftFixture.h"
#include "ZOVHoleFixture.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIShape.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtThread.h"
#include "ZOVIThread.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVSoftwareConfiguration.h"

using namespace holefix;

namespace {

double Annulus(double R, double r, double h) { return kPi * (R * R - r * r) * h; }

// A block of 40 x 40 x iHeight with a hole of Ø8.5 and depth iDepth at its centre: the hole's side is
// the support, the block's top the limit, its bottom a bottom limit.
struct TappedBlock {
  TappedBlock(double iHeight, double iDepth) : part(40, iHeight) {
    hole = part.Hole(20, 20, 0, 8.5, iDepth);
    EXPECT_EQ("", UpdateKey(hole));
    support = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(24.25, 20, iHeight - iDepth / 2), 2);
    limit = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, iHeight), 2);
    bottom = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, 0), 2);
    side = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(0, 20, iHeight / 2), 2);
  }
  HolePart part;
  ZOVISpecObject_var hole, support, limit, bottom, side;
};

// The thread's value read through its interface.
template <class R>
double Value(R (ZOVIThread::*iGet)(double&), const ZOVISpecObject_var& iThread) {
  double v = -1.0;
  (ZOVIThread_var(iThread.get()).get()->*iGet)(v);
  return v;
}

// Stores the level of the thread's result node as if it had been made at that level; -2 takes the
// whole configuration away.
void SetNodeLevel(const ZOVISpecObject_var& iThread, int iLevel) {
  if (iLevel == -2) {
    iThread->RemoveAttribute(MaConfiguration);
    return;
  }
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iThread);
  ASSERT_NE(nullptr, config);
  config->ForceModification(ModifThreadCreateNode, iLevel);
  ZOVMfAlgoConfigServices::StoreConfiguration(iThread, config);
  config->Release();
}

// The entries of the report for the feature.
int WarningsOf(const ZOVIMfSynchroFailureReportMng_var& iReport, const ZOVISpecObject_var& iFeature) {
  int n = 0;
  for (int i = 1; i <= iReport->GetWarningCount(); ++i) {
    ZOVISpecObject_var feature;
    ZOVUnicodeString message;
    if (SUCCEEDED(iReport->GetWarning(i, feature, message)) && feature.get() == iFeature.get()) ++n;
  }
  return n;
}

// The preview's error (key and identifier); empty when it passes.
padfix::Failure Preview(const ZOVISpecObject_var& iThread) {
  return Thrown([&] { ZOVIPrtPreview_var(iThread.get())->ComputePreview(); });
}

TEST(ThreadBuild, TapsAndShaftThreadsTakeTheirValuesAndVolumes) {
  const struct Case {
    const char* name;
    bool shaft;
    double height, holeDepth;  // of the block and its hole (taps)
    int bottomType;
    double depth, diameter;
    const char* standard;
    const char* designation;
    // expected
    int type;
    double outDepth, outDiameter, internal, pitch;  // pitch < 0: not checked
    const char* description;
    double supportDiameter, volume;
  } cases[] = {
      {"tap through, bottom at the support's end", false, 20, 20, 1, 5, 10, "", "", 1, 20, 10, 8.5, -1, "", 8.5,
       Annulus(5, 4.25, 20)},
      {"tap through a block padded to 30", false, 30, 30, 1, 5, 10, "", "", 1, 30, 10, 8.5, -1, "", 8.5,
       Annulus(5, 4.25, 30)},
      {"blind tap of 12 with its run-out", false, 20, 20, 0, 12, 10, "", "", 1, 12, 10, 8.5, -1, "", 8.5, 275.311},
      {"tap sized by its standard", false, 20, 20, 1, 0, 0, "Metric_Thick_Pitch", "M10x1.5", 1, 20, 10, 8.376, 1.5,
       "M10x1.5", 8.5, Annulus(5, 4.25, 20)},
      {"shaft on the coarse standard", true, 0, 0, 0, 12, 0, "Metric_Thick_Pitch", "", 0, 12, 10, 8.376, 1.5, "M10x1.5",
       10, 298.228},
      {"shaft without standard", true, 0, 0, 0, 12, 10, "", "", 0, 12, 10, 9, -1, "", 10, 185.646},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TappedBlock> block;
    std::unique_ptr<threadfix::ShaftBlock> shaft;
    ZOVISpecObject_var thread;
    double solid = 0.0;
    if (c.shaft) {
      shaft.reset(new threadfix::ShaftBlock);
      thread = shaft->part.PartFactory()->CreateThread(shaft->support, shaft->limit);
      solid = padfix::Volume(padfix::BodyOut(shaft->post));
    } else {
      block.reset(new TappedBlock(c.height, c.holeDepth));
      thread = block->part.PartFactory()->CreateThread(block->support, block->limit);
      solid = padfix::Volume(padfix::BodyOut(block->hole));
    }
    ZOVIThread_var t(thread.get());
    ASSERT_TRUE(t != NULL_var);
    t->SetStandard(c.standard);
    if (c.designation[0]) t->SetDescription(c.designation);
    t->SetBottomType(c.bottomType);
    t->SetDepth(c.depth);
    t->SetDiameter(c.diameter);
    std::string diagnostic;
    ASSERT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
    int type = -1;
    t->GetThreadType(type);
    EXPECT_EQ(c.type, type);
    EXPECT_NEAR(c.outDepth, Value(&ZOVIThread::GetDepth, thread), 1e-6);
    EXPECT_NEAR(c.outDiameter, Value(&ZOVIThread::GetDiameter, thread), 1e-9);
    EXPECT_NEAR(c.internal, Value(&ZOVIThread::GetInternalDiameter, thread), 1e-9);
    if (c.pitch >= 0) {
      EXPECT_NEAR(c.pitch, Value(&ZOVIThread::GetPitch, thread), 1e-9);
    }
    ZOVUnicodeString description, warning;
    t->GetDescription(description);
    t->GetWarning(warning);
    EXPECT_EQ(c.description, description.str());
    EXPECT_EQ("", warning.str());
    // The support's values: its diameter and its length from the limit.
    EXPECT_NEAR(c.supportDiameter, Value(&ZOVIThread::GetSupportDiameter, thread), 1e-6);
    EXPECT_NEAR(c.shaft ? 20 : c.holeDepth, Value(&ZOVIThread::GetSupportDepth, thread), 1e-6);
    ZOVMathVector direction;
    ZOVIPrtThread_var(thread.get())->GetThreadDirection(direction);
    EXPECT_NEAR(-1.0, direction.GetZ(), 1e-9);  // from the top face down into the support

    ZOVBody_var volume = t->CreateThreadBody();
    ASSERT_TRUE(volume != NULL_var);
    EXPECT_TRUE(padfix::IsValidSolid(volume.get()));
    EXPECT_NEAR(c.volume, padfix::Volume(volume.get()), 1e-3);
    std::vector<double> box = padfix::Box(volume.get());
    EXPECT_NEAR(c.shaft ? 40 : c.height, box[5], 1e-3);
    EXPECT_NEAR(20 - std::max(c.outDiameter, 8.5) / 2, box[0], 1e-3);
    // The thread is cosmetic: its result keeps the solid.
    EXPECT_NEAR(solid, padfix::Volume(padfix::BodyOut(thread)), 1e-6);
  }
}

TEST(ThreadBuild, TheBottomGivesTheDepthAndTooDeepOnlyWarns) {
  TappedBlock block(20, 20);
  ZOVISpecObject_var thread = block.part.PartFactory()->CreateThread(block.support, block.limit);
  ZOVIThread_var t(thread.get());
  t->SetDiameter(10);
  t->SetBottomType(2);
  t->SetBottomLimit(block.bottom);
  ASSERT_EQ("", UpdateKey(thread));
  EXPECT_NEAR(20.0, Value(&ZOVIThread::GetDepth, thread), 1e-9);
  EXPECT_NEAR(Annulus(5, 4.25, 20), padfix::Volume(t->CreateThreadBody().get()), 1e-3);

  // A depth beyond the support: a warning on the part's report, once, and the build goes on.
  t->SetBottomType(0);
  t->SetDepth(25);
  ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(block.part.Container()));
  ZOVIMfSynchroFailureReportMng_var report(container->GetPart().get());
  ASSERT_TRUE(report != NULL_var);
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ("", UpdateKey(thread));
    ZOVUnicodeString warning;
    t->GetWarning(warning);
    EXPECT_EQ("PrtThreadInp4", warning.str());
    EXPECT_EQ(1, WarningsOf(report, thread));
  }
  t->SetDepth(10);
  ASSERT_EQ("", UpdateKey(thread));
  EXPECT_EQ(0, WarningsOf(report, thread));
}

TEST(ThreadBuild, ChecksByKeyAndIdentifier) {
  const struct Case {
    const char* name;
    bool onShaft;
    std::function<void(ZOVIThread*, TappedBlock&)> change;
    const char* key;
    long id;
  } cases[] = {
      {"no limit", false, [](ZOVIThread* t, TappedBlock&) { t->SetLimit(NULL_var); }, "PrtThreadInp8", 0x20008},
      {"no support, no limit: the limit first", false,
       [](ZOVIThread* t, TappedBlock&) {
         t->SetLimit(NULL_var);
         t->SetSupport(NULL_var);
       },
       "PrtThreadInp8", 0x20008},
      {"no support", false, [](ZOVIThread* t, TappedBlock&) { t->SetSupport(NULL_var); }, "PrtThreadInp9", 0x20009},
      {"up to a face without face", false, [](ZOVIThread* t, TappedBlock&) { t->SetBottomType(2); }, "PrtThreadInp19", 0x20019},
      {"up to a cylinder", false,
       [](ZOVIThread* t, TappedBlock& block) {
         t->SetBottomType(2);
         t->SetBottomLimit(block.support);
       },
       "PrtThreadInp18", 0x20018},
      {"up to a side face", false,
       [](ZOVIThread* t, TappedBlock& block) {
         t->SetBottomType(2);
         t->SetBottomLimit(block.side);
       },
       "PrtThreadInp18", 0x20018},
      {"a planar support", false, [](ZOVIThread* t, TappedBlock& block) { t->SetSupport(block.bottom); }, "PrtThreadInp1", 0x20001},
      {"a limit that is not planar", false, [](ZOVIThread* t, TappedBlock& block) { t->SetLimit(block.support); }, "PrtInp1", 0x20001},
      // The block's bottom, below the blind drill: neither the thread's start nor its end is on it.
      {"a limit the thread is not on", false, [](ZOVIThread* t, TappedBlock& block) { t->SetLimit(block.bottom); },
       "PrtThreadInp12", 0x20012},
      {"a tap no wider than its hole", false, [](ZOVIThread* t, TappedBlock&) { t->SetDiameter(8.5); }, "PrtThreadInp2", 0x20002},
      {"a shaft thread off the shaft's diameter", true, [](ZOVIThread* t, TappedBlock&) { t->SetDiameter(10.002); },
       "PrtThreadInp3", 0x20003},
      {"a tap a hair wider than its hole", false, [](ZOVIThread* t, TappedBlock&) { t->SetDiameter(8.502); }, "", 0},
      {"a shaft thread within the tolerance", true, [](ZOVIThread* t, TappedBlock&) { t->SetDiameter(10.0005); }, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A part a case (a failed thread would be the next one's body before), drilled 10 deep.
    TappedBlock block(20, 10);
    threadfix::ShaftBlock shaft;
    ZOVISpecObject_var thread =
        c.onShaft ? shaft.part.PartFactory()->CreateThread(shaft.support, shaft.limit)
                  : block.part.PartFactory()->CreateThread(block.support, block.limit);
    ZOVIThread_var t(thread.get());
    t->SetDiameter(10);
    t->SetDepth(10);
    t->SetBottomType(0);
    c.change(t.get(), block);
    padfix::Failure f = Preview(thread);
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
    // The update reports the same key on the feature.
    EXPECT_EQ(c.key, UpdateKey(thread));
  }
}

// A body below the part's main one, made current.
ZOVISpecObject_var NewBody(HolePart& ioPart) {
  ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(ioPart.Container()));
  ZOVIPrtPart_var part(container->GetPart().get());
  ZOVISpecObject_var body = part->CreateTool(MfTool);
  part->SetCurrentTool(body);
  return body;
}

TEST(ThreadBuild, TheNodeLevelDecidesTheBodyCheckAndTheResult) {
  const struct Case {
    int level;
    const char* keyFromAnotherBody;  // a support from another body's feature
    bool ownResult;                  // the thread stores a result of its own
  } cases[] = {
      {0, "PrtThreadInp1", false}, {1, "PrtThreadInp1", true},   {2, "PrtFilletInp7", true},
      {100, "PrtThreadInp1", true}, {103, "PrtFilletInp7", true},
      // Without configuration (as the copies of patterns and mirrors are): level 0, its own result.
      {-2, "PrtThreadInp1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    TappedBlock block(20, 20);
    // A post in a second body: its side is of another body than the threads'.
    HolePart& part = block.part;
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
    ZOVIPrtPart_var p(container->GetPart().get());
    ZOVISpecObject_var main = p->GetMainTool();
    NewBody(part);
    ZOVISpecObject_var post = part.Post(60, 60, 5, 20);
    ZOVISpecObject_var foreign = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(65, 60, 10), 2);
    p->SetCurrentTool(main);

    ZOVISpecObject_var thread = part.PartFactory()->CreateThread(block.support, block.limit);
    ZOVIThread_var t(thread.get());
    t->SetDiameter(10);
    t->SetBottomType(1);
    SetNodeLevel(thread, c.level);
    ASSERT_EQ("", UpdateKey(thread));
    // Its own result is a copy of the body before it; a thread made before its node has none.
    EXPECT_EQ(c.ownResult, padfix::BodyOut(thread) != nullptr);
    if (c.ownResult) {
      EXPECT_NE(padfix::BodyOut(block.hole), padfix::BodyOut(thread));
      EXPECT_NEAR(padfix::Volume(padfix::BodyOut(block.hole)), padfix::Volume(padfix::BodyOut(thread)), 1e-6);
      // The journal of its result is declared as a thread's.
      ZOVTopReport* top = ZOVMfProcReportExt::Of(thread.get())->GetLastProcReport()->GetTopReport();
      EXPECT_EQ(1, top->HasOperatorType());
      EXPECT_EQ(23, top->GetOperatorFamily());
      EXPECT_EQ(5, top->GetOperatorVariant());
    }
    t->SetSupport(foreign);
    EXPECT_EQ(c.keyFromAnotherBody, UpdateKey(thread));
  }
}

// Only a face of a result names the feature whose body the support must share: a functional face
// fails the body check as soon as the level asks for it.
TEST(ThreadBuild, TheBodyCheckTakesOnlyAFaceOfAResult) {
  const struct Case {
    int level;
    bool functional;
    bool bodyCheckFails;
  } cases[] = {
      {2, false, false}, {2, true, true}, {103, true, true}, {100, true, false}, {1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.functional ? " functional" : " result face"));
    TappedBlock block(20, 20);
    ZOVISpecObject_var support =
        c.functional ? ZOVMfCreateBRepNearPoint(block.hole, ZOVMathPoint(24.25, 20, 10), 2, MfFunctionalBRep)
                     : block.support;
    ASSERT_TRUE(support != NULL_var);
    ZOVISpecObject_var thread = block.part.PartFactory()->CreateThread(support, block.limit);
    ZOVIThread_var t(thread.get());
    t->SetDiameter(10);
    t->SetBottomType(1);
    SetNodeLevel(thread, c.level);
    const std::string key = UpdateKey(thread);
    if (c.bodyCheckFails)
      EXPECT_EQ("PrtFilletInp7", key);
    else
      EXPECT_NE("PrtFilletInp7", key);
  }
}

// The feature object's build answers 1 whatever its build object does, and lets its errors through;
// the thread makes no shape of its own, so its shape step checks nothing.
TEST(ThreadBuild, TheFeatureObjectAnswersOneAndItsShapeStepDoesNothing) {
  TappedBlock block(20, 20);
  ZOVISpecObject_var thread = block.part.PartFactory()->CreateThread(block.support, block.limit);
  ZOVIThread_var t(thread.get());
  t->SetDiameter(10);
  t->SetBottomType(1);
  EXPECT_EQ(1, t->Build());
  ZOVBody* first = padfix::BodyOut(thread);
  ASSERT_NE(nullptr, first);
  EXPECT_NEAR(padfix::Volume(padfix::BodyOut(block.hole)), padfix::Volume(first), 1e-6);
  t->SetLimit(NULL_var);
  EXPECT_EQ(1, t->BuildShape());
  EXPECT_EQ(first, padfix::BodyOut(thread));
  EXPECT_EQ("PrtThreadInp8", Thrown([&] { t->Build(); }).key);
}

// A deactivated thread's preview answers 1 and leaves every value as it was: no check runs, the
// support values and the part's thread data are not written.
TEST(ThreadBuild, ADeactivatedThreadsPreviewChecksAndWritesNothing) {
  TappedBlock block(20, 20);
  ZOVISpecObject_var thread = block.part.PartFactory()->CreateThread(block.support, block.limit);
  ZOVIThread_var t(thread.get());
  t->SetDiameter(10);
  t->SetBottomType(0);
  t->SetDepth(12);
  ASSERT_EQ("", UpdateKey(thread));
  ZOVIShape_var shape(thread.get());
  double held = 0;
  shape->GetDoubleAttribute(strThread_Thdepth, held);
  ASSERT_NEAR(12, held, 1e-9);
  ASSERT_EQ(S_OK, ZOVIMechanicalProperties_var(thread.get())->Deactivate());
  t->SetDepth(7);
  t->SetLimit(NULL_var);
  EXPECT_EQ("", Preview(thread).key);
  shape->GetDoubleAttribute(strThread_Thdepth, held);
  EXPECT_NEAR(12, held, 1e-9);
  // Active again, the same preview checks and fails on the missing limit.
  ASSERT_EQ(S_OK, ZOVIMechanicalProperties_var(thread.get())->Activate());
  EXPECT_EQ("PrtThreadInp8", Preview(thread).key);
}

// A thread stored without its node takes the running level of it at its build; a build that then
// makes no result of its own (running level 0) does not store its configuration back.
TEST(ThreadBuild, AConfigurationIsStoredOnlyWithTheThreadsOwnResult) {
  const struct Case {
    int current;  // the running software's level of the node
    bool stored;
  } cases[] = {{0, false}, {1000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    TappedBlock block(20, 20);
    ZOVISpecObject_var thread = block.part.PartFactory()->CreateThread(block.support, block.limit);
    ZOVIThread_var t(thread.get());
    t->SetDiameter(10);
    t->SetBottomType(1);
    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(thread);
    ASSERT_NE(nullptr, config);
    config->RemoveModification(ModifThreadCreateNode);
    ZOVMfAlgoConfigServices::StoreConfiguration(thread, config);
    config->Release();
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifThreadCreateNode, c.current);
    const std::string key = UpdateKey(thread);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ASSERT_EQ("", key);
    EXPECT_EQ(c.stored, padfix::BodyOut(thread) != nullptr);
    config = ZOVMfAlgoConfigServices::GetConfiguration(thread);
    ASSERT_NE(nullptr, config);
    EXPECT_EQ(c.stored ? 1 : 0, config->HasModification(ModifThreadCreateNode));
    EXPECT_EQ(c.current, config->GetModificationLevel(ModifThreadCreateNode));
    config->Release();
  }
}

TEST(ThreadBuild, APreviewChecksAndValuesButMakesNoResult) {
  TappedBlock block(20, 20);
  ZOVISpecObject_var thread = block.part.PartFactory()->CreateThread(block.support, block.limit);
  ZOVIThread_var t(thread.get());
  t->SetDiameter(10);
  t->SetBottomType(1);
  EXPECT_EQ("", Preview(thread).key);
  EXPECT_EQ(nullptr, padfix::BodyOut(thread));
  EXPECT_NEAR(20.0, Value(&ZOVIThread::GetDepth, thread), 1e-9);
  EXPECT_NEAR(8.5, Value(&ZOVIThread::GetSupportDiameter, thread), 1e-6);
  EXPECT_NEAR(20.0, Value(&ZOVIThread::GetSupportDepth, thread), 1e-6);
  ASSERT_EQ("", UpdateKey(thread));
  EXPECT_TRUE(padfix::BodyOut(thread) != nullptr);
}

}  // namespace
