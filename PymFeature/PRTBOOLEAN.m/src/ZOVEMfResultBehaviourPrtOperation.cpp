// Result behaviour of the boolean operations between bodies: 0 without operand bodies or with a
// scope; else 3 under a thin part and 1 otherwise. Names are searched through every node.
#include "ZOVClassMacros.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVMfResultBehaviourAdapter.h"
#include "ZOVIPrtBooleanOperation.h"

class ZOVEMfResultBehaviourPrtOperation : public ZOVMfResultBehaviourAdapter {
  ZOVDeclareClass;

 public:
  HRESULT GetBehaviourType(int& oType) override {
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    if (operation && !operation->GetFirstOperandBody() && !operation->GetSecondOperandBody()) {
      oType = 0;
      return S_OK;
    }
    ZOVIGeometricalElement_var element(GetImpl());
    if (!element) return S_OK;
    if (element->GetScope()) {
      oType = 0;
      return S_OK;
    }
    ZOVIBooleanOperation_var boolean(GetImpl());
    if (boolean) oType = boolean->IsUnderThinPart() ? 3 : 1;
    return S_OK;
  }
  HRESULT GetBehaviourType(const ZOVBaseUnknown_var&, int& oType) override { return GetBehaviourType(oType); }
  HRESULT SearchWithAllNodes(int& oFlag) override {
    oFlag = 1;
    return S_OK;
  }
};

ZOVImplementClassExtending(ZOVEMfResultBehaviourPrtOperation, DataExtension, ZOVMfResultBehaviourAdapter, "Assemble", "Add",
                           "Remove", "Intersect", "Trim");
ZOVImplementBOA(ZOVIMfResultBehaviour, ZOVEMfResultBehaviourPrtOperation);
