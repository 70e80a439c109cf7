#ifndef ZOVIPrtPreview_h
#define ZOVIPrtPreview_h
// Preview of a solid feature: its own shape computed as a partial run (no procedural report, no
// result stored). Always 0, whatever the computation did.
#include "ZOVSpecTypes.h"

#define ZOVIPrtPreview_OPS(X) X(int, ComputePreview, (), ())
#define ZOVIPrtPreview_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPreview_OPS(X)
ZOVDeclareInterface(ZOVIPrtPreview, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPreview_OPS, "")

#endif
