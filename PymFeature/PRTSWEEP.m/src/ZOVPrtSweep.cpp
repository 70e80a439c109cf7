// The sweep builder: construction and the sweep operations on the rib's or slot's attributes. The
// shape computation is in ZOVPrtSweepShape.cpp.
#include "ZOVPrtSweep.h"

#include <cmath>

#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtCenterCurve.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProfile.h"
#include "ZOVISweepLimit.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtModifyRefSurfaceNotification.h"
#include "ZOVPrtStartUpNames.h"

namespace {

// Gives null when nothing is held, which the callers below use as their test for a missing
// sub-feature or parameter.
ZOVISpecObject_var HeldBy(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) {
  return GetHeldObject(ZOVISpecAttrAccess_var(iOwner), iKey);
}

int IntegerOf(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) { return GetAttributeInteger(ZOVISpecAttrAccess_var(iOwner), iKey); }

HRESULT SetIntegerOf(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey, int iValue) {
  return SetAttributeInteger(ZOVISpecAttrAccess_var(iOwner), iKey, iValue);
}

// The older direct attribute's element attached to the part's tool, and the attribute unset.
void Detach(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) {
  ZOVISpecObject_var element = HeldBy(iOwner, iKey);
  ZOVISpecObject_var spec(iOwner);
  // Every early return here and below leaves both the element and the attribute untouched, so an
  // element is never dropped without a new father.
  if (!element || !spec) return;
  ZOVIContainer_var container = spec->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVIPrtPart_var part(prtContainer ? prtContainer->GetPart().get() : nullptr);
  ZOVISpecObject_var tool = part ? part->GetMainTool() : ZOVISpecObject_var();
  ZOVIMechanicalFeature_var mechanical(element.get());
  if (!mechanical || !tool) return;
  // The element gets its new father first; only then does the sweep let go of it.
  mechanical->ChangeMechanicalFather(tool);
  ZOVISpecAttrAccess_var(iOwner)->UnsetAttributeValue(iKey);
}

// Limit 2 is the start limit and any other number the end limit, the same rule as
// ZOVPrtSweepExt::GetLimit. A missing attribute gives null rather than an error.
ZOVISpecObject_var LimitOf(ZOVBaseUnknown* iOwner, int iLimit) {
  ZOVISpecAttrAccess_var access(iOwner);
  ZOVISpecAttrKey* key = iLimit == 2 ? ZOVKeySetPym::GetKeySweepStartLimit() : ZOVKeySetPym::GetKeySweepEndLimit();
  return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
}

}  // namespace

ZOVPrtSweep::ZOVPrtSweep(ZOVBaseUnknown* iOwner) : ZOVPrtContourShape(iOwner) {}
ZOVPrtSweep::~ZOVPrtSweep() = default;

// --- profile and center curve ----------------------------------------------------------------

ZOVISpecObject_var ZOVPrtSweep::GetProfile() {
  // The profile sub-feature wins over the older direct attribute, so a sweep that holds both
  // answers the sub-feature.
  ZOVISpecObject_var profile = HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepExtendedProfile());
  return profile ? profile : HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepProfile());
}

void ZOVPrtSweep::DetachOldProfile() { Detach(GetOwner(), ZOVKeySetPym::GetKeySweepProfile()); }
void ZOVPrtSweep::DetachOldCenterCurve() { Detach(GetOwner(), ZOVKeySetPym::GetKeySweepCenterCurve()); }

// Replaces the whole content of the profile sub-feature. The test for the sub-feature comes before
// any change, so on E_FAIL the old profile is still in place. A null element empties the profile
// and still answers S_OK.
HRESULT ZOVPrtSweep::SetProfile(const ZOVISpecObject_var& iElement) {
  ZOVIPrtProfile_var profile(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepExtendedProfile()).get());
  // An older sweep keeps its profile until it holds a profile sub-feature to take the new one.
  if (!profile) return E_FAIL;
  // Once the new profile is taken, the older attribute must not stay set beside it; a sweep
  // without one passes through unchanged.
  DetachOldProfile();
  profile->RemoveAllElements();
  if (iElement) profile->AddElement(iElement);
  return S_OK;
}

ZOVISpecObject_var ZOVPrtSweep::GetCenterCurve() {
  ZOVISpecObject_var curve = HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepExtendedCenterCurve());
  return curve ? curve : HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepCenterCurve());
}

// Same order as SetProfile: without a center curve sub-feature it fails before the older curve is
// detached. A null element is passed on, and the sub-feature's own result is returned.
HRESULT ZOVPrtSweep::SetCenterCurve(const ZOVISpecObject_var& iElement) {
  ZOVIPrtCenterCurve_var curve(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepExtendedCenterCurve()).get());
  if (!curve) return E_FAIL;
  DetachOldCenterCurve();
  return curve->SetCenterCurve(iElement);
}

// --- reference surface -----------------------------------------------------------------------

ZOVISpecObject_var ZOVPrtSweep::GetSupport() { return HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepSupport()); }

// Stores the reference surface and keeps the feature's children in step with it. Only a B-rep
// element is a child of the sweep; another kind of surface is merely pointed to by the attribute.
HRESULT ZOVPrtSweep::SetSupport(const ZOVISpecObject_var& iSurface) {
  ZOVISpecAttrAccess_var access(GetOwner());
  if (!access) return E_FAIL;
  ZOVIDescendants_var children(GetOwner());
  ZOVISpecObject_var old = HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepSupport());
  // The old surface has to be read and removed from the children before the attribute is
  // overwritten, since the attribute is what leads to it. Passing the same B-rep surface again
  // removes it and adds it back.
  if (old && children && ZOVIMfBRep_var(old.get())) children->RemoveChild(old);
  access->SetSpecObject(ZOVKeySetPym::GetKeySweepSupport(), iSurface.get(), 0);
  if (iSurface && children && ZOVIMfBRep_var(iSurface.get())) children->AddChild(iSurface);
  // Sent on each successful call, also when the surface is null or the same as before.
  ZOVPrtNotify<ZOVPrtModifyRefSurfaceNotification>(GetOwner());
  return S_OK;
}

// --- limits ----------------------------------------------------------------------------------

ZOVUnicodeString ZOVPrtSweep::GetLimitType(int iLimit) {
  // An empty string means that the sweep has no such limit; it is not the name of a type.
  ZOVISweepLimit_var limit(LimitOf(GetOwner(), iLimit).get());
  return limit ? limit->GetLimitTypeName() : ZOVUnicodeString();
}

// No limit is the limit type's first value, strDimension.
HRESULT ZOVPrtSweep::SetLimitType(int iLimit, const ZOVUnicodeString& iType) {
  // This level passes on type names other than strNone unchanged; the restriction to strNone and
  // strUpToNext is applied by ZOVPrtSweepFeatureImpl::SetLimitType before it calls here.
  ZOVISweepLimit_var limit(LimitOf(GetOwner(), iLimit).get());
  if (!limit) return E_FAIL;
  return limit->SetLimitTypeByName(iType == strNone ? ZOVUnicodeString(strDimension) : iType);
}

// --- pulling direction -----------------------------------------------------------------------

ZOVISpecObject_var ZOVPrtSweep::EnsureDirection() {
  // Returns the axis already held, or makes one on first need, so the setters below work on a
  // sweep that never had a direction. The result is null when there is no container factory or the
  // axis cannot be made, and callers must test it.
  ZOVISpecObject_var axis = HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepDirection());
  if (axis) return axis;
  ZOVISpecObject_var spec(GetOwner());
  ZOVISpecAttrAccess_var access(GetOwner());
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  ZOVIPrtFactory_var factory(container.get());
  if (!access || !factory) return axis;
  axis = factory->CreateAxis1();
  if (!axis) return axis;
  axis->SetName(strPullingDirection);
  // The attribute makes the axis findable by the next call, which then returns it instead of
  // making a second one; the children entry below makes it part of the feature.
  access->SetSpecObject(ZOVKeySetPym::GetKeySweepDirection(), axis.get(), 0);
  if (ZOVIDescendants_var children = ZOVIDescendants_var(GetOwner())) children->AddChild(axis);
  return axis;
}

// Only reads: unlike the setters it never creates the axis. Without an axis it answers S_OK and
// leaves oElement as the caller gave it, so the caller should pass a null one and test it
// afterwards.
HRESULT ZOVPrtSweep::GetDirectionElement(ZOVISpecObject_var& oElement) {
  ZOVIPrtAxis1_var axis(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepDirection()).get());
  if (axis) axis->GetDirectionElement(oElement);
  return S_OK;
}

HRESULT ZOVPrtSweep::SetDirectionElement(const ZOVISpecObject_var& iElement) {
  ZOVIPrtAxis1_var axis(EnsureDirection().get());
  return axis ? axis->SetDirectionElement(iElement) : E_FAIL;
}

HRESULT ZOVPrtSweep::SetDirection(ZOVMathVector iDirection) {
  ZOVIPrtAxis1_var axis(EnsureDirection().get());
  return axis ? axis->SetDirection(iDirection) : E_FAIL;
}

// The null vector stands for no direction: afterwards GetDirection answers (1, 0, 0), and
// IsDirectionDefined is true only if the axis still has a B-rep element that resolves. A sweep
// without an axis gets one here.
HRESULT ZOVPrtSweep::ResetDirection() {
  ZOVIPrtAxis1_var axis(EnsureDirection().get());
  if (!axis) return E_FAIL;
  axis->SetOrigin(ZOVMathPoint(0, 0, 0));
  return axis->SetDirection(ZOVMathVector(0, 0, 0));
}

// The axis's direction made unit; (1, 0, 0) for a null one. Throws "PrtSweepInp1" when the direction
// attribute holds nothing; leaves the vector as it was when what it holds is no axis.
HRESULT ZOVPrtSweep::GetDirection(ZOVMathVector& oDirection) {
  // An owner without attribute access fails quietly, before the throw that is kept for an empty
  // direction attribute.
  if (!ZOVISpecAttrAccess_var(GetOwner())) return E_FAIL;
  ZOVISpecObject_var held = HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepDirection());
  if (!held) ZOVThrow(new ZOVPrtSweepInputError("PrtSweepInp1"));
  ZOVIPrtAxis1_var axis(held.get());
  if (!axis) return E_FAIL;
  ZOVMathVector d;
  axis->GetDirection(d);
  const double n2 = d.SquareNorm();
  // Both comparisons are exact. A vector whose square norm is exactly 1 is kept bit for bit; any
  // other is scaled, so (3, 4, 0) has n2 = 25, is multiplied by 0.2 and becomes (0.6, 0.8, 0).
  if (n2 == 0.0)
    d = ZOVMathVector(1, 0, 0);
  else if (n2 != 1.0)
    d = d * (1.0 / std::sqrt(n2));
  oDirection = d;
  return S_OK;
}

// True when the pulling-direction axis gives a direction, or holds a B-rep element that resolves.
bool ZOVPrtSweep::IsDirectionDefined() {
  // True here does not mean that ZOVPrtSweepExt::CheckDirection passes: a null direction whose
  // element resolves counts as defined here, but there it raises "PrtSweepInp5".
  ZOVIPrtAxis1_var axis(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepDirection()).get());
  if (!axis) return false;
  bool defined = false;
  ZOVTry {
    ZOVMathVector d;
    axis->GetDirection(d);
    defined = d.SquareNorm() > 0.0;
    if (!defined) {
      // The direction is null at this point, so the element chosen for it decides.
      ZOVISpecObject_var element;
      axis->GetDirectionElement(element);
      ZOVIMfBRep_var brep(element.get());
      defined = brep && brep->GetSelectingFeature();
    }
  }
  // An error while the axis is evaluated counts as no direction. It is flushed here, so the caller
  // sees just false.
  ZOVCatch(ZOVError, err) {
    err->Flush();
    defined = false;
  }
  ZOVEndTry;
  return defined;
}

// --- thin solid and twist --------------------------------------------------------------------

HRESULT ZOVPrtSweep::GetThickThin1Parm(ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepThickThin1()).get());
  return oParm ? S_OK : E_FAIL;
}
HRESULT ZOVPrtSweep::GetThickThin2Parm(ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepThickThin2()).get());
  return oParm ? S_OK : E_FAIL;
}
// Answers S_OK in all cases, so the result code does not show whether the parameter exists;
// GetThickThin1Parm does.
HRESULT ZOVPrtSweep::GetThickThin1(double& oThickness) {
  oThickness = GetHeldParmStoredValue(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeySweepThickThin1());
  return S_OK;
}
HRESULT ZOVPrtSweep::GetThickThin2(double& oThickness) {
  oThickness = GetHeldParmStoredValue(ZOVISpecAttrAccess_var(GetOwner()), ZOVKeySetPym::GetKeySweepThickThin2());
  return S_OK;
}
// Changes an existing parameter only. Without one it fails and creates nothing.
HRESULT ZOVPrtSweep::SetThickThin1(double iThickness) {
  ZOVIParmAsStored_var stored(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepThickThin1()).get());
  return stored ? stored->ValuateStored(iThickness) : E_FAIL;
}
HRESULT ZOVPrtSweep::SetThickThin2(double iThickness) {
  ZOVIParmAsStored_var stored(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepThickThin2()).get());
  return stored ? stored->ValuateStored(iThickness) : E_FAIL;
}
// The integer options below are read and written alike, and their getters answer S_OK whatever the
// attribute holds. No range is checked at this level: the rule that only 0 and 1 are taken is kept
// by ZOVPrtSweepFeatureImpl.
HRESULT ZOVPrtSweep::GetNeutralFiber(int& oValue) {
  oValue = IntegerOf(GetOwner(), ZOVKeySetPym::GetKeySweepNeutralFiber());
  return S_OK;
}
HRESULT ZOVPrtSweep::SetNeutralFiber(int iValue) { return SetIntegerOf(GetOwner(), ZOVKeySetPym::GetKeySweepNeutralFiber(), iValue); }
HRESULT ZOVPrtSweep::GetMergeThin(int& oValue) {
  oValue = IntegerOf(GetOwner(), ZOVKeySetPym::GetKeySweepMergeThin());
  return S_OK;
}
HRESULT ZOVPrtSweep::SetMergeThin(int iValue) { return SetIntegerOf(GetOwner(), ZOVKeySetPym::GetKeySweepMergeThin(), iValue); }
HRESULT ZOVPrtSweep::GetThin(int& oValue) {
  oValue = IntegerOf(GetOwner(), ZOVKeySetPym::GetKeySweepThin());
  return S_OK;
}
HRESULT ZOVPrtSweep::SetThin(int iValue) { return SetIntegerOf(GetOwner(), ZOVKeySetPym::GetKeySweepThin(), iValue); }

// Any integer other than 0 reads as on, while SetTwistReduction writes just 0 or 1.
HRESULT ZOVPrtSweep::GetTwistReduction(bool& oReduction) {
  oReduction = IntegerOf(GetOwner(), ZOVKeySetPym::GetKeySweepTwistReduction()) != 0;
  return S_OK;
}

// Twist reduction on: a twist offset parameter (0) is made when the feature has none.
HRESULT ZOVPrtSweep::SetTwistReduction(bool iReduction) {
  ZOVISpecAttrAccess_var access(GetOwner());
  if (!access) return E_FAIL;
  HRESULT rc = access->SetInteger(ZOVKeySetPym::GetKeySweepTwistReduction(), iReduction ? 1 : 0);
  // Turning the option off leaves the offset parameter and its value in place, so turning it on
  // again finds the earlier offset, for example 5, and does not reset it to 0.
  if (!iReduction || HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepTwistOffset())) return rc;
  ZOVISpecObject_var spec(GetOwner());
  ZOVIVogParmFactory_var parms(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVIVogParm_var offset = parms ? parms->CreateLength(strTwistOffset, 0.0) : ZOVIVogParm_var();
  // The option stays on even if no parameter could be made; rc reports the writing of the flag
  // alone.
  if (!offset) return rc;
  // The value is written once more through the stored form, because that is the form
  // GetTwistOffset reads.
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(offset.get())) stored->ValuateStored(0.0);
  access->SetSpecObject(ZOVKeySetPym::GetKeySweepTwistOffset(), offset.get(), 0);
  if (ZOVIDescendants_var children = ZOVIDescendants_var(GetOwner())) children->AddChild(ZOVISpecObject_var(offset.get()));
  return rc;
}

// On E_FAIL oParm keeps what the caller passed in. The same holds for the value in GetTwistOffset.
HRESULT ZOVPrtSweep::GetTwistOffsetParm(ZOVIVogParm_var& oParm) {
  ZOVISpecObject_var held = HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepTwistOffset());
  if (held) oParm = ZOVIVogParm_var(held.get());
  return held ? S_OK : E_FAIL;
}
HRESULT ZOVPrtSweep::GetTwistOffset(double& oOffset) {
  ZOVIParmAsStored_var stored(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepTwistOffset()).get());
  if (stored) oOffset = stored->ValueStored();
  return stored ? S_OK : E_FAIL;
}
// Needs the parameter that SetTwistReduction(true) makes; before that it fails.
HRESULT ZOVPrtSweep::SetTwistOffset(double iOffset) {
  ZOVIParmAsStored_var stored(HeldBy(GetOwner(), ZOVKeySetPym::GetKeySweepTwistOffset()).get());
  return stored ? stored->ValuateStored(iOffset) : E_FAIL;
}

// Reports the two end vertices of the path in the journal, each as a creation without parents and
// as a deletion, then goes through all creations of the journal to treat those that stand for path
// ends. iPiece below 1 means the path is not numbered as a piece.
void ZOVPrtSweep::ReportPathEnds(ZOVRoxJournalList* iJournal, ZOVBody* iPath, int iPiece) {
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetOwner()));
  const int level = config ? config->GetModificationLevel(ModifSweepTwist) : 0;
  if (iJournal && ZOVISweep_var(GetOwner())) {
    // Only the first domain is looked at. If it is not a wire, no vertex is reported, but the pass
    // over the journal's entries below still runs.
    ZOVWire* wire = iPath && iPath->GetNbDomains() > 0 ? dynamic_cast<ZOVWire*>(iPath->GetDomain(1)) : nullptr;
    ZOVVertex* ends[2] = {nullptr, nullptr};
    const int edges = wire ? wire->GetNbEdges() : 0;
    for (int k = 0; k < 2 && edges > 0; ++k) {
      short orientation = 1;
      // Edges count from 1. A wire of one edge gives that edge both times, once for each end.
      ZOVEdge* edge = wire->GetEdge(k == 0 ? 1 : edges, &orientation);
      // Picks the outer vertex in the wire's sense. For the first edge that is vertex 0 when the
      // edge runs forward and 1 when it is reversed; for the last edge it is the other way round.
      if (edge) ends[k] = edge->GetVertex((k == 0) == (orientation < 0) ? 1 : 0);
    }
    for (int k = 0; k < 2; ++k) {
      if (!ends[k]) continue;
      const int end = k + 1;
      // Without a piece the info's number is the end, 1 or 2. With one it is the piece, and the
      // name carries both: piece 3 gives number 3 and the names "3-1" and "3-2".
      ZOVRoxJournalInfo* info = new ZOVRoxJournalInfo(iPiece < 1 ? end : iPiece);
      if (iPiece >= 1) {
        ZOVUnicodeString piece, which;
        piece.BuildFromNum(iPiece);
        which.BuildFromNum(end);
        info->SetName(piece + "-" + which);
      }
      ZOVListPtrZOVGeometry none, vertex;
      vertex.Append(ends[k]);
      iJournal->Report(ZOVRoxCreation, none, vertex, info);
      iJournal->Report(ZOVRoxDeletion, vertex, none);
    }
    iJournal->Tass();
    // Walks the whole list, so creations that were in the journal before this call are treated
    // too.
    for (ZOVRoxJournal* entry = iJournal->Next(); entry; entry = iJournal->Next(entry)) {
      ZOVRoxJournalItem* item = entry->CastToReportItem();
      if (!item || item->GetType() != ZOVRoxCreation) continue;
      ZOVRoxJournalInfo* info = item->GetAssociatedInfo();
      // A creation without info gets number 0, which matches neither end, and is left at that.
      if (!info) {
        item->SetAssociatedInfo(new ZOVRoxJournalInfo(0));
        continue;
      }
      bool end = false;
      // The modification level of the feature's configuration selects the test, so a sweep without
      // a configuration counts as level 0 and goes by number. From level 5 the character after the
      // dash decides: "3-2" gives "2" and is an end, whereas a name without a dash is not.
      if (level < 5) {
        end = info->GetNumber() == 1 || info->GetNumber() == 2;
      } else {
        const ZOVUnicodeString& name = info->GetName();
        const int dash = name.SearchSubString("-", 0);
        const ZOVUnicodeString after = dash >= 0 ? name.SubString(dash + 1, 1) : ZOVUnicodeString();
        end = after == "1" || after == "2";
      }
      if (end) item->ForgetConstructionObjects();
    }
    new ZOVRoxJournalList(config, iJournal);
  }
}
