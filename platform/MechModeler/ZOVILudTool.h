#ifndef ZOVILudTool_h
#define ZOVILudTool_h
// A geometrical set or hybrid body as the surface-design library sees it. Kinds: 0 a geometrical set
// (no order), 1 an ordered set or a hybrid body (features in a result chain, positions matter).
// Answered by "GeometricalSet" and "HybridBody".
#include "ZOVSpecTypes.h"

#define ZOVILudTool_OPS(X)                                               \
  /* The kind, written to ioKind (left as it is when unknown). */        \
  X(HRESULT, GetToolKind, (int& ioKind), (ioKind))
#define ZOVILudTool_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudTool_OPS(X)
ZOVDeclareInterface(ZOVILudTool, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudTool_OPS, "")

#endif
