#ifndef ZOVIPrtCstEdgeRibbon_h
#define ZOVIPrtCstEdgeRibbon_h
// A constant-radius ribbon of an edge fillet: the fillet's radius parameter (a length, in millimetres),
// held by its first ribbon.
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIVogParm.h"

#define ZOVIPrtCstEdgeRibbon_OPS(X)                                                                     \
  /* Values this ribbon's radius parameter, made (5.0, at least 0) for the first ribbon of a fillet   \
     when it has none; S_OK, E_FAIL when it has none to value. */                                       \
  X(HRESULT, SetRadius, (double iRadius), (iRadius))                                                   \
  /* The stored value of the radius parameter; 0.0 without one. */                                     \
  X(double, GetRadius, (), ())                                                                         \
  /* The fillet's radius: the radius parameter of its first ribbon, or empty. */                       \
  X(ZOVIVogParm_var, GetRadiusParameter, (), ())                                                       \
  /* Writes the stored fillet type as given. */                                                        \
  X(HRESULT, SetFilletType, (int iType), (iType))
#define ZOVIPrtCstEdgeRibbon_ALLOPS(X) ZOVIPrtEdgeRibbon_ALLOPS(X) ZOVIPrtCstEdgeRibbon_OPS(X)
ZOVDeclareInterface(ZOVIPrtCstEdgeRibbon, ZOVIPrtEdgeRibbon, ZOVIPrtEdgeRibbon_ALLOPS, ZOVIPrtCstEdgeRibbon_OPS, "")

#endif
