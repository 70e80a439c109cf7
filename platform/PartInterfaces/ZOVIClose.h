#ifndef ZOVIClose_h
#define ZOVIClose_h
// The close surface: the build operations, then its close element (the skin to close) and its
// closing tolerance (-1.0 leaves the close operator's own).
#include "ZOVIShape.h"

#define ZOVIClose_OPS(X)                                                              \
  X(void, SetCloseElement, (ZOVISpecObject_var iElement), (iElement))                 \
  X(ZOVISpecObject_var, GetCloseElement, (), ())                                      \
  X(void, SetCloseTolerance, (double iTolerance), (iTolerance))                       \
  X(double, GetCloseTolerance, (), ())
#define ZOVIClose_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIClose_OPS(X)
ZOVDeclareInterface(ZOVIClose, ZOVIShape, ZOVIShape_ALLOPS, ZOVIClose_OPS, "")

// The part library's private side of a close surface: the flag its build raises when the skin
// bounds no volume, and its colour mode.
#define ZOVIPrtClose_OPS(X)                                                           \
  X(void, SetBuildErrorFlag, (int iFlag), (iFlag))                                    \
  X(int, GetBuildErrorFlag, (), ())                                                   \
  X(HRESULT, GetColorMode, (unsigned char& oMode), (oMode))                           \
  X(HRESULT, SetColorMode, (unsigned char& iMode), (iMode))
#define ZOVIPrtClose_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtClose_OPS(X)
ZOVDeclareInterface(ZOVIPrtClose, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtClose_OPS, "")

#endif
