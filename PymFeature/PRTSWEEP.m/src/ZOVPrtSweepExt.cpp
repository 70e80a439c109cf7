// ZOVIPrtSweep on every rib and slot: limits, the checks of the sweep build, the values remembered
// on the part, the upgrade of a sweep stored before thin solids, and the profile positioning flags.
// The placing of a profile on the path is in ZOVPrtSweepPositioning.cpp.
#include "ZOVPrtSweepExt.h"
#include "ZOVBRepDecode.h"
#include "ZOVBrpScope.h"
#include "ZOVIContainer.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIDimProvider.h"
#include "ZOVIDimVisualization.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtCenterCurve.h"
#include "ZOVIPrtProfile.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtThinServices.h"
#include "ZOVTopology.h"
#include "ZOVWireStatus.h"

ZOVImplementClass(ZOVPrtSweepExt, BOAImplementation, ZOVIPrtSweep, "Sweep");
ZOVImplementBOA(ZOVIPrtSweep, ZOVPrtSweepExt);

namespace {

// Does not return, and CheckDirection relies on it: each call there ends the check, so the code
// after it may take the tested condition as met.
[[noreturn]] void ThrowSweepInput(const char* iKey) { ZOVThrow(new ZOVPrtSweepInputError(iKey)); }

}  // namespace

void ZOVPrtSweepExt::GetLimit(int iWhich, ZOVISweepLimit_var& oLimit) {
  // Cleared first, so a missing limit gives null and not the caller's earlier value.
  oLimit = NULL_var;
  ZOVISpecObject_var limit;
  HeldLimit(iWhich == 2 ? ZOVKeySetPym::GetKeySweepStartLimit() : ZOVKeySetPym::GetKeySweepEndLimit(), limit);
  oLimit = ZOVISweepLimit_var(limit.get());
}

// Leaves ioLimit alone when the attribute is missing, unset or holds nothing. GetEndLimit and
// GetStartLimit hand this on: their callers keep what they passed in, unlike those of GetLimit.
void ZOVPrtSweepExt::HeldLimit(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& ioLimit) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return;
  if (ZOVISpecObject_var held = access->GetSpecObject(iKey)) ioLimit = held;
}

void ZOVPrtSweepExt::GetEndLimit(ZOVISpecObject_var& oLimit) { HeldLimit(ZOVKeySetPym::GetKeySweepEndLimit(), oLimit); }
void ZOVPrtSweepExt::GetStartLimit(ZOVISpecObject_var& oLimit) {
  HeldLimit(ZOVKeySetPym::GetKeySweepStartLimit(), oLimit);
}

// Returns when the direction and the center curve can be used and throws ZOVPrtSweepInputError
// otherwise. The direction is tested first, so with both missing the direction decides the error.
void ZOVPrtSweepExt::CheckDirection() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySweepDirection();
  if (access && !access->TestAttributeValue(key)) ThrowSweepInput("PrtSweepInp1");
  ZOVISpecObject_var held = access ? access->GetSpecObject(key) : ZOVISpecObject_var();
  if (!held) return;
  ZOVIPrtAxis1_var axis(held.get());
  // Starts null so that a held object which is no axis falls into the branch below and ends in
  // "PrtSweepInp1".
  ZOVMathVector direction(0, 0, 0);
  if (axis) axis->GetDirection(direction);
  if (direction.SquareNorm() == 0.0) {
    ZOVISpecObject_var element;
    if (axis) axis->GetDirectionElement(element);
    ZOVIMfBRep_var brep(element.get());
    // Separates two cases of a null direction: an element is chosen and resolves, yet gives no
    // direction ("PrtSweepInp5"), or there is nothing usable at all ("PrtSweepInp1").
    if (brep && brep->GetSelectingFeature()) ThrowSweepInput("PrtSweepInp5");
    ThrowSweepInput("PrtSweepInp1");
  }
  ZOVISweep_var sweep = Sweep();
  ZOVISpecObject_var curve = sweep ? sweep->GetCenterCurve() : ZOVISpecObject_var();
  if (!curve) ThrowSweepInput("PrtSweepInp1");
  ZOVIPrtCenterCurve_var centerCurve(curve.get());
  ZOVISpecObject_var element;
  // A center curve sub-feature must hold an element. A curve from the older direct attribute that
  // is no such sub-feature is accepted as it is.
  if (centerCurve && (FAILED(centerCurve->GetCenterCurve(element)) || !element)) ThrowSweepInput("PrtSweepInp1");
}

// Answers 1 or 0, with 0 also when the sweep, its profile or its center curve sub-feature is
// missing. It rejects a profile plane along the curve's own plane, or one that contains the
// direction of a straight curve.
int ZOVPrtSweepExt::IsProfilePlaneValid() {
  ZOVISweep_var sweep = Sweep();
  if (!sweep) return 0;
  ZOVIPrtProfile_var profile(sweep->GetProfile().get());
  ZOVIPrtCenterCurve_var curve(sweep->GetCenterCurve().get());
  if (!profile || !curve) return 0;
  ZOVMathPlane profilePlane;
  profile->GetSketchMathPlane(profilePlane);
  const ZOVMathVector normal = profilePlane.GetNormal();
  ZOVGeometry_var support;
  curve->GetCenterCurvePlane(support);
  // A planar curve is settled by the two normals alone. With the curve in a plane of normal (0, 0,
  // 1), a profile of normal (0, 0, 1) gives 0 and one of normal (1, 0, 0) gives 1.
  if (auto* plane = dynamic_cast<ZOVPlane*>(support.get()))
    return _tolerances.AreDirectionsEqual(normal, plane->GetNormal(), 1) ? 0 : 1;
  ZOVBody_var body;
  curve->GetCenterCurveBody(body);
  ZOVDomain* domain = body && body->GetNbDomains() > 0 ? body->GetDomain(1) : nullptr;
  // Without a plane, only a single straight edge can be rejected; anything else passes with 1.
  if (!domain || domain->GetNbCells() != 1) return 1;
  auto* edge = dynamic_cast<ZOVEdge*>(domain->GetCell(1));
  if (!edge || !dynamic_cast<ZOVLine*>(edge->GetCurve())) return 1;
  ZOVMathVector tangent;
  ZOVWireStatus(domain).GetFirstTangent(tangent);
  // For a profile of normal (0, 0, 1), a line along (1, 0, 0) is orthogonal to it and gives 0,
  // while a line along (0, 0, 1) gives 1.
  return _tolerances.AreDirectionsOrthogonal(tangent, normal, 1) ? 0 : 1;
}

// The feature's container serves as the dimension provider.
void ZOVPrtSweepExt::InitDimensionVisualization() {
  ZOVISpecObject_var feature(GetImpl());
  ZOVIContainer_var container = feature ? feature->GetFeatContainer() : ZOVIContainer_var();
  ZOVIDimProvider_var provider(container.get());
  ZOVIDimVisualization_var visualization(GetImpl());
  if (visualization) visualization->SetDimProvider(provider.get());
}

HRESULT ZOVPrtSweepExt::CheckThinThickness() { return ZOVPrtCheckThinOf(Sweep(), LengthTolerance()); }

// Uses the same strSweep name and tolerance as RestoreThinThicknesses, so the two must change
// together. The name does not tell a rib from a slot.
void ZOVPrtSweepExt::SaveThinThicknesses() { ZOVPrtSaveThinOf(Sweep(), strSweep, LengthTolerance()); }

void ZOVPrtSweepExt::RestoreThinThicknesses() { ZOVPrtRestoreThinOf(Sweep(), strSweep, LengthTolerance()); }

void ZOVPrtSweepExt::CreateThinParameters() { ZOVPrtCreateThinOf(Sweep(), GetImpl()); }

// Overwrites a tolerance that is already set and otherwise does nothing, so GetSweepTolerance
// still answers -1 after a call on a sweep without one.
void ZOVPrtSweepExt::SetSweepTolerance(double iTolerance) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySweepSweepTolerance();
  if (access && access->TestAttributeValue(key)) access->SetDouble(key, iTolerance);
}

double ZOVPrtSweepExt::GetSweepTolerance() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySweepSweepTolerance();
  return access && access->TestAttributeValue(key) ? access->GetDouble(key) : -1.0;
}

// An unset flag gives S_OK with oValue unchanged, so callers must initialise it to the default
// they want.
HRESULT ZOVPrtSweepExt::GetFlag(ZOVISpecAttrKey* iKey, bool& oValue) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  if (access->TestAttributeValue(iKey)) oValue = access->GetBoolean(iKey) != 0;
  return S_OK;
}

HRESULT ZOVPrtSweepExt::InvertFlag(ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  // An unset flag counts as false, so the first inversion stores 1 and the next one 0.
  bool value = false;
  HRESULT rc = GetFlag(iKey, value);
  access->SetBoolean(iKey, value ? 0 : 1);
  return rc;
}

HRESULT ZOVPrtSweepExt::SetMoveProfileToPath(bool iMove) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  // Writes the flag even if it was unset, unlike SetSweepTolerance.
  access->SetBoolean(ZOVKeySetPym::GetKeySweepMoveProfileToPath(), iMove ? 1 : 0);
  return S_OK;
}

HRESULT ZOVPrtSweepExt::GetMoveProfileToPath(bool& oMove) { return GetFlag(ZOVKeySetPym::GetKeySweepMoveProfileToPath(), oMove); }
HRESULT ZOVPrtSweepExt::InvertAnchorDirection() { return InvertFlag(ZOVKeySetPym::GetKeySweepAnchorDirReversed()); }
HRESULT ZOVPrtSweepExt::GetAnchorDirReversed(bool& oReversed) { return GetFlag(ZOVKeySetPym::GetKeySweepAnchorDirReversed(), oReversed); }
HRESULT ZOVPrtSweepExt::InvertProfileNormal() { return InvertFlag(ZOVKeySetPym::GetKeySweepProfileNormalReversed()); }
HRESULT ZOVPrtSweepExt::GetProfileNormalReversed(bool& oReversed) { return GetFlag(ZOVKeySetPym::GetKeySweepProfileNormalReversed(), oReversed); }

// Every node of the scope stands for a cell of the result held now: none is followed by others.
// The featurized cells are the faces and edges (the scope also names the vertices).
HRESULT ZOVPrtSweepExt::ListResultFeatures(ZOVListValZOVISpecObject_var& oList) {
  ZOVIGeometricalElement_var element(GetImpl());
  ZOVBrpScope* scope = element->GetScope();
  if (!scope || scope->GetNbNodes(0) < 1) return E_FAIL;
  // The loop runs over its own copy of the nodes, so it does not depend on what featurizing does
  // to the scope.
  const std::vector<ZOVBrpNode> nodes = scope->GetListOfGNNodes();
  bool appended = false;
  for (const ZOVBrpNode& node : nodes) {
    // Edges have dimension 1 and faces 2. A box with 6 faces, 12 edges and 8 vertices gives at
    // most 18 references.
    if (node.dimension != 1 && node.dimension != 2) continue;
    ZOVCell* cell = scope->GetFirstCell(node);
    if (!cell) continue;
    ZOVTry {
      ZOVIFeaturize_var featurize(ZOVBRepDecode(cell, GetImpl()).get());
      ZOVISpecObject_var reference = featurize ? featurize->Featurize() : ZOVISpecObject_var();
      if (reference) {
        oList.Append(reference);
        appended = true;
      }
    }
    // A cell that cannot be featurized is skipped and its error flushed; the cells after it are
    // still listed.
    ZOVCatch(ZOVError, err) {
      err->Flush();
    }
    ZOVEndTry;
  }
  // oList is not emptied first, so success is judged by what this call appended and not by the
  // list's size.
  return appended ? S_OK : E_FAIL;
}
