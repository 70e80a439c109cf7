#ifndef ZOVILudThickness_h
#define ZOVILudThickness_h
// The two thicknesses of a surface-design feature made thick (first and second side).
#include "ZOVSpecTypes.h"

#define ZOVILudThickness_OPS(X)                                   \
  X(HRESULT, SetThickness1, (double iValue), (iValue))            \
  X(HRESULT, SetThickness2, (double iValue), (iValue))
#define ZOVILudThickness_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudThickness_OPS(X)
ZOVDeclareInterface(ZOVILudThickness, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudThickness_OPS, "")

#endif
