#ifndef ZOVILudTransfo_h
#define ZOVILudTransfo_h
// A transformation feature of a body (translation, rotation, symmetry, scaling, axis to axis,
// affinity): the transformation it applies to the body before it.
#include "ZOVClassMacros.h"
#include "ZOVMathTransformation.h"

#define ZOVILudTransfo_OPS(X) \
  /* E_FAIL when its references or values do not define one. */ \
  X(HRESULT, GetTransformation, (ZOVMathTransformation & oTransformation), (oTransformation)) \
  /* 1: the transformed result is a volume (kept as the feature's integer "VolumeResult"). */ \
  X(HRESULT, SetVolumeResult, (int iVolume), (iVolume))
#define ZOVILudTransfo_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudTransfo_OPS(X)
ZOVDeclareInterface(ZOVILudTransfo, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudTransfo_OPS, "")

#endif
