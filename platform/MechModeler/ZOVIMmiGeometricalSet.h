#ifndef ZOVIMmiGeometricalSet_h
#define ZOVIMmiGeometricalSet_h
// A geometrical set of the mechanical modeler ("GeometricalSet", not an ordered one): a set of
// wireframe and surface features in no order.
#include "ZOVSpecTypes.h"

#define ZOVIMmiGeometricalSet_OPS(X)                                                  \
  /* Appends the set's direct features (its sub-sets among them), in the set's order. */ \
  X(HRESULT, GetFeatures, (ZOVListValZOVISpecObject_var & ioFeatures), (ioFeatures))
#define ZOVIMmiGeometricalSet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiGeometricalSet_OPS(X)
ZOVDeclareInterface(ZOVIMmiGeometricalSet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiGeometricalSet_OPS, "")

#endif
