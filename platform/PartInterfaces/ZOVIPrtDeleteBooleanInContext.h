#ifndef ZOVIPrtDeleteBooleanInContext_h
#define ZOVIPrtDeleteBooleanInContext_h
// Taking a boolean operation out of the tree: its tool body goes back under the target body at a
// position, and the operation is deleted; and moving a feature into a new body.
#include "ZOVSpecTypes.h"

#define ZOVIPrtDeleteBooleanInContext_OPS(X)                                                              \
  X(HRESULT, RemoveBooleanInContext,                                                                      \
    (const ZOVISpecObject_var& iTool, const ZOVISpecObject_var& iTarget, const ZOVISpecObject_var& iOperation, \
     int iPosition),                                                                                      \
    (iTool, iTarget, iOperation, iPosition))                                                              \
  X(HRESULT, MoveIntoNewBody,                                                                             \
    (ZOVBaseUnknown * iRootFactory, ZOVBaseUnknown* iReference, const ZOVISpecObject_var& iFeature,      \
     int iPosition),                                                                                      \
    (iRootFactory, iReference, iFeature, iPosition))
#define ZOVIPrtDeleteBooleanInContext_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtDeleteBooleanInContext_OPS(X)
ZOVDeclareInterface(ZOVIPrtDeleteBooleanInContext, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtDeleteBooleanInContext_OPS, "")

#endif
