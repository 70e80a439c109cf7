// Diagnostics of the multi-prism build: each error by message key and identifier, carried by the
// feature after the failed update, with the previous result kept.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "ZOVMultiPrismFixture.h"
#include "ZOVMsgCatalog.h"

using namespace mprism;

namespace {

// A multi-pad built once: sketch A is its profile, domain 1 extrudes sketch B by 5 (1000).
struct BuiltMultiPad {
  // Builds and updates the pad at once, so a test can break one input of a known good feature.
  // `built` needs both a zero return from Update and a volume within 1e-6 of 10 x 20 x 5 = 1000.
  BuiltMultiPad() {
    a = part.RectangleSketch(0, 0, 10, 20);
    b = part.RectangleSketch(0, 0, 10, 20);
    pad = part.MultiPrism(strMultiPad, a);
    domain = part.Domain(pad, b, 5);
    built = pad->Update(NULL_var) == 0 && std::fabs(Volume(BodyOut(pad)) - 1000.0) < 1e-6;
  }

  // Fetches the profile held by domain 1, so edits made through it touch the domain's input and
  // leave the pad's own profile, sketch A, alone.
  ZOVIPrtProfile_var DomainProfile() {
    ZOVISpecObject_var profile;
    ZOVIPrtExtrusionDomain_var(domain.get())->GetProfile(profile);
    return ZOVIPrtProfile_var(profile.get());
  }
  // Swaps the profile attribute on the pad itself; the domain still extrudes sketch B, so an error
  // that follows comes from the feature's sketch.
  void SetFeatureProfile(const ZOVISketch_var& iSketch) {
    ZOVISpecAttrAccess_var(pad.get())->SetSpecObject(ZOVKeySetPym::GetKeyMultiPrismProfile(), iSketch.get(), 0);
  }
  ZOVIPrtAxis1_var Axis() {
    ZOVISpecObject_var direction;
    ZOVIMultiPad_var(pad.get())->GetDirectionFeature(direction);
    return ZOVIPrtAxis1_var(direction.get());
  }

  MultiPrismPart part;
  ZOVISketch_var a, b;
  ZOVISpecObject_var pad, domain;
  // Stored as a flag because a constructor cannot use ASSERT macros; tests assert it before they
  // break anything.
  bool built = false;
};

TEST(MultiPrismErrors, EachInputErrorHasItsKeyAndIdentifierAndKeepsThePreviousResult) {
  struct Case {
    const char* what;
    std::function<void(BuiltMultiPad&)> breakIt;
    const char* key;
    long id;
  } cases[] = {
      {"no direction sub-feature",
       [](BuiltMultiPad& t) {
         ZOVISpecAttrAccess_var(t.pad.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyMultiPrismDirection());
       },
       "PrtInt5", 0x20005},
      {"direction of null length", [](BuiltMultiPad& t) { t.Axis()->SetDirection(ZOVMathVector(0, 0, 0)); },
       "PrtPrismInp4", 0x20004},
      {"sketch without edges", [](BuiltMultiPad& t) { t.SetFeatureProfile(t.part.Sketch()); }, "PrtSketchInp1",
       0x20001},
      {"sketch with an isolated point",
       [](BuiltMultiPad& t) {
         ZOVISketch_var s = t.part.RectangleSketch(0, 0, 10, 20);
         // (50, 50) lies outside the 10 x 20 rectangle and touches none of its edges, which makes
         // the point isolated while the contour itself stays closed.
         double p[2] = {50, 50};
         padfix::Draw(s)->CreatePoint(p);
         t.SetFeatureProfile(s);
       },
       "PrtSketchInp6", 0x20006},
      {"domain profile on two planes",
       [](BuiltMultiPad& t) {
         // Sketch B stays in the profile at z = 0 and this one is added at z = 7, so the two
         // elements share no plane.
         t.DomainProfile()->AddElement(ZOVISpecObject_var(t.part.RectangleSketch(0, 0, 5, 5, 7.0).get()));
       },
       "PrtProfileInp1", 0x30001},
      {"domain profile with an isolated point",
       [](BuiltMultiPad& t) {
         ZOVISketch_var s = t.part.RectangleSketch(0, 0, 10, 20);
         double p[2] = {50, 50};
         padfix::Draw(s)->CreatePoint(p);
         // Sketch B has to go first; otherwise the profile would hold two contours beside the
         // point.
         t.DomainProfile()->RemoveAllElements();
         t.DomainProfile()->AddElement(ZOVISpecObject_var(s.get()));
       },
       "PrtProfileInp2", 0x30002},
      // No contour and an open contour are reported as invalid domains.
      {"empty domain profile", [](BuiltMultiPad& t) { t.DomainProfile()->RemoveAllElements(); },
       "PrtMultiPrismInp1", 0x20001},
      {"open domain profile",
       [](BuiltMultiPad& t) {
         ZOVISketch_var s = t.part.Sketch();
         // The last argument leaves the polyline open: three points give two segments, and (10,
         // 10) is not joined back to (0, 0).
         padfix::Polygon(s, {{0, 0}, {10, 0}, {10, 10}}, false);
         t.DomainProfile()->RemoveAllElements();
         t.DomainProfile()->AddElement(ZOVISpecObject_var(s.get()));
       },
       "PrtMultiPrismInp1", 0x20001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new part for each case, since the breakage is not undone and would mix with the next one.
    BuiltMultiPad t;
    ASSERT_TRUE(t.built);
    c.breakIt(t);
    padfix::Failure failure = UpdateFailure(t.pad);
    EXPECT_EQ(c.key, failure.key);
    EXPECT_EQ(c.id, failure.id);
    // The expected text is built from the catalog by key, so rewording a message does not break
    // the test.
    EXPECT_EQ(ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, c.key).str(), failure.diagnostic);
    // The same key and identifier must be readable from the feature afterwards, not only from the
    // update that failed.
    padfix::Failure carried = CarriedError(t.pad);
    EXPECT_EQ(c.key, carried.key);
    EXPECT_EQ(c.id, carried.id);
    EXPECT_NEAR(1000.0, Volume(BodyOut(t.pad)), 1e-6);
    EXPECT_TRUE(IsValidSolid(BodyOut(t.pad)));
  }
}

TEST(MultiPrismErrors, RepairingTheInputRebuildsAndDropsTheError) {
  BuiltMultiPad t;
  ASSERT_TRUE(t.built);
  t.Axis()->SetDirection(ZOVMathVector(0, 0, 0));
  ASSERT_EQ("PrtPrismInp4", UpdateFailure(t.pad).key);
  // The vector has length 2, yet the volume checked below is still 200 x 5 = 1000: the length of
  // the direction does not scale the extrusion.
  t.Axis()->SetDirection(ZOVMathVector(0, 0, 2));
  ASSERT_EQ(0, t.pad->Update(NULL_var)) << CarriedError(t.pad).diagnostic;
  EXPECT_EQ("", CarriedError(t.pad).key);
  EXPECT_NEAR(1000.0, Volume(BodyOut(t.pad)), 1e-6);
}

// (1, 0, 0) has a length, so it does not give the null direction's PrtPrismInp4, but it has no
// component along the sketch normal and the build fails with a different key. The text is only
// required to be non-empty and equal to the one the feature carries.
TEST(MultiPrismErrors, ADirectionInTheSketchPlaneFailsWithTheOperatorsDiagnostic) {
  BuiltMultiPad t;
  ASSERT_TRUE(t.built);
  t.Axis()->SetDirection(ZOVMathVector(1, 0, 0));
  padfix::Failure failure = UpdateFailure(t.pad);
  EXPECT_EQ("TopOpInDirectionInProfilePlane", failure.key);
  EXPECT_EQ(failure.diagnostic, CarriedError(t.pad).diagnostic);
  EXPECT_NE("", failure.diagnostic);
  EXPECT_NEAR(1000.0, Volume(BodyOut(t.pad)), 1e-6);
}

TEST(MultiPrismErrors, MoreRegionsThanDomainsBuildWithAWarning) {
  MultiPrismPart part;
  ZOVISketch_var two = part.Sketch();
  // Two separate regions, of area 200 and 100; the single domain covers the first, hence 200 x 5 =
  // 1000 below.
  Rectangle(two, 0, 0, 10, 20);
  Rectangle(two, 20, 0, 30, 10);
  ZOVISpecObject_var pad = part.MultiPrism(strMultiPad, two);
  part.Domain(pad, part.RectangleSketch(0, 0, 10, 20), 5);
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(1000.0, Volume(BodyOut(pad)), 1e-6);
  std::string message;
  EXPECT_EQ(1, part.WarningsOf(pad, &message));
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtMultiPrismInp1").str(), message);

  // One domain per region: no warning any more (the former one is dropped by the build).
  part.Domain(pad, part.RectangleSketch(20, 0, 30, 10), 5);
  // The second domain adds 10 x 10 x 5 = 500 to the 1000 already there.
  ASSERT_EQ(0, pad->Update(NULL_var)) << CarriedError(pad).diagnostic;
  EXPECT_NEAR(1500.0, Volume(BodyOut(pad)), 1e-6);
  EXPECT_EQ(0, part.WarningsOf(pad));
}

}  // namespace
