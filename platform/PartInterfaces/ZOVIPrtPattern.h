#ifndef ZOVIPrtPattern_h
#define ZOVIPrtPattern_h
// A pattern feature (rectangular, circular, user): replicates its generating features.
#include "ZOVSpecTypes.h"

#define ZOVIPrtPattern_OPS(X)                                                                    \
  /* 1 in oFlag when the pattern replicates a list of features as a whole. */                    \
  X(HRESULT, IsPatternOfList, (int& oFlag), (oFlag))                                             \
  /* Context of the replicated element: 0 for a replication of the body's current shape. */      \
  X(int, GetPatternContext, (), ())                                                              \
  /* The position (i, j) of the grid (0-based) as its rank in the site table, from 1; 0 for a    \
     position without entry. */                                                                  \
  X(int, PlaneToLinearIdentification, (int i, int j), (i, j))
#define ZOVIPrtPattern_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPattern_OPS(X)
ZOVDeclareInterface(ZOVIPrtPattern, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPattern_OPS, "")

#endif
