#ifndef ZOVIMmiOrderedGeometricalSet_h
#define ZOVIMmiOrderedGeometricalSet_h
// An ordered geometrical set of the mechanical modeler ("OrderedGeometricalSet"): wireframe and
// surface features kept in the order of their creation, each built on those before it.
#include "ZOVSpecTypes.h"

#define ZOVIMmiOrderedGeometricalSet_OPS(X)                                                \
  /* Appends the set's direct features (its sub-sets among them), in the set's order. */  \
  X(HRESULT, GetFeatures, (ZOVListValZOVISpecObject_var & ioFeatures), (ioFeatures))
#define ZOVIMmiOrderedGeometricalSet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiOrderedGeometricalSet_OPS(X)
ZOVDeclareInterface(ZOVIMmiOrderedGeometricalSet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIMmiOrderedGeometricalSet_OPS, "")

#endif
