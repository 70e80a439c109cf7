#ifndef ZOVILudIntersect_h
#define ZOVILudIntersect_h
// An intersection of the surface-design library ("LudIntersect"): what two elements have in common,
// made once from them. Its body (listed by the class name "ZOVBody") holds the points and curves of
// the intersection: a vertex where a curve crosses a surface or another curve, edges where two
// surfaces meet.
#include "ZOVSpecTypes.h"

#define ZOVILudIntersect_OPS(X)                                   \
  /* The two intersected elements (NULL_var when not set). */     \
  X(ZOVISpecObject_var, GetFirstElement, (), ())                  \
  X(ZOVISpecObject_var, GetSecondElement, (), ())                 \
  /* The dimension of the result: 0 points, 1 curves; -1 empty. */ \
  X(int, GetResultDimension, (), ())
#define ZOVILudIntersect_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudIntersect_OPS(X)
ZOVDeclareInterface(ZOVILudIntersect, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudIntersect_OPS, "")

#endif
