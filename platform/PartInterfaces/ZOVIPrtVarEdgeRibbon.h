#ifndef ZOVIPrtVarEdgeRibbon_h
#define ZOVIPrtVarEdgeRibbon_h
// A variable-radius ribbon of an edge fillet: its radius objects (a radius value pinned to a point of
// its edges) and the variation of the radius between them (0 smooth, 1 linear).
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIVogParm.h"

#define ZOVIPrtVarEdgeRibbon_OPS(X)                                                                     \
  /* Values every radius object standing at the point. */                                              \
  X(void, SetRadius, (const ZOVISpecObject_var& iPoint, double iValue), (iPoint, iValue))              \
  X(void, SetVariation, (int iVariation), (iVariation))                                                \
  /* The radius at the point; -1.0 when no radius object stands there. */                             \
  X(double, GetRadius, (const ZOVISpecObject_var& iPoint), (iPoint))                                   \
  /* The radius parameter at the point: the last radius object standing there, else the first whose  \
     point on an edge is the same place. */                                                            \
  X(ZOVIVogParm_var, GetRadiusParameter, (const ZOVISpecObject_var& iPoint), (iPoint))                 \
  /* 1 linear, else 0. */                                                                              \
  X(int, GetVariation, (), ())                                                                         \
  /* A new list of the distinct points of the radius objects (the caller deletes it). */               \
  X(ZOVListValZOVISpecObject_var*, GetRadiusPoints, (), ())                                            \
  /* A new list of the radius objects, in order (the caller deletes it). */                            \
  X(ZOVListValZOVISpecObject_var*, GetRadii, (), ())
#define ZOVIPrtVarEdgeRibbon_ALLOPS(X) ZOVIPrtEdgeRibbon_ALLOPS(X) ZOVIPrtVarEdgeRibbon_OPS(X)
ZOVDeclareInterface(ZOVIPrtVarEdgeRibbon, ZOVIPrtEdgeRibbon, ZOVIPrtEdgeRibbon_ALLOPS, ZOVIPrtVarEdgeRibbon_OPS, "")

#endif
