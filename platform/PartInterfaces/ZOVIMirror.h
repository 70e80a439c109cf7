#ifndef ZOVIMirror_h
#define ZOVIMirror_h
// A mirror feature: the build operations, then its symmetry plane (a plane element, or a planar
// face reference the mirror aggregates), the features it mirrors (none: the body as a whole) and
// its design intent (1: the list is mirrored through rebuilt copies).
#include "ZOVIShape.h"

#define ZOVIMirror_OPS(X)                                                                       \
  X(void, SetSymPlane, (ZOVISpecObject_var iPlane), (iPlane))                                   \
  X(ZOVISpecObject_var, GetSymPlane, (), ())                                                    \
  /* A new list the caller deletes; empty when nothing is listed. */                            \
  X(ZOVListValZOVISpecObject_var*, GetListSpec, (), ())                                         \
  /* Appends the feature; a null feature empties the list. Returns 1. */                        \
  X(int, AddToListSpec, (ZOVISpecObject_var iFeature), (iFeature))                              \
  X(int, GetIfDesignIntent, (), ())                                                             \
  X(int, SetDesignIntent, (int iValue), (iValue))
#define ZOVIMirror_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIMirror_OPS(X)
ZOVDeclareInterface(ZOVIMirror, ZOVIShape, ZOVIShape_ALLOPS, ZOVIMirror_OPS, "")

#endif
