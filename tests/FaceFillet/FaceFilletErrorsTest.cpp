// Face-face and tritangent fillets that cannot be made: their diagnostics, where they go, and what
// stays of the part.
#include "FaceFilletFixture.h"
#include "ZOVDressUpScene.h"
#include "ZOVClassMacros.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIMbiDebugServices.h"
#include "ZOVIMbiFastRunContextMode.h"
#include "ZOVIPrtFunctionalFaceFillet.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPreview.h"
#include "ZOVITritangentFillet.h"
#include "ZOVIFaceFillet.h"
#include <algorithm>
#include <vector>
#include <functional>
#include "ZOVIUpdateError.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVVebbDynAdvancedFillet.h"

namespace {
class FaceFilletErrors : public facefilletfix::FaceFilletPart {};

// The part's body as a functional feature: it makes face fillets of workshop 5 and takes their errors.
class TstFunctionalFaceBody : public ZOVBaseUnknown {
  ZOVDeclareClass;
};
ZOVImplementClass(TstFunctionalFaceBody, CodeExtension, ZOVBaseUnknown, "MechanicalTool");
ZOVImplementTIE(ZOVIPrtFunctionalFaceFillet, TstFunctionalFaceBody);

// The build in preview (a deferred result): the error key it throws, and the body it hands over.
std::string PreviewKey(const ZOVISpecObject_var& iFillet, double& oHanded, long* oId = nullptr) {
  return padfix::ManagedBuildKey(iFillet, oHanded, oId);
}

// The fillet held by the line (0, 1)-(10, 1) on the top face, along a spine of the given lines
// (u0, v0, u1, v1) on that face's plane.
void SetHeldBySpine(facefilletfix::Scene& ioScene, const ZOVISpecObject_var& iFillet,
                    const std::vector<std::vector<double>>& iSpine) {
  ZOVISketch_var curve = ioScene._part.Sketch(ZOVMathPoint(0, 0, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  padfix::Line(curve, 0, 1, 10, 1);
  ZOVISketch_var spine = ioScene._part.Sketch(ZOVMathPoint(0, 0, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  for (const auto& l : iSpine) padfix::Line(spine, l[0], l[1], l[2], l[3]);
  ZOVIFaceFillet_var(iFillet.get())->SetHoldCurve(ZOVISpecObject_var(curve.get()));
  ZOVIFaceFillet_var(iFillet.get())->SetSpine(ZOVISpecObject_var(spine.get()));
}
}  // namespace

TEST_F(FaceFilletErrors, AMissingSupportFailsTheUpdateAndEndsAPreviewSilently) {
  struct Case {
    const char* name;
    bool tritangent;
    int missing;  // the support left out
  };
  const Case cases[] = {{"face-face without its first support", false, 0},
                        {"face-face without its second support", false, 1},
                        {"tritangent without the face it removes", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    facefilletfix::Scene s;
    ZOVISpecObject_var rib = s.Box(12, 0, 18, 20, 10);
    ZOVIMfBRepFeature_var faces[3] = {s.Face(rib, 12, 10, 5), s.Face(rib, 18, 10, 5), s.Face(rib, 15, 10, 10)};
    faces[c.missing] = ZOVIMfBRepFeature_var();
    ZOVISpecObject_var fillet = c.tritangent ? s.Tritangent(faces[0], faces[1], faces[2])
                                             : s.FaceFillet(faces[0], faces[1], 2.0);
    ASSERT_TRUE(fillet != NULL_var);
    padfix::Failure f = padfix::UpdateFailure(fillet);
    EXPECT_EQ("PrtInp1", f.key);
    EXPECT_EQ(0x20001, f.id);
    EXPECT_EQ("PrtInp1", padfix::CarriedError(fillet).key);
    ZOVIUpdateError_var(fillet.get())->UnsetUpdateError();
    double handed = 0;
    EXPECT_EQ("", PreviewKey(fillet, handed));
    EXPECT_EQ(-1.0, handed);
    EXPECT_EQ("", padfix::CarriedError(fillet).key);
  }
}

TEST_F(FaceFilletErrors, AFaceGivenTwiceIsRefusedAndLeavesNoHalfMadeFillet) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVIMfBRepFeature_var top = Face(cube, 5, 5, 10), front = Face(cube, 5, 0, 5);
  std::string key;
  try {
    FaceFillet(top, Face(cube, 4, 4, 10), 2.0);
  } catch (ZOVError* e) {
    key = e->GetNLSMessageId();
    e->Flush();
  }
  EXPECT_EQ("PrtFilletInp12", key);
  // The features after it build on the cube, untouched.
  ZOVISpecObject_var next = Box(20, 0, 30, 10, 10);
  EXPECT_NEAR(2000, padfix::Volume(padfix::BodyOut(next)), 1e-6);

  // A made fillet refuses a support it holds already, and keeps both.
  ZOVISpecObject_var fillet = FaceFillet(Face(next, 25, 5, 10), Face(next, 25, 0, 5), 2.0);
  ZOVIFaceFillet_var edit(fillet.get());
  key.clear();
  try {
    edit->SetFace2(ZOVIMfBRep_var(Face(next, 26, 6, 10).get()));
  } catch (ZOVError* e) {
    key = e->GetNLSMessageId();
    e->Flush();
  }
  EXPECT_EQ("PrtFilletInp12", key);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(2000 - 10 * 4 * (1 - facefilletfix::kPi / 4), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
  // An empty support unsets it.
  edit->SetFace2(ZOVIMfBRep_var());
  EXPECT_TRUE(edit->GetFace2() == NULL_var);
  EXPECT_EQ("PrtInp1", padfix::UpdateFailure(fillet).key);
}

TEST_F(FaceFilletErrors, SettingsTheOperatorCannotTakeFailWithTheirKeys) {
  struct Case {
    const char* name;
    std::function<void(facefilletfix::Scene&, const ZOVISpecObject_var& cube, const ZOVISpecObject_var& fillet)> spoil;
    const char* key;
  };
  const Case cases[] = {
      {"a conic ratio of 1", [](facefilletfix::Scene&, const ZOVISpecObject_var&, const ZOVISpecObject_var& f) {
         ZOVIPrtFaceFillet_var ext(f.get());
         EXPECT_EQ(S_OK, ext->SetConicMode(1));
         EXPECT_EQ(S_OK, ext->SetConicRatio(1.0));
       }, "PrtFilletInp49"},
      {"a near point that is a face", [](facefilletfix::Scene& s, const ZOVISpecObject_var& cube, const ZOVISpecObject_var& f) {
         ZOVIPrtFaceFillet_var(f.get())->SetNearPoint(ZOVISpecObject_var(s.Face(cube, 5, 5, 0).get()));
       }, "PrtFilletInp56"},
      {"a limiting element without body", [](facefilletfix::Scene&, const ZOVISpecObject_var& cube, const ZOVISpecObject_var& f) {
         ZOVIFillet_var(f.get())->AddLimitingElement(
             ZOVMfCreateBRep(cube.get(), ZOVUnicodeString("Edge:(NoSuchEdge)"), MfBRepKindRedge));
       }, "PrtInp1"},
      // An edge's body is a wire, which limits nothing: the operator refuses it.
      {"a limiting edge", [](facefilletfix::Scene&, const ZOVISpecObject_var& cube, const ZOVISpecObject_var& f) {
         ZOVIFillet_var(f.get())->AddLimitingElement(ZOVMfCreateBRepNearPoint(cube, ZOVMathPoint(0, 0, 5), 1));
       }, "TopOpInFilletNotMade"},
      {"a limiting sketch of two apart lines", [](facefilletfix::Scene& s, const ZOVISpecObject_var&, const ZOVISpecObject_var& f) {
         ZOVISketch_var limit = s._part.Sketch(ZOVMathPoint(3, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
         padfix::Line(limit, 0, 0, 4, 0);
         padfix::Line(limit, 0, 6, 4, 6);
         ZOVIFillet_var(f.get())->AddLimitingElement(ZOVISpecObject_var(limit.get()));
       }, "PrtFilletInp26"},
      {"a hold curve on neither support", [](facefilletfix::Scene& s, const ZOVISpecObject_var&, const ZOVISpecObject_var& f) {
         ZOVISketch_var curve = s._part.Sketch(ZOVMathPoint(0, 0, 4), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
         padfix::Line(curve, 2, 2, 8, 2);
         ZOVIFaceFillet_var(f.get())->SetHoldCurve(ZOVISpecObject_var(curve.get()));
         ZOVIFaceFillet_var(f.get())->SetSpine(ZOVISpecObject_var(curve.get()));
       }, "PrtFilletInp22"},
      {"a radius the faces cannot take", [](facefilletfix::Scene&, const ZOVISpecObject_var&, const ZOVISpecObject_var& f) {
         ZOVIFaceFillet_var(f.get())->SetRadiusValue(11.0);
       }, "TopOpInFilletNotMade"},
      // The spine is taken as one curve: a bent one is refused (one that cleans into one edge holds
      // its round, see the geometry tests).
      {"a spine of two lines at a corner", [](facefilletfix::Scene& s, const ZOVISpecObject_var&, const ZOVISpecObject_var& f) {
         SetHeldBySpine(s, f, {{0, 1, 5, 1}, {5, 1, 5, 9}});
       }, "PrtInt3"},
  };
  ZOVPrtSwitchOverride nearPoint("prt_face_fillet_near_point", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    facefilletfix::Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.FaceFillet(s.Face(cube, 5, 5, 10), s.Face(cube, 5, 0, 5), 2.0);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    c.spoil(s, cube, fillet);
    EXPECT_EQ(c.key, padfix::UpdateFailure(fillet).key);
    // The previous result stays.
    EXPECT_NEAR(1000 - 10 * 4 * (1 - facefilletfix::kPi / 4), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
  }
}

// A tritangent round limited by an edge fails with the operator's input error, its former result kept;
// the face y = 8 of a pad crossing the rib cuts the round off there, its two orientations keeping the
// two parts.
TEST_F(FaceFilletErrors, ATritangentRoundRefusesALimitingEdgeAndIsCutByAFace) {
  const double perLength = 18 - 9 * facefilletfix::kPi / 2;  // the rib's top section less the half disc
  const struct {
    const char* name;
    bool edge;
    int orientation;
    const char* key;
  } cases[] = {
      {"an edge", true, 0, "TopOpInFilletNotMade"},
      {"a face", false, 0, ""},
      {"a face, the other side", false, 1, ""},
  };
  double rounded[3] = {0, 0, 0};  // length of the rib rounded, per case
  for (int i = 0; i < 3; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    facefilletfix::Scene s, other;
    s.Box(0, 0, 30, 20, 5);
    ZOVISpecObject_var rib = s.Box(12, 0, 18, 20, 10, 5);
    ZOVISpecObject_var fillet = s.Tritangent(s.Face(rib, 12, 10, 10), s.Face(rib, 18, 10, 10), s.Face(rib, 15, 10, 15));
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    EXPECT_NEAR(4200 - 20 * perLength, padfix::Volume(padfix::BodyOut(fillet)), 1e-3);
    // The pad over y in [-1, 8]: its vertical edge x = 0, y = 8, or its face y = 8.
    ZOVISpecObject_var pad = other.Box(0, -1, 30, 8, 30, -5);
    ZOVISpecObject_var limit = c.edge ? ZOVMfCreateBRepNearPoint(pad, ZOVMathPoint(0, 8, 10), 1)
                                      : ZOVISpecObject_var(other.Face(pad, 15, 8, 10).get());
    ZOVIFillet_var edit(fillet.get());
    edit->AddLimitingElement(limit);
    edit->SetLimitingElementOrientation(1, c.orientation);
    padfix::Failure f = padfix::UpdateFailure(fillet);
    EXPECT_EQ(c.key, f.key);
    if (*c.key) {
      EXPECT_NE(std::string::npos, f.diagnostic.find("limits nothing")) << f.diagnostic;
    }
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(15.0, padfix::Box(body)[5], 1e-6);
    rounded[i] = (4200 - padfix::Volume(body)) / perLength;
    if (*c.key)
      EXPECT_NEAR(20.0, rounded[i], 1e-4);
    else
      EXPECT_NEAR(10.0, std::fabs(rounded[i] - 10.0) + 8.0, 1e-4) << rounded[i] << ": cut at y = 8";
  }
  EXPECT_NEAR(20.0, rounded[1] + rounded[2], 1e-4);
}

TEST_F(FaceFilletErrors, RoundsTheModellerDoesNotComputeAreInternalErrors) {
  struct Case {
    const char* name;
    bool tritangent, holdCurve;
    double at[3][3];
  };
  const Case cases[] = {
      {"faces apart on parallel planes", false, false, {{5, 5, 10}, {5, 5, 0}, {}}},
      {"a round held by a curve between supports apart", false, true, {{5, 5, 10}, {5, 5, 0}, {}}},
      {"a round held by a curve on the second support, apart", false, true, {{5, 5, 0}, {5, 5, 10}, {}}},
      {"a tritangent round of faces not in one direction", true, false, {{5, 5, 10}, {5, 0, 5}, {0, 5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    facefilletfix::Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVIMfBRepFeature_var f[3];
    for (int i = 0; i < (c.tritangent ? 3 : 2); ++i) f[i] = s.Face(cube, c.at[i][0], c.at[i][1], c.at[i][2]);
    ZOVISpecObject_var fillet = c.tritangent ? s.Tritangent(f[0], f[1], f[2]) : s.FaceFillet(f[0], f[1], 2.0);
    if (c.holdCurve) {
      // Laid down on the top face, then the round it holds between faces apart is not computed.
      ZOVISketch_var curve = s._part.Sketch(ZOVMathPoint(0, 0, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
      padfix::Line(curve, 0, 1, 10, 1);
      ZOVIFaceFillet_var(fillet.get())->SetHoldCurve(ZOVISpecObject_var(curve.get()));
      ZOVIFaceFillet_var(fillet.get())->SetSpine(ZOVISpecObject_var(curve.get()));
    }
    padfix::Failure failure = padfix::UpdateFailure(fillet);
    EXPECT_EQ("TopOpIntFilletFailure", failure.key) << failure.diagnostic;
    // In a preview the error goes on as it is; the manager gets no body.
    double handed = 0;
    EXPECT_EQ("TopOpIntFilletFailure", PreviewKey(fillet, handed));
    EXPECT_EQ(-1.0, handed);
  }
}

TEST_F(FaceFilletErrors, APreviewOnSupportsOutOfDateTurnsTheOperatorFailureIntoPrtInt1) {
  // Faces apart on parallel planes: a round the modeller does not compute.
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = FaceFillet(Face(cube, 5, 5, 10), Face(cube, 5, 5, 0), 2.0);
  EXPECT_EQ("TopOpIntFilletFailure", padfix::UpdateFailure(fillet).key);
  // The cube grows, not yet rebuilt: its faces the fillet holds are out of date.
  ZOVIPad_var(cube.get())->SetEndLength(12);
  ASSERT_FALSE(ZOVISpecObject_var(ZOVIFaceFillet_var(fillet.get())->GetFace1().get())->IsUpToDate(NULL_var));
  double handed = 0;
  long id = 0;
  EXPECT_EQ("PrtInt1", PreviewKey(fillet, handed, &id));
  EXPECT_EQ(0x20001, id);
  EXPECT_EQ(-1.0, handed);
  // Once rebuilt the supports are up to date and the operator's own failure goes on.
  EXPECT_EQ("TopOpIntFilletFailure", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ("TopOpIntFilletFailure", PreviewKey(fillet, handed));
  // A round that can be made gives no error however old the inputs.
  ZOVISpecObject_var round = FaceFillet(Face(cube, 5, 5, 12), Face(cube, 5, 0, 6), 2.0);
  ZOVIPad_var(cube.get())->SetEndLength(10);
  EXPECT_EQ("", PreviewKey(round, handed));
}

TEST_F(FaceFilletErrors, ABrokenObjectIsThrownAgainInAPreviewUnlessASupportIsOutOfDate) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = FaceFillet(Face(cube, 5, 5, 10), Face(cube, 5, 0, 5), 2.0);
  ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(
      [] { return static_cast<ZOVError*>(ZOVNewTopObjInternalError(ZOVTopErrors::ObjectBroken)); });
  // Update: the object's own message on the fillet; the cube goes on.
  padfix::Failure failure = padfix::UpdateFailure(fillet);
  EXPECT_EQ("TopObjIntObjectBroken", failure.key);
  EXPECT_EQ(9101, failure.id);
  double handed = 0;
  EXPECT_EQ("TopObjIntObjectBroken", PreviewKey(fillet, handed));
  EXPECT_EQ(-1.0, handed);
  ZOVIPad_var(cube.get())->SetEndLength(12);
  long id = 0;
  EXPECT_EQ("PrtInt1", PreviewKey(fillet, handed, &id));
  EXPECT_EQ(0x20001, id);
  ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(nullptr);
}

TEST_F(FaceFilletErrors, AHoldCurveWhoseSpineGivesNoWireFailsPrtInt3) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = FaceFillet(Face(cube, 5, 5, 10), Face(cube, 5, 0, 5), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVISketch_var curve = _part.Sketch(ZOVMathPoint(0, 0, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  padfix::Line(curve, 0, 1, 10, 1);
  ZOVIFaceFillet_var(fillet.get())->SetHoldCurve(ZOVISpecObject_var(curve.get()));
  // A spine of no geometry at all: a knowledge parameter.
  ZOVIVogParm_var nothing = ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(_part.Container()))->CreateLength("S", 1);
  ZOVIFaceFillet_var(fillet.get())->SetSpine(ZOVISpecObject_var(nothing.get()));
  padfix::Failure f = padfix::UpdateFailure(fillet);
  EXPECT_EQ("PrtInt3", f.key);
  EXPECT_EQ(0x20003, f.id);
  EXPECT_NEAR(1000 - 10 * 4 * (1 - facefilletfix::kPi / 4), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

TEST_F(FaceFilletErrors, NoOperatorFailsPrtInt5AndWorkshopFiveReportsToTheFather) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = FaceFillet(Face(cube, 5, 5, 10), Face(cube, 5, 0, 5), 2.0);
  ZOVIVebbDynAdvancedFillet::SetInputRefusedForTests(1);
  EXPECT_EQ("PrtInt5", padfix::UpdateFailure(fillet).key);
  {
    // The near point is read before the operator is checked: one that is no point fails first.
    ZOVPrtSwitchOverride nearPoint("prt_face_fillet_near_point", 1);
    ZOVIPrtFaceFillet_var(fillet.get())->SetNearPoint(ZOVISpecObject_var(Face(cube, 5, 5, 0).get()));
    EXPECT_EQ("PrtFilletInp56", padfix::UpdateFailure(fillet).key);
    ZOVIPrtFaceFillet_var(fillet.get())->SetNearPoint(ZOVISpecObject_var());
    EXPECT_EQ("PrtInt5", padfix::UpdateFailure(fillet).key);
  }
  ZOVIVebbDynAdvancedFillet::SetInputRefusedForTests(0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);

  ZOVISpecObject_var father = fillet->GetFather();
  ASSERT_TRUE(ZOVIPrtFunctionalFaceFillet_var(father.get()) != NULL_var);
  EXPECT_EQ(S_OK, ZOVIFillet_var(fillet.get())->SetFilletWorkShop(5));
  ZOVIFaceFillet_var(fillet.get())->SetRadiusValue(11.0);
  EXPECT_EQ("TopOpInFilletNotMade", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ("TopOpInFilletNotMade", padfix::CarriedError(father).key);
  ZOVIFaceFillet_var(fillet.get())->SetRadiusValue(2.0);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_EQ("", padfix::CarriedError(father).key);
}

TEST_F(FaceFilletErrors, APreviewHandsTheRoundOverAndStoresNothing) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = FaceFillet(Face(cube, 5, 5, 10), Face(cube, 5, 0, 5), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBody* stored = padfix::BodyOut(fillet);
  ZOVIFaceFillet_var(fillet.get())->SetRadiusValue(3.0);
  double handed = 0;
  EXPECT_EQ("", PreviewKey(fillet, handed));
  EXPECT_NEAR(1000 - 10 * 9 * (1 - facefilletfix::kPi / 4), handed, 1e-4);
  EXPECT_EQ(stored, padfix::BodyOut(fillet));
  EXPECT_EQ(0, ZOVIPrtPreview_var(fillet.get())->ComputePreview());
}

TEST_F(FaceFilletErrors, FastRunIsOfferedFromLevelTen) {
  ZOVISpecObject_var fillet = _part.PartFactory()->CreateFaceFillet(0);
  ASSERT_TRUE(fillet != NULL_var);
  ZOVIApplicativeFastRunBehavior_var fastRun(fillet.get());
  ASSERT_TRUE(fastRun != NULL_var);
  const int level = ZOVSoftwareConfiguration::GetCurrentLevel(ModifFastUpdateFaceFillet);
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifFastUpdateFaceFillet, 9);
  int activable = -1;
  EXPECT_EQ(0, fastRun->IsImplicitBooleanFastRunActivable(activable));
  EXPECT_EQ(0, activable);
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifFastUpdateFaceFillet, 10);
  EXPECT_EQ(0, fastRun->IsImplicitBooleanFastRunActivable(activable));
  EXPECT_EQ(1, activable);
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifFastUpdateFaceFillet, level);
  // A fast run starts from the input bodies, the operator in fast-run mode.
  int applies = 0, init = -1, mode = -1;
  EXPECT_EQ(S_OK, fastRun->GetFastRunInitContext(applies, init, mode));
  EXPECT_EQ(1, applies);
  EXPECT_EQ(ZOVMbiInitFastRunContext_OnlyInputBodies, init);
  EXPECT_EQ(ZOVMbiTopoOperatorMode_FastRun, mode);
  // Created without supports at 5 mm.
  EXPECT_NEAR(5.0, ZOVIFaceFillet_var(fillet.get())->GetRadiusValue(), 1e-12);
}

TEST_F(FaceFilletErrors, EachBuildReportsItsStartItsOperatorItsErrorAndItsEnd) {
  auto line = [](const std::string& iLine) {
    std::vector<std::string> trace = ZOVIMbiDebugServices::GetTrace();
    auto it = std::find(trace.begin(), trace.end(), iLine);
    return it == trace.end() ? -1 : int(it - trace.begin());
  };
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = FaceFillet(Face(cube, 5, 5, 10), Face(cube, 5, 0, 5), 2.0);
  const std::string name = fillet->GetName().ConvertToChar();
  ZOVIMbiDebugServices::SetRecording(1);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  const int start = line("build start " + name), named = line("operator ZOVVebbCreateDynAdvancedFillet"),
            run = line("run ZOVDynAdvancedFillet inputs 1 result yes"), end = line("build end " + name + " 0");
  EXPECT_GE(start, 0);
  EXPECT_GT(named, start);
  EXPECT_GT(run, named);
  EXPECT_GT(end, run);

  ZOVIMbiDebugServices::SetRecording(1);
  ZOVIFaceFillet_var(fillet.get())->SetRadiusValue(11.0);
  EXPECT_EQ("TopOpInFilletNotMade", padfix::UpdateFailure(fillet).key);
  const int error = line("build error " + name + " TopOpInFilletNotMade");
  EXPECT_GE(error, 0);
  EXPECT_GT(line("build end " + name + " -1"), error);
  ZOVIMbiDebugServices::SetRecording(0);
  // The trace changes nothing: the previous round stays.
  EXPECT_NEAR(1000 - 10 * 4 * (1 - facefilletfix::kPi / 4), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

namespace {
int sFaceFilletContinuity = -1;
void ObserveFaceFilletContinuity(const ZOVIVebbDynAdvancedFillet& iOperator) {
  sFaceFilletContinuity = iOperator.GetContinuityLevel();
}
}  // namespace

// A round held by a curve asks the operator for continuity; a conic section alone does not.
TEST(FaceFilletContinuity, AHoldCurveAsksTheOperatorForContinuity) {
  const struct {
    const char* name;
    bool conic, holdCurve;
    int continuity;
  } cases[] = {
      {"a plain round", false, false, 0},
      {"a conic section", true, false, 0},
      {"a round held by a curve", false, true, 1},
  };
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(&ObserveFaceFilletContinuity);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    facefilletfix::Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.FaceFillet(s.Face(cube, 5, 0, 5), s.Face(cube, 5, 5, 10), 2.0);
    if (c.conic) {
      ZOVIPrtFaceFillet_var ext(fillet.get());
      ASSERT_EQ(S_OK, ext->SetConicMode(1));
      ASSERT_EQ(S_OK, ext->SetConicRatio(0.5));
    }
    if (c.holdCurve) {
      ZOVISketch_var curve = s._part.Sketch(ZOVMathPoint(0, 0, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
      padfix::Line(curve, 0, 1, 10, 1);
      ZOVIFaceFillet_var(fillet.get())->SetHoldCurve(ZOVISpecObject_var(curve.get()));
      ZOVIFaceFillet_var(fillet.get())->SetSpine(ZOVISpecObject_var(curve.get()));
    }
    sFaceFilletContinuity = -1;
    padfix::UpdateFailure(fillet);
    EXPECT_EQ(c.continuity, sFaceFilletContinuity);
  }
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(nullptr);
}

namespace {

// A support given as a B-rep feature is checked and held as one given as a selection: the same face
// twice is refused, the getters of both forms answer the held object, an empty one unsets it; the
// fillet rounds with supports given either way.
TEST_F(FaceFilletErrors, SupportsGivenAsBRepFeaturesAreHeldAsSelections) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = FaceFillet(Face(cube, 5, 5, 10), Face(cube, 5, 0, 5), 2.0);
  ZOVIFaceFillet_var edit(fillet.get());
  ZOVISpecObject_var tri = Tritangent(Face(cube, 0, 5, 5), Face(cube, 10, 5, 5), Face(cube, 5, 10, 5));
  ZOVITritangentFillet_var triEdit(tri.get());
  ASSERT_TRUE(edit != NULL_var);
  ASSERT_TRUE(triEdit != NULL_var);
  auto refused = [](const std::function<void()>& iSet) {
    std::string key;
    try {
      iSet();
    } catch (ZOVError* e) {
      key = e->GetNLSMessageId();
      e->Flush();
    }
    return key;
  };
  const ZOVIMfBRepFeature_var top = Face(cube, 4, 4, 10), front = Face(cube, 4, 0, 4);
  EXPECT_EQ("PrtFilletInp12", refused([&] { edit->SetFace2Feature(top); }));
  EXPECT_EQ("PrtFilletInp12", refused([&] { edit->SetFace1Feature(front); }));
  EXPECT_EQ("PrtFilletInp12", refused([&] { triEdit->SetRemoveFaceFeature(Face(cube, 0, 4, 4)); }));
  // Replaced through the feature form (the left side for the top), read back in both forms.
  EXPECT_EQ("", refused([&] { edit->SetFace1Feature(Face(cube, 0, 5, 5)); }));
  EXPECT_TRUE(ZOVSpecObject::NativeOf(edit->GetFace1Feature().get()) == ZOVSpecObject::NativeOf(edit->GetFace1().get()));
  EXPECT_TRUE(ZOVSpecObject::NativeOf(triEdit->GetRemoveFaceFeature().get()) ==
              ZOVSpecObject::NativeOf(triEdit->GetRemoveFace().get()));
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * 4 * (1 - facefilletfix::kPi / 4), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
  edit->SetFace2Feature(ZOVIMfBRepFeature_var());
  EXPECT_TRUE(edit->GetFace2Feature() == NULL_var);
  EXPECT_TRUE(edit->GetFace2() == NULL_var);
  EXPECT_EQ("PrtInp1", padfix::UpdateFailure(fillet).key);
}

}  // namespace
