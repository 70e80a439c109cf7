#ifndef ZOVISimpleHole_h
#define ZOVISimpleHole_h
// The simple hole's interface: the operations of ZOVINewHole, with no addition.
#include "ZOVINewHole.h"

#define ZOVISimpleHole_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVINewHole_OPS(X)
ZOVDeclareInterface(ZOVISimpleHole, ZOVIShape, ZOVIShape_ALLOPS, ZOVINewHole_OPS, "")

#endif
