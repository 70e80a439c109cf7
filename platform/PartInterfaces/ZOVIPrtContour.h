#ifndef ZOVIPrtContour_h
#define ZOVIPrtContour_h
// One wire of a profile's planar result, seen as a chain of oriented edges in the profile's plane.
// Orientations: 1 when the contour runs along the edge, -1 against it. Lists are 1-based and appended
// to. Edges and curves handed out carry one added reference each, released by the receiver.
#include "ZOVGeometry.h"
#include "ZOVPrtProfileTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtContour_OPS(X)                                                                         \
  /* The curve of each edge that has one, with (curve sense x edge orientation). */                  \
  X(void, GetCurves, (ZOVListPtrZOVCurve & oCurves, ZOVRawCollint & oOrientations), (oCurves, oOrientations)) \
  /* The wire's edges in order, one orientation per edge; nothing without a wire. */                 \
  X(void, GetEdges, (ZOVListPtrZOVEdge & oEdges, ZOVRawCollint & oOrientations), (oEdges, oOrientations)) \
  /* The wire's closure; false without a wire. */                                                     \
  X(bool, IsClosed, (), ())                                                                           \
  /* The wire's box (left unchanged without a wire) and the centre of that box. */                   \
  X(void, GetBoundingBox, (ZOVMathBox & ioBox), (ioBox))                                              \
  X(void, GetBoxCenter, (ZOVMathPoint & oCenter), (oCenter))                                          \
  /* Start vertex of the first edge and end vertex of the last, taken with their orientations. */    \
  X(void, GetExtremities, (ZOVMathPoint & oStart, ZOVMathPoint & oEnd), (oStart, oEnd))               \
  /* For an open contour: the middle point of its middle edge and the in-plane direction there that  \
     points toward iElement (a ZOVLine taken as an axis, or a ZOVBody); oSide tells how that         \
     direction lies against N x tangent (1, 0, -1). 1 when the side was decided, else 0. On a body   \
     whose single probe decides nothing, the probes run from both ends of every edge. */             \
  X(int, GetPointAndDirection,                                                                        \
    (const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection, int& oSide), \
    (iElement, oPoint, oDirection, oSide))
#define ZOVIPrtContour_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtContour_OPS(X)
ZOVDeclareInterface(ZOVIPrtContour, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtContour_OPS, "")

#endif
