#ifndef ZOVIMultiPad_h
#define ZOVIMultiPad_h
// A multi-pad: the extrusion domains of a sketch added to the solid. The operations of
// ZOVIMultiPrism, nothing more.
#include "ZOVIMultiPrism.h"

ZOVDeclareInterface(ZOVIMultiPad, ZOVIMultiPrism, ZOVIMultiPrism_ALLOPS, ZOV_NO_OPS, "")
#define ZOVIMultiPad_ALLOPS(X) ZOVIMultiPrism_ALLOPS(X)

#endif
