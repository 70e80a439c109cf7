#define ZOV_FRAMEWORK_NAME "Visualization"
#include "ZOVIJubQelCheckerEntry.h"

#include "LifeCycleObject.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVISpecObject.h"

ZOVImplementAbstractClass(ZOVIJubQelCheckerEntryAdapter, BOAImplementation, ZOVIJubQelCheckerEntry, nullptr);

ZOVIJubQelCheckerEntryAdapter::ZOVIJubQelCheckerEntryAdapter() = default;
ZOVIJubQelCheckerEntryAdapter::~ZOVIJubQelCheckerEntryAdapter() = default;

HRESULT ZOVIJubQelCheckerEntryAdapter::GetTitle(ZOVUnicodeString& oTitle) {
  ZOVISpecObject_var spec(GetImpl());
  if (!spec) return E_FAIL;
  oTitle = spec->GetDisplayName();
  return S_OK;
}

HRESULT ZOVIJubQelCheckerEntryAdapter::GetLongDescription(ZOVUnicodeString& oDescription) {
  ZOVISpecObject_var spec(GetImpl());
  if (!spec) return E_FAIL;
  oDescription = spec->GetType();
  return S_OK;
}

int ZOVIJubQelCheckerEntryAdapter::CanBeDeleted() {
  ZOVISpecObject_var spec(GetImpl());
  return spec && spec->GetFather() ? 1 : 0;
}

HRESULT ZOVIJubQelCheckerEntryAdapter::DeleteData() { return CanBeDeleted() ? InternalDeleteData() : E_FAIL; }

HRESULT ZOVIJubQelCheckerEntryAdapter::InternalDeleteData() {
  LifeCycleObject_var life(GetImpl());
  return life ? life->remove() : E_FAIL;
}

ZOVPathElement* ZOVIJubQelCheckerEntryAdapter::PathOf(ZOVBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  ZOVPathElement* path = new ZOVPathElement;
  path->AddChildElement(iObject);
  ZOVIMechanicalFeature_var mech(iObject);
  for (int guard = 0; mech && guard < 256; ++guard) {
    ZOVISpecObject_var father = mech->GetMechanicalFather();
    if (!father) break;
    path->AddChildElement(father.get());
    mech = ZOVIMechanicalFeature_var(father.get());
  }
  path->Reverse();
  return path;
}

HRESULT ZOVIJubQelCheckerEntryAdapter::GetMainPathElement(ZOVPathElement*& oPath) {
  oPath = PathOf(GetImpl());
  return oPath ? S_OK : E_FAIL;
}

HRESULT ZOVIJubQelCheckerEntryAdapter::GetContextPathElement(ZOVPathElement*& oPath) { return GetMainPathElement(oPath); }

HRESULT ZOVIJubQelCheckerEntryAdapter::GetPathElement(ZOVBaseUnknown* iData, ZOVPathElement*& oPath) {
  oPath = PathOf(iData);
  return oPath ? S_OK : E_FAIL;
}

void ZOVIJubQelCheckerEntryAdapter::SetListOfAssociatedData(const ZOVListValZOVBaseUnknown_var& iData) {
  _associated = iData;
  _hasAssociated = true;
}

HRESULT ZOVIJubQelCheckerEntryAdapter::GetListOfAssociatedData(ZOVListValZOVBaseUnknown_var& ioData) {
  if (_hasAssociated) {
    for (const ZOVBaseUnknown_var& d : _associated) ioData.Append(d);
  } else if (GetImpl()) {
    ioData.Append(ZOVBaseUnknown_var(GetImpl()));
  }
  return S_OK;
}

HRESULT ZOVIJubQelCheckerEntryAdapter::GetListOfVisibleElements(ZOVListValZOVBaseUnknown_var& ioElements) {
  return GetListOfAssociatedData(ioElements);
}
