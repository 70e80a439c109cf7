#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVClassMacros.h"
#include "ZOVIInputDescription.h"

ZOVImplementAbstractClass(ZOVIniInputDescriptionAdaptor, BOAImplementation, ZOVIInputDescription, nullptr);

ZOVIniInputDescriptionAdaptor::ZOVIniInputDescriptionAdaptor() = default;
ZOVIniInputDescriptionAdaptor::~ZOVIniInputDescriptionAdaptor() = default;
HRESULT ZOVIniInputDescriptionAdaptor::ListModifiedFeatures(ZOVListValZOVBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT ZOVIniInputDescriptionAdaptor::FindMainInput(ZOVBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT ZOVIniInputDescriptionAdaptor::GetFeatureType(int& oType) {
  oType = ZOVInputDescription_Unknown;
  return E_NOTIMPL;
}
