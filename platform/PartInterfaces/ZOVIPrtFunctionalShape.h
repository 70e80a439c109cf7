#ifndef ZOVIPrtFunctionalShape_h
#define ZOVIPrtFunctionalShape_h
// A functional shape: a feature that claims one of its children as the shape it works on.
#include "ZOVSpecTypes.h"

#define ZOVIPrtFunctionalShape_OPS(X)                                             \
  /* The claimed feature (null: none). */                                         \
  X(ZOVBaseUnknown_var, GetClaimedFeature, (), ())
#define ZOVIPrtFunctionalShape_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtFunctionalShape_OPS(X)
ZOVDeclareInterface(ZOVIPrtFunctionalShape, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtFunctionalShape_OPS, "")

#endif
