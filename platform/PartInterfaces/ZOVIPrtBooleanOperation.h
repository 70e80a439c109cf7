#ifndef ZOVIPrtBooleanOperation_h
#define ZOVIPrtBooleanOperation_h
// A boolean operation between bodies (add, assemble, intersect, remove, trim): its tool (the body
// it consumes) and its operands.
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtBooleanOperation_OPS(X)                                                              \
  /* The body the operation consumes (its second operand's body). */                                \
  X(ZOVISpecObject_var, GetTool, (), ())                                                            \
  X(ZOVBody_var, GetFirstOperandBody, (), ())                                                       \
  X(ZOVBody_var, GetSecondOperandBody, (), ())                                                      \
  X(ZOVISpecObject_var, GetFirstOperand, (), ())                                                    \
  X(ZOVISpecObject_var, GetSecondOperand, (), ())                                                   \
  /* Appends the faces of the face list of that kind (trim). */                                     \
  X(void, GetTrimFaces, (const ZOVUnicodeString& iKind, ZOVListValZOVISpecObject_var& ioFaces),     \
    (iKind, ioFaces))                                                                               \
  /* Appends the first then the second operand (masters of slave geometry); E_FAIL when none. */    \
  X(HRESULT, GetOperands, (ZOVListValZOVBaseUnknown_var & ioOperands), (ioOperands))                \
  X(HRESULT, SetFirstOperand, (const ZOVISpecObject_var& iOperand), (iOperand))                     \
  X(HRESULT, SetTool, (const ZOVISpecObject_var& iTool), (iTool))                                   \
  X(HRESULT, SwapOperands, (), ())                                                                  \
  X(int, GetContext, (), ())
#define ZOVIPrtBooleanOperation_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtBooleanOperation_OPS(X)
ZOVDeclareInterface(ZOVIPrtBooleanOperation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtBooleanOperation_OPS, "")

#endif
