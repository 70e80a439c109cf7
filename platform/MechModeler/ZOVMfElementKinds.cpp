#define ZOV_FRAMEWORK_NAME "MechModeler"
// Kinds of elements a body may hold besides solid features: user-feature instances, and volume and
// surface results of geometrical elements.
#include "ZOVIMfBiDimResult.h"
#include "ZOVIMfTriDimResult.h"
#include "ZOVIDescendants.h"
#include "ZOVIUdfFeatureInstancePrivate.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVSpecObject.h"

class ZOVMfUdfFeatureUserExt : public virtual ZOVIUdfFeatureUser, public virtual ZOVIUdfFeatureInstancePrivate {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetReference() override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey("Reference") : nullptr;
    if (!key || !self->HasAttribute(key) || !self->TestAttributeValue(key)) return ZOVISpecObject_var();
    return ZOVSpecObject::Dispatch(self->GetObject(key, 0).get());
  }
  HRESULT GetComponents(ZOVListValZOVISpecObject_var*& oComponents) override {
    oComponents = nullptr;
    ZOVIDescendants_var descendants(GetImpl());
    auto* components = new ZOVListValZOVISpecObject_var;
    if (descendants) descendants->GetDirectChildren(nullptr, *components);
    if (components->Size() == 0) {
      delete components;
      return E_FAIL;
    }
    oComponents = components;
    return S_OK;
  }
};
ZOVImplementClass(ZOVMfUdfFeatureUserExt, DataExtension, ZOVBaseUnknown, "UdfFeatureUser");
ZOVImplementBOA(ZOVIUdfFeatureUser, ZOVMfUdfFeatureUserExt);
ZOVImplementBOA(ZOVIUdfFeatureInstancePrivate, ZOVMfUdfFeatureUserExt);

class ZOVMfTriDimResultExt : public virtual ZOVIMfTriDimResult {
  ZOVDeclareClass;

 public:
  int GetResultDimension() override { return 3; }
};
ZOVImplementClass(ZOVMfTriDimResultExt, DataExtension, ZOVBaseUnknown, "MfVolumeResult");
ZOVImplementBOA(ZOVIMfTriDimResult, ZOVMfTriDimResultExt);

class ZOVMfBiDimResultExt : public virtual ZOVIMfBiDimResult {
  ZOVDeclareClass;

 public:
  int GetResultDimension() override { return 2; }
};
ZOVImplementClass(ZOVMfBiDimResultExt, DataExtension, ZOVBaseUnknown, "MfSurfaceResult");
ZOVImplementBOA(ZOVIMfBiDimResult, ZOVMfBiDimResultExt);
