#ifndef ZOVIGenericNamed_h
#define ZOVIGenericNamed_h
// Generic naming of a body (see ZOVBody::SetGenericNamingMode), answered by every body.
#include "ZOVTopology.h"

#define ZOVIGenericNamed_OPS(X)                                      \
  X(HRESULT, SetGenericNamingMode, (int iMode), (iMode))             \
  X(int, GetGenericNamingMode, (), ())
#define ZOVIGenericNamed_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIGenericNamed_OPS(X)
ZOVDeclareInterface(ZOVIGenericNamed, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIGenericNamed_OPS, "")

#endif
