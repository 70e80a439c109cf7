#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfMechanicalFeature.h"

#include "ZOVMechModNames.h"
#include "ZOVMfModel.h"

ZOVImplementAbstractClass(ZOVMfMechanicalFeature, DataExtension, ZOVSpecObjectExt, nullptr);
ZOVImplementClass(ZOVMfSolidGeom, DataExtension, ZOVMfGeometricalElement, "MechanicalFeature");
// The host answers the navigation interfaces of every mechanical feature; ZOVISpecObject stays
// native unless a library registers an extension for the type.
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVMfSolidGeom);
ZOVImplementTIE(ZOVIMechanicalFeature, ZOVMfSolidGeom);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVMfSolidGeom);

ZOVMfMechanicalFeature::ZOVMfMechanicalFeature() = default;
ZOVMfMechanicalFeature::~ZOVMfMechanicalFeature() = default;
ZOVMfSolidGeom::ZOVMfSolidGeom() = default;
ZOVMfSolidGeom::~ZOVMfSolidGeom() = default;

int ZOVMfMechanicalFeature::Update(const ZOVBaseUnknown_var& iDomain) { return GetNative()->UpdateNative(iDomain); }
int ZOVMfMechanicalFeature::Build() { return 0; }
int ZOVMfMechanicalFeature::BuildShape() { return 0; }

ZOVISpecObject_var ZOVMfMechanicalFeature::Instanciate(const ZOVUnicodeString& iName, ZOVIContainer* iContainer,
                                                       int iFlag) {
  return GetNative()->Instanciate(iName, iContainer, iFlag);
}

ZOVISpecObject_var ZOVMfMechanicalFeature::GetMechanicalPart() { return ZOVSpecObject::Dispatch(ZOVMfModel::PartOf(GetNative())); }
ZOVISpecObject_var ZOVMfMechanicalFeature::GetPart() { return GetMechanicalPart(); }

ZOVISpecObject_var ZOVMfMechanicalFeature::GetMechanicalFather() {
  ZOVSpecObject* f = GetNative()->GetFatherObject();
  for (; f; f = f->GetFatherObject())
    if (ZOVMfModel::IsTool(f) || f->IsSubTypeOf(MfPart)) break;
  return ZOVSpecObject::Dispatch(f);
}

HRESULT ZOVMfMechanicalFeature::ChangeMechanicalFather(ZOVISpecObject* iNewFather) {
  ZOVSpecObject* father = ZOVSpecObject::NativeOf(iNewFather);
  ZOVSpecObject* self = GetNative();
  if (!father) return E_INVALIDARG;
  ZOVSpecObject* oldTool = ZOVMfModel::ToolOf(self);
  HRESULT rc = father->AddChild(static_cast<ZOVISpecObject*>(self), 0);
  if (FAILED(rc)) return rc;
  if (oldTool && oldTool != father) ZOVMfModel::Replug(oldTool);
  ZOVMfModel::Replug(father);
  return S_OK;
}

HRESULT ZOVMfMechanicalFeature::ChangeMechanicalFather(const ZOVIMmiMechanicalFeature_var& iNewFather) {
  if (!iNewFather) return E_INVALIDARG;
  ZOVISpecObject_var f = ZOVSpecObject::Dispatch(iNewFather);
  return ChangeMechanicalFather(static_cast<ZOVISpecObject*>(f));
}

ZOVIContainer_var ZOVMfMechanicalFeature::GetPrtContainer() { return GetNative()->GetFeatContainer(); }

HRESULT ZOVMfMechanicalFeature::GetFamily(ZOVListValZOVISpecObject_var& ioFamily) {
  return GetNative()->GetDirectChildren(nullptr, ioFamily);
}

HRESULT ZOVMfMechanicalFeature::GetExternalSpecifications(ZOVListValZOVISpecObject_var& ioInternal,
                                                          ZOVListValZOVISpecObject_var& ioExternal) {
  ZOVSpecObject* self = GetNative();
  std::vector<ZOVSpecObject*> inputs;
  self->ListInputs(inputs);
  for (ZOVSpecObject* in : inputs) {
    ZOVISpecObject_var s = ZOVSpecObject::Dispatch(in);
    if (!s) continue;
    bool internal = false;
    for (ZOVSpecObject* f = in->GetFatherObject(); f; f = f->GetFatherObject())
      if (f == self) internal = true;
    (internal ? ioInternal : ioExternal).Append(s);
  }
  return S_OK;
}

HRESULT ZOVMfMechanicalFeature::GetParents(ZOVListValZOVISpecObject_var& ioParents) {
  return GetNative()->ListPointingObjects(ioParents);
}

int ZOVMfMechanicalFeature::IsSlave(ZOVISpecObject_var& oMaster) {
  oMaster = nullptr;
  return 0;
}

int ZOVMfMechanicalFeature::IsSlaveTo(ZOVISpecObject*) { return 0; }
