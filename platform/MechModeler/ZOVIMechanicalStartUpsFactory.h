#ifndef ZOVIMechanicalStartUpsFactory_h
#define ZOVIMechanicalStartUpsFactory_h
// Generic start-ups of "MechMod.feat" made available in a container (the catalog is opened when
// needed); each returns the start-up, or NULL_var when the catalog cannot be opened.
#include "ZOVSpecTypes.h"

#define ZOVIMechanicalStartUpsFactory_OPS(X)                                                        \
  X(ZOVISpecObject_var, CreateFormFeatureStartUp, (const ZOVIContainer_var& iContainer), (iContainer))       \
  X(ZOVISpecObject_var, CreateContextualFeatureStartUp, (const ZOVIContainer_var& iContainer), (iContainer)) \
  X(ZOVISpecObject_var, CreateShapeFeatureStartUp, (const ZOVIContainer_var& iContainer), (iContainer))      \
  X(ZOVISpecObject_var, CreateInternalFeatureStartUp, (const ZOVIContainer_var& iContainer), (iContainer))   \
  X(ZOVISpecObject_var, CreateGeom3DStartUp, (const ZOVIContainer_var& iContainer), (iContainer))
#define ZOVIMechanicalStartUpsFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalStartUpsFactory_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalStartUpsFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIMechanicalStartUpsFactory_OPS, "")

#endif
