#ifndef ZOVIMmiReorderableChild_h
#define ZOVIMmiReorderableChild_h
// Asked of a feature before one of its children is moved in the specification tree.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIMmiReorderableChild_OPS(X)                                                             \
  /* oReorderable: 1 when the child may be moved, 0 when it stays with the feature. */             \
  X(HRESULT, IsChildReorderable, (const ZOVISpecObject_var& iChild, int& oReorderable), (iChild, oReorderable))
#define ZOVIMmiReorderableChild_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiReorderableChild_OPS(X)
ZOVDeclareInterface(ZOVIMmiReorderableChild, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiReorderableChild_OPS, "")

#endif
