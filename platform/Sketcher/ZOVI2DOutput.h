#ifndef ZOVI2DOutput_h
#define ZOVI2DOutput_h
// A 2D output of a sketch: a feature exposing some of a sketch's geometry as its own result body.
// Declared for the feature library's profile code; the sketcher makes no outputs.
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVI2DOutput_OPS(X)                                                                        \
  X(HRESULT, GetSketch, (ZOVISketch_var & oSketch), (oSketch))
#define ZOVI2DOutput_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI2DOutput_OPS(X)
ZOVDeclareInterface(ZOVI2DOutput, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI2DOutput_OPS, "")

#endif
