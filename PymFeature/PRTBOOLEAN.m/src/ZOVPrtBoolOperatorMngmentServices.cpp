// Operand management of a boolean operation: the pair an editing command hands over, and which of
// the two stayed the same, so that only the changed one is written.
#include "ZOVClassMacros.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIPrtBooleanMngment.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVIUpdateError.h"
#include "ZOVMecModServices.h"

namespace {
// A slave geometry stands for the father of its master.
ZOVISpecObject_var Stored(const ZOVISpecObject_var& iOperand) {
  ZOVISlaveGeometry_var slave(iOperand.get());
  ZOVISpecObject_var master;
  if (slave && slave->IsSlave(master) && master) return master->GetFather();
  return iOperand;
}
bool PlainSolidTool(const ZOVISpecObject_var& iObject) {
  return iObject && ZOVMecModServices::IsASolidTool(iObject) && !ZOVMecModServices::IsAnOGS(iObject) &&
         !ZOVMecModServices::IsAGS(iObject);
}
}  // namespace

class ZOVPrtBoolOperatorMngmentServices : public virtual ZOVIPrtBooleanMngment {
  ZOVDeclareClass;

 public:
  HRESULT SetNewOperands(const ZOVISpecObject_var& iFirst, const ZOVISpecObject_var& iSecond) override {
    if (iFirst.get() == _first.get() && iSecond.get() == _second.get()) {
      ZOVIUpdateError_var error(_initialized ? GetImpl() : nullptr);
      return error && error->GetUpdateError() ? S_OK : E_FAIL;
    }
    _secondUnchanged = _second.get() == iSecond.get() ? 1 : 0;
    _firstUnchanged = _first.get() == iFirst.get() ? 1 : 0;
    _first = Stored(iFirst);
    _second = Stored(iSecond);
    return S_OK;
  }
  int IsInitialized() override { return _initialized; }
  // The operation is the extended feature itself: not held (it holds this extension).
  void Initialize() override { _initialized = 1; }
  // Applying consumes the pair handed over: it is released afterwards (the operands may hold the
  // operation this extension belongs to).
  void ApplyNewOperands(int iContext) override {
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    if ((!_first && !_second) || !operation) return;
    if (iContext == 4) {
      if (_secondUnchanged) operation->SetFirstOperand(_first);
      if (_firstUnchanged) {
        ZOVISpecObject_var father = _second ? _second->GetFather() : ZOVISpecObject_var();
        bool feature = _second && !ZOVMecModServices::IsASolidTool(_second) && !ZOVMecModServices::IsAnOGS(_second) &&
                       !ZOVMecModServices::IsAGS(_second);
        if (feature && PlainSolidTool(father)) _second = father;
        operation->SetTool(_second);
      }
    } else if (iContext == 0 && _secondUnchanged) {
      ZOVIPrtProceduralView_var view(GetImpl());
      if (view) view->InsertInProceduralView(_first);
      ZOVIBooleanOperation_var boolean(GetImpl());
      if (boolean) boolean->NotifyToolReplaced(ZOVBaseUnknown_var(_first.get()));
    } else {
      return;
    }
    _secondUnchanged = _firstUnchanged = 0;
    _first = _second = nullptr;
  }

 private:
  ZOVISpecObject_var _first, _second;
  int _initialized = 0, _secondUnchanged = 0, _firstUnchanged = 0;
};

ZOVImplementClass(ZOVPrtBoolOperatorMngmentServices, DataExtension, ZOVIPrtBooleanMngment, "BooleanOperation");
ZOVImplementBOA(ZOVIPrtBooleanMngment, ZOVPrtBoolOperatorMngmentServices);
