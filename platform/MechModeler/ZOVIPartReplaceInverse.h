#ifndef ZOVIPartReplaceInverse_h
#define ZOVIPartReplaceInverse_h
// When a feature is replaced, the attributes of other objects that point to it (names and
// holders appended in step) so that the host can reroute them.
#include "ZOVSpecTypes.h"

#define ZOVIPartReplaceInverse_OPS(X)                                                          \
  X(HRESULT, GetReplaceInverseLinks, (ZOVListValZOVUnicodeString & ioNames,                    \
                                      ZOVListValZOVBaseUnknown_var & ioHolders), (ioNames, ioHolders))
#define ZOVIPartReplaceInverse_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPartReplaceInverse_OPS(X)
ZOVDeclareInterface(ZOVIPartReplaceInverse, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPartReplaceInverse_OPS, "")

#endif
