#ifndef ZOVISpecVisible_h
#define ZOVISpecVisible_h
// Visibility of a feature as its specification records it: 0 shown, 1 hidden (the show attribute's
// values). Answered with the display state (ZOVIGraphicProperties) for every "MechanicalFeature".
#include "ZOVSpecTypes.h"

#define ZOVISpecVisible_OPS(X)                                                                 \
  /* The show value in the context (0: the feature's own); oShow untouched on failure. */     \
  X(HRESULT, GetShow, (int iContext, int& oShow), (iContext, oShow))
#define ZOVISpecVisible_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISpecVisible_OPS(X)
ZOVDeclareInterface(ZOVISpecVisible, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISpecVisible_OPS, "")

#endif
