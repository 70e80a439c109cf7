#ifndef ZOVIPrtBooleanOperationGraphicProperties_h
#define ZOVIPrtBooleanOperationGraphicProperties_h
// Colour mode of a boolean operation between bodies (the "ColorMode" attribute), offered where
// the part's graphic behaviour and the operation's level allow it.
#include "ZOVSpecTypes.h"

#define ZOVIPrtBooleanOperationGraphicProperties_OPS(X)              \
  X(HRESULT, SetColorMode, (int& iMode), (iMode))                    \
  X(HRESULT, GetColorMode, (int& oMode), (oMode))                    \
  X(HRESULT, IsColorModeAvailable, (unsigned char& oFlag), (oFlag))  \
  X(HRESULT, IsColorModeApplicable, (unsigned char& oFlag), (oFlag))
#define ZOVIPrtBooleanOperationGraphicProperties_ALLOPS(X) \
  ZOVBaseUnknown_ALLOPS(X) ZOVIPrtBooleanOperationGraphicProperties_OPS(X)
ZOVDeclareInterface(ZOVIPrtBooleanOperationGraphicProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtBooleanOperationGraphicProperties_OPS, "")

#endif
