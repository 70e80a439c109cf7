#ifndef ZOVISplit_h
#define ZOVISplit_h
// The split: the build operations, then its splitting element (a surface, a plane or a face
// reference), the side it keeps (0 the side the element's normal points to, 1 the other) and its
// extrapolation mode.
#include "ZOVIShape.h"

#define ZOVISplit_OPS(X)                                                    \
  X(void, SetSplitPlane, (ZOVISpecObject_var iElement), (iElement))         \
  X(void, SetSplitType, (int iType), (iType))                               \
  X(ZOVISpecObject_var, GetSplitPlane, (), ())                              \
  X(int, GetSplitType, (), ())                                              \
  X(int, GetSplitExtrapolation, (), ())                                     \
  X(void, SetSplitExtrapolation, (int iMode), (iMode))
#define ZOVISplit_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVISplit_OPS(X)
ZOVDeclareInterface(ZOVISplit, ZOVIShape, ZOVIShape_ALLOPS, ZOVISplit_OPS, "")

#endif
