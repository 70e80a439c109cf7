#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The axis system of the four transformations (held under their attribute "AxisSystem", declared
// on the first write), and reference axis systems.
#include "ZOVILudDirection.h"
#include "ZOVILudTransformationAxis.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVLudFeatureServices.h"
#include "ZOVSpecObject.h"

namespace {
const char kAxisSystem[] = "AxisSystem";
}  // namespace

class ZOVLudTransformationAxisExt : public virtual ZOVILudTransformationAxis {
  ZOVDeclareClass;

 public:
  HRESULT SetAxisSystem(const ZOVISpecObject_var& iAxisSystem) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!iAxisSystem) return E_INVALIDARG;
    if (!self) return E_FAIL;
    ZOVISpecAttrKey* key = self->GetAttrKey(kAxisSystem);
    if (!key || !self->HasAttribute(key)) {
      self->AddAttribute(kAxisSystem, tk_specobject, sp_IN);
      key = self->GetAttrKey(kAxisSystem);
    }
    return self->SetSpecObject(key, iAxisSystem.get(), 0, 0);
  }
  ZOVISpecObject_var GetAxisSystem() override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey(kAxisSystem) : nullptr;
    if (!key || !self->HasAttribute(key) || !self->TestAttributeValue(key)) return ZOVISpecObject_var();
    return ZOVSpecObject::Dispatch(self->GetObject(key, 0).get());
  }
};
ZOVImplementClassExtending(ZOVLudTransformationAxisExt, DataExtension, ZOVBaseUnknown, "LudTranslate", "LudRotate",
                           "LudSymmetry", "LudAxisToAxis");
ZOVImplementBOA(ZOVILudTransformationAxis, ZOVLudTransformationAxisExt);

// A reference element of kind 3 is an axis system: its origin (the point of its origin point
// feature when it has one), its first and second directions and their cross product.
class ZOVLudReferenceAxisSystemExt : public virtual ZOVIMf3DAxisSystem {
  ZOVDeclareClass;

 public:
  HRESULT GetAxes(ZOVMathPoint& oOrigin, ZOVMathVector& oX, ZOVMathVector& oY, ZOVMathVector& oZ) override {
    ZOVILudDirection_var reference(GetImpl());
    ZOVMathPoint origin;
    ZOVMathVector x, y;
    if (!reference || reference->GetReferenceKind() != 3 || FAILED(reference->GetOrigin(origin)) ||
        FAILED(reference->GetDirection(x)) || FAILED(reference->GetSecondDirection(y)))
      return E_FAIL;
    ZOVISpecObject_var point = GetOriginPoint();
    if (point && !ZOVLud::PointOfElement(point.get(), origin)) return E_FAIL;
    oOrigin = origin;
    oX = x;
    oY = y;
    oZ = x ^ y;
    return S_OK;
  }
  ZOVISpecObject_var GetOriginPoint() override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    return self ? ZOVLud::Held(self, "OriginPoint") : ZOVISpecObject_var();
  }
};
ZOVImplementClass(ZOVLudReferenceAxisSystemExt, DataExtension, ZOVBaseUnknown, "LudReference");
ZOVImplementBOA(ZOVIMf3DAxisSystem, ZOVLudReferenceAxisSystemExt);
