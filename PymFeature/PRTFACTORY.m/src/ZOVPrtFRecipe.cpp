/*
 * Supplies the steps that feature creation methods share: opening and closing an insertion,
 * placing a feature, writing its attributes, aggregating children and stamping the result. The
 * methods keep no state; the insertion operation passes from OpenInsertion to CloseInsertion
 * through the caller. References and owned objects both go through SetSpecObject, and differ in
 * when the value also becomes a child.
 */
#include "ZOVPrtFRecipe.h"

#include "LifeCycleObject.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVISpecObject.h"
#include "ZOVIShapeUtilities.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"

// Returns a null handle for a null feature or a failed creation. CloseInsertion accepts that
// handle, so callers can pair the two calls without a test.
ZOVIMmiInsertionOperation_var ZOVPrtFRecipe::OpenInsertion(const ZOVISpecObject_var& iFeature) {
  ZOVIMmiInsertionOperation_var operation;
  if (!iFeature) return operation;
  if (FAILED(ZOVMmiServicesAccess::CreateMmiInsertionOperation(operation)) || !operation) return ZOVIMmiInsertionOperation_var();
  operation->Start();
  operation->SetFeature(iFeature.get());
  return operation;
}

// Resets the caller's handle after End, so closing a second time does nothing.
void ZOVPrtFRecipe::CloseInsertion(ZOVIMmiInsertionOperation_var& ioOperation) {
  if (!ioOperation) return;
  ioOperation->End();
  ioOperation = nullptr;
}

HRESULT ZOVPrtFRecipe::InsertInProceduralView(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iTarget) {
  ZOVIPrtProceduralView_var view(iFeature.get());
  if (!view) return E_FAIL;
  return view->InsertInProceduralView(iTarget);
}

HRESULT ZOVPrtFRecipe::InsertInContext(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iTarget,
                                       int iContext) {
  ZOVIShapeUtilities_var utilities(iFeature.get());
  if (!utilities) return E_FAIL;
  return utilities->InsertIntoValidTool(ZOVBaseUnknown_var(iTarget.get()), iContext);
}

// Works on the caller's own handle, which is null afterwards even when the object has no
// LifeCycleObject to remove it by.
void ZOVPrtFRecipe::Remove(ZOVISpecObject_var& ioFeature) {
  LifeCycleObject_var life(ioFeature.get());
  if (life) life->remove(0);
  ioFeature = nullptr;
}

HRESULT ZOVPrtFRecipe::AddChild(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iChild) {
  ZOVIDescendants_var children(iFeature.get());
  if (!children || !iChild) return E_FAIL;
  return children->AddChild(iChild.get());
}

// The returned code is that of the attribute write alone; the outcome of the aggregation is not
// part of it.
HRESULT ZOVPrtFRecipe::SetReference(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey,
                                    const ZOVISpecObject_var& iValue, int iAggregateBRep) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access) return E_FAIL;
  HRESULT rc = access->SetSpecObject(iKey, iValue.get(), 0, 0);
  // Only a BRep value becomes a child; another kind of object is just pointed at.
  if (iAggregateBRep && iValue) {
    ZOVIMfBRep_var brep(iValue.get());
    if (brep) AddChild(iFeature, iValue);
  }
  return rc;
}

HRESULT ZOVPrtFRecipe::SetOwned(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey,
                                const ZOVISpecObject_var& iChild) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!access) return E_FAIL;
  HRESULT rc = access->SetSpecObject(iKey, iChild.get(), 0, 0);
  // An owned object is aggregated whatever its type, unlike in SetReference.
  if (iChild) AddChild(iFeature, iChild);
  return rc;
}

void ZOVPrtFRecipe::Stamp(const ZOVISpecObject_var& iFeature) {
  if (!iFeature) return;
  ZOVMfAlgoConfigServices::CreateConfigurationData(iFeature.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(iFeature.get());
}
