#ifndef ZOVI3DGeometricalElement_h
#define ZOVI3DGeometricalElement_h
// A geometrical element of 3D space (shape features, 3D geometry): the operations of
// ZOVIGeometricalElement, nothing of its own.
#include "ZOVIGeometricalElement.h"

ZOVDeclareInterface(ZOVI3DGeometricalElement, ZOVIGeometricalElement, ZOVIGeometricalElement_ALLOPS, ZOV_NO_OPS, "")

#endif
