/*
 * Hands the multi-prism operations to a builder that has this feature object as its owner, and
 * previews with that builder and the boolean type set by the derived class.
 */
#include "ZOVPrtMultiPrismFeatureImpl.h"

#include "ZOVPrtBuilderPreview.h"

ZOVPrtMultiPrismFeatureImpl::ZOVPrtMultiPrismFeatureImpl() { _builder = new ZOVPrtMultiPrism(this); }
ZOVPrtMultiPrismFeatureImpl::~ZOVPrtMultiPrismFeatureImpl() = default;

// Every operation is handed to the builder as it is.
#define ZOV_MPRISM_OP(ret, name, params, args) \
  ZOVForwardTo(ZOVPrtMultiPrismFeatureImpl, GetMultiPrism, ret, name, params, args)
ZOVIMultiPrism_OPS(ZOV_MPRISM_OP)

int ZOVPrtMultiPrismFeatureImpl::ComputePreview() { return ZOVPrtPreviewWithBuilder(_builder, _booleanType); }
