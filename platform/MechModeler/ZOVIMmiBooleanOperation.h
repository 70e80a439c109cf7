#ifndef ZOVIMmiBooleanOperation_h
#define ZOVIMmiBooleanOperation_h
// A boolean operation between bodies seen by the mechanical modeler: its tool and its operands.
#include "ZOVIMmiMechanicalFeature.h"

#define ZOVIMmiBooleanOperation_OPS(X)                                                               \
  X(HRESULT, GetTool, (ZOVIMmiMechanicalFeature_var & oTool), (oTool))                               \
  X(HRESULT, GetFirstOperand, (ZOVIMmiMechanicalFeature_var & oOperand), (oOperand))                 \
  X(HRESULT, GetSecondOperand, (ZOVIMmiMechanicalFeature_var & oOperand), (oOperand))
#define ZOVIMmiBooleanOperation_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiBooleanOperation_OPS(X)
ZOVDeclareInterface(ZOVIMmiBooleanOperation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiBooleanOperation_OPS, "")

#endif
