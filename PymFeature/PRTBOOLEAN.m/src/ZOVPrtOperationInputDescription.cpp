// Input description of the boolean operations between bodies: the shape an operation modifies.
#include "ZOVIBooleanOperation.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtAdapterInputDescription.h"
#include "ZOVPrtOperationServices.h"

namespace {
// An empty object, or one without the behavior interface, counts as no volume.
bool IsVolume(const ZOVBaseUnknown_var& iObject) {
  ZOVIMf3DBehavior2_var behavior(iObject.get());
  return behavior && SUCCEEDED(behavior->IsAVolume());
}
}  // namespace

class ZOVPrtOperationInputDescription : public ZOVPrtAdapterInputDescription {
  ZOVDeclareClass;

 public:
  // In a body: the framework's main input. Between volumes: the volume the tool's own operation
  // consumes (a created operation), else the first operand's master.
  HRESULT FindMainInput(ZOVBaseUnknown_var& oInput) override {
    // Cleared first because the return code depends only on whether a branch below fills it.
    oInput = nullptr;
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    ZOVIBooleanOperation_var boolean(GetImpl());
    if (operation && operation->GetContext() == 0) {
      ComputeMainInput(oInput);
    } else if (operation && boolean && boolean->GetCreateContext() != 0) {
      ZOVIMechanicalTool_var tool(operation->GetTool().get());
      // The path goes from this operation to its tool body, then to the operation found for that
      // body, and finally to that operation's second operand. A break in the chain, or an operand
      // that is no volume, leaves the input empty and the method fails.
      ZOVIPrtBooleanOperation_var consumer(tool ? GetBooleanOperationOfSolidTool(tool).get() : nullptr);
      ZOVISpecObject_var second = consumer ? consumer->GetSecondOperand() : ZOVISpecObject_var();
      if (second && IsVolume(second)) oInput = ZOVBaseUnknown_var(second.get());
    } else if (operation) {
      ZOVISpecObject_var first = operation->GetFirstOperand();
      ZOVISlaveGeometry_var slave(first.get());
      ZOVISpecObject_var master;
      if (slave && slave->IsSlave(master) && master) first = master;
      if (first && IsVolume(first)) oInput = ZOVBaseUnknown_var(first.get());
    }
    return oInput ? S_OK : E_FAIL;
  }

  HRESULT GetFeatureType(int& oType) override {
    ZOVBaseUnknown_var input;
    oType = SUCCEEDED(FindMainInput(input)) ? 1 : 0;
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    ZOVIBooleanOperation_var boolean(GetImpl());
    // In context 4 a created operation reports type 1 even when no main input was found; elsewhere
    // the type follows the outcome of FindMainInput.
    if (operation && boolean && boolean->GetCreateContext() != 0 && operation->GetContext() == 4) oType = 1;
    return S_OK;
  }

  HRESULT ListModifiedFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) override {
    ZOVBaseUnknown_var input;
    // On failure the caller's list is left untouched; otherwise exactly one feature, the main
    // input, is appended.
    if (FAILED(FindMainInput(input))) return E_FAIL;
    ioFeatures.Append(input);
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtOperationInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription, "BooleanOperation");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtOperationInputDescription);
