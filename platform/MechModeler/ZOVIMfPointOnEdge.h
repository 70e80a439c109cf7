#ifndef ZOVIMfPointOnEdge_h
#define ZOVIMfPointOnEdge_h
// A point on an edge of a feature's result: the edge's B-rep reference and the point's place on it.
#include "ZOVIMfBRep.h"  // MFBRepVersion_Dun3: older points counted the ratio along the edge as it runs in its first face
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

#define ZOVIMfPointOnEdge_OPS(X)                                                                        \
  /* The B-rep reference of the edge (empty when none). */                                              \
  X(ZOVISpecObject_var, GetEdgeReference, (), ())                                                       \
  /* The point, the edge carrying it (no reference added) and its parameter on the edge; E_FAIL when    \
     the edge is not found. */                                                                          \
  X(HRESULT, GetPointOnEdge, (ZOVMathPoint & oPoint, ZOVEdge * &oEdge, double& oParameter),             \
    (oPoint, oEdge, oParameter))                                                                        \
  /* The sense of the point's ratio on that edge in oOrientation: -1 when the edge runs against the   \
     point's own edge (the ratio then counts from its end), 1 otherwise (also the point's own edge, no  \
     edge, or an edge not found). */                                                                    \
  X(HRESULT, GetOrientationOnEdge, (ZOVEdge * iEdge, short& oOrientation), (iEdge, oOrientation))      \
  /* The place on the edge: the arc-length ratio from the edge's first vertex, 0 to 1 (clamped). */     \
  X(double, GetRatio, (), ())                                                                           \
  X(HRESULT, SetRatio, (double iRatio), (iRatio))                                                       \
  /* 1 when the other is a point on the same edge at the same ratio (within 1e-9). */                   \
  X(int, IsSamePoint, (ZOVBaseUnknown * iOther), (iOther))                                              \
  /* The version the point was made at: MFBRepVersion_Dun3 for new points, 0 for points stored before \
     versions were recorded; E_FAIL without attribute access. */                                        \
  X(HRESULT, GetVersion, (double& oVersion), (oVersion))                                                \
  X(HRESULT, SetVersion, (double iVersion), (iVersion))                                                 \
  /* The point as a point on the edge's curve (a new point of the edge's factory, held by it: remove    \
     it when done), the curve and the edge; oOrientation is the point's side on the edge (1). E_FAIL    \
     when the edge is not found (the outputs left empty). */                                            \
  X(HRESULT, GetPointOnCurve,                                                                           \
    (ZOVPointOnCurve_var & oPoint, ZOVCurve_var & oCurve, ZOVEdge_var & oEdge, short& oOrientation),     \
    (oPoint, oCurve, oEdge, oOrientation))                                                             \
  /* The orientation of the edge the ratio runs along (1: from its first vertex, as its curve runs). */ \
  X(HRESULT, GetEdgeOrientation, (short& oOrientation), (oOrientation))
#define ZOVIMfPointOnEdge_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfPointOnEdge_OPS(X)
ZOVDeclareInterface(ZOVIMfPointOnEdge, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfPointOnEdge_OPS, "")

#endif
