#ifndef ZOVISketchProperties_h
#define ZOVISketchProperties_h
// Numbered integer properties of a sketch (stored with it; 0 when never set).
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVISketchProperties_OPS(X)                                                                \
  /* E_INVALIDARG for a property number below 1. */                                               \
  X(HRESULT, SetProperty, (int iProperty, int iValue), (iProperty, iValue))                        \
  X(HRESULT, GetProperty, (int iProperty, int& oValue), (iProperty, oValue))
#define ZOVISketchProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISketchProperties_OPS(X)
ZOVDeclareInterface(ZOVISketchProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISketchProperties_OPS, "")

#endif
