// Takes the list of owners first, then rewrites through each owner's native attributes the single
// values and list positions holding the old object.
#define ZOV_FRAMEWORK_NAME "SpecModeler"
// Redirection of pointings.
#include "ZOVSpecReplaceOnPointings.h"

#include "ZOVISpecAttrKey.h"
#include "ZOVSpecObject.h"

HRESULT ZOVReplaceOnPointings(ZOVISpecObject* iOld, ZOVISpecObject* iNew, int* oCount) {
  if (oCount) *oCount = 0;
  ZOVSpecObject* old = ZOVSpecObject::NativeOf(iOld);
  // The native objects are compared, so two interfaces of one object count as the same.
  if (!old || !iNew || ZOVSpecObject::NativeOf(iNew) == old) return E_INVALIDARG;
  ZOVListValZOVISpecObject_var owners;
  old->ListPointingObjects(owners);
  // The reference held here keeps the old object alive while its owners let go of it.
  ZOVBaseUnknown_var target(iOld);
  int count = 0;
  for (const ZOVISpecObject_var& o : owners) {
    ZOVSpecObject* owner = ZOVSpecObject::NativeOf(o.get());
    if (!owner) continue;
    ZOVListValZOVUnicodeString names;
    owner->ListAttrKeys(names);
    for (const ZOVUnicodeString& name : names) {
      ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(name.ConvertToChar());
      int kind = owner->GetAttrKind(key);
      if (kind == tk_list) {
        if (owner->GetListElementKind(key) == tk_component) continue;
        // With the old object at positions 1 and 3, both are rewritten and count grows by 2.
        for (int i = 1; i <= owner->GetListSize(key); ++i) {
          if (owner->GetObject(key, i) != target) continue;
          if (FAILED(owner->SetSpecObject(key, iNew, i, 0))) return E_FAIL;
          ++count;
        }
      } else if (kind == tk_specobject && owner->TestAttributeValue(key) && owner->GetObject(key, 0) == target) {
        if (FAILED(owner->SetSpecObject(key, iNew, 0, 0))) return E_FAIL;
        ++count;
      }
    }
    if (oCount) *oCount = count;
  }
  return S_OK;
}
