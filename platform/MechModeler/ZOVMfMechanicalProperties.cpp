#define ZOV_FRAMEWORK_NAME "MechModeler"
// Activity of mechanical features: the parameter under "Activity".
#include "ZOVClassMacros.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMechModNames.h"
#include "ZOVSpecObject.h"

namespace {

ZOVIVogParm_var ActivityOf(ZOVSpecObject* iFeature) {
  ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(MaActivity);
  if (!iFeature || !iFeature->HasAttribute(k) || !iFeature->TestAttributeValue(k)) return ZOVIVogParm_var();
  int kind = iFeature->GetAttrKind(k);
  if (kind != tk_specobject && kind != tk_component) return ZOVIVogParm_var();
  return ZOVIVogParm_var(iFeature->GetObject(k, 0).get());
}

}  // namespace

HRESULT SetActivityParameter(ZOVISpecAttrAccess* iFeature, int iValue) {
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
  if (!iFeature) return E_INVALIDARG;
  if (!f) return E_FAIL;
  if (ZOVIVogParm_var p = ActivityOf(f)) return p->Valuate(iValue ? 1 : 0);
  ZOVIVogParmFactory_var factory(static_cast<ZOVBaseUnknown*>(f->GetFeatContainer().get()));
  if (!factory) return E_FAIL;
  ZOVIVogParm_var p = factory->CreateBoolean(MaActivity, iValue ? ZOVVog::True : ZOVVog::False);
  if (!p) return E_FAIL;
  ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(MaActivity);
  if (!f->HasAttribute(k)) f->AddAttribute(MaActivity, tk_specobject, sp_IN);
  return f->SetSpecObject(k, p, 0, 0);
}

class ZOVMfMechanicalPropertiesExt : public virtual ZOVIMechanicalProperties {
  ZOVDeclareClass;

 public:
  ZOVMfMechanicalPropertiesExt() = default;
  ~ZOVMfMechanicalPropertiesExt() override = default;

  int IsInactive() override {
    ZOVIVogParm_var p = ActivityOf(ZOVSpecObject::NativeOf(GetImpl()));
    int value = 1;
    if (p && SUCCEEDED(p->GetValueAsInteger(value)) && value == 0) return 1;
    return 0;
  }
  HRESULT Activate() override { return Set(1); }
  HRESULT Deactivate() override { return Set(0); }

 private:
  HRESULT Set(int iValue) {
    ZOVSpecObject* f = ZOVSpecObject::NativeOf(GetImpl());
    return f ? SetActivityParameter(f, iValue) : E_FAIL;
  }
};

ZOVImplementClass(ZOVMfMechanicalPropertiesExt, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIMechanicalProperties, ZOVMfMechanicalPropertiesExt);
