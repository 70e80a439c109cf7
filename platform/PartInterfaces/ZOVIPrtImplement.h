#ifndef ZOVIPrtImplement_h
#define ZOVIPrtImplement_h
// Cut, copy and paste rules of a part feature: what it copies along, where it is anchored, whether
// a pasted element fits and whether it may be deleted or copied.
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

class ZOVPathElement;

#define ZOVIPrtImplement_OPS(X)                                                                     \
  X(ZOVListValZOVISpecObject_var, GiveMeYourFavoriteSpecifications, (), ())                         \
  X(int, IsElementValidForPaste, (ZOVPathElement * iPath), (iPath))                                 \
  X(ZOVMathPoint, GetAnchorPoint, (), ())                                                           \
  X(ZOVMathDirection, GetReferenceNormal, (), ())                                                   \
  /* 1 when the feature may be deleted together with the listed features. */                       \
  X(int, CanBeDeleted, (ZOVListValZOVISpecObject_var iDeleted), (iDeleted))                         \
  X(int, CanBeCopied, (), ())
#define ZOVIPrtImplement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtImplement_OPS(X)
ZOVDeclareInterface(ZOVIPrtImplement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtImplement_OPS, "")

#endif
