#ifndef ZOVIPrtFillet_h
#define ZOVIPrtFillet_h
// The part library's side of every fillet: whether it shows as a shape fillet, its thicknesses as a
// surface feature, and the removal of one of its limiting elements.
#include "ZOVSpecTypes.h"

#define ZOVIPrtFillet_OPS(X)                                                                      \
  /* Flag 1 when the fillet is a shape; E_FAIL (flag left) unless shape fillets show in the tree. */ \
  X(HRESULT, IsAShapeFillet, (int& oFlag), (oFlag))                                               \
  X(HRESULT, SetThickness, (double iFirst, double iSecond), (iFirst, iSecond))                    \
  /* The element's first position among the limiting elements removed with its orientation; 0. */  \
  X(HRESULT, RemoveGivenLimitingElement, (const ZOVISpecObject_var& iElement), (iElement))
#define ZOVIPrtFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtFillet_OPS(X)
ZOVDeclareInterface(ZOVIPrtFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtFillet_OPS, "")

#endif
