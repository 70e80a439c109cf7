#ifndef ZOVIPrtRevDirAxis_h
#define ZOVIPrtRevDirAxis_h
// The turning sense of a shaft's or groove's axis: ReverseAxis makes the axis sub-feature when
// missing and reverses it; IsAxisNotReversed is 1 unless the axis is reversed.
#include "ZOVSpecTypes.h"

#define ZOVIPrtRevDirAxis_OPS(X)   \
  X(HRESULT, ReverseAxis, (), ())  \
  X(int, IsAxisNotReversed, (), ())
#define ZOVIPrtRevDirAxis_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtRevDirAxis_OPS(X)
ZOVDeclareInterface(ZOVIPrtRevDirAxis, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtRevDirAxis_OPS, "")

#endif
