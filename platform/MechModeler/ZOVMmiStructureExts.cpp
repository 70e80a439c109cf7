// Gives two kinds of features their mechanical-modeler interfaces through data extensions that
// hold no data of their own. The live structure keeps its feature per dimension in attributes of
// the extended feature, read and written through the key that DimensionKey finds. The functional
// specification computes its list of tools from the feature's children at each call.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// The live structure and the functional specification of the mechanical modeler.
#include <string>

#include "ZOVIFunctionalSpecification.h"
#include "ZOVIMmiLiveStructure.h"
#include "ZOVSpecObject.h"

namespace {
ZOVISpecAttrKey* DimensionKey(ZOVSpecObject* iSelf, int iDimension) {
  // Four dimensions exist, 0 to 3; dimension 2, for example, maps to the attribute
  // "FeatureOfDim2".
  if (!iSelf || iDimension < 0 || iDimension > 3) return nullptr;
  return iSelf->GetAttrKey(("FeatureOfDim" + std::to_string(iDimension)).c_str());
}
}  // namespace

class ZOVMmiLiveStructureExt : public virtual ZOVIMmiLiveStructure {
  ZOVDeclareClass;

 public:
  ZOVMmiLiveStructureExt() = default;
  ~ZOVMmiLiveStructureExt() override = default;

  HRESULT GetFeatureOfDimension(int iDimension, ZOVISpecObject_var& oFeature) override {
    // Emptied before anything can fail, so a caller never keeps an earlier feature after E_FAIL.
    oFeature = nullptr;
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = DimensionKey(self, iDimension);
    // An attribute that exists but was never given a value also ends in E_FAIL.
    if (!key || !self->HasAttribute(key) || !self->TestAttributeValue(key)) return E_FAIL;
    oFeature = ZOVSpecObject::Dispatch(self->GetObject(key, 0).get());
    return oFeature ? S_OK : E_FAIL;
  }
  HRESULT SetFeatureOfDimension(int iDimension, const ZOVISpecObject_var& iFeature) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = DimensionKey(self, iDimension);
    if (!key || !self->HasAttribute(key)) return E_INVALIDARG;
    // A null feature clears the slot, after which the getter answers E_FAIL for that dimension.
    if (!iFeature) return self->UnsetAttributeValue(key);
    return self->SetSpecObject(key, iFeature, 0, 0);
  }
};

ZOVImplementClass(ZOVMmiLiveStructureExt, DataExtension, ZOVBaseUnknown, "LiveStructure");
ZOVImplementBOA(ZOVIMmiLiveStructure, ZOVMmiLiveStructureExt);

class ZOVMmiFunctionalSpecificationExt : public virtual ZOVIFunctionalSpecification {
  ZOVDeclareClass;

 public:
  ZOVMmiFunctionalSpecificationExt() = default;
  ~ZOVMmiFunctionalSpecificationExt() override = default;

  HRESULT ListSpecifiedTools(ZOVListValZOVISpecObject_var& ioTools) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self) return E_FAIL;
    // Appends to what the list already holds and looks at direct children only; finding none is
    // still S_OK.
    for (ZOVSpecObject* child : self->GetChildObjects())
      if (child->IsSubTypeOf("MechanicalSet")) ioTools.Append(ZOVSpecObject::Dispatch(child));
    return S_OK;
  }
};

ZOVImplementClass(ZOVMmiFunctionalSpecificationExt, DataExtension, ZOVBaseUnknown, "FunctionalSpecification");
ZOVImplementBOA(ZOVIFunctionalSpecification, ZOVMmiFunctionalSpecificationExt);
