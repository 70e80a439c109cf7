#ifndef ZOVIPrtFilletRadius_h
#define ZOVIPrtFilletRadius_h
// A radius object of a variable fillet: a radius parameter and the point it stands at.
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtFilletRadius_OPS(X)                                                                      \
  /* The point (a vertex, a point on an edge, a point or a plane), or empty. */                        \
  X(ZOVISpecObject_var, GetVertex, (), ())                                                              \
  /* The radius knowledge parameter, or empty. */                                                     \
  X(ZOVIVogParm_var, GetRadius, (), ())                                                                 \
  /* The radius parameter's value; -1.0 without parameter. */                                          \
  X(double, GetRadiusValue, (), ())                                                                     \
  /* Values the radius parameter; on first use a radius parameter of the fillet is taken over (valued  \
     only for a positive value, which becomes the part's default radius) or a new one is made in place \
     of iOld, named by the fillet's naming scheme. */                                                   \
  X(void, SetRadius, (double iValue, const ZOVISpecObject_var& iOld), (iValue, iOld))                 \
  /* Replaces the point (null unsets it); always 0. */                                                 \
  X(HRESULT, SetVertex, (const ZOVISpecObject_var& iPoint), (iPoint))
#define ZOVIPrtFilletRadius_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtFilletRadius_OPS(X)
ZOVDeclareInterface(ZOVIPrtFilletRadius, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtFilletRadius_OPS, "")

#endif
