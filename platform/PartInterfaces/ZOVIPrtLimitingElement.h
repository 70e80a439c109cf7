#ifndef ZOVIPrtLimitingElement_h
#define ZOVIPrtLimitingElement_h
// A limiting-element sub-feature of a fillet: the element that limits it and the side kept.
#include "ZOVSpecTypes.h"

#define ZOVIPrtLimitingElement_OPS(X)                                                \
  X(ZOVISpecObject_var, GetElement, (), ())                                          \
  X(HRESULT, SetElement, (const ZOVISpecObject_var& iElement), (iElement))           \
  X(int, GetOrientation, (), ())                                                     \
  X(HRESULT, SetOrientation, (int iOrientation), (iOrientation))
#define ZOVIPrtLimitingElement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtLimitingElement_OPS(X)
ZOVDeclareInterface(ZOVIPrtLimitingElement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtLimitingElement_OPS, "")

#endif
