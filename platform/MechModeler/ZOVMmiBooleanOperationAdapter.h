#ifndef ZOVMmiBooleanOperationAdapter_h
#define ZOVMmiBooleanOperationAdapter_h
// Base of a feature type's answer to the mechanical modeler's boolean-operation queries
// (ZOVIMmiBooleanOperation): no tool and no operand (E_NOTIMPL, the out argument emptied). A type
// overrides what it answers.
#include "ZOVClassMacros.h"
#include "ZOVIMmiBooleanOperation.h"

class ZOV_EXPORT ZOVMmiBooleanOperationAdapter : public virtual ZOVIMmiBooleanOperation {
  ZOVDeclareClass;

 public:
  ZOVMmiBooleanOperationAdapter();
  ~ZOVMmiBooleanOperationAdapter() override;
  HRESULT GetTool(ZOVIMmiMechanicalFeature_var& oTool) override;
  HRESULT GetFirstOperand(ZOVIMmiMechanicalFeature_var& oOperand) override;
  HRESULT GetSecondOperand(ZOVIMmiMechanicalFeature_var& oOperand) override;
};

#endif
