#ifndef ZOVIPrtCstEdgeRibbon_h
#define ZOVIPrtCstEdgeRibbon_h
// A constant-radius ribbon of an edge fillet: its radius parameter (a length, in millimetres).
#include "ZOVIPrtEdgeRibbon.h"

#define ZOVIPrtCstEdgeRibbon_OPS(X)                                                                     \
  /* The radius parameter, or empty. */                                                                \
  X(ZOVISpecObject_var, GetRadius, (), ())                                                             \
  /* Its stored value; 0.0 without parameter. */                                                       \
  X(double, GetRadiusValue, (), ())                                                                    \
  /* Values the radius parameter (E_FAIL without one). */                                              \
  X(HRESULT, SetRadius, (double iRadius), (iRadius))
#define ZOVIPrtCstEdgeRibbon_ALLOPS(X) ZOVIPrtEdgeRibbon_ALLOPS(X) ZOVIPrtCstEdgeRibbon_OPS(X)
ZOVDeclareInterface(ZOVIPrtCstEdgeRibbon, ZOVIPrtEdgeRibbon, ZOVIPrtEdgeRibbon_ALLOPS, ZOVIPrtCstEdgeRibbon_OPS, "")

#endif
