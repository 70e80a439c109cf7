// The multi-prism builder: construction and the multi-prism operations on the feature's
// attributes. The shape computation is in ZOVPrtMultiPrismShape.cpp.
#include "ZOVPrtMultiPrism.h"

#include "ZOVI2DLProfileAccess.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMultiPad.h"
#include "ZOVIPrtAggregationServices.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtProfile.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtModifyDirectionNotification.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"

namespace {

// The object held under the key, or empty (no access, no attribute, no value).
ZOVISpecObject_var ObjectUnder(ZOVBaseUnknown* iOwner, ZOVISpecAttrKey* iKey) {
  // The conditions are tested from left to right, so the attribute is asked for its value only
  // once it is known to exist.
  ZOVISpecAttrAccess_var access(iOwner);
  if (!access || !iKey || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return ZOVISpecObject_var();
  return access->GetSpecObject(iKey);
}

// Empty when the direction attribute holds nothing or an object that is no axis.
ZOVIPrtAxis1_var AxisOf(ZOVBaseUnknown* iOwner) {
  return ZOVIPrtAxis1_var(ObjectUnder(iOwner, ZOVKeySetPym::GetKeyMultiPrismDirection()).get());
}

// A new extrusion domain from the part's feature factory (the domain with its two limits, its profile
// and its result element; the length parameters named as lengths for a multi-pad, as depths
// otherwise), or null.
ZOVISpecObject_var CreateExtrusionDomain(ZOVBaseUnknown* iOwner, const ZOVUnicodeString& iTypeName) {
  // Each step accepts the empty handle of the one before, so a missing container or factory ends
  // in the null result.
  ZOVISpecObject_var spec(iOwner);
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  ZOVIPrtFactory_var factory(container.get());
  return factory ? factory->CreateExtrusionDomain(iTypeName) : ZOVISpecObject_var();
}

// Moves the sketch carrying the wire under the feature when the feature lies in a hybrid body and
// the sketch lies in a hybrid body or a geometrical set (and is no 2D-layout profile).
void AggregateSketchOfWire(ZOVBaseUnknown* iOwner, const ZOVBaseUnknown_var& iWire) {
  // A raw pointer that this function must release: once creation has succeeded, no path may return
  // before the Release at the end.
  ZOVIPrtAggregationServices* services = nullptr;
  if (FAILED(ZOVCreateZOVIPrtAggregationServices(&services)) || !services) return;
  ZOVISpecObject_var feature(iOwner);
  ZOVIMfBRepFeature_var reference(iWire.get());
  ZOVISpecObject_var sketch = reference ? reference->GetSelectingFeature() : ZOVISpecObject_var();
  // The feature and the sketch are tested before the services receive them. The last test is a
  // double negative: a failure of IsInNeitherSet means that the sketch does lie in one of the two
  // sets.
  if (feature && SUCCEEDED(services->IsInHybridBody(feature)) && sketch && !ZOVI2DLProfileAccess_var(sketch.get()) &&
      FAILED(services->IsInNeitherSet(sketch)))
    services->ChangeAggregation(sketch, feature, -1);
  services->Release();
}

}  // namespace

ZOVPrtMultiPrism::ZOVPrtMultiPrism(ZOVBaseUnknown* iOwner) : ZOVPrtContourShape(iOwner) {}
ZOVPrtMultiPrism::~ZOVPrtMultiPrism() = default;

unsigned long long ZOVPrtMultiPrism::GetScaleAvailability() { return 3; }

// ---------------------------------------------------------------------------------------------
// Profile and direction

HRESULT ZOVPrtMultiPrism::GetProfile(ZOVISpecObject_var& oProfile) {
  // An absent profile is no error: the handle comes back empty with S_OK, so callers test the
  // handle and not the code.
  oProfile = ObjectUnder(GetOwner(), ZOVKeySetPym::GetKeyMultiPrismProfile());
  return S_OK;
}

HRESULT ZOVPrtMultiPrism::SetDirectionElement(const ZOVISpecObject_var& iElement) {
  ZOVIPrtAxis1_var axis = AxisOf(GetOwner());
  HRESULT rc = axis->SetDirectionElement(iElement);
  // Sent after the axis call, so that a listener reading the direction finds its new state. It
  // goes out whatever the axis returned, and the caller still gets the axis's own code.
  ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(GetOwner());
  return rc;
}

HRESULT ZOVPrtMultiPrism::SetDirection(const ZOVMathDirection& iDirection) {
  ZOVIPrtAxis1_var axis = AxisOf(GetOwner());
  // Without an axis nothing is changed and no notification is sent, yet the call succeeds.
  if (!axis) return S_OK;
  HRESULT rc = axis->SetDirection(iDirection);
  ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(GetOwner());
  return rc;
}

HRESULT ZOVPrtMultiPrism::Reverse() {
  ZOVIPrtAxis1_var axis = AxisOf(GetOwner());
  HRESULT rc = axis->Reverse();
  ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(GetOwner());
  return rc;
}

HRESULT ZOVPrtMultiPrism::GetDirectionFeature(ZOVISpecObject_var& oDirection) {
  oDirection = ObjectUnder(GetOwner(), ZOVKeySetPym::GetKeyMultiPrismDirection());
  return S_OK;
}

HRESULT ZOVPrtMultiPrism::GetDirection(ZOVMathDirection& oDirection) {
  ZOVIPrtAxis1_var axis = AxisOf(GetOwner());
  ZOVMathVector v;
  axis->GetDirection(v);
  oDirection = ZOVMathDirection(v);
  return S_OK;
}

HRESULT ZOVPrtMultiPrism::GetDirectionElement(ZOVBaseUnknown_var& oElement) {
  // Cleared first, so a handle that the caller reuses does not keep an earlier element when there
  // is no axis.
  oElement = NULL_var;
  ZOVIPrtAxis1_var axis = AxisOf(GetOwner());
  if (!axis) return S_OK;
  ZOVISpecObject_var element;
  axis->GetDirectionElement(element);
  oElement = ZOVBaseUnknown_var(element.get());
  return S_OK;
}

int ZOVPrtMultiPrism::IsReversed() {
  ZOVIPrtAxis1_var axis = AxisOf(GetOwner());
  return axis ? axis->IsReversed() : 0;
}

// ---------------------------------------------------------------------------------------------
// Domains

int ZOVPrtMultiPrism::GetNbDomains() {
  ZOVISpecAttrAccess_var access(GetOwner());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMultiPrismDomainList();
  // A count of 0 also stands for a missing list, which makes GetDomain and RemoveDomain turn down
  // every index.
  return access && access->HasAttribute(key) ? access->GetListSize(key) : 0;
}

HRESULT ZOVPrtMultiPrism::GetDomain(int iIndex, ZOVISpecObject_var& oDomain) {
  oDomain = NULL_var;
  // Indices run from 1 to the count. With three domains, 0 and 4 both give an empty domain and
  // S_OK. An index that passes also proves that the attribute access exists, so it is not tested
  // again below.
  if (iIndex < 1 || iIndex > GetNbDomains()) return S_OK;
  ZOVISpecAttrAccess_var access(GetOwner());
  oDomain = access->GetSpecObject(ZOVKeySetPym::GetKeyMultiPrismDomainList(), iIndex);
  return S_OK;
}

HRESULT ZOVPrtMultiPrism::RemoveDomain(int iIndex) {
  if (iIndex < 1 || iIndex > GetNbDomains()) return S_OK;
  ZOVISpecObject_var domain;
  // Fetched before the position is removed, because the later domains then move down: once 2 of 3
  // is removed, index 2 names the former third. Callers that remove several must allow for this
  // shift.
  GetDomain(iIndex, domain);
  ZOVISpecAttrAccess_var access(GetOwner());
  HRESULT rc = access->RemovePosition(ZOVKeySetPym::GetKeyMultiPrismDomainList(), iIndex);
  ZOVIDescendants_var children(GetOwner());
  // A domain is held both in the list attribute and among the feature's descendants, so it has to
  // leave both.
  if (domain && children) children->RemoveChild(domain);
  return rc;
}

HRESULT ZOVPrtMultiPrism::AddDomain(const ZOVBaseUnknown_var& iWire) {
  // A null or any other kind of object is ignored with S_OK, and no domain is created.
  if (!ZOVIMfWireRedge_var(iWire.get())) return S_OK;
  ZOVUnicodeString typeName = ZOVIMultiPad_var(GetOwner()) ? strMultiPad : strMultiPocket;
  ZOVISpecObject_var created = CreateExtrusionDomain(GetOwner(), typeName);
  ZOVIPrtExtrusionDomain_var domain(created.get());
  ZOVISpecObject_var profileObject;
  if (domain) domain->GetProfile(profileObject);
  ZOVIPrtProfile_var profile(profileObject.get());
  // An empty profile covers every earlier failure: no factory, no domain created, or a domain
  // without a profile. Leaving here keeps the domain list and the descendants unchanged.
  if (!profile) return E_FAIL;
  profile->AddElement(ZOVISpecObject_var(iWire.get()));
  if (ZOVPrtSwitch(ZOVSwitch_sketch_agreg_sol3)) AggregateSketchOfWire(GetOwner(), iWire);
  ZOVISpecAttrAccess_var access(GetOwner());
  HRESULT rc = access->SetSpecObject(ZOVKeySetPym::GetKeyMultiPrismDomainList(), created, 0);
  // The second half of the pair that RemoveDomain undoes. The returned code is that of the list
  // alone.
  ZOVIDescendants_var children(GetOwner());
  if (children) children->AddChild(created);
  return rc;
}
