#define ZOV_FRAMEWORK_NAME "MechModeler"
// The feature side of a body (extension of "MechanicalTool"): its chain handed over to a feature.
#include "ZOVClassMacros.h"
#include "ZOVIMfTool.h"
#include "ZOVMfModel.h"
#include "ZOVSpecObject.h"

class ZOVMfFeatureToolExt : public virtual ZOVIMfTool {
  ZOVDeclareClass;

 public:
  HRESULT SetFeature(ZOVISpecObject* iFeature) override {
    ZOVSpecObject* tool = ZOVSpecObject::NativeOf(GetImpl());
    ZOVSpecObject* feature = ZOVSpecObject::NativeOf(iFeature);
    if (!tool || !feature || feature->GetFatherObject() != tool || !ZOVMfModel::IsShapeFeature(feature))
      return E_INVALIDARG;
    ZOVMfModel::Replug(tool, nullptr, feature);
    return S_OK;
  }
};

ZOVImplementClass(ZOVMfFeatureToolExt, DataExtension, ZOVBaseUnknown, "MechanicalTool");
ZOVImplementBOA(ZOVIMfTool, ZOVMfFeatureToolExt);
