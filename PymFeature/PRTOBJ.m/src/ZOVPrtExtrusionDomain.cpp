/*
 * Reads the objects an extrusion domain refers to from the attributes of its feature. Each getter
 * passes its own key to Read, which reports an absent or empty attribute as success with a null
 * object, so callers have to test the object as well as the return code.
 */
#include "ZOVPrtExtrusionDomain.h"

#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"

ZOVImplementClass(ZOVPrtExtrusionDomain, BOAImplementation, ZOVIPrtExtrusionDomain, "ExtrusionDomain");
ZOVImplementBOA(ZOVIPrtExtrusionDomain, ZOVPrtExtrusionDomain);

ZOVPrtExtrusionDomain::ZOVPrtExtrusionDomain() = default;
ZOVPrtExtrusionDomain::~ZOVPrtExtrusionDomain() = default;

HRESULT ZOVPrtExtrusionDomain::Read(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& oObject) {
  oObject = NULL_var;
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return E_FAIL;
  int kind = access->HasAttribute(iKey) ? access->GetAttrKind(iKey) : tk_unknown;
  // The kind is checked first, so an integer stored under the key, for example, gives null and
  // S_OK.
  if ((kind == tk_specobject || kind == tk_component) && access->TestAttributeValue(iKey))
    oObject = access->GetSpecObject(iKey);
  return S_OK;
}

HRESULT ZOVPrtExtrusionDomain::GetProfile(ZOVISpecObject_var& oProfile) {
  return Read(ZOVKeySetPym::GetKeyExtrusionDomainProfile(), oProfile);
}

HRESULT ZOVPrtExtrusionDomain::GetEndLimit(ZOVISpecObject_var& oLimit) {
  return Read(ZOVKeySetPym::GetKeyExtrusionDomainEndLimit(), oLimit);
}

HRESULT ZOVPrtExtrusionDomain::GetStartLimit(ZOVISpecObject_var& oLimit) {
  return Read(ZOVKeySetPym::GetKeyExtrusionDomainStartLimit(), oLimit);
}

HRESULT ZOVPrtExtrusionDomain::GetResult(ZOVISpecObject_var& oResult) {
  return Read(ZOVKeySetPym::GetKeyExtrusionDomainResult(), oResult);
}
