// The prism operations of the pad's and pocket's interface on their specification: argument
// filters, defaults, symmetry, side and outer, direction, profile, and the notifications they send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVCallbackManager.h"
#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVIPrtPreview.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtModifyNotification.h"
#include "ZOVSkmRestrictedServices.h"

namespace {

// The modification notifications a feature sends, in order.
class Heard : public ZOVEventSubscriber {
 public:
  // The subscription starts with construction, so a test creates this object after its
  // preparations or clears names. The callback captures this, so the object must stay where it was
  // built as long as notifications can arrive.
  explicit Heard(ZOVBaseUnknown* iFeature) {
    AddCallback(this, iFeature, "ZOVPrtModifyNotification",
                [this](ZOVCallbackEvent iEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
                  // Building a std::string from a null pointer is undefined, so an event without a
                  // name is recorded as an empty string.
                  names.push_back(iEvent ? iEvent : "");
                });
  }
  std::vector<std::string> names;
};

// Each test gets its own 10 by 20 by 5 pad. Values are set through prism, and tests that look at
// the raw attributes reach the same feature through pad.
class PrismSpecification : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
    prism = ZOVIPad_var(pad.get());
    ASSERT_TRUE(prism != NULL_var);
  }
  padfix::PadPart part;
  ZOVISpecObject_var pad;
  ZOVIPad_var prism;
};

TEST_F(PrismSpecification, FilteredSettersChangeNothingAndSendNothing) {
  Heard heard(pad.get());
  int side = prism->GetSide();
  // Only the calls after this point may count, so whatever reading the side might have sent is
  // dropped.
  heard.names.clear();
  // A new pad reads 0 as its side, but 0 cannot be set back: it means that no side has been
  // chosen.
  EXPECT_EQ(E_INVALIDARG, prism->SetSide(0));
  EXPECT_EQ(E_INVALIDARG, prism->SetSide(2));
  EXPECT_EQ(E_INVALIDARG, prism->SetSymmetric(2));
  EXPECT_EQ(E_INVALIDARG, prism->SetThin(-1));
  EXPECT_EQ(E_INVALIDARG, prism->SetMergeThin(-1));
  EXPECT_EQ(E_INVALIDARG, prism->SetNeutralFiber(-1));
  EXPECT_EQ(E_INVALIDARG, prism->SetStartType(6));
  EXPECT_EQ(E_INVALIDARG, prism->SetStartType(-1));
  EXPECT_TRUE(heard.names.empty());
  EXPECT_EQ(side, prism->GetSide());
  EXPECT_EQ(0, prism->IsSymmetric());
  int thin = -5;
  prism->GetThin(thin);
  EXPECT_EQ(0, thin);
  EXPECT_EQ(0, prism->GetStartType());
  // The end type is not filtered: every value reaches the limit, which refuses a bad code.
  EXPECT_EQ(S_OK, prism->SetEndType(5));
  EXPECT_EQ(5, prism->GetEndType());
  ASSERT_EQ(1u, heard.names.size());
  EXPECT_EQ("ZOVPrtModifyEndTypeNotification", heard.names[0]);
  std::string refused;
  try {
    // The error is thrown and caught as a pointer, and its message key is read before Flush.
    // Without a throw, refused would stay empty and the comparison below would fail. The type set
    // before, 5, must survive the refusal.
    prism->SetEndType(7);
  } catch (ZOVPrtLimitInputError* e) {
    refused = e->GetNLSMessageId();
    e->Flush();
  }
  EXPECT_EQ("PrtLimitInp4", refused);
  EXPECT_EQ(5, prism->GetEndType());
}

TEST_F(PrismSpecification, AFeatureWithoutSubFeaturesAnswersDefaults) {
  ZOVISpecObject_var bare = part.Instanciate(strPocket);
  ZOVIPocket_var pocket(bare.get());
  ASSERT_TRUE(pocket != NULL_var);
  // A missing limit answers -1 because 0 is a real type, the length limit.
  EXPECT_EQ(-1, pocket->GetEndType());
  EXPECT_EQ(-1, pocket->GetStartType());
  EXPECT_EQ(0.0, pocket->GetEndLength());
  EXPECT_EQ(0.0, pocket->GetStartOffset());
  ZOVMathDirection d = pocket->GetDirection();
  // Without an axis the direction falls back to X, so callers get a usable unit vector and cannot
  // tell from it that the axis is missing.
  EXPECT_EQ(1.0, d.GetX());
  EXPECT_EQ(0.0, d.GetY());
  EXPECT_EQ(0.0, d.GetZ());
  EXPECT_TRUE(pocket->GetProfile() == NULL_var);
  EXPECT_TRUE(pocket->GetDirectionFeature() == NULL_var);
  EXPECT_EQ(E_FAIL, pocket->SetEndLength(3));
  // Starting at -1 shows that a failing read still writes its output, setting it to 0.
  double t = -1;
  EXPECT_EQ(E_FAIL, pocket->GetThickness1(t));
  EXPECT_EQ(0.0, t);
  // The preview of a feature that cannot be built still answers 0.
  EXPECT_EQ(0, ZOVIPrtPreview_var(bare.get())->ComputePreview());
}

TEST_F(PrismSpecification, SymmetryTiesTheStartLengthToTheEndLength) {
  prism->SetEndLength(10);
  EXPECT_DOUBLE_EQ(10, prism->GetEndLength());
  EXPECT_DOUBLE_EQ(0, prism->GetStartLength());

  // A start limit of another type is made a length first.
  prism->SetStartType(2);
  // Listening begins after the start type was changed, so that change is not in the list. The
  // switch back to a length made by SetSymmetric adds no notification of its own.
  Heard heard(pad.get());
  EXPECT_EQ(S_OK, prism->SetSymmetric(1));
  EXPECT_EQ(0, prism->GetStartType());
  EXPECT_EQ(1, prism->IsSymmetric());
  EXPECT_EQ(std::vector<std::string>{"ZOVPrtModifySymNotification"}, heard.names);
  // The tie works both ways: an end length of 7 gives a start length of 7, and a start length of 4
  // then gives an end length of 4.
  prism->SetEndLength(7);
  EXPECT_DOUBLE_EQ(7, prism->GetStartLength());
  prism->SetStartLength(4);
  EXPECT_DOUBLE_EQ(4, prism->GetEndLength());

  // A length end type keeps the symmetry; another type ends it before it is set.
  heard.names.clear();
  prism->SetEndType(0);
  EXPECT_EQ(1, prism->IsSymmetric());
  prism->SetEndType(1);
  EXPECT_EQ(0, prism->IsSymmetric());
  // The first entry comes from setting type 0. Setting type 1 sends the other two, symmetry first,
  // because the symmetry is ended before the new type is written.
  EXPECT_EQ((std::vector<std::string>{"ZOVPrtModifyEndTypeNotification", "ZOVPrtModifySymNotification",
                                      "ZOVPrtModifyEndTypeNotification"}),
            heard.names);

  // Switching it off sets the start length to 0.
  prism->SetEndType(0);
  prism->SetSymmetric(1);
  prism->SetEndLength(6);
  EXPECT_EQ(S_OK, prism->SetSymmetric(0));
  EXPECT_EQ(0, prism->IsSymmetric());
  EXPECT_DOUBLE_EQ(0, prism->GetStartLength());
  EXPECT_DOUBLE_EQ(6, prism->GetEndLength());
}

TEST_F(PrismSpecification, SideIsAddedOnFirstReadOuterIsNot) {
  ZOVISpecAttrAccess_var access(pad.get());
  ZOVISpecAttrKey* sideKey = ZOVSpecAttrKeyOf(strSide);
  ZOVISpecAttrKey* outerKey = ZOVSpecAttrKeyOf(strOuter);
  EXPECT_FALSE(access->HasAttribute(sideKey));
  EXPECT_EQ(0, prism->GetSide());
  // Reading the side changes the specification by adding the attribute, so the check for its
  // absence has to come before the first read. Reading the outer value leaves the feature as it
  // was.
  EXPECT_TRUE(access->HasAttribute(sideKey));
  EXPECT_EQ(0, prism->GetOuter());
  EXPECT_FALSE(access->HasAttribute(outerKey));
  Heard heard(pad.get());
  EXPECT_EQ(S_OK, prism->SetSide(-1));
  EXPECT_EQ(-1, prism->GetSide());
  EXPECT_EQ(S_OK, prism->SetOuter(1));
  EXPECT_EQ(1, prism->GetOuter());
  EXPECT_EQ((std::vector<std::string>{"ZOVPrtModifySideNotification", "ZOVPrtModifyOuterNotification"}),
            heard.names);
}

TEST_F(PrismSpecification, DirectionIsTheAxisUnitDirection) {
  ZOVIPrtAxis1_var axis(prism->GetDirectionFeature().get());
  ASSERT_TRUE(axis != NULL_var);
  // Following the profile: the sketch's normal.
  EXPECT_TRUE(prism->GetDirectionElement() == prism->GetProfile());
  EXPECT_NEAR(1.0, prism->GetDirection().GetZ(), 1e-12);
  Heard heard(pad.get());
  axis->SetDirection(ZOVMathVector(0, 0, 2));
  // The axis was given (0, 0, 2) and the prism answers (0, 0, 1): the length of the vector is
  // lost.
  ZOVMathDirection d = prism->GetDirection();
  EXPECT_EQ(0.0, d.GetX());
  EXPECT_EQ(0.0, d.GetY());
  EXPECT_EQ(1.0, d.GetZ());
  // Free components are reversed by negating them.
  EXPECT_EQ(S_OK, prism->Reverse());
  EXPECT_NEAR(-1.0, prism->GetDirection().GetZ(), 1e-12);
  // Back to the profile, then reversed by the flag.
  EXPECT_EQ(S_OK, prism->SetDirectionElement(prism->GetProfile()));
  EXPECT_EQ(0, prism->IsReversed());
  EXPECT_NEAR(1.0, prism->GetDirection().GetZ(), 1e-12);
  EXPECT_EQ(S_OK, prism->Reverse());
  EXPECT_EQ(1, prism->IsReversed());
  EXPECT_NEAR(-1.0, prism->GetDirection().GetZ(), 1e-12);
  // Three notifications match the three calls made on the prism, two reversals and one change of
  // element. The direction set straight on the axis adds none.
  EXPECT_EQ(3u, heard.names.size());
  for (const std::string& n : heard.names) EXPECT_EQ("ZOVPrtModifyDirectionNotification", n);
}

TEST_F(PrismSpecification, ProfileAndSketch) {
  ZOVISpecObject_var sketch = prism->GetSketch();
  ASSERT_TRUE(sketch != NULL_var);
  EXPECT_TRUE(ZOVISketch_var(sketch.get()) != NULL_var);
  EXPECT_TRUE(prism->GetProfile()->IsSubTypeOf(strProfile));

  // A sketch whose normal is opposite to its support's reverses the direction on every call.
  ZOVISketch_var support = part.Sketch();
  ZOVISpecObject_var supportPlane;
  support->GetPlaneElement(supportPlane);
  // The axes (1, 0, 0) and (0, -1, 0) give the normal (0, 0, -1). Since the second axis points
  // down, the rectangle from -20 to 0 covers the part's y from 0 to 20, the same area as the pad's
  // sketch.
  ZOVISketch_var flipped = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, -1, 0));
  padfix::Rectangle(flipped, 0, -20, 10, 0);
  ASSERT_EQ(S_OK, flipped->SetPlanarSupport(supportPlane, 0, 0));
  int orientation = 0;
  ASSERT_EQ(S_OK, ZOVSkmRestrictedServices::GetSupportOrientation(flipped, orientation));
  ASSERT_EQ(-1, orientation);
  int reversed = prism->IsReversed();
  prism->SetProfileElement(ZOVISpecObject_var(flipped.get()));
  EXPECT_EQ(1 - reversed, prism->IsReversed());
  prism->SetProfileElement(ZOVISpecObject_var(flipped.get()));
  EXPECT_EQ(reversed, prism->IsReversed());
  // This handle is kept while the profile is emptied below, and its count of 0 shows that the same
  // profile feature is emptied, not replaced.
  ZOVIPrtProfile_var profile(prism->GetProfile().get());
  EXPECT_EQ(1, profile->GetNbElements());
  EXPECT_TRUE(prism->GetSketch() == ZOVISpecObject_var(flipped.get()));
  // An empty element empties the profile.
  prism->SetProfileElement(NULL_var);
  EXPECT_EQ(0, profile->GetNbElements());
  EXPECT_TRUE(prism->GetSketch() == NULL_var);
}

TEST_F(PrismSpecification, ASketchHeldDirectlyMovesIntoANewProfile) {
  ZOVISketch_var held = part.RectangleSketch(0, 0, 10, 20);
  ZOVISpecAttrAccess_var access(pad.get());
  ZOVISpecObject_var oldProfile = prism->GetProfile();
  // With no profile and a sketch set directly on the feature, both GetProfile and GetSketch answer
  // that sketch. Setting a new element then clears the direct attribute and creates a profile
  // feature to hold the element.
  access->UnsetAttributeValue(ZOVKeySetPym::GetKeyPrismProfile());
  access->SetSpecObject(ZOVKeySetPym::GetKeyPrismSketch(), held.get(), 0);
  EXPECT_TRUE(prism->GetSketch() == ZOVISpecObject_var(held.get()));
  EXPECT_TRUE(prism->GetProfile() == ZOVISpecObject_var(held.get()));
  ZOVISketch_var other = part.RectangleSketch(0, 0, 5, 5);
  prism->SetProfileElement(ZOVISpecObject_var(other.get()));
  EXPECT_FALSE(access->TestAttributeValue(ZOVKeySetPym::GetKeyPrismSketch()));
  ZOVISpecObject_var profile = prism->GetProfile();
  ASSERT_TRUE(profile != NULL_var);
  EXPECT_TRUE(profile->IsSubTypeOf(strProfile));
  EXPECT_FALSE(profile == oldProfile);
  EXPECT_TRUE(prism->GetSketch() == ZOVISpecObject_var(other.get()));
  padfix::Failure f = padfix::UpdateFailure(pad);
  EXPECT_EQ("", f.key) << f.diagnostic;
  // The update proves that the new profile is really used: 5 by 5 by 5 gives 125, where the pad's
  // first rectangle would give 1000.
  EXPECT_NEAR(125, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
}

TEST_F(PrismSpecification, ThinSolidValues) {
  double t1 = 0, t2 = 0;
  EXPECT_EQ(S_OK, prism->GetThickness1(t1));
  EXPECT_EQ(S_OK, prism->GetThickness2(t2));
  EXPECT_EQ(1.0, t1);
  EXPECT_EQ(0.0, t2);
  EXPECT_EQ(S_OK, prism->SetThickness1(3));
  EXPECT_EQ(S_OK, prism->SetThickness2(2));
  prism->GetThickness1(t1);
  prism->GetThickness2(t2);
  EXPECT_EQ(3.0, t1);
  EXPECT_EQ(2.0, t2);
  ZOVIVogParm_var parm;
  EXPECT_EQ(S_OK, prism->GetThickness2Parm(parm));
  EXPECT_TRUE(parm != NULL_var);
  // Running through 1 and then 0 checks that each flag can be switched on and off again; the -1
  // starting values show that each getter writes its result.
  for (int v : {1, 0}) {
    EXPECT_EQ(S_OK, prism->SetThin(v));
    EXPECT_EQ(S_OK, prism->SetMergeThin(v));
    EXPECT_EQ(S_OK, prism->SetNeutralFiber(v));
    int thin = -1, merge = -1, neutral = -1;
    prism->GetThin(thin);
    prism->GetMergeThin(merge);
    prism->GetNeutralFiber(neutral);
    EXPECT_EQ(v, thin);
    EXPECT_EQ(v, merge);
    EXPECT_EQ(v, neutral);
  }
}

}  // namespace
