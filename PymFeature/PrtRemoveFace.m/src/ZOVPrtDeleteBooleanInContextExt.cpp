// A boolean operation taken out of the tree with its tool body put back under the target body, and
// a feature moved into a new body. A move that cannot be completed is undone and answers E_FAIL.
#include "LifeCycleObject.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIPrtDeleteBooleanInContext.h"
#include "ZOVIPrtPart.h"
#include "ZOVISpecObject.h"
#include "ZOVMmiImplementServicesAccess.h"

class ZOVPrtDeleteBooleanInContextExt : public virtual ZOVIPrtDeleteBooleanInContext {
  ZOVDeclareClass;

 public:
  HRESULT RemoveBooleanInContext(const ZOVISpecObject_var& iTool, const ZOVISpecObject_var& iTarget,
                                 const ZOVISpecObject_var& iOperation, int iPosition) override {
    if (!iTool || !iTarget || !iOperation) return 0;
    ZOVIMechanicalFeature_var mechanical(iTool.get());
    ZOVIDescendants_var targetChildren(iTarget.get());
    LifeCycleObject_var life(iOperation.get());
    if (!mechanical || !targetChildren || !life) return E_FAIL;
    // Where the tool stands now, to put it back if the move cannot be completed.
    ZOVISpecObject_var oldFather = iTool->GetFather();
    ZOVIDescendants_var oldChildren(oldFather.get());
    const int oldPosition = oldChildren ? oldChildren->GetPosition(iTool.get()) : 0;
    auto undo = [&] {
      if (!oldFather) return;
      mechanical->ChangeMechanicalFather(oldFather.get());
      if (oldChildren && oldPosition > 0) oldChildren->SetPosition(iTool.get(), oldPosition);
    };
    if (FAILED(mechanical->ChangeMechanicalFather(iTarget.get())) ||
        FAILED(targetChildren->AddChild(iTool.get(), iPosition + 1))) {
      undo();
      return E_FAIL;
    }
    // The operation leaves its body and the model.
    if (life->remove(0) < 0) {
      undo();
      return E_FAIL;
    }
    ZOVMmiOrderingServices* ordering = nullptr;
    ZOVMmiImplementServicesAccess::CreateMmiOrderingServices(ordering);
    if (!ordering) return 0;
    const HRESULT ordered = ordering->CheckLinearity(iTarget.get(), 1, 0, 0);
    ordering->Release();
    return ordered != 0 ? E_FAIL : 0;
  }

  HRESULT MoveIntoNewBody(ZOVBaseUnknown* iRootFactory, ZOVBaseUnknown*, const ZOVISpecObject_var& iFeature,
                          int iPosition) override {
    ZOVIPrtPart_var part(iRootFactory);
    if (!part) return E_FAIL;
    ZOVISpecObject_var body = part->CreateTool("MechanicalTool");
    if (!body) return E_FAIL;
    ZOVIDescendants_var partChildren(ZOVISpecObject_var(body->GetFather()).get());
    if (partChildren && iPosition - 1 >= 1) partChildren->SetPosition(body.get(), iPosition - 1);
    ZOVIMechanicalFeature_var mechanical(iFeature.get());
    if (mechanical) mechanical->ChangeMechanicalFather(body.get());
    return 0;
  }
};

ZOVImplementClass(ZOVPrtDeleteBooleanInContextExt, Implementation, ZOVIPrtDeleteBooleanInContext, "ZOVNull");
ZOVImplementBOA(ZOVIPrtDeleteBooleanInContext, ZOVPrtDeleteBooleanInContextExt);
ZOVImplementCreationByName(ZOVPrtDeleteBooleanInContextExt);
