#ifndef ZOVI2DProfile_h
#define ZOVI2DProfile_h
// A 2D profile: an ordered set of curves of one sketch (made by ZOVI2DWFFactory::CreateProfile).
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVI2DProfile_OPS(X)                                                                       \
  /* Appends the profile's curves, in order (those still in the sketch). */                       \
  X(HRESULT, GetElements, (ZOVListValZOVI2DWFGeometry_var & ioElements), (ioElements))             \
  X(HRESULT, GetSketch, (ZOVISketch_var & oSketch), (oSketch))
#define ZOVI2DProfile_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI2DProfile_OPS(X)
ZOVDeclareInterface(ZOVI2DProfile, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI2DProfile_OPS, "")

#endif
