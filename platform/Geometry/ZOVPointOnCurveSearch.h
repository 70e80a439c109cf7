#ifndef ZOVPointOnCurveSearch_h
#define ZOVPointOnCurveSearch_h
// Searches of a point on the curve of an edge, within the edge's limits and the factory's distance
// tolerance (application 2). Each answers 1 when it finds a point on a curve, 0 otherwise (no
// factory, no geometry, or a modeller failure, whose error is flushed); oOnCurve, when given,
// receives the point found.
#include "ZOVGeometry.h"
#include "ZOVTopology.h"

class ZOVSoftwareConfiguration;

// The projection of a point onto the curves of a list of edges: the first edge whose curve passes
// within the tolerance of the point.
ZOV_EXPORT int SearchProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                const ZOVMathPoint& iPoint, const ZOVListPtrZOVEdge& iEdges,
                                ZOVMathPoint* oOnCurve = nullptr);

// The intersection of an edge with a plane: a point of the edge on the plane (an edge lying in the
// plane meets it at its start).
ZOV_EXPORT int SearchIntersection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVPlane* iPlane,
                                  ZOVEdge* iEdge, ZOVMathPoint* oOnCurve = nullptr);

#endif
