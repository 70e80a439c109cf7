#define ZOV_FRAMEWORK_NAME "MechModeler"
// The host's adapters of operands and of graphic-property delegation.
#include "ZOVIMmiVisPropertiesDelegation.h"
#include "ZOVIMmrApplicativeOperands.h"

ZOVImplementAbstractClass(ZOVMmrApplicativeOperandsAdap, BOAImplementation, ZOVIMmrApplicativeOperands, nullptr);
ZOVImplementAbstractClass(ZOVMmrVisPropertiesDelegationForGeometricalElement, BOAImplementation,
                          ZOVIMmiVisPropertiesDelegation, nullptr);
ZOVImplementAbstractClass(ZOVMmrVisPropertiesFederatorAdapter, BOAImplementation, ZOVIMmiVisPropertiesFederator,
                          nullptr);

HRESULT ZOVMmrApplicativeOperandsAdap::GetFeatureResolutionMode(int& oMode) {
  oMode = 0;
  return S_OK;
}

HRESULT ZOVMmrApplicativeOperandsAdap::GetOperandsToCompute(ZOVListValZOVISpecObject_var& ioOperands) {
  return GetApplicativeOperands(ioOperands);
}
