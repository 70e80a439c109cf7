#ifndef ZOVPrtMonoDimPlanarResultPreCond_h
#define ZOVPrtMonoDimPlanarResultPreCond_h
// Preconditions of ZOVIPrtMonoDimPlanarResult, for the libraries that register the interface.
//
// ZOVPrtMonoDimPlanarResultPreCond: the planarity test. 1 when iInterface is ZOVIPrtMonoDimPlanarResult
// and the element is a sketch output (ZOVI2DOutput), or its first body's vertices and edges lie in one
// plane (directions from a first vertex within 0.001 of the plane; the one edge of a single-edge body
// tested at a quarter and three quarters too); 0 otherwise, also for an element without body. The
// last element that passed is kept (process-wide) with its stamp, the plane's origin and its normal,
// so that asking again about an unchanged element reads nothing.
// ZOVPrtGeomElem3DMonoDimPlanarResultPreCond: 0 unless the element has a one-dimensional result
// (ZOVIMfMonoDimResult), then the planarity test; registered for "GeometricalElement3D".
// Host errors raised by the queries are flushed; neither function throws.
#include "ZOVBaseUnknown.h"

ZOV_EXPORT int ZOVPrtMonoDimPlanarResultPreCond(ZOVBaseUnknown* iElement, const IID& iInterface);
ZOV_EXPORT int ZOVPrtGeomElem3DMonoDimPlanarResultPreCond(ZOVBaseUnknown* iElement, const IID& iInterface);
// The registered form (the dictionary asks it for ZOVIPrtMonoDimPlanarResult only).
ZOV_EXPORT int ZOVPrtGeomElem3DMonoDimPlanarResultPreCond(ZOVBaseUnknown* iElement);

#endif
