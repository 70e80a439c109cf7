#ifndef ZOVI2DProperties_h
#define ZOVI2DProperties_h
// The 2D property (mode) of a sketch element: 0 (ZOVSkmStandard) for geometry that is part of the
// sketch's result, any other value for construction geometry.
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVI2DProperties_OPS(X)                                                                    \
  X(HRESULT, GetMode, (int& oMode), (oMode))                                                       \
  X(HRESULT, SetMode, (int iMode), (iMode))
#define ZOVI2DProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI2DProperties_OPS(X)
ZOVDeclareInterface(ZOVI2DProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI2DProperties_OPS, "")

#endif
