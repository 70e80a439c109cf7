#ifndef ZOVIPocket_h
#define ZOVIPocket_h
// A pocket: a prism removed from the solid. The operations of ZOVIPrism, nothing more.
#include "ZOVIPrism.h"

ZOVDeclareInterface(ZOVIPocket, ZOVIPrism, ZOVIPrism_ALLOPS, ZOV_NO_OPS, "")
#define ZOVIPocket_ALLOPS(X) ZOVIPrism_ALLOPS(X)

#endif
