#ifndef ZOVIMeshGraphicProperties_h
#define ZOVIMeshGraphicProperties_h
// Colour of a feature's display, as red, green and blue components from 0 to 255. Answered for
// every "MechanicalFeature" by the platform; the colour is kept with the feature and is no attribute
// (changing it does not make the feature out of date). A feature never given one shows 210, 210, 255.
#include "ZOVSpecTypes.h"

#define ZOVIMeshGraphicProperties_OPS(X)                                              \
  /* E_INVALIDARG, nothing changed, for a component outside 0 to 255. */              \
  X(HRESULT, SetColor, (int iRed, int iGreen, int iBlue), (iRed, iGreen, iBlue))      \
  X(HRESULT, GetColor, (int& oRed, int& oGreen, int& oBlue), (oRed, oGreen, oBlue))
#define ZOVIMeshGraphicProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMeshGraphicProperties_OPS(X)
ZOVDeclareInterface(ZOVIMeshGraphicProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMeshGraphicProperties_OPS,
                    "")

#endif
