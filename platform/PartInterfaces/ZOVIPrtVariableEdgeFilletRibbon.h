#ifndef ZOVIPrtVariableEdgeFilletRibbon_h
#define ZOVIPrtVariableEdgeFilletRibbon_h
// Edges and radius points of an edge ribbon of a variable fillet.
#include "ZOVGeometry.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtVariableEdgeFilletRibbon_OPS(X)                                                          \
  /* Appends an edge reference (an edge, an intersection edge or a point on an edge) to the ribbon's  \
     objects; nothing when the ribbon takes no radii (fillet type other than 1 or 2). */               \
  X(void, AddEdge, (const ZOVISpecObject_var& iEdge), (iEdge))                                          \
  /* Radius objects at the point by its kind: a geometric point or plane takes the link, an edge of the \
     body gets one at each end, anything else one at the point ("PrtFilletInp4" when one stands there   \
     already, while the fillet's validation state is 1). The position and the edge may be empty. */     \
  X(void, AddRadiusPoint,                                                                               \
    (const ZOVISpecObject_var& iPoint, double iValue, const ZOVPoint_var& iPosition,                    \
     const ZOVBaseUnknown_var& iEdge, const ZOVISpecObject_var& iLink),                                 \
    (iPoint, iValue, iPosition, iEdge, iLink))                                                          \
  /* 1 when a radius object of the ribbon stood at the point (it is removed), else 0. */                \
  X(int, RemoveRadiusPoint, (const ZOVISpecObject_var& iPoint), (iPoint))                               \
  /* Radius points at both ends of an edge reference (its middle for fillet type 2), each at the     \
     value, where none stands yet; "PrtFilletInp5" when an end holds another value of the ribbon. */ \
  X(void, AddRadiusPointsOnEdge, (const ZOVISpecObject_var& iEdge, double iValue), (iEdge, iValue))
#define ZOVIPrtVariableEdgeFilletRibbon_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtVariableEdgeFilletRibbon_OPS(X)
ZOVDeclareInterface(ZOVIPrtVariableEdgeFilletRibbon, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtVariableEdgeFilletRibbon_OPS, "")

#endif
