// What the face-face and tritangent fillets ask of their operator's ribbon, and the inputs their
// update error names when a procedural report fails inside the run.
#include "FaceFilletFixture.h"
#include "ZOVDressUpScene.h"
#include "ZOVDynAdvancedFillet.h"
#include "ZOVDynFaceFaceFilletRibbon.h"
#include "ZOVIFillet.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVVebbDynAdvancedFillet.h"

#include <functional>
#include <string>

namespace {

struct RibbonModes {
  int segmentation = -1, relimitation = -1, maxOption = -1;
};
RibbonModes sSeen;

void SeeFaceFaceRibbon(const ZOVIVebbDynAdvancedFillet& iOperator) {
  sSeen = RibbonModes();
  if (iOperator.GetRibbons().Size() != 1) return;
  auto* ribbon = dynamic_cast<const ZOVDynFaceFaceFilletRibbon*>(iOperator.GetRibbons()[1]);
  if (!ribbon) return;
  sSeen.segmentation = ribbon->GetSegmentationMode();
  sSeen.relimitation = ribbon->GetRelimitationMode();
  sSeen.maxOption = ribbon->GetMaxOption();
}

void SeeRemoveFaceRibbon(const ZOVDynAdvancedFillet& iOperator) {
  sSeen = RibbonModes();
  const ZOVDynRemoveFaceFilletRibbon* ribbon = iOperator.GetRibbon();
  if (!ribbon) return;
  sSeen.segmentation = ribbon->GetSegmentationMode();
  sSeen.relimitation = ribbon->GetRelimitationMode();
  sSeen.maxOption = ribbon->GetMaxOption();
}

class FaceFilletRibbon : public facefilletfix::FaceFilletPart {
 protected:
  void TearDown() override {
    ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(nullptr);
    ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(nullptr);
    ZOVDynAdvancedFillet::SetRunObserverForTests(nullptr);
  }
  // A round between the cube's top and front faces.
  ZOVISpecObject_var CubeRound(ZOVISpecObject_var& oCube) {
    oCube = Box(0, 0, 10, 10, 10);
    return FaceFillet(Face(oCube, 5, 5, 10), Face(oCube, 5, 0, 5), 2.0);
  }
  // The top face of a rib on a plate replaced by a round tangent to the rib's sides.
  ZOVISpecObject_var RibRound(ZOVISpecObject_var& oRib) {
    Box(0, 0, 30, 20, 5);
    oRib = Box(12, 0, 18, 20, 10, 5);
    return Tritangent(Face(oRib, 12, 10, 10), Face(oRib, 18, 10, 10), Face(oRib, 15, 10, 15));
  }
};

// Segmentation from the trim-support mode (update only: 0 by 0, 1 by 2); relimitation 0 with the
// maximum options 1, 2 and 0 for the relimitation modes 1, 2 and 3, relimitation 1 alone for mode 4,
// nothing for modes 0 and 5; a fillet holding no mode reads mode 1. Both fillets alike.
TEST_F(FaceFilletRibbon, TheRelimitationModeSetsTheRibbonsRelimitationAndMaximumOption) {
  const struct {
    const char* what;
    int mode;  // -1: no value held
    int trim;
    bool update;
    RibbonModes expected;
  } cases[] = {
      {"no mode held, trim 1", -1, 1, true, {2, 0, 1}},
      {"mode 1 in a preview", 1, 1, false, {0, 0, 1}},
      {"mode 2, trim 0", 2, 0, true, {0, 0, 2}},
      {"mode 3", 3, 1, true, {2, 0, 0}},
      {"mode 4 in a preview", 4, 1, false, {0, 1, 0}},
      {"mode 4", 4, 0, true, {0, 1, 0}},
      {"mode 0", 0, 1, true, {2, 0, 0}},
      {"mode 5", 5, 0, true, {0, 0, 0}},
  };
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(&SeeFaceFaceRibbon);
  ZOVDynAdvancedFillet::SetRunObserverForTests(&SeeRemoveFaceRibbon);
  ZOVISpecObject_var cube, rib;
  const ZOVISpecObject_var fillets[] = {CubeRound(cube), RibRound(rib)};
  for (const ZOVISpecObject_var& fillet : fillets) {
    ASSERT_TRUE(fillet != NULL_var);
    SCOPED_TRACE(ZOVIFaceFillet_var(fillet.get()) ? "face-face" : "tritangent");
    ZOVIFillet_var base(fillet.get());
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFilletBoundariesRelimitationMode();
      if (c.mode < 0) ZOVISpecAttrAccess_var(fillet.get())->UnsetAttributeValue(key);
      else ZOVISpecAttrAccess_var(fillet.get())->SetInteger(key, c.mode);
      ASSERT_EQ(S_OK, base->SetTrimSupportMode(c.trim));
      sSeen = RibbonModes();
      double handed = 0;
      if (c.update) EXPECT_EQ("", padfix::UpdateFailure(fillet).key);
      else EXPECT_EQ("", padfix::ManagedBuildKey(fillet, handed));
      EXPECT_EQ(c.expected.segmentation, sSeen.segmentation);
      EXPECT_EQ(c.expected.relimitation, sSeen.relimitation);
      EXPECT_EQ(c.expected.maxOption, sSeen.maxOption);
    }
  }
}

ZOVError* BrokenReport() { return new ZOVReportInternalError("MfBRepBroken"); }
void BreakTheRemoveFaceRun(const ZOVDynAdvancedFillet&) { ZOVThrow(BrokenReport()); }

std::vector<ZOVISpecObject_var> SickFeatures(const ZOVISpecObject_var& iFeature) {
  std::vector<ZOVISpecObject_var> sick;
  ZOVIUpdateError_var carried(iFeature.get());
  ZOVMfErrUpdate* update = carried ? carried->GetUpdateError() : nullptr;
  for (int i = 1; update && i <= update->GetSickFeatureCount(); ++i) sick.push_back(update->GetSickFeature(i));
  return sick;
}

bool Holds(const std::vector<ZOVISpecObject_var>& iList, const ZOVISpecObject_var& iObject) {
  for (const ZOVISpecObject_var& o : iList)
    if (o && o->IsEqual(iObject.get())) return true;
  return false;
}

// A procedural report's internal error in the run fails the update with its own message; the
// error names the supports (face references) and the kept edges that still resolve, not those lost.
TEST_F(FaceFilletRibbon, AReportsInternalErrorNamesTheInputsThatStillResolve) {
  ZOVISpecObject_var cube;
  ZOVISpecObject_var fillet = CubeRound(cube);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVIPrtFaceFillet_var ext(fillet.get());
  ZOVListValZOVISpecObject_var kept;
  kept.Append(ZOVMfCreateBRepNearPoint(cube.get(), ZOVMathPoint(10, 5, 10), 1));
  kept.Append(ZOVMfCreateBRepNearPoint(cube.get(), ZOVMathPoint(0, 5, 10), 1));
  ext->AddKeepEdges(kept);
  ASSERT_EQ(S_OK, ZOVIMfBRep_var(kept[2].get())->SetSelection(cube.get(), ZOVUnicodeString("#999:Nothing()")));

  ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(&BrokenReport);
  padfix::Failure f = padfix::UpdateFailure(fillet);
  EXPECT_EQ("MfBRepBroken", f.key);
  std::vector<ZOVISpecObject_var> sick = SickFeatures(fillet);
  ASSERT_EQ(3u, sick.size());
  EXPECT_TRUE(sick[0]->IsEqual(ZOVISpecObject_var(ZOVIFaceFillet_var(fillet.get())->GetFace1().get()).get()));
  EXPECT_TRUE(sick[1]->IsEqual(ZOVISpecObject_var(ZOVIFaceFillet_var(fillet.get())->GetFace2().get()).get()));
  EXPECT_TRUE(sick[2]->IsEqual(kept[1].get()));
  EXPECT_FALSE(Holds(sick, kept[2]));
  // The cube is left as it was.
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(cube)), 1e-6);

  ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(nullptr);
  EXPECT_EQ("", padfix::UpdateFailure(fillet).key);

  // The tritangent fillet names its three faces.
  ZOVISpecObject_var rib;
  ZOVISpecObject_var round = RibRound(rib);
  ASSERT_EQ("", padfix::UpdateFailure(round).key);
  ZOVDynAdvancedFillet::SetRunObserverForTests(&BreakTheRemoveFaceRun);
  ASSERT_EQ(S_OK, ZOVIFillet_var(round.get())->SetTrimSupportMode(0));
  EXPECT_EQ("MfBRepBroken", padfix::UpdateFailure(round).key);
  sick = SickFeatures(round);
  ZOVITritangentFillet_var tri(round.get());
  ASSERT_EQ(3u, sick.size());
  EXPECT_TRUE(sick[0]->IsEqual(ZOVISpecObject_var(tri->GetFace1().get()).get()));
  EXPECT_TRUE(sick[1]->IsEqual(ZOVISpecObject_var(tri->GetFace2().get()).get()));
  EXPECT_TRUE(sick[2]->IsEqual(ZOVISpecObject_var(tri->GetRemoveFace().get()).get()));
}

ZOVError* EmptyResult() { return ZOVNewTopOpInError(ZOVTopErrors::EmptyResult); }
void EmptyTheRemoveFaceRun(const ZOVDynAdvancedFillet&) { ZOVThrow(EmptyResult()); }

// An operator input error reaches the host with its own message, also the one telling of an empty
// result; the part keeps the fillet's previous result.
TEST_F(FaceFilletRibbon, AnOperatorInputErrorKeepsItsOwnMessage) {
  ZOVISpecObject_var cube, rib;
  ZOVISpecObject_var round = CubeRound(cube);
  ASSERT_EQ("", padfix::UpdateFailure(round).key);
  const double before = padfix::Volume(padfix::BodyOut(round));
  ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(&EmptyResult);
  ZOVIFaceFillet_var(round.get())->SetRadiusValue(3.0);
  padfix::Failure f = padfix::UpdateFailure(round);
  EXPECT_EQ("TopOpInEmptyResult", f.key);
  EXPECT_EQ(7505, f.id);
  EXPECT_NEAR(before, padfix::Volume(padfix::BodyOut(round)), 1e-6);
  ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(nullptr);

  ZOVISpecObject_var tri = RibRound(rib);
  ASSERT_EQ("", padfix::UpdateFailure(tri).key);
  ZOVDynAdvancedFillet::SetRunObserverForTests(&EmptyTheRemoveFaceRun);
  ASSERT_EQ(S_OK, ZOVIFillet_var(tri.get())->SetTrimSupportMode(0));
  f = padfix::UpdateFailure(tri);
  EXPECT_EQ("TopOpInEmptyResult", f.key);
  EXPECT_EQ(7505, f.id);
}


struct HeldRibbon {
  int held = -1, tool = -1;
  int sides[3] = {-1, -1, -1};
  bool domains = false;
  ZOVCell* firstFace = nullptr;
  ZOVListPtrZOVCell keptEdges;
};
HeldRibbon sHeld;

void SeeHeldRibbon(const ZOVIVebbDynAdvancedFillet& iOperator) {
  sHeld = HeldRibbon();
  if (iOperator.GetRibbons().Size() != 1) return;
  auto* ribbon = dynamic_cast<const ZOVDynFaceFaceFilletRibbon*>(iOperator.GetRibbons()[1]);
  if (!ribbon) return;
  sHeld.held = ribbon->IsHeldByCurve();
  sHeld.tool = ribbon->GetFilletTool();
  for (int i = 0; i < 3; ++i) sHeld.sides[i] = ribbon->GetSide(i);
  sHeld.domains = ribbon->GetDomain(0) && ribbon->GetDomain(1) && ribbon->GetDomain(2);
  sHeld.firstFace = ribbon->GetFirstFaces().Size() ? ribbon->GetFirstFaces()[1] : nullptr;
  sHeld.keptEdges = ribbon->GetKeepEdges();
}

// A round held by a curve along a spine: the curve laid down on the first support, else on the
// second, whose faces then come first; the curve's and the faces' domains and sides go with it, and
// the edges the kept-edge selections designate (the faces a selection designates are none).
TEST_F(FaceFilletRibbon, AHeldRibbonPutsTheSupportHoldingTheCurveFirst) {
  const struct {
    const char* what;
    bool topFirst;
  } cases[] = {{"the curve on the first support", true}, {"the curve on the second support", false}};
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(&SeeHeldRibbon);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    facefilletfix::Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVIMfBRepFeature_var top = s.Face(cube, 5, 5, 10), front = s.Face(cube, 5, 0, 5);
    ZOVISpecObject_var fillet = c.topFirst ? s.FaceFillet(top, front, 2.0) : s.FaceFillet(front, top, 2.0);
    ZOVISketch_var curve = s._part.Sketch(ZOVMathPoint(0, 0, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    padfix::Line(curve, 0, 1, 10, 1);
    ZOVIFaceFillet_var(fillet.get())->SetHoldCurve(ZOVISpecObject_var(curve.get()));
    ZOVIFaceFillet_var(fillet.get())->SetSpine(ZOVISpecObject_var(curve.get()));
    ZOVListValZOVISpecObject_var kept;
    kept.Append(ZOVMfCreateBRepNearPoint(cube.get(), ZOVMathPoint(10, 5, 10), 1));  // the top's right edge
    kept.Append(ZOVMfCreateBRepNearPoint(cube.get(), ZOVMathPoint(0, 5, 10), 1));   // the top's left edge
    kept.Append(ZOVMfCreateBRepNearPoint(cube.get(), ZOVMathPoint(5, 5, 0), 2));    // the bottom face
    ZOVIPrtFaceFillet_var(fillet.get())->AddKeepEdges(kept);
    padfix::UpdateFailure(fillet);
    EXPECT_EQ(1, sHeld.held);
    EXPECT_EQ(1, sHeld.tool);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(2, sHeld.sides[i]) << i;
    EXPECT_TRUE(sHeld.domains);
    ZOVListPtrZOVCell topCells;
    EXPECT_EQ(S_OK, ZOVIMfBRep_var(top.get())->ListCells(ZOVISpecObject_var(), topCells));
    EXPECT_EQ(1, topCells.Size());
    if (topCells.Size()) {
      EXPECT_EQ(topCells[1], sHeld.firstFace);
    }
    for (ZOVCell* cell : topCells) cell->Release();  // each decoded cell holds its body
    ASSERT_EQ(2, sHeld.keptEdges.Size());
    for (int i = 1; i <= 2; ++i) {
      ZOVListPtrZOVCell edge;
      EXPECT_EQ(S_OK, ZOVIMfBRep_var(kept[i].get())->ListCells(ZOVISpecObject_var(), edge));
      ASSERT_EQ(1, edge.Size()) << i;
      EXPECT_EQ(1, edge[1]->GetDimension());
      EXPECT_EQ(edge[1], sHeld.keptEdges[i]) << i;
      for (ZOVCell* cell : edge) cell->Release();
    }
  }
}

}  // namespace
