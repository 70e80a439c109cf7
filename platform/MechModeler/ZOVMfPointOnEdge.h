#ifndef ZOVMfPointOnEdge_h
#define ZOVMfPointOnEdge_h
// Points on edges of a feature's result ("MfPointOnEdge" spec objects answering ZOVIMfPointOnEdge):
// an edge reference and an arc-length ratio along it, 0 at the edge's first vertex, 1 at its last.
// The edge reference becomes a child of the point when it has no father yet.
#include "ZOVIMfPointOnEdge.h"
#include "ZOVSpecTypes.h"

extern ZOV_EXPORT const char MfPointOnEdgeType[];  // "MfPointOnEdge"

// A new point on the edge reference at the ratio, in the edge's container; empty without edge.
ZOV_EXPORT ZOVISpecObject_var ZOVMfCreatePointOnEdge(const ZOVISpecObject_var& iEdge, double iRatio);

// The parameter of the edge at an arc-length ratio from its first vertex.
ZOV_EXPORT ZOVCrvParam ZOVMfParamAtLengthRatio(const ZOVEdge* iEdge, double iRatio);

// The arc-length ratio of the edge's point nearest to a point.
ZOV_EXPORT double ZOVMfLengthRatioNearest(const ZOVEdge* iEdge, const ZOVMathPoint& iPoint);

#endif
