#ifndef ZOVISplit_h
#define ZOVISplit_h
// The split: the build operations, then its splitting element (a surface, a plane or a face
// reference), the side it keeps (0 the side the element's normal points to, 1 the other) and its
// extrapolation mode.
#include "ZOVISuSplit.h"

#define ZOVISplit_OPS(X)                                                    \
  X(int, GetSplitExtrapolation, (), ())                                     \
  X(void, SetSplitExtrapolation, (int iMode), (iMode))
#define ZOVISplit_ALLOPS(X) ZOVISuSplit_ALLOPS(X) ZOVISplit_OPS(X)
ZOVDeclareInterface(ZOVISplit, ZOVISuSplit, ZOVISuSplit_ALLOPS, ZOVISplit_OPS, "")

#endif
