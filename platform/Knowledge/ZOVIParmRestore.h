#ifndef ZOVIParmRestore_h
#define ZOVIParmRestore_h
// Asked of a feature when its knowledge parameters are restored (after a load or a copy): the
// feature gives its parameters their ranges, subscribes what watches them and makes those missing.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIParmRestore_OPS(X) X(void, RestoreParameters, (), ())
#define ZOVIParmRestore_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParmRestore_OPS(X)
ZOVDeclareInterface(ZOVIParmRestore, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParmRestore_OPS, "")

#endif
