#ifndef ZOVIPrtPatternObj_h
#define ZOVIPrtPatternObj_h
// The replication object of a pattern or mirror (its instances).
#include "ZOVSpecTypes.h"

#define ZOVIPrtPatternObj_OPS(X)                                                                 \
  /* 1 when the pattern keeps its instances as results of their own (no shared specification). */ \
  X(int, IsInstanceAsResult, (), ())
#define ZOVIPrtPatternObj_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPatternObj_OPS(X)
ZOVDeclareInterface(ZOVIPrtPatternObj, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPatternObj_OPS, "")

#endif
