#include "ZOVPrtSweepFeatureImpl.h"

#include "ZOVPrtBuilderPreview.h"
#include "ZOVPrtStartUpNames.h"

ZOVPrtSweepFeatureImpl::ZOVPrtSweepFeatureImpl() { _builder = new ZOVPrtSweep(this); }
ZOVPrtSweepFeatureImpl::~ZOVPrtSweepFeatureImpl() = default;

#define ZOV_SWEEP_OP(ret, name, params, args) ZOVForwardTo(ZOVPrtSweepFeatureImpl, GetSweep, ret, name, params, args)
ZOVISweep_OPS(ZOV_SWEEP_OP)

HRESULT ZOVPrtSweepFeatureImpl::SetLimitType(int iLimit, const ZOVUnicodeString& iType) {
  ZOVPrtSweep* sweep = GetSweep();
  // A limit or type the sweep does not offer changes nothing, and says so.
  if ((iLimit != 1 && iLimit != 2) || (iType != strNone && iType != strDimension && iType != strUpToNext))
    return E_INVALIDARG;
  if (!sweep) return S_OK;
  return sweep->SetLimitType(iLimit, iType);
}

namespace {
// Flags take 0 or 1 only; anything else is refused (E_INVALIDARG) and changes nothing.
bool IsFlag(int iValue) { return static_cast<unsigned>(iValue) <= 1u; }
}  // namespace

HRESULT ZOVPrtSweepFeatureImpl::SetThin(int iThin) {
  ZOVPrtSweep* sweep = GetSweep();
  if (!IsFlag(iThin)) return E_INVALIDARG;
  return sweep ? sweep->SetThin(iThin) : S_OK;
}
HRESULT ZOVPrtSweepFeatureImpl::SetNeutralFiber(int iValue) {
  ZOVPrtSweep* sweep = GetSweep();
  if (!IsFlag(iValue)) return E_INVALIDARG;
  return sweep ? sweep->SetNeutralFiber(iValue) : S_OK;
}
HRESULT ZOVPrtSweepFeatureImpl::SetMergeThin(int iValue) {
  ZOVPrtSweep* sweep = GetSweep();
  if (!IsFlag(iValue)) return E_INVALIDARG;
  return sweep ? sweep->SetMergeThin(iValue) : S_OK;
}

int ZOVPrtSweepFeatureImpl::Preview() { return ZOVPrtPreviewWithBuilder(_builder, _booleanType); }
