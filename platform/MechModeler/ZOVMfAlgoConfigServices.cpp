/*
 * Keeps a software configuration in an attribute of a feature, copying it both when it is stored
 * and when it is handed out. CreateConfigurationData and StoreConfiguration write the attribute,
 * and GetConfiguration reads it. GetLevel works on such a copy and releases it.
 */
#include "ZOVMfAlgoConfigServices.h"

#include "ZOVMechModNames.h"
#include "ZOVSpecObject.h"

namespace {

// Readers pass false and get null when the attribute is absent, so that a question does not add it
// to the feature. Writers pass true.
ZOVISpecAttrKey* ConfigKey(ZOVSpecObject* iObject, bool iCreate) {
  ZOVISpecAttrKey* k = ZOVSpecAttrKeyOf(MaConfiguration);
  if (!iObject->HasAttribute(k)) {
    if (!iCreate) return nullptr;
    iObject->AddAttribute(MaConfiguration, tk_specobject, sp_OUT);
  }
  return k;
}

}  // namespace

HRESULT ZOVMfAlgoConfigServices::CreateConfigurationData(ZOVBaseUnknown* iFeature) {
  if (!iFeature) return E_INVALIDARG;
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iFeature);
  if (!o) return E_FAIL;
  ZOVBaseUnknown_var c;
  // Attach takes over the reference the new object starts with, so c gives it back on return.
  c.Attach(ZOVSoftwareConfiguration::CreateCurrent());
  return o->SetSpecObject(ConfigKey(o, true), c, 0, 0);
}

ZOVSoftwareConfiguration* ZOVMfAlgoConfigServices::GetConfiguration(ZOVBaseUnknown* iFeature, int* oStore) {
  if (oStore) *oStore = 0;
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iFeature);
  if (!o) return nullptr;
  ZOVISpecAttrKey* k = ConfigKey(o, false);
  if (!k || !o->TestAttributeValue(k)) return nullptr;
  ZOVBaseUnknown_var v = o->GetObject(k, 0);
  auto* stored = dynamic_cast<ZOVSoftwareConfiguration*>(v.get());
  if (!stored) return nullptr;
  if (oStore) *oStore = 1;
  return new ZOVSoftwareConfiguration(*stored);
}

HRESULT ZOVMfAlgoConfigServices::StoreConfiguration(ZOVBaseUnknown* iFeature, ZOVSoftwareConfiguration* iConfiguration,
                                                    int iStore) {
  if (!iFeature || !iConfiguration) return E_INVALIDARG;
  if (!iStore) return S_OK;
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iFeature);
  if (!o) return E_FAIL;
  ZOVBaseUnknown_var c;
  c.Attach(new ZOVSoftwareConfiguration(*iConfiguration));
  return o->SetSpecObject(ConfigKey(o, true), c, 0, 0);
}

int ZOVMfAlgoConfigServices::GetLevel(ZOVBaseUnknown* iFeature, ZOVSoftwareModification iModification) {
  ZOVSoftwareConfiguration* c = GetConfiguration(iFeature);
  // Level 0 thus stands both for a missing configuration and for a stored level of 0.
  if (!c) return 0;
  int level = c->GetModificationLevel(iModification);
  c->Release();
  return level;
}
