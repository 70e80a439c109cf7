#include "ZOVPrtSweepFeatureImpl.h"

#include "ZOVPrtBuilderPreview.h"
#include "ZOVPrtStartUpNames.h"

ZOVPrtSweepFeatureImpl::ZOVPrtSweepFeatureImpl() { _builder = new ZOVPrtSweep(this); }
ZOVPrtSweepFeatureImpl::~ZOVPrtSweepFeatureImpl() = default;

#define ZOV_SWEEP_OP(ret, name, params, args) ZOVForwardTo(ZOVPrtSweepFeatureImpl, GetSweep, ret, name, params, args)
ZOVISweep_OPS(ZOV_SWEEP_OP)

// A limit or type the sweep does not offer (limits 1 and 2, types strNone and strUpToNext) is
// dropped: nothing changes and nothing is said.
HRESULT ZOVPrtSweepFeatureImpl::SetLimitType(int iLimit, const ZOVUnicodeString& iType) {
  ZOVPrtSweep* sweep = GetSweep();
  if ((iLimit == 1 || iLimit == 2) && (iType == strNone || iType == strUpToNext) && sweep) sweep->SetLimitType(iLimit, iType);
  return S_OK;
}

namespace {
// Flags take 0 or 1 only; any other value is dropped.
bool IsFlag(int iValue) { return static_cast<unsigned>(iValue) <= 1u; }
}  // namespace

HRESULT ZOVPrtSweepFeatureImpl::SetThin(int iThin) {
  ZOVPrtSweep* sweep = GetSweep();
  if (sweep && IsFlag(iThin)) sweep->SetThin(iThin);
  return S_OK;
}
HRESULT ZOVPrtSweepFeatureImpl::SetNeutralFiber(int iValue) {
  ZOVPrtSweep* sweep = GetSweep();
  if (sweep && IsFlag(iValue)) sweep->SetNeutralFiber(iValue);
  return S_OK;
}
HRESULT ZOVPrtSweepFeatureImpl::SetMergeThin(int iValue) {
  ZOVPrtSweep* sweep = GetSweep();
  if (sweep && IsFlag(iValue)) sweep->SetMergeThin(iValue);
  return S_OK;
}

int ZOVPrtSweepFeatureImpl::ComputePreview() { return ZOVPrtPreviewWithBuilder(_builder, _booleanType); }
