#ifndef ZOVILineicGraphicProperties_h
#define ZOVILineicGraphicProperties_h
// How a feature's lines and edges are drawn: their colour (red, green, blue, each 0 to 255). Answered
// for every "MechanicalFeature" by the platform; kept with the feature, no attribute (changing it does
// not make the feature out of date). A new feature's lines are drawn in the default colour.
#include "ZOVSpecTypes.h"

#define ZOVILineicGraphicProperties_OPS(X)                                                          \
  /* E_INVALIDARG, nothing changed, for a component outside 0 to 255. */                           \
  X(HRESULT, SetLineicGraphicProperties, (int iRed, int iGreen, int iBlue), (iRed, iGreen, iBlue)) \
  X(HRESULT, GetLineicGraphicProperties, (int& oRed, int& oGreen, int& oBlue), (oRed, oGreen, oBlue))
#define ZOVILineicGraphicProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILineicGraphicProperties_OPS(X)
ZOVDeclareInterface(ZOVILineicGraphicProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILineicGraphicProperties_OPS, "")

#endif
