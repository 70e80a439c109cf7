#ifndef ZOVIMultiPocket_h
#define ZOVIMultiPocket_h
// A multi-pocket: the extrusion domains of a sketch removed from the solid. The operations of
// ZOVIMultiPrism, nothing more.
#include "ZOVIMultiPrism.h"

ZOVDeclareInterface(ZOVIMultiPocket, ZOVIMultiPrism, ZOVIMultiPrism_ALLOPS, ZOV_NO_OPS, "")
#define ZOVIMultiPocket_ALLOPS(X) ZOVIMultiPrism_ALLOPS(X)

#endif
