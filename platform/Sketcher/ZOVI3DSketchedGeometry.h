#ifndef ZOVI3DSketchedGeometry_h
#define ZOVI3DSketchedGeometry_h
// Marks 3D geometry drawn the way a sketch is (a sketch-like element); no operation.
#include "ZOVInterface.h"

ZOVDeclareInterface(ZOVI3DSketchedGeometry, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOV_NO_OPS, "")

#endif
