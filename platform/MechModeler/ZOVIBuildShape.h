#ifndef ZOVIBuildShape_h
#define ZOVIBuildShape_h
// The build of a mechanical feature on request: the feature built again from its inputs as they
// stand, whether or not it is up to date, its build manager's placement applied (a copy rebuilt
// at another place). Answered for every "MechanicalFeature" by the modeler.
#include "ZOVSpecTypes.h"

#define ZOVIBuildShape_OPS(X)                                                                     \
  /* Builds the feature again (its shape and result stored; 0 when done); a build error is        \
     thrown, the feature left as it was before. */                                               \
  X(int, BuildShape, (), ())
#define ZOVIBuildShape_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIBuildShape_OPS(X)
ZOVDeclareInterface(ZOVIBuildShape, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIBuildShape_OPS, "")

#endif
