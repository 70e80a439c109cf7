#ifndef ZOVIPrtElementToMove_h
#define ZOVIPrtElementToMove_h
// A feature that can only move together with other elements: the elements that would have to move
// along with it. Moving it as one block with others is refused while it lists any.
#include "ZOVSpecTypes.h"

#define ZOVIPrtElementToMove_OPS(X) \
  X(HRESULT, ListElementsToMoveWith, (ZOVListValZOVISpecObject_var & ioElements), (ioElements))
#define ZOVIPrtElementToMove_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtElementToMove_OPS(X)
ZOVDeclareInterface(ZOVIPrtElementToMove, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtElementToMove_OPS, "")

#endif
