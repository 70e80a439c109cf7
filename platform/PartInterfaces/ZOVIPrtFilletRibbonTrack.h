#ifndef ZOVIPrtFilletRibbonTrack_h
#define ZOVIPrtFilletRibbonTrack_h
// A ribbon track of an edge fillet: the wire where the fillet meets one of its supports. The
// interface has no operation of its own: answering it marks a spec object as a ribbon track.
#include "ZOVSpecTypes.h"

#define ZOVIPrtFilletRibbonTrack_OPS(X)
#define ZOVIPrtFilletRibbonTrack_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtFilletRibbonTrack_OPS(X)
ZOVDeclareInterface(ZOVIPrtFilletRibbonTrack, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtFilletRibbonTrack_OPS, "")

#endif
