#ifndef ZOVIMfOperandAccess_h
#define ZOVIMfOperandAccess_h
// The operands a feature works on, as a host list.
#include "ZOVIUnknownList.h"
#include "ZOVSpecTypes.h"

#define ZOVIMfOperandAccess_OPS(X) \
  /* A new list (one reference for the caller) of the operands. */ \
  X(HRESULT, GetOperands, (ZOVIUnknownList * *oOperands), (oOperands))
#define ZOVIMfOperandAccess_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfOperandAccess_OPS(X)
ZOVDeclareInterface(ZOVIMfOperandAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfOperandAccess_OPS, "")

#endif
