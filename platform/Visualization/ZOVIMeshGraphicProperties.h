#ifndef ZOVIMeshGraphicProperties_h
#define ZOVIMeshGraphicProperties_h
// The colour a feature's faces are shown in (red, green, blue, each 0 to 255; values beyond are
// clamped). A new feature has no colour of its own. Answered for every "MechanicalFeature" by the
// platform; the colour is kept with the feature and is no attribute (changing it does not make the
// feature out of date).
#include "ZOVSpecTypes.h"

#define ZOVIMeshGraphicProperties_OPS(X)                                            \
  X(HRESULT, SetColor, (int iRed, int iGreen, int iBlue), (iRed, iGreen, iBlue))     \
  /* E_FAIL, the outputs left, for a feature without colour of its own. */         \
  X(HRESULT, GetColor, (int& oRed, int& oGreen, int& oBlue), (oRed, oGreen, oBlue))
#define ZOVIMeshGraphicProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMeshGraphicProperties_OPS(X)
ZOVDeclareInterface(ZOVIMeshGraphicProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMeshGraphicProperties_OPS,
                    "")

#endif
