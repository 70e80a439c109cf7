#include "ZOVPrtMultiPrismFeatureImpl.h"

#include "ZOVError.h"

ZOVPrtMultiPrismFeatureImpl::ZOVPrtMultiPrismFeatureImpl() { _builder = new ZOVPrtMultiPrism(this); }
ZOVPrtMultiPrismFeatureImpl::~ZOVPrtMultiPrismFeatureImpl() = default;

#define ZOV_MPRISM_CALL(Decl, Call, Default)           \
  Decl {                                              \
    ZOVPrtMultiPrism* builder = GetMultiPrism();      \
    return builder ? builder->Call : Default;         \
  }

ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::GetProfile(ZOVISpecObject_var& oProfile), GetProfile(oProfile), E_FAIL)
ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::SetDirectionElement(const ZOVISpecObject_var& iElement),
                SetDirectionElement(iElement), E_FAIL)
ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::SetDirection(const ZOVMathDirection& iDirection),
                SetDirection(iDirection), E_FAIL)
ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::Reverse(), Reverse(), E_FAIL)
ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::GetDirectionFeature(ZOVISpecObject_var& oDirection),
                GetDirectionFeature(oDirection), E_FAIL)
ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::GetDirection(ZOVMathDirection& oDirection),
                GetDirection(oDirection), E_FAIL)
ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::GetDirectionElement(ZOVBaseUnknown_var& oElement),
                GetDirectionElement(oElement), E_FAIL)
ZOV_MPRISM_CALL(int ZOVPrtMultiPrismFeatureImpl::IsReversed(), IsReversed(), 0)
ZOV_MPRISM_CALL(int ZOVPrtMultiPrismFeatureImpl::GetNbDomains(), GetNbDomains(), 0)
ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::AddDomain(const ZOVBaseUnknown_var& iWire), AddDomain(iWire), E_FAIL)
ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::GetDomain(int iIndex, ZOVISpecObject_var& oDomain),
                GetDomain(iIndex, oDomain), E_FAIL)
ZOV_MPRISM_CALL(HRESULT ZOVPrtMultiPrismFeatureImpl::RemoveDomain(int iIndex), RemoveDomain(iIndex), E_FAIL)

#undef ZOV_MPRISM_CALL

int ZOVPrtMultiPrismFeatureImpl::Preview() {
  if (!_builder) return 0;
  try {
    _builder->BuildShape(_booleanType, 1, nullptr);
  } catch (ZOVError* e) {
    e->Flush();
  }
  return 0;
}
