// The update road of a solid feature: ZOVISpecObject::Update of a feature whose builder derives
// from the contour-shape template reaches the prism operator, combines with result-in and stores
// result-out; failures arrive as update errors set on the feature and leave the previous result.
#include <gtest/gtest.h>

#include "TstFramework.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIUpdateError.h"
#include "ZOVMechModNames.h"
#include "ZOVMecModServices.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtSwitches.h"
#include "ZOVTeskApplicativeFastRunServices.h"

namespace {

class UpdateRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    Log() = TstLog();
    ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(0);
  }
  void TearDown() override { ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(0); }

  // Updates through the feature's ZOVISpecObject; the update error thrown, or null.
  static ZOVMfErrUpdate* UpdateFailing(const ZOVISpecObject_var& iFeature) {
    try {
      iFeature->Update(NULL_var);
    } catch (ZOVMfErrUpdate* e) {
      return e;
    }
    return nullptr;
  }

  static ZOVMfErrUpdate* ErrorSetOn(const ZOVISpecObject_var& iFeature) {
    ZOVIUpdateError_var u(iFeature.get());
    return u ? u->GetUpdateError() : nullptr;
  }

  static int FaceCount(const ZOVISpecObject_var& iFeature) {
    ZOVBody* b = TstPart::BodyOut(iFeature);
    return b ? b->GetNbCells(2) : -1;
  }

  TstPart part;
};

TEST_F(UpdateRoad, FirstFeatureOfABodyTakesACopyOfItsShapeAsResultOut) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ASSERT_TRUE(pad != NULL_var);
  EXPECT_EQ(0, pad->Update(NULL_var));
  EXPECT_EQ(1, Log().computations);
  EXPECT_NEAR(1000.0, TstPart::VolumeOut(pad), 1e-6);
  EXPECT_EQ(6, FaceCount(pad));
  EXPECT_TRUE(ZOVVebbTopTools::IsValid(TstPart::BodyOut(pad)));
  // The result-out is a copy: another body than the feature's own shape, on the same cells.
  ZOVIShapeFeatureBody_var body(pad.get());
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> shapes(body->GetShape("ZOVBody"));
  ASSERT_EQ(1, shapes->Size());
  auto* own = dynamic_cast<ZOVBody*>((*shapes)[1].get());
  ZOVBody* out = TstPart::BodyOut(pad);
  ASSERT_TRUE(own && out);
  EXPECT_NE(own, out);
  EXPECT_EQ(own->GetNbCells(2), out->GetNbCells(2));
  EXPECT_TRUE(out->ContainsCell(own->GetCell(2, 1)));
  // Up to date: a second update builds nothing.
  EXPECT_EQ(0, pad->Update(NULL_var));
  EXPECT_EQ(1, Log().computations);
}

TEST_F(UpdateRoad, BooleanTypeDecidesTheCombinationWithResultInAndTheBodyPolarityExchangesIt) {
  struct Case {
    const char* body;  // polarity of the body holding the features
    const char* tool;  // start-up of the second feature (TstPad type 1, TstPocket type 3)
    double expected;
  } cases[] = {
      {PrtAdd, "TstPocket", 1000.0 - 2 * 4 * 5},     // pocket removes the part inside
      {PrtAdd, "TstPad", 1000.0 + 2 * 4 * 5},        // pad adds the part outside
      {PrtRemove, "TstPocket", 1000.0 + 2 * 4 * 5},  // a pocket in a removed body unites
      {PrtRemove, "TstPad", 1000.0 - 2 * 4 * 5},     // and a pad removes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.body) + " " + c.tool);
    ZOVISpecObject_var body = part.Part()->CreateTool(MfTool);
    ASSERT_TRUE(body != NULL_var);
    ZOVIMechanicalTool_var(body.get())->SetPolarity(c.body);
    part.Part()->SetCurrentTool(body);
    ZOVISpecObject_var first = part.Block("TstPad", "First", 0, 0, 10, 20, 5);
    // Half inside, half outside the first block.
    ZOVISpecObject_var second = part.Block(c.tool, "Second", 8, 8, 4, 4, 5);
    ASSERT_EQ(0, second->Update(NULL_var));
    EXPECT_NEAR(1000.0, TstPart::VolumeOut(first), 1e-6);
    EXPECT_NEAR(c.expected, TstPart::VolumeOut(second), 1e-6);
    EXPECT_TRUE(ZOVVebbTopTools::IsValid(TstPart::BodyOut(second)));
  }
}

TEST_F(UpdateRoad, OperatorBooleanIsTakenInsteadOfTheTemplateBoolean) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVISpecObject_var pocket = part.Block("TstPocket", "Pocket1", 3, 8, 4, 4, 5, TstModeOperatorBoolean);
  ASSERT_EQ(0, pocket->Update(NULL_var));
  EXPECT_NEAR(920.0, TstPart::VolumeOut(pocket), 1e-6);
  EXPECT_EQ(10, FaceCount(pocket));
}

TEST_F(UpdateRoad, DeactivatedFeaturePassesResultInThroughAndComputesNothing) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVISpecObject_var pocket = part.Block("TstPocket", "Pocket1", 3, 8, 4, 4, 5);
  ASSERT_EQ(0, pocket->Update(NULL_var));
  ASSERT_NEAR(920.0, TstPart::VolumeOut(pocket), 1e-6);
  int before = Log().computations;

  ZOVIMechanicalProperties_var(pocket.get())->Deactivate();
  EXPECT_EQ(0, pocket->Update(NULL_var));
  EXPECT_EQ(before, Log().computations);
  EXPECT_NEAR(1000.0, TstPart::VolumeOut(pocket), 1e-6);
  // The feature object's build answers 1, the spec object's build 0.
  EXPECT_EQ(1, ZOVIShape_var(pocket.get())->Build());
  EXPECT_EQ(0, pocket->Build());
  EXPECT_EQ(0, ZOVGetTransactionDepth(pocket));

  ZOVIMechanicalProperties_var(pocket.get())->Activate();
  EXPECT_EQ(0, pocket->Update(NULL_var));
  EXPECT_NEAR(920.0, TstPart::VolumeOut(pocket), 1e-6);
}

TEST_F(UpdateRoad, FailedBuildsReachTheHostAsUpdateErrorsSetOnTheFeature) {
  struct Case {
    TstMode mode;
    const char* key;
    long id;
  } cases[] = {
      {TstModeClaimBooleanNoBody, "PrtInt4", 0x20004},  // the operator claims its boolean, gives no body
      {TstModeOperatorError, "TopOpInEmptyPrism", 7007},  // the prism operator's input error
      {TstModeUpdateError, "PrtPrismInp8", 0x20008},      // the builder's own update error
  };
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ZOVISpecObject_var pocket = part.Block("TstPocket", "Pocket1", 3, 8, 4, 4, 5);
  ASSERT_EQ(0, pocket->Update(NULL_var));
  ZOVBody* previous = TstPart::BodyOut(pocket);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Log().thrown = nullptr;
    TstPart::SetInt(pocket, "Mode", c.mode);
    ZOVMfErrUpdate* e = UpdateFailing(pocket);
    ASSERT_TRUE(e != nullptr);
    EXPECT_STREQ(c.key, e->GetNLSMessageId());
    EXPECT_EQ(c.id, e->GetId());
    EXPECT_EQ(e, ErrorSetOn(pocket));
    ASSERT_GE(e->GetSickFeatureCount(), 1);
    EXPECT_TRUE(e->GetSickFeature(1) == pocket);
    // The message of the caught error is the diagnostic.
    EXPECT_EQ(ZOVMsgCatalog::BuildMessage(e->GetMsgCatalog(), e->GetNLSMessageId(),
                                          ZOVListVal<ZOVUnicodeString>()),
              e->GetDiagnostic())
        << e->GetDiagnostic().str();
    EXPECT_FALSE(e->GetDiagnostic().IsNull());
    // A caught update error is the very object the builder threw.
    if (c.mode == TstModeUpdateError) {
      EXPECT_EQ(static_cast<ZOVError*>(e), Log().thrown);
    }
    // The previous result stays; the transaction is closed; the feature stays out of date.
    EXPECT_EQ(previous, TstPart::BodyOut(pocket));
    EXPECT_NEAR(920.0, TstPart::VolumeOut(pocket), 1e-6);
    EXPECT_EQ(0, ZOVGetTransactionDepth(pocket));
    EXPECT_FALSE(pocket->IsUpToDate(NULL_var));
    e->Flush();
  }
  // Repaired, the feature builds again and its update error is gone.
  TstPart::SetInt(pocket, "Mode", TstModeNormal);
  EXPECT_EQ(0, pocket->Update(NULL_var));
  EXPECT_EQ(nullptr, ErrorSetOn(pocket));
  EXPECT_NEAR(920.0, TstPart::VolumeOut(pocket), 1e-6);
}

TEST_F(UpdateRoad, ScaleUnavailabilityBecomesAnUpdateErrorWithItsMessage) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5, TstModeLowScale);
  ASSERT_EQ(S_OK, ZOVExtremeScaleServices::SetScaleFactor(pad, 100.0));
  ZOVMfErrUpdate* e = UpdateFailing(pad);
  ASSERT_TRUE(e != nullptr);
  EXPECT_STREQ("ScaleBuildNotAvailable", e->GetNLSMessageId());
  EXPECT_NE(std::string::npos, e->GetDiagnostic().str().find("100")) << e->GetDiagnostic().str();
  EXPECT_EQ(e, ErrorSetOn(pad));
  EXPECT_EQ(0, Log().computations);
  e->Flush();
  ZOVExtremeScaleServices::SetScaleFactor(pad, 1.0);
}

TEST_F(UpdateRoad, BuildWarningAddsPrtInt6ToTheSynchronisationFailureReport) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5, TstModeWarning);
  ASSERT_EQ(0, pad->Update(NULL_var));
  EXPECT_NEAR(1000.0, TstPart::VolumeOut(pad), 1e-6);
  ZOVIMfSynchroFailureReportMng_var report(part.Part().get());
  ASSERT_EQ(1, report->GetWarningCount());
  ZOVISpecObject_var who;
  ZOVUnicodeString message;
  ASSERT_EQ(S_OK, report->GetWarning(1, who, message));
  EXPECT_TRUE(who == pad);
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", "PrtInt6"), message);
  EXPECT_EQ(nullptr, ErrorSetOn(pad));
}

TEST_F(UpdateRoad, FeatureWithoutShapeKeepsItsResultAndSucceeds) {
  ZOVISpecObject_var pad = part.Block("TstPad", "Pad1", 0, 0, 10, 20, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  TstPart::SetInt(pad, "Mode", TstModeNoShape);
  EXPECT_EQ(0, pad->Update(NULL_var));
  EXPECT_NEAR(1000.0, TstPart::VolumeOut(pad), 1e-6);
}

}  // namespace
