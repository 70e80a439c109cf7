#ifndef ZOVPrtReferenceNormal_h
#define ZOVPrtReferenceNormal_h
// The characteristic direction of a feature: the reference normal of its cut-copy-paste behaviour
// (ZOVIMechanicalCCP). S_OK; E_FAIL, the direction untouched, when the feature has no such
// behaviour or reading it raises a host error.
#include "ZOVMathDirection.h"
#include "ZOVSpecTypes.h"

ZOV_EXPORT HRESULT ZOVPrtGetReferenceNormal(ZOVBaseUnknown* iFeature, ZOVMathDirection& oDirection);

#endif
