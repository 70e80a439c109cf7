#ifndef ZOVIScaling_h
#define ZOVIScaling_h
// The scaling: the build operations, then its reference (a point, about which the body is scaled,
// or a plane, along whose normal it is stretched) and its ratio.
#include "ZOVIShape.h"

#define ZOVIScaling_OPS(X)                                                      \
  X(void, SetRefSupport, (ZOVISpecObject_var iReference), (iReference))         \
  X(void, SetFactor, (double iFactor), (iFactor))                               \
  X(ZOVISpecObject_var, GetRefSupport, (), ())                                  \
  X(double, GetFactor, (), ())
#define ZOVIScaling_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIScaling_OPS(X)
ZOVDeclareInterface(ZOVIScaling, ZOVIShape, ZOVIShape_ALLOPS, ZOVIScaling_OPS, "")

#endif
