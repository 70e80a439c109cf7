// Reads and writes the activity of a feature, kept as a parameter object under the MaActivity
// attribute. The parameter is made on the first write, so a feature never switched has none and
// counts as active. Set writes the value first and then lets the object react through
// ZOVIMechanicalActivity.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Activity of mechanical features: the parameter under "Activity".
#include "ZOVClassMacros.h"
#include "ZOVMfShapeProperties.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMechModNames.h"
#include "ZOVSpecObject.h"

namespace {

// Null covers a missing attribute, an unset value and an attribute that holds no object;
// SetActivityParameter then makes a new parameter.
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
  // The attribute may exist without a usable parameter, so it is added only when missing, and the
  // value is set either way.
  if (!f->HasAttribute(k)) f->AddAttribute(MaActivity, tk_specobject, sp_IN);
  return f->SetSpecObject(k, p, 0, 0);
}

ZOVMfShapeProperties::ZOVMfShapeProperties() = default;
ZOVMfShapeProperties::~ZOVMfShapeProperties() = default;

int ZOVMfShapeProperties::IsInactive() {
  ZOVIVogParm_var p = ActivityOf(ZOVSpecObject::NativeOf(GetImpl()));
  // Starting from 1 makes a missing parameter or a failed read count as active; only a value read
  // as 0 is inactive.
  int value = 1;
  if (p && SUCCEEDED(p->GetValueAsInteger(value)) && value == 0) return 1;
  return 0;
}
HRESULT ZOVMfShapeProperties::Activate() { return Set(1); }
HRESULT ZOVMfShapeProperties::Deactivate() { return Set(0); }
HRESULT ZOVMfShapeProperties::InActivate() { return Deactivate(); }
HRESULT ZOVMfShapeProperties::ReactWhenActivated() { return S_OK; }
HRESULT ZOVMfShapeProperties::ReactWhenInActivated() { return S_OK; }
HRESULT ZOVMfShapeProperties::Set(int iValue) {
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(GetImpl());
  HRESULT rc = f ? SetActivityParameter(f, iValue) : E_FAIL;
  if (FAILED(rc)) return rc;
  // The reaction is asked of the extended object, not called on this, so that the type's own
  // implementation is reached. It runs only after the value was written, and its status is not
  // passed on.
  ZOVIMechanicalActivity_var reaction(GetImpl());
  if (reaction) iValue ? reaction->ReactWhenActivated() : reaction->ReactWhenInActivated();
  return rc;
}

// Every mechanical feature's answer.
class ZOVMfMechanicalPropertiesExt : public ZOVMfShapeProperties {
  ZOVDeclareClass;
};

ZOVImplementAbstractClass(ZOVMfShapeProperties, BOAImplementation, ZOVIMechanicalProperties, nullptr);
ZOVImplementClass(ZOVMfMechanicalPropertiesExt, CodeExtension, ZOVMfShapeProperties, "MechanicalFeature");
ZOVImplementBOA(ZOVIMechanicalProperties, ZOVMfMechanicalPropertiesExt);
