// The industrial context of a defeaturing's body (none is ever detected here, the request is
// recorded by the operator) and the geometry delegation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZOVError.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtDefeaturingServices.h"
#include "ZOVTopData.h"
#include "ZOVVebbDefeatureOpe.h"

using namespace padfix;

// Checks that industrial context 2 is answered for a null defeaturing, for one outside any body
// and for one with a body in, and that the operator keeps what was requested without acting on it.
// The geometry cases start from one 10 x 20 x 5 pad, so a volume of 1000 afterwards shows the
// block is intact. Each pad is updated before its body is used. The last test runs the delegation
// on a pad, on a bare feature and on a null one.
TEST(DefeaturingServices, NoIndustrialContextIsDetectedWhateverTheFeatureGives) {
  EXPECT_EQ(ZOVPrtDefeaturingServices::GetAutoDetectIndustrialContext(ZOVIPrtDefeaturing_var()), 2);
  PadPart part;
  // A defeaturing outside any body: no body-in, no operator.
  EXPECT_EQ(ZOVPrtDefeaturingServices::GetAutoDetectIndustrialContext(
                ZOVIPrtDefeaturing_var(part.Instanciate("Defeaturing").get())),
            2);
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(part.Container()));
  ZOVISpecObject_var defeaturing = factory->CreateDefeaturing(0);
  ASSERT_TRUE(defeaturing);
  // Makes sure this case differs from the one above: the answer 2 must also come when there is a
  // body to look at.
  ASSERT_TRUE(ZOVIShapeInOutAccess_var(defeaturing.get())->GetBodyInOnCurrentContext());
  EXPECT_EQ(ZOVPrtDefeaturingServices::GetAutoDetectIndustrialContext(ZOVIPrtDefeaturing_var(defeaturing.get())), 2);
  // The block is left as it was.
  ASSERT_EQ(0, defeaturing->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(defeaturing)), 1000.0, 1e-6);
}

TEST(DefeaturingServices, TheOperatorRecordsADetectionRequestAndRemovesNothing) {
  PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVBody_var body(BodyOut(pad));
  ASSERT_TRUE(body);
  ZOVTopData topData;
  ZOVVebbDefeatureRunOptions options;
  options.SetFilletSwitches(true, true);
  ZOVRawCollint candidates;
  // Deliberately unsorted: the message checked after the run must give the candidates in this same
  // order.
  for (int c : {9, 1, 13}) candidates.Append(c);
  options.SetIndustrialContextCandidates(candidates);
  std::unique_ptr<ZOVIVebbDefeatureOpe> op(ZOVVebbCreateDefeatureOpe(part.Factory(), &topData, body.get(), &options));
  // The 9 and the 6 come back below as requested industry and application. Both differ from 2, so
  // a request taken for a detected context would show. The reference is given back by Release at
  // the end, after the last getter.
  ZOVVebbDRepBehavior* behavior =
      ZOVVebbCreateDRepBehavior(ZOVDeclarativeContext::ZOVCreateDeclarativeContext(9, nullptr, part.Factory()), 6);
  op->SetDRepBehavior(behavior);
  op->SetIndustrialContextDetection(1);
  ASSERT_EQ(0, op->Run());
  EXPECT_EQ(op->GetIndustrialContext(), 2);
  EXPECT_EQ(op->GetRequestedIndustry(), 9);
  EXPECT_EQ(op->GetRequestedApplication(), 6);
  ASSERT_EQ(op->GetUnhonouredOptions().Size(), 1);
  EXPECT_NE(std::string(op->GetUnhonouredOptions()[1].ConvertToChar()).find("candidates 9 1 13"), std::string::npos);
  ZOVListPtrZOVFace faces;
  op->GetFoundFaces(faces);
  EXPECT_EQ(faces.Size(), 0);
  ASSERT_TRUE(op->GetResult());
  EXPECT_NEAR(Volume(op->GetResult()), 1000.0, 1e-6);
  behavior->Release();
}

TEST(DefeaturingServices, DelegationAnswersOneAndANullFeatureThrows) {
  PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  EXPECT_EQ(MakeDelegation(pad), 1);
  EXPECT_EQ(MakeDelegation(part.Instanciate("Defeaturing")), 1);  // no geometry at all
  bool thrown = false;
  try {
    // The error is thrown as a pointer, so it is caught as one and flushed here; the flag fails
    // the test if nothing is thrown.
    MakeDelegation(ZOVISpecObject_var());
  } catch (ZOVErrNullPointer* e) {
    thrown = true;
    e->Flush();
  }
  EXPECT_TRUE(thrown);
}
