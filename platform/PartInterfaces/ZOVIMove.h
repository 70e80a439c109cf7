#ifndef ZOVIMove_h
#define ZOVIMove_h
// Moving an object by a transformation, and the objects that really move when it is moved.
#include "ZOVMathTransformation.h"
#include "ZOVISpecObject.h"

#define ZOVIMove_OPS(X)                                                                          \
  X(HRESULT, Move, (const ZOVMathTransformation& iTransformation), (iTransformation))           \
  /* Fills the list (emptied first) and answers a copy of it. */                                \
  X(ZOVListValZOVBaseUnknown_var, GetObjectsToMove, (ZOVListValZOVBaseUnknown_var & oObjects), (oObjects))
#define ZOVIMove_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMove_OPS(X)
ZOVDeclareInterface(ZOVIMove, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMove_OPS, "")

#endif
