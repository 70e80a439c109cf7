/*
 * Gives each child of an extrusion domain a visibility code by the first test that matches: 1 for
 * a body representation, 0 for a parameter, 2 for the start or end limit. Any other child is left
 * to the base adapter.
 */
#include "ZOVPrtExtrusionDomainSVChild.h"

#include "ZOVIMfBRep.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIVogParm.h"

ZOVImplementClass(ZOVPrtExtrusionDomainSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "ExtrusionDomain");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtExtrusionDomainSVChild);

ZOVPrtExtrusionDomainSVChild::ZOVPrtExtrusionDomainSVChild() = default;
ZOVPrtExtrusionDomainSVChild::~ZOVPrtExtrusionDomainSVChild() = default;

HRESULT ZOVPrtExtrusionDomainSVChild::GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) {
  if (!iChild) return E_FAIL;
  if (ZOVIMfBRep_var(iChild.get())) {
    oCode = 1;
    return S_OK;
  }
  if (ZOVIVogParm_var(iChild->GetImpl())) {
    oCode = 0;
    return S_OK;
  }
  ZOVIPrtExtrusionDomain_var domain(GetImpl());
  if (domain) {
    ZOVISpecObject_var end, start;
    domain->GetEndLimit(end);
    domain->GetStartLimit(start);
    // Without the null tests an unset limit would take part in the comparison.
    if ((end && end == iChild) || (start && start == iChild)) {
      oCode = 2;
      return S_OK;
    }
  }
  return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
}
