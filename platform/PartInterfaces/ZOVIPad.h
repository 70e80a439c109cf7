#ifndef ZOVIPad_h
#define ZOVIPad_h
// A pad: a prism added to the solid. The operations of ZOVIPrism, nothing more.
#include "ZOVIPrism.h"

ZOVDeclareInterface(ZOVIPad, ZOVIPrism, ZOVIPrism_ALLOPS, ZOV_NO_OPS, "")
#define ZOVIPad_ALLOPS(X) ZOVIPrism_ALLOPS(X)

#endif
