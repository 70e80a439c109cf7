// Default answers for a boolean operation: the tool and both operands are set to null and
// E_NOTIMPL is returned. A derived class overrides what it supports.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMmiBooleanOperationAdapter.h"

ZOVMmiBooleanOperationAdapter::ZOVMmiBooleanOperationAdapter() = default;
ZOVMmiBooleanOperationAdapter::~ZOVMmiBooleanOperationAdapter() = default;

HRESULT ZOVMmiBooleanOperationAdapter::GetTool(ZOVIMmiMechanicalFeature_var& oTool) {
  // Reset first, so a caller that ignores the result does not go on with an old handle.
  oTool = NULL_var;
  return E_NOTIMPL;
}
HRESULT ZOVMmiBooleanOperationAdapter::GetFirstOperand(ZOVIMmiMechanicalFeature_var& oOperand) {
  oOperand = NULL_var;
  return E_NOTIMPL;
}
HRESULT ZOVMmiBooleanOperationAdapter::GetSecondOperand(ZOVIMmiMechanicalFeature_var& oOperand) {
  oOperand = NULL_var;
  return E_NOTIMPL;
}

ZOVImplementAbstractClass(ZOVMmiBooleanOperationAdapter, BOAImplementation, ZOVIMmiBooleanOperation, nullptr);
