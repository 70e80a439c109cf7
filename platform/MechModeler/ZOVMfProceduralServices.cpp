#include "ZOVMfProceduralServices.h"

#include "ZOVISpecObject.h"
#include "ZOVMecModServices.h"
#include "ZOVMfModel.h"
#include "ZOVSpecObject.h"

int ZOVMfProceduralServices::IsSameTools(ZOVBaseUnknown* iFeature1, ZOVBaseUnknown* iFeature2) {
  ZOVISpecObject_var tool1 = ZOVMecModServices::GetTool(iFeature1), tool2 = ZOVMecModServices::GetTool(iFeature2);
  return tool1 && tool2 && tool1->IsEqual(tool2.get()) ? 1 : 0;
}

ZOVISpecObject_var ZOVMfProceduralServices::GetFeatResultOut(ZOVBaseUnknown* iFeature, int iMode) {
  ZOVSpecObject* feature = iMode == 0 ? ZOVSpecObject::NativeOf(iFeature) : nullptr;
  if (!feature) return ZOVISpecObject_var();
  ZOVSpecObject* out = ZOVMfModel::ResultOutOf(feature);
  return ZOVSpecObject::Dispatch(out ? out : feature);
}

ZOVISpecObject_var ZOVMfProceduralServices::ComputeAutoNameFather(ZOVBaseUnknown* iSketch) {
  ZOVSpecObject* sketch = ZOVSpecObject::NativeOf(iSketch);
  ZOVSpecObject* father = sketch ? sketch->GetFatherObject() : nullptr;
  if (!father || ZOVMfModel::IsTool(father) || father == ZOVMfModel::PartOf(father) || !ZOVMfModel::ToolOf(father))
    return ZOVISpecObject_var();
  return ZOVSpecObject::Dispatch(father);
}
