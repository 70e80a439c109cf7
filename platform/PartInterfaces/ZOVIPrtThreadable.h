#ifndef ZOVIPrtThreadable_h
#define ZOVIPrtThreadable_h
// Marks a feature that carries a thread: every thread and tap, and a hole while it is threaded.
// The interface has no operation of its own.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtThreadable_OPS(X)
#define ZOVIPrtThreadable_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtThreadable_OPS(X)
ZOVDeclareInterface(ZOVIPrtThreadable, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtThreadable_OPS, "")

#endif
