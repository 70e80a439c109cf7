/*
 * Shortens an object's chain of references by a number of levels, for the object alone or also for
 * what is aggregated under it.
 */
#include "ZOVSpecMoveReferenceUp.h"

#include "ZOVISpecObject.h"
#include "ZOVSpecObject.h"

namespace {

void MoveUp(ZOVSpecObject* iObject, int iLevels, int iAggregated, int iDepth) {
  if (!iObject || iDepth > 256) return;
  ZOVISpecObject_var reference = iObject->GetReference();
  // With C copied from B and B from A, one level gives C the reference A; two give null, which
  // clears it.
  for (int i = 0; i < iLevels && reference; ++i) reference = reference->GetReference();
  iObject->SetReference(reference.get());
  if (!iAggregated) return;
  ZOVListValZOVISpecObject_var children;
  iObject->GetDirectChildren(nullptr, children);
  for (int i = 1; i <= children.Size(); ++i)
    MoveUp(ZOVSpecObject::NativeOf(children[i].get()), iLevels, iAggregated, iDepth + 1);
}

}  // namespace

HRESULT ZOVSpecMoveReferenceUp(ZOVISpecObject* iObject, int iLevels, int iAggregated) {
  if (iLevels < 0) return E_INVALIDARG;
  ZOVSpecObject* native = iObject ? ZOVSpecObject::NativeOf(iObject) : nullptr;
  if (!native) return E_FAIL;
  MoveUp(native, iLevels, iAggregated, 0);
  return S_OK;
}
