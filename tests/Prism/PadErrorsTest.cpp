// The input errors of the pad and pocket build: each reaches the host as an update error with its
// key, identifier and catalog message, is set on the feature, and leaves the previous result.
#include <gtest/gtest.h>

#include <functional>

#include "ZOVIMechanicalProperties.h"
#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPadFixture.h"

namespace {

using padfix::PadPart;

// Gives the axis feature behind a prism's direction, so a case can change the vector there instead
// of through the pad's own SetDirection.
ZOVIPrtAxis1_var AxisOf(const ZOVISpecObject_var& iFeature) {
  return ZOVIPrtAxis1_var(ZOVIPrism_var(iFeature.get())->GetDirectionFeature().get());
}

// The valid starting point of the cases that break a feature later: 10 x 20 x 5, so a volume of
// 1000 to find again after the failure.
ZOVISpecObject_var RectanglePad(PadPart& iPart) { return iPart.Pad(iPart.RectangleSketch(0, 0, 10, 20), 5); }

// A pad of a profile holding the given elements.
ZOVISpecObject_var PadOfElements(PadPart& iPart, const std::vector<ZOVISpecObject_var>& iElements,
                                 const ZOVMathVector& iDirection) {
  // The direction is passed in by the caller. With an empty element list the profile is still
  // made, just with nothing in it, which is what the PrtProfileInp3 case relies on.
  ZOVISpecObject_var profile = iPart.Instanciate(strProfile);
  ZOVIPrtProfile_var profileItf(profile.get());
  for (const ZOVISpecObject_var& e : iElements) profileItf->AddElement(e);
  return iPart.Prism(strPad, profile, 5, 0, iDirection);
}

// A block and a reference to the face of its result nearest to the point.
ZOVISpecObject_var BlockFace(PadPart& iPart, double iX, double iY, double iZ) {
  ZOVISpecObject_var block = iPart.Pad(iPart.RectangleSketch(0, 0, 100, 100), 50);
  // The block has to be built before its face can be looked up in the result; a failed build gives
  // a null object, not a reference.
  if (!padfix::UpdateFailure(block).key.empty()) return ZOVISpecObject_var();
  return ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(iX, iY, iZ), 2);
}

// One row of the table: a feature that fails on its first build (breakIt null), or one that
// builds, is then broken and has a previous result to keep.
struct Case {
  const char* key;
  // The last digits repeat the key's number read as hex, so Inp10 goes with 0x20010. Identifiers
  // are not unique: PrtInt8 and PrtPrismInp8 both have 0x20008, hence the check on the key as
  // well.
  long id;
  // Makes the feature; when it breaks it afterwards, the feature is built once before.
  std::function<ZOVISpecObject_var(PadPart&)> make;
  std::function<void(const ZOVISpecObject_var&)> breakIt;
};

TEST(PadErrors, EachErrorByKeyAndIdentifierAndTheResultStays) {
  const Case cases[] = {
      {"PrtPrismInp7", 0x20007, RectanglePad,
       [](const ZOVISpecObject_var& f) {
         ZOVIPad_var pad(f.get());
         pad->SetThin(1);
         pad->SetThickness1(0);
         pad->SetThickness2(0);
       }},
      {"PrtInt5", 0x20005, RectanglePad,
       [](const ZOVISpecObject_var& f) {
         ZOVISpecAttrAccess_var(f.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyPrismDirection());
       }},
      {"PrtSketchInp10", 0x20010,
       [](PadPart& p) {
         ZOVISketch_var s = p.Sketch();
         padfix::Polygon(s, {{0, 0}, {10, 0}, {10, 20}}, false);
         return p.Pad(s, 5);
       },
       nullptr},
      {"PrtProfileInp4", 0x30004,
       [](PadPart& p) {
         ZOVISketch_var s = p.RectangleSketch(0, 0, 10, 20);
         // A loose segment well off the closed rectangle, which ends at x = 10.
         padfix::Line(s, 20, 0, 30, 5);
         return p.Pad(s, 5);
       },
       nullptr},
      {"PrtProfileInp2", 0x30002,
       [](PadPart& p) {
         ZOVISketch_var s = p.RectangleSketch(0, 0, 10, 20);
         double at[2] = {30, 30};
         padfix::Draw(s)->CreatePoint(at);
         return p.Pad(s, 5);
       },
       nullptr},
      {"PrtProfileInp3", 0x30003, [](PadPart& p) { return PadOfElements(p, {}, ZOVMathVector(0, 0, 1)); }, nullptr},
      {"PrtProfileInp1", 0x30001, [](PadPart& p) { return p.Pad(p.Sketch(), 5); }, nullptr},
      {"PrtSketchInp11", 0x20011,
       [](PadPart& p) {
         ZOVISketch_var s = p.Sketch();
         // The sketch is empty as in the case above, but being inactive it must be reported with
         // its own key, not as PrtProfileInp1.
         ZOVIMechanicalProperties_var(s.get())->Deactivate();
         return p.Pad(s, 5);
       },
       nullptr},
      {"PrtPrismInp4", 0x20004, RectanglePad,
       [](const ZOVISpecObject_var& f) { AxisOf(f)->SetDirection(ZOVMathVector(0, 0, 0)); }},
      {"PrtPrismInp3", 0x20003, RectanglePad,
       [](const ZOVISpecObject_var& f) { ZOVIPad_var(f.get())->SetDirection(ZOVMathDirection(1, 0, 0)); }},
      {"PrtPrismInp8", 0x20008,
       [](PadPart& p) {
         // The point is the centre of the block's top face. A null direction on a pad of a face
         // gives PrtPrismInp8, where the same null vector on a pad of a sketch gives PrtPrismInp4.
         ZOVISpecObject_var f = PadOfElements(p, {BlockFace(p, 50, 50, 50)}, ZOVMathVector(0, 0, 1));
         AxisOf(f)->SetDirection(ZOVMathVector(0, 0, 0));
         return f;
       },
       nullptr},
      {"PrtPrismInp1", 0x20001, RectanglePad,
       [](const ZOVISpecObject_var& f) {
         ZOVIPad_var pad(f.get());
         // The two lengths cancel out, 10 + (-10) = 0, leaving the pad no thickness.
         pad->SetEndLength(10);
         pad->SetStartLength(-10);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new part for each case, so that no broken feature is carried into the next one.
    PadPart part;
    ZOVISpecObject_var f = c.make(part);
    ASSERT_TRUE(f != NULL_var);
    double before = -1.0;
    if (c.breakIt) {
      // An empty key means the update succeeded; without this first good build there would be no
      // result to compare with after the break.
      padfix::Failure first = padfix::UpdateFailure(f);
      ASSERT_EQ("", first.key) << first.diagnostic;
      before = padfix::Volume(padfix::BodyOut(f));
      ASSERT_GT(before, 0.0);
      c.breakIt(f);
    }
    padfix::Failure failed = padfix::UpdateFailure(f);
    EXPECT_EQ(c.key, failed.key) << failed.diagnostic;
    EXPECT_EQ(c.id, failed.id);
    // The expected text is taken from the catalog, so rewording a message does not break the test.
    EXPECT_EQ(ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, c.key).str(), failed.diagnostic);
    // The feature carries the diagnostic, stays out of date, and keeps its previous result.
    padfix::Failure carried = padfix::CarriedError(f);
    EXPECT_EQ(c.key, carried.key);
    EXPECT_EQ(failed.diagnostic, carried.diagnostic);
    EXPECT_FALSE(f->IsUpToDate(NULL_var));
    // A feature broken after a good build keeps that body; one that never built has no body at
    // all.
    if (c.breakIt) {
      EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(f)), 1e-6);
    }
    else EXPECT_EQ(nullptr, padfix::BodyOut(f));
  }
}

// A refused symmetry must change nothing: both the flag and the start length are read back after
// the error, then the same call is made with a length that fits.
TEST(PadErrors, SymmetryRefusesAnEndLengthTheStartLengthCannotTake) {
  PadPart part;
  ZOVISpecObject_var f = RectanglePad(part);
  ZOVIPad_var pad(f.get());
  // The start length accepts 0 to 10 only; the end length is 20.
  ZOVIVogParm_var startLength;
  ZOVIPrtLimit_var(pad->GetStartLimit().get())->GetLengthParm(startLength);
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(part.Container()));
  ZOVIParmManipulator_var range = parms->CreateParmManipulator();
  range->SetRange(0, ZOVVog::True, 10, ZOVVog::True);
  startLength->SetManipulator(range.get());
  pad->SetEndLength(20);
  // Stays empty if nothing is thrown, so a missing error fails the key check below.
  std::string key;
  long id = 0;
  try {
    pad->SetSymmetric(1);
  } catch (ZOVPrtPrismInputError* e) {
    // The key and identifier are read before Flush, after which the error is not used again.
    key = e->GetNLSMessageId();
    id = e->GetId();
    e->Flush();
  }
  EXPECT_EQ("PrtPrismInp12", key);
  EXPECT_EQ(0x20012, id);
  EXPECT_EQ(0, pad->IsSymmetric());
  EXPECT_DOUBLE_EQ(0, pad->GetStartLength());
  // Within the range the symmetry takes.
  pad->SetEndLength(8);
  EXPECT_EQ(S_OK, pad->SetSymmetric(1));
  EXPECT_EQ(1, pad->IsSymmetric());
  EXPECT_DOUBLE_EQ(8, pad->GetStartLength());
}

TEST(PadErrors, AnOperatorErrorOfAnEmptyResultReachesTheUserAsPrtInt8) {
  PadPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
  // The profile overlaps the 10 x 20 block by 5 on every side, so the cut can take all of it and
  // leave an empty result.
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(-5, -5, 15, 25, 5), 0);
  ZOVIPocket_var(pocket.get())->SetEndType(5);
  padfix::Failure failed = padfix::UpdateFailure(pocket);
  EXPECT_EQ("PrtInt8", failed.key);
  EXPECT_EQ(0x20008, failed.id);
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtInt8").str(), failed.diagnostic);
  EXPECT_EQ("PrtInt8", padfix::CarriedError(pocket).key);
  // The update error keeps where the operator failed: the pocket's profile, a 20 x 30 face.
  ZOVMfErrUpdate* carried = ZOVIUpdateError_var(pocket.get())->GetUpdateError();
  ASSERT_NE(nullptr, carried);
  ASSERT_EQ(1, carried->GetFaultLocationCount());
  auto* located = dynamic_cast<ZOVBody*>(carried->GetFaultLocation(1).get());
  ASSERT_NE(nullptr, located);
  // The block's own 10 x 20 face would give 200, so 600 tells the profile from it.
  EXPECT_NEAR(600, ZOVDynMassProperties3D(located).GetWetArea(), 1e-6);
  // The block before it is untouched.
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(block)), 1e-6);
}

}  // namespace
