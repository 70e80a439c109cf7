#ifndef ZOVIMechanicalCCP_h
#define ZOVIMechanicalCCP_h
// Cut, copy and paste of a mechanical feature: what it copies along, whether a pasted element fits,
// the point it is anchored at, its reference normal and whether it may be deleted or copied.
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

class ZOVPathElement;

#define ZOVIMechanicalCCP_OPS(X)                                                            \
  X(ZOVListValZOVISpecObject_var, GiveMeYourFavoriteSpecifications, (), ())                 \
  X(int, IsElementValidForPaste, (ZOVPathElement * iPath), (iPath))                         \
  X(ZOVMathPoint, GetAnchorPoint, (), ())                                                   \
  X(ZOVMathDirection, GetReferenceNormal, (), ())                                           \
  /* 1 when the feature may be deleted together with the listed features. */               \
  X(int, CanBeDeleted, (ZOVListValZOVISpecObject_var iDeleted), (iDeleted))                 \
  /* 0 when the feature may not be copied (an explode refuses it). */                       \
  X(int, CanBeCopied, (), ())
#define ZOVIMechanicalCCP_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalCCP_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalCCP, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMechanicalCCP_OPS, "")

#endif
