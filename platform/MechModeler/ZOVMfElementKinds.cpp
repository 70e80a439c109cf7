#define ZOV_FRAMEWORK_NAME "MechModeler"
// Kinds of elements a body may hold besides solid features: user-feature instances, and volume and
// surface results of geometrical elements.
#include "ZOVIMfBiDimResult.h"
#include "ZOVIMfTriDimResult.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVSpecObject.h"

class ZOVMfUdfFeatureUserExt : public virtual ZOVIUdfFeatureUser {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetReference() override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey("Reference") : nullptr;
    if (!key || !self->HasAttribute(key) || !self->TestAttributeValue(key)) return ZOVISpecObject_var();
    return ZOVSpecObject::Dispatch(self->GetObject(key, 0).get());
  }
};
ZOVImplementClass(ZOVMfUdfFeatureUserExt, DataExtension, ZOVBaseUnknown, "UdfFeatureUser");
ZOVImplementBOA(ZOVIUdfFeatureUser, ZOVMfUdfFeatureUserExt);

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
