#ifndef ZOVIPrtToPattern_h
#define ZOVIPrtToPattern_h
// What a pattern asks of the feature it replicates.
#include "ZOVSpecTypes.h"

#define ZOVIPrtToPattern_OPS(X)                                                                    \
  /* 1 when each instance must be rebuilt from the feature's specification (its shape depends on  \
     what surrounds it), 0 when a copy of its contribution will do. */                             \
  X(int, IsDesignIntentNeeded, (), ())                                                              \
  X(bool, IsPatternable, (), ())
#define ZOVIPrtToPattern_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtToPattern_OPS(X)
ZOVDeclareInterface(ZOVIPrtToPattern, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtToPattern_OPS, "")

#endif
