#ifndef ZOVIGraphicProperties_h
#define ZOVIGraphicProperties_h
// Display state of a feature (a sketch, a wireframe element, a body): shown (1) or hidden (0). A new
// feature is shown. Answered for every "MechanicalFeature" by the platform; the state is kept with
// the feature and is no attribute (changing it does not make the feature out of date).
#include "ZOVSpecTypes.h"

#define ZOVIGraphicProperties_OPS(X)                                   \
  /* 1 shown, 0 hidden; other values are taken as 1. */                \
  X(HRESULT, SetShowState, (int iShow), (iShow))                       \
  X(int, GetShowState, (), ())
#define ZOVIGraphicProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIGraphicProperties_OPS(X)
ZOVDeclareInterface(ZOVIGraphicProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIGraphicProperties_OPS, "")

#endif
