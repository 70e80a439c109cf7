#define ZOV_FRAMEWORK_NAME "MechModeler"
// Replacement of attribute values of every mechanical feature (ZOVIReplace).
#include "ZOVClassMacros.h"
#include "ZOVIReplace.h"
#include "ZOVSpecObject.h"

class ZOVMfReplaceExt : public virtual ZOVIReplace {
  ZOVDeclareClass;

 public:
  HRESULT Replace(const ZOVUnicodeString& iAttrName, ZOVBaseUnknown* iOld, ZOVBaseUnknown* iNew) override {
    if (!iOld || !iNew) return E_INVALIDARG;
    ZOVSpecObject* owner = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(iAttrName.ConvertToChar());
    if (!owner || !key || !owner->HasAttribute(key)) return E_FAIL;
    ZOVBaseUnknown_var old(iOld);
    int kind = owner->GetAttrKind(key);
    HRESULT rc = E_FAIL;
    if (kind == tk_list) {
      for (int i = 1; i <= owner->GetListSize(key); ++i)
        if (owner->GetObject(key, i) == old && SUCCEEDED(owner->SetSpecObject(key, iNew, i, 0))) rc = S_OK;
    } else if ((kind == tk_specobject || kind == tk_component) && owner->TestAttributeValue(key) &&
               owner->GetObject(key, 0) == old) {
      rc = owner->SetSpecObject(key, iNew, 0, 0);
    }
    return rc;
  }
};

ZOVImplementClass(ZOVMfReplaceExt, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIReplace, ZOVMfReplaceExt);
