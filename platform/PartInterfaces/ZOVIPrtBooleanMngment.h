#ifndef ZOVIPrtBooleanMngment_h
#define ZOVIPrtBooleanMngment_h
// Two-step change of a boolean operation's operands for an editing command: hand over the new pair
// (0 when something is to be done), then apply it in the operation's context (only the operand that
// changed is written; the pair is consumed).
#include "ZOVSpecTypes.h"

#define ZOVIPrtBooleanMngment_OPS(X)                                                                      \
  X(HRESULT, SetNewOperands, (const ZOVISpecObject_var& iFirst, const ZOVISpecObject_var& iSecond),      \
    (iFirst, iSecond))                                                                                    \
  X(int, IsInitialized, (), ())                                                                           \
  X(void, Initialize, (), ())                                                                             \
  X(void, ApplyNewOperands, (int iContext), (iContext))
#define ZOVIPrtBooleanMngment_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtBooleanMngment_OPS(X)
ZOVDeclareInterface(ZOVIPrtBooleanMngment, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtBooleanMngment_OPS, "")

#endif
