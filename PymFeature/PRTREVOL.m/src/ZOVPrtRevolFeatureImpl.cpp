/*
 * Forwards the revolution operations to the builder created in the constructor; preview and axis
 * reversal go through that builder too.
 */
#include "ZOVPrtRevolFeatureImpl.h"

#include "ZOVPrtBuilderPreview.h"

ZOVPrtRevolFeatureImpl::ZOVPrtRevolFeatureImpl() { _builder = new ZOVPrtRevol(this); }
ZOVPrtRevolFeatureImpl::~ZOVPrtRevolFeatureImpl() = default;

#define ZOV_REVOL_OP(ret, name, params, args) \
  ZOVForwardTo(ZOVPrtRevolFeatureImpl, GetRevol, ret, name, params, args)
ZOVIRevol_OPS(ZOV_REVOL_OP)

int ZOVPrtRevolFeatureImpl::ComputePreview() { return ZOVPrtPreviewWithBuilder(_builder, _booleanType); }

HRESULT ZOVPrtRevolFeatureImpl::ReverseAxis() {
  if (ZOVPrtRevol* revol = GetRevol()) revol->ReverseAxis();
  return S_OK;
}

// With no builder to ask, the answer is 1, the same as for an unreversed axis.
int ZOVPrtRevolFeatureImpl::IsAxisNotReversed() {
  ZOVPrtRevol* revol = GetRevol();
  return !revol || !revol->GetAxisReversed() ? 1 : 0;
}
