#ifndef ZOVI3DGeoVisu_h
#define ZOVI3DGeoVisu_h
// The visualization of a geometric object, answered by every cell: BuildRep makes a new
// representation of it, owned by the caller, or null for an object this host does not draw (it
// draws edges only).
#include "ZOVInterface.h"
#include "ZOVRep.h"

#define ZOVI3DGeoVisu_OPS(X) X(ZOVRep*, BuildRep, (), ())
#define ZOVI3DGeoVisu_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI3DGeoVisu_OPS(X)
ZOVDeclareInterface(ZOVI3DGeoVisu, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI3DGeoVisu_OPS, "")

#endif
