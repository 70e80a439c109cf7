#ifndef ZOVIBooleanOperation_h
#define ZOVIBooleanOperation_h
// A boolean operation between bodies, as the mechanical modeler sees it: its creation context, the
// body it modifies and the body it consumes, the tool editing of the commands; and its result
// simplification.
#include "ZOVSpecTypes.h"

#define ZOVIBooleanOperation_OPS(X)                                                                 \
  /* Releases then takes again the current tool (its display), redraws and notifies. */            \
  X(HRESULT, NotifyToolReplaced, (const ZOVBaseUnknown_var& iObject), (iObject))                    \
  X(int, GetCreateContext, (), ())                                                                  \
  /* Always 1. */                                                                                   \
  X(int, SetCreateContext, (int iContext), (iContext))                                              \
  /* The first operand (its master), else in context 0 the body holding the operation. */          \
  X(ZOVISpecObject_var, GetFirstOperandOrBody, (), ())                                              \
  /* The second operand (its master), lifted to its body when it is no solid tool. */              \
  X(ZOVISpecObject_var, GetToolBody, (), ())                                                        \
  X(HRESULT, SetToolAndTake, (const ZOVBaseUnknown_var& iTool, unsigned char iTake), (iTool, iTake)) \
  X(bool, IsUnderThinPart, (), ())
#define ZOVIBooleanOperation_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIBooleanOperation_OPS(X)
ZOVDeclareInterface(ZOVIBooleanOperation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIBooleanOperation_OPS, "")

// Result simplification of a boolean operation (same-domain faces merged).
#define ZOVIBooleanSimplification_OPS(X)                                        \
  X(HRESULT, SetSimplificationMode, (int iMode), (iMode))                       \
  X(HRESULT, GetSimplificationMode, (int& oMode), (oMode))
#define ZOVIBooleanSimplification_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIBooleanSimplification_OPS(X)
ZOVDeclareInterface(ZOVIBooleanSimplification, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIBooleanSimplification_OPS, "")

#endif
