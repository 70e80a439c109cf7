// Edge fillet options kept under their own names, and the checks a variable fillet makes of them
// before the operator runs: sharp-edge removal with cliff edges kept, setbacks relative to a
// variable radius.
#include "FilletFixture.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVebbDynAdvancedFillet.h"

namespace {

// A fillet of the cube's edge x = 10, z = 10: variable 1 to 3, or constant at 2.
ZOVISpecObject_var MakeFillet(filletfix::FilletScene& ioScene, bool iVariable, ZOVISpecObject_var* oCube = nullptr) {
  ZOVISpecObject_var cube = ioScene.Box(0, 0, 10, 10, 10);
  if (oCube) *oCube = cube;
  return iVariable ? ioScene.LinearFillet(cube, 1.0, 3.0) : ioScene.Fillet(ioScene.Select(cube, {{10, 5, 10}}), 2.0);
}

ZOVIPrtEdgeFillet_var Ext(const ZOVISpecObject_var& iFillet) { return ZOVIPrtEdgeFillet_var(iFillet.get()); }

double Rounded(bool iVariable) { return iVariable ? 1000 - filletfix::LinearRemoved(10, 1, 3) : 1000 - 10 * filletfix::A(2); }

}  // namespace

// An option never written reads false or 0 and makes no attribute; written, it is made of its kind.
TEST(FilletOptionChecks, NamedOptionsAreMadeOnTheirFirstWrite) {
  filletfix::FilletScene s;
  ZOVISpecObject_var fillet = MakeFillet(s, false);
  ZOVIPrtEdgeFillet_var ext = Ext(fillet);
  unsigned char autoKeep = 1, zero = 1;
  int relative = 7;
  EXPECT_EQ(S_OK, ext->GetAutoKeepEdge(&autoKeep));
  EXPECT_EQ(S_OK, ext->GetZeroSetbackActivation(zero));
  EXPECT_EQ(S_OK, ext->GetRelativeSetbackActivation(relative));
  EXPECT_EQ(0, autoKeep);
  EXPECT_EQ(0, zero);
  EXPECT_EQ(0, relative);
  for (const char* name : {"AutoKeepEdge", "ZeroSetbackActivation", "RelativeSetbackActivation"})
    EXPECT_TRUE(fillet->GetAttribute(name) == NULL_var) << name;
  unsigned char on = 1;
  int two = 2;
  EXPECT_EQ(S_OK, ext->SetAutoKeepEdge(&on));
  EXPECT_EQ(S_OK, ext->SetZeroSetbackActivation(&on));
  EXPECT_EQ(S_OK, ext->SetRelativeSetbackActivation(&two));
  EXPECT_EQ(S_OK, ext->GetAutoKeepEdge(&autoKeep));
  EXPECT_EQ(S_OK, ext->GetZeroSetbackActivation(zero));
  EXPECT_EQ(S_OK, ext->GetRelativeSetbackActivation(relative));
  EXPECT_EQ(1, autoKeep);
  EXPECT_EQ(1, zero);
  EXPECT_EQ(2, relative);
  EXPECT_EQ(tk_boolean, fillet->GetAttribute("AutoKeepEdge")->GetKind());
  EXPECT_EQ(tk_boolean, fillet->GetAttribute("ZeroSetbackActivation")->GetKind());
  EXPECT_EQ(tk_integer, fillet->GetAttribute("RelativeSetbackActivation")->GetKind());
  EXPECT_EQ(0, ext->SetAutoKeepEdge(nullptr));  // nothing given: nothing written
  EXPECT_EQ(S_OK, ext->GetAutoKeepEdge(&autoKeep));
  EXPECT_EQ(1, autoKeep);
  EXPECT_EQ(0, ext->GetSharpEdgeRemoval());
  int sharp = 3;
  ext->SetSharpEdgeRemoval(&sharp);
  EXPECT_EQ(3, ext->GetSharpEdgeRemoval());
  // The zero-setback option reaches the operator, which lists it as not honoured: the round stays.
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 10 * filletfix::A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-4);
}

// Sharp-edge removal on a variable fillet that keeps its cliff edges fails the build with failure
// reason 5; with cliff edges not kept, or on a constant fillet, the fillet rounds. A limit the
// operator cannot take is refused first.
TEST(FilletOptionChecks, ASharpEdgeRemovalAVariableFilletCannotMake) {
  const struct {
    const char* name;
    bool variable;
    int cliff;
    bool badLimit;
    const char* key;
    int reason;
  } cases[] = {
      {"variable, cliff edges kept", true, 0, false, "PrtFilletInp32", 5},
      {"variable, cliff edges kept, a limit that gives no body", true, 0, true, "PrtInp1", 0},
      {"variable, cliff edges not kept", true, 1, false, "", 0},
      {"variable, a stored cliff-edge mode 2 reads as kept", true, 2, false, "PrtFilletInp32", 5},
      {"constant", false, 0, false, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube;
    ZOVISpecObject_var fillet = MakeFillet(s, c.variable, &cube);
    int sharp = 1;
    Ext(fillet)->SetSharpEdgeRemoval(&sharp);
    if (c.cliff <= 1) ASSERT_EQ(S_OK, s.Edit(fillet)->SetCliffEdgeMode(c.cliff));
    else ZOVISpecAttrAccess_var(fillet.get())->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), c.cliff);
    // An edge that no longer resolves gives no body.
    if (c.badLimit)
      s.Edit(fillet)->AddLimitingElement(
          ZOVMfCreateBRep(cube.get(), ZOVUnicodeString("Edge:(NoSuchEdge)"), MfBRepKindRedge));
    EXPECT_EQ(c.key, padfix::UpdateFailure(fillet).key);
    if (*c.key) {
      EXPECT_EQ(c.reason, s.FailureReason(fillet));
      continue;
    }
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(Rounded(c.variable), padfix::Volume(body), 0.01);
  }
}

// Setbacks relative to the radius are refused on a variable fillet unless the switch allows them.
TEST(FilletOptionChecks, RelativeSetbacksOnAVariableFilletNeedTheSwitch) {
  const struct {
    const char* name;
    bool variable;
    int allowed;
    const char* key;
  } cases[] = {
      {"variable", true, 0, "PrtFilletInp35"},
      {"variable, allowed", true, 1, ""},
      {"constant", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPrtSwitchOverride allowed("prt_RelativeSetback_Variable", c.allowed);
    filletfix::FilletScene s;
    ZOVISpecObject_var fillet = MakeFillet(s, c.variable);
    int relative = 1;
    ASSERT_EQ(S_OK, Ext(fillet)->SetRelativeSetbackActivation(&relative));
    EXPECT_EQ(c.key, padfix::UpdateFailure(fillet).key);
    if (*c.key) continue;
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(Rounded(c.variable), padfix::Volume(body), 0.01);
  }
}

namespace {
int sObservedContinuity = -1;
void ObserveContinuity(const ZOVIVebbDynAdvancedFillet& iOperator) { sObservedContinuity = iOperator.GetContinuityLevel(); }
}  // namespace

// The build asks the operator for continuity on a conic or chordal section, or when sharp edges go
// with no cliff edge and no edge kept, or, with sharp-edge removal forced, when the geometric modeler the
// fillet was made with is recent enough; the preview follows the same rule.
TEST(FilletOptionChecks, TheBuildAsksContinuityForSectionsAndSharpEdgesKeptNowhere) {
  const struct {
    const char* name;
    int conic, chordal, sharp, cliff;
    bool keep;
    int continuity;
    int forced = 0, modeler = 0;  // prt_force_Sharp_removal; the modeler's level stamped (0: as it is)
  } cases[] = {
      {"no option", 0, 0, 0, 0, false, 0},
      {"conic section", 1, 0, 0, 0, false, 1},
      {"chordal length", 0, 1, 0, 0, false, 1},
      {"sharp edges, cliff edges not kept", 0, 0, 1, 1, false, 1},
      {"sharp edges, cliff edges not kept, an edge kept", 0, 0, 1, 1, true, 0},
      {"sharp edges, cliff edges kept", 0, 0, 1, 0, false, 0},
      {"sharp edges forced, an edge kept, modeler 5279", 0, 0, 1, 1, true, 1, 1, 5279},
      {"sharp edges forced, cliff edges kept, modeler 6000", 0, 0, 1, 0, false, 1, 1, 6000},
      {"sharp edges forced, an edge kept, modeler 5278", 0, 0, 1, 1, true, 0, 1, 5278},
      {"sharp edges not forced, an edge kept, modeler 6000", 0, 0, 1, 1, true, 0, 0, 6000},
      {"no sharp edges, forced, modeler 6000", 0, 0, 0, 0, false, 0, 1, 6000},
  };
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(&ObserveContinuity);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPrtSwitchOverride forced("prt_force_Sharp_removal", c.forced);
    if (c.modeler) ZOVSoftwareConfiguration::SetCurrentLevel(RoxLevel, c.modeler);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube;
    ZOVISpecObject_var fillet = MakeFillet(s, false, &cube);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ZOVIPrtEdgeFillet_var ext = Ext(fillet);
    int conic = c.conic;
    ASSERT_EQ(S_OK, ext->SetConicMode(&conic));
    if (c.chordal) ext->SetChordalMode(InArg(1));
    int sharp = c.sharp;
    ext->SetSharpEdgeRemoval(&sharp);
    if (c.cliff <= 1) ASSERT_EQ(S_OK, s.Edit(fillet)->SetCliffEdgeMode(c.cliff));
    else ZOVISpecAttrAccess_var(fillet.get())->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), c.cliff);
    if (c.keep) s.Edit(fillet)->AddKeepEdges(s.Select(cube, {{0, 5, 0}}));
    sObservedContinuity = -1;
    padfix::UpdateFailure(fillet);
    EXPECT_EQ(c.continuity, sObservedContinuity);
  }
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(nullptr);
}
