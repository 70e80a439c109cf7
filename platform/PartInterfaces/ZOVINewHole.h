#ifndef ZOVINewHole_h
#define ZOVINewHole_h
// The hole feature's interface: the build head of ZOVIShape, then the hole's own operations
// (type codes: 0 simple, 1 tapered, 2 counterbored, 3 countersunk, 4 counterdrilled).
#include "ZOVIShape.h"

#define ZOVINewHole_OPS(X)                                          \
  /* Hole type: the stored value modulo 10. */                      \
  X(HRESULT, GetType, (int& oType), (oType))                        \
  X(HRESULT, GetAnchorType, (int& oType), (oType))                  \
  X(HRESULT, GetBottomType, (int& oType), (oType))                  \
  /* 1 threaded, 0 not. */                                          \
  X(HRESULT, GetThreadType, (int& oType), (oType))
#define ZOVINewHole_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVINewHole_OPS(X)
ZOVDeclareInterface(ZOVINewHole, ZOVIShape, ZOVIShape_ALLOPS, ZOVINewHole_OPS, "")

#endif
