#ifndef ZOVI2DWFGeometry_h
#define ZOVI2DWFGeometry_h
// A 2D element of a sketch (point, line, circle or arc, axis). Elements are spec objects held by
// their sketch; listing the sketch's children (ZOVIDescendants) gives them, filtered by start-up
// type ("2DPoint", "2DCurve", ...) or by interface name ("ZOVI2DPoint", "ZOVI2DCurve", ...).
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVI2DWFGeometry_OPS(X)                                                                    \
  /* The sketch holding the element; E_FAIL when it has left it. */                               \
  X(HRESULT, GetSketch, (ZOVISketch_var & oSketch), (oSketch))                                     \
  /* ZOVSkmGeometricType; 0 for an element of no geometric type (the axis). */                    \
  X(int, GetGeometricType, (), ())                                                                 \
  /* Brings the element's derived data in line (a projection follows its 3D element, an arc's    \
     end points follow the arc) and tells its sketch that it changed. */                           \
  X(HRESULT, UpdateGeometry, (), ())
#define ZOVI2DWFGeometry_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI2DWFGeometry_OPS(X)
ZOVDeclareInterface(ZOVI2DWFGeometry, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI2DWFGeometry_OPS, "")

#endif
