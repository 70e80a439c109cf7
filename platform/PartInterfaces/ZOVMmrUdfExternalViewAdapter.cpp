#define ZOV_FRAMEWORK_NAME "PartInterfaces"
#include "ZOVIUdfExternalView.h"
#include "ZOVISpecObject.h"

ZOVImplementAbstractClass(ZOVMmrUdfExternalViewAdapter, BOAImplementation, ZOVIUdfExternalView, nullptr);

ZOVMmrUdfExternalViewAdapter::ZOVMmrUdfExternalViewAdapter() = default;
ZOVMmrUdfExternalViewAdapter::~ZOVMmrUdfExternalViewAdapter() = default;

HRESULT ZOVMmrUdfExternalViewAdapter::GetDuplicateComponents(const ZOVListValZOVISpecObject_var&,
                                                             ZOVListValZOVISpecObject_var*&) {
  return S_OK;
}

HRESULT ZOVMmrUdfExternalViewAdapter::GetDuplicateComponentsAndExtParent(const ZOVListValZOVISpecObject_var& iComponents,
                                                                         ZOVListValZOVISpecObject_var*& ioDuplicated,
                                                                         ZOVListValZOVISpecObject_var*&, int, int,
                                                                         ZOVListValZOVISpecObject_var*&) {
  return GetDuplicateComponents(iComponents, ioDuplicated);
}

HRESULT ZOVMmrUdfExternalViewAdapter::AddNecessaryFeatures(const ZOVListValZOVISpecObject_var&,
                                                           ZOVListValZOVISpecObject_var*&) {
  return S_OK;
}

HRESULT ZOVMmrUdfExternalViewAdapter::ComputeNecessaryFeatures(const ZOVListValZOVISpecObject_var& iComponents,
                                                               ZOVListValZOVISpecObject_var*& oFeatures) {
  oFeatures = new ZOVListValZOVISpecObject_var;
  return AddNecessaryFeatures(iComponents, oFeatures);
}

HRESULT ZOVMmrUdfExternalViewAdapter::ComputeNecessaryFeatures(const ZOVListValZOVISpecObject_var& iComponents,
                                                               ZOVListValZOVISpecObject_var*& oFeatures, int) {
  return ComputeNecessaryFeatures(iComponents, oFeatures);
}

HRESULT ZOVMmrUdfExternalViewAdapter::GetParentsAttributes(ZOVListValZOVUnicodeString&) { return S_OK; }

HRESULT ZOVMmrUdfExternalViewAdapter::GetExternalParentsAttributes(ZOVListValZOVUnicodeString& ioNames) {
  ZOVListValZOVUnicodeString parents;
  const HRESULT rc = GetParentsAttributes(parents);
  if (FAILED(rc)) return rc;
  for (int i = 1; i <= parents.Size(); ++i)
    if (!ExcludeThisAttributeFromExternalParentsAttributs(parents[i])) ioNames.Append(parents[i]);
  return S_OK;
}

HRESULT ZOVMmrUdfExternalViewAdapter::GetSpecificInputs(ZOVListValZOVISpecObject_var*&) { return S_OK; }

HRESULT ZOVMmrUdfExternalViewAdapter::RestoreOnInstanciation(const ZOVISpecObject_var&) { return S_OK; }

int ZOVMmrUdfExternalViewAdapter::CanBeComponent() { return 1; }
int ZOVMmrUdfExternalViewAdapter::CanBeRootComponent() { return 1; }
int ZOVMmrUdfExternalViewAdapter::CanBeMainOutput() { return 1; }
int ZOVMmrUdfExternalViewAdapter::CanBeSecondaryOutput() { return 1; }
int ZOVMmrUdfExternalViewAdapter::CanBeShared() { return 0; }

HRESULT ZOVMmrUdfExternalViewAdapter::GetSubstituteFeature(ZOVISpecObject_var& oSubstitute) {
  oSubstitute = ZOVISpecObject_var();
  return S_OK;
}

int ZOVMmrUdfExternalViewAdapter::IsDestValid(const ZOVISpecObject_var&) { return 1; }

int ZOVMmrUdfExternalViewAdapter::ExcludeThisAttributeFromExternalParentsAttributs(const ZOVUnicodeString&) {
  return 0;
}
