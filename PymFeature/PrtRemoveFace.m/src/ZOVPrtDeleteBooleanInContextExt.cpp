// A boolean operation taken out of the tree with its tool body put back under the target body, and
// a feature moved into a new body.
#include "ZOVClassMacros.h"
#include "ZOVIContainer.h"
#include "ZOVICutAndPastable.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalRootFactory.h"
#include "ZOVIPrtDeleteBooleanInContext.h"
#include "ZOVISpecObject.h"
#include "ZOVMecModServices.h"
#include "ZOVMmiImplementServicesAccess.h"

// Takes a boolean operation out of the specification tree while keeping its tool body, and moves a
// feature into a body created for it. The removal runs in a fixed order: the tool gets the target
// as father and joins its children, then the operation leaves its shape body and is deleted
// through its container, and last the target's linearity is checked. The two methods share no
// state; both change a feature's father through ChangeMechanicalFather.
class ZOVPrtDeleteBooleanInContextExt : public virtual ZOVIPrtDeleteBooleanInContext {
  ZOVDeclareClass;

 public:
  HRESULT RemoveBooleanInContext(const ZOVISpecObject_var& iTool, const ZOVISpecObject_var& iTarget,
                                 const ZOVISpecObject_var& iOperation, int iPosition) override {
    if (!iTool || !iTarget || !iOperation) return 0;
    // The tool is rehung first, so that it already hangs under the target when the container
    // collects what is deleted with the operation.
    ZOVIMechanicalFeature_var mechanical(iTool.get());
    if (mechanical) mechanical->ChangeMechanicalFather(iTarget.get());
    ZOVIDescendants_var targetChildren(iTarget.get());
    // The tool lands one place after the position passed: iPosition 2 adds it at 3.
    if (targetChildren) targetChildren->AddChild(iTool.get(), iPosition + 1);
    // The operation leaves its body, then the container deletes it with what goes with it.
    ZOVIContainer_var container = iOperation->GetFeatContainer();
    ZOVMecModServices::RemoveFromShapeBody(iOperation.get());
    bool deleted = false;
    ZOVICutAndPastable_var cutAndPaste(container.get());
    if (cutAndPaste) {
      ZOVListValZOVBaseUnknown_var selection, collected;
      selection.Append(ZOVBaseUnknown_var(iOperation.get()));
      collected = selection;
      cutAndPaste->BoundaryExtract(collected, nullptr, nullptr);
      deleted = cutAndPaste->Remove(collected, nullptr) >= 0;
    }
    if (!deleted) return 0;
    ZOVMmiOrderingServices* ordering = nullptr;
    ZOVMmiImplementServicesAccess::CreateMmiOrderingServices(ordering);
    if (!ordering) return 0;
    const HRESULT ordered = ordering->CheckLinearity(iTarget.get(), 1, 0, 0);
    ordering->Release();
    // Any nonzero answer of the linearity check, not just a negative one, becomes E_FAIL.
    return ordered != 0 ? E_FAIL : 0;
  }

  HRESULT MoveIntoNewBody(ZOVBaseUnknown* iRootFactory, ZOVBaseUnknown* iReference, const ZOVISpecObject_var& iFeature,
                          int iPosition) override {
    ZOVIMechanicalRootFactory_var factory(iRootFactory);
    if (!factory) return E_FAIL;
    ZOVISpecObject_var body;
    // The new body is asked for one place before the position passed: iPosition 3 asks for 2.
    const HRESULT status = factory->CreatePartBody(ZOVUnicodeString(), iReference, body, iPosition - 1);
    ZOVIMechanicalFeature_var mechanical(iFeature.get());
    // The status returned is that of the body's creation; a feature that is null or not mechanical
    // stays where it is without changing it.
    if (body && mechanical) mechanical->ChangeMechanicalFather(body.get());
    return status;
  }
};

ZOVImplementClass(ZOVPrtDeleteBooleanInContextExt, Implementation, ZOVIPrtDeleteBooleanInContext, "ZOVNull");
ZOVImplementBOA(ZOVIPrtDeleteBooleanInContext, ZOVPrtDeleteBooleanInContextExt);
ZOVImplementCreationByName(ZOVPrtDeleteBooleanInContextExt);
