#ifndef ZOVIAlias_h
#define ZOVIAlias_h
// The alias of a spec object: the name shown to the user (its name until an alias is set).
#include "ZOVSpecTypes.h"

#define ZOVIAlias_OPS(X)                        \
  X(ZOVUnicodeString, GetAlias, (), ())         \
  X(HRESULT, SetAlias, (const ZOVUnicodeString& iAlias), (iAlias))
#define ZOVIAlias_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIAlias_OPS(X)
ZOVDeclareInterface(ZOVIAlias, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIAlias_OPS, "")

#endif
