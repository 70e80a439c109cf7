#ifndef ZOVIUpdateError_h
#define ZOVIUpdateError_h
// The update error set on a feature by its last failed build (answered for every
// "MechanicalFeature"). GetUpdateError hands out a borrowed pointer, valid until the error is
// unset or replaced.
#include "ZOVMfErrUpdate.h"

#define ZOVIUpdateError_OPS(X)                                             \
  X(HRESULT, SetUpdateError, (ZOVMfErrUpdate * iError), (iError))          \
  X(ZOVMfErrUpdate*, GetUpdateError, (), ())                               \
  X(HRESULT, UnsetUpdateError, (), ())
#define ZOVIUpdateError_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIUpdateError_OPS(X)
ZOVDeclareInterface(ZOVIUpdateError, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIUpdateError_OPS, "")

#endif
