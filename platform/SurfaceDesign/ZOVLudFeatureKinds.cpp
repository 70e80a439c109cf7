#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The surface-design features made from one input element: loft, symmetry, scaling, rotation and
// translation, each answering its own interface on its own start-up.
#include "ZOVILudLoft.h"
#include "ZOVILudRotate.h"
#include "ZOVILudScaling.h"
#include "ZOVILudSymmetry.h"
#include "ZOVILudTranslate.h"
#include "ZOVSpecObject.h"

namespace {
ZOVISpecObject_var InputElementOf(ZOVBaseUnknown* iFeature) {
  ZOVSpecObject* self = ZOVSpecObject::NativeOf(iFeature);
  ZOVISpecAttrKey* key = self ? self->GetAttrKey("Element") : nullptr;
  if (!key || !self->HasAttribute(key) || !self->TestAttributeValue(key)) return ZOVISpecObject_var();
  return ZOVSpecObject::Dispatch(self->GetObject(key, 0).get());
}
}  // namespace

#define ZOV_LUD_KIND(Name)                                                                    \
  class ZOVLud##Name##Ext : public virtual ZOVILud##Name {                                    \
    ZOVDeclareClass;                                                                          \
                                                                                              \
   public:                                                                                    \
    ZOVISpecObject_var GetInputElement() override { return InputElementOf(GetImpl()); }       \
  };                                                                                          \
  ZOVImplementClass(ZOVLud##Name##Ext, DataExtension, ZOVBaseUnknown, "Lud" #Name);           \
  ZOVImplementBOA(ZOVILud##Name, ZOVLud##Name##Ext);

ZOV_LUD_KIND(Loft)
ZOV_LUD_KIND(Symmetry)
ZOV_LUD_KIND(Scaling)
ZOV_LUD_KIND(Rotate)
ZOV_LUD_KIND(Translate)
