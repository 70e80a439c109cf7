#ifndef ZOVISuSplit_h
#define ZOVISuSplit_h
// What the split, the sew surface and the align share after their build operations: the splitting
// element (a surface, a plane or a face reference) and the side kept (0 the side the element's
// normal points to, 1 the other). Their interfaces begin with these.
#include "ZOVIShape.h"

#define ZOVISuSplit_OPS(X)                                                  \
  X(void, SetSplitPlane, (ZOVISpecObject_var iElement), (iElement))         \
  X(void, SetSplitType, (int iType), (iType))                               \
  X(ZOVISpecObject_var, GetSplitPlane, (), ())                              \
  X(int, GetSplitType, (), ())
#define ZOVISuSplit_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVISuSplit_OPS(X)
ZOVDeclareInterface(ZOVISuSplit, ZOVIShape, ZOVIShape_ALLOPS, ZOVISuSplit_OPS, "")

#endif
