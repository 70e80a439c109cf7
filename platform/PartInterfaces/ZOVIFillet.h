#ifndef ZOVIFillet_h
#define ZOVIFillet_h
// Every fillet feature (edge, face-face, tritangent); its data is read through its attributes.
#include "ZOVSpecTypes.h"

ZOVDeclareInterface(ZOVIFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
