#define ZOV_FRAMEWORK_NAME "Visualization"
#include "ZOVITTRSOnDemandDisplay.h"
#include "ZOVISpecObject.h"

ZOVImplementAbstractClass(ZOVETTRSOnDemandDisplayAdapt, DataExtension, ZOVBaseUnknown, nullptr);

ZOVETTRSOnDemandDisplayAdapt::ZOVETTRSOnDemandDisplayAdapt() = default;
ZOVETTRSOnDemandDisplayAdapt::~ZOVETTRSOnDemandDisplayAdapt() = default;
HRESULT ZOVETTRSOnDemandDisplayAdapt::GetDisplayText(ZOVUnicodeString&) { return S_OK; }
HRESULT ZOVETTRSOnDemandDisplayAdapt::RefreshDisplay() { return S_OK; }
HRESULT ZOVETTRSOnDemandDisplayAdapt::GetDisplayKind(int& oKind) {
  oKind = 0;
  return S_OK;
}
HRESULT ZOVETTRSOnDemandDisplayAdapt::GetName(ZOVUnicodeString& oName) {
  ZOVISpecObject* spec = nullptr;
  if (FAILED(GetImpl()->QueryInterface(ZOVISpecObject::ClassId(), (void**)&spec)) || !spec) return E_FAIL;
  oName = spec->GetName();
  spec->Release();
  return S_OK;
}
HRESULT ZOVETTRSOnDemandDisplayAdapt::GetChildrenList(ZOVListValZOVBaseUnknown_var&) { return S_OK; }
