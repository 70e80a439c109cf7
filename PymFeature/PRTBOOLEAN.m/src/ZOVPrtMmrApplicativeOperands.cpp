// The operands of a boolean operation between bodies for the modeler's update analysis: the tool
// body it really uses, and its two operands by role.
#include "ZOVIBooleanOperation.h"
#include "ZOVIMmiBooleanOperation.h"
#include "ZOVIMmrApplicativeOperands.h"
#include "ZOVPrtOperationExt.h"

class ZOVPrtMmrApplicativeOperands : public ZOVMmrApplicativeOperandsAdap {
  ZOVDeclareClass;

 public:
  HRESULT GetApplicativeOperands(ZOVListValZOVISpecObject_var& ioOperands) override {
    ZOVIBooleanOperation_var operation(GetImpl());
    ZOVISpecObject_var tool = operation ? operation->GetToolBody() : ZOVISpecObject_var();
    if (tool) ioOperands.Append(tool);
    return S_OK;
  }
  HRESULT GetOperandsByRole(ZOVListValZOVISpecObject_var& ioFirst, ZOVListValZOVISpecObject_var& ioSecond) override {
    ZOVIMmiBooleanOperation_var operation(GetImpl());
    if (!operation) return S_OK;
    ioFirst.Append(MasterOf(operation, &ZOVIMmiBooleanOperation::GetFirstOperand));
    ioSecond.Append(MasterOf(operation, &ZOVIMmiBooleanOperation::GetSecondOperand));
    return S_OK;
  }

 private:
  // The master of the operand the getter gives; null when the call fails or gives nothing.
  static ZOVISpecObject_var MasterOf(const ZOVIMmiBooleanOperation_var& iOperation,
                                     HRESULT (ZOVIMmiBooleanOperation::*iGetter)(ZOVIMmiMechanicalFeature_var&)) {
    ZOVIMmiMechanicalFeature_var operand;
    if (FAILED(((*iOperation).*iGetter)(operand)) || !operand) return ZOVISpecObject_var();
    return ZOVPrtOperationExt::MasterOf(ZOVISpecObject_var(operand.get()));
  }
};

ZOVImplementClassExtending(ZOVPrtMmrApplicativeOperands, BOAImplementation, ZOVMmrApplicativeOperandsAdap, "Assemble",
                           "Add", "Remove", "Intersect", "Trim");
ZOVImplementBOA(ZOVIMmrApplicativeOperands, ZOVPrtMmrApplicativeOperands);
