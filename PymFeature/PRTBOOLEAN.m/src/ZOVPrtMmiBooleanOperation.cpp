// The boolean operations between bodies as the mechanical modeler sees them: tool and operands as
// mechanical features.
#include "ZOVClassMacros.h"
#include "ZOVMmiBooleanOperationAdapter.h"
#include "ZOVISpecObject.h"
#include "ZOVIPrtBooleanOperation.h"

// Passes the modeler's operand queries on to the object's own ZOVIPrtBooleanOperation interface.
// Each public method hands Answer the getter to call, so the interface lookup and the conversion
// are written once.
class ZOVPrtMmiBooleanOperation : public ZOVMmiBooleanOperationAdapter {
  ZOVDeclareClass;

 public:
  HRESULT GetTool(ZOVIMmiMechanicalFeature_var& oTool) override { return Answer(&ZOVIPrtBooleanOperation::GetTool, oTool); }
  HRESULT GetFirstOperand(ZOVIMmiMechanicalFeature_var& oOperand) override {
    return Answer(&ZOVIPrtBooleanOperation::GetFirstOperand, oOperand);
  }
  HRESULT GetSecondOperand(ZOVIMmiMechanicalFeature_var& oOperand) override {
    return Answer(&ZOVIPrtBooleanOperation::GetSecondOperand, oOperand);
  }

 private:
  // On E_NOTIMPL the output is left untouched. S_OK tells only that the getter ran: nothing here
  // tests whether it gave an object, so callers check the feature as well as the code.
  HRESULT Answer(ZOVISpecObject_var (ZOVIPrtBooleanOperation::*iGetter)(), ZOVIMmiMechanicalFeature_var& oFeature) {
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    if (!operation) return E_NOTIMPL;
    ZOVISpecObject_var object = ((*operation).*iGetter)();
    oFeature = ZOVIMmiMechanicalFeature_var(object.get());
    return S_OK;
  }
};

ZOVImplementClassExtending(ZOVPrtMmiBooleanOperation, BOAImplementation, ZOVMmiBooleanOperationAdapter, "Assemble", "Add",
                           "Remove", "Intersect", "Trim");
ZOVImplementBOA(ZOVIMmiBooleanOperation, ZOVPrtMmiBooleanOperation);
