#define ZOV_FRAMEWORK_NAME "Visualization"
#include "ZOVIJubQelCheckerInfos.h"

#include "ZOVIDescendants.h"
#include "ZOVIJubQelCheckerEntry.h"
#include "ZOVISpecObject.h"

ZOVImplementAbstractClass(ZOVIJubQelCheckerInfosAdapter, BOAImplementation, ZOVIJubQelCheckerInfos, nullptr);

ZOVIJubQelCheckerInfosAdapter::ZOVIJubQelCheckerInfosAdapter() = default;
ZOVIJubQelCheckerInfosAdapter::~ZOVIJubQelCheckerInfosAdapter() = default;

HRESULT ZOVIJubQelCheckerInfosAdapter::GetJubQelCheckerEntries(ZOVListValZOVBaseUnknown_var& ioEntries) {
  return InternalGetJubQelCheckerEntries(ioEntries);
}

HRESULT ZOVIJubQelCheckerInfosAdapter::GetListOfVisibleElements(ZOVListValZOVBaseUnknown_var& ioElements) {
  ZOVListValZOVBaseUnknown_var entries;
  GetJubQelCheckerEntries(entries);
  for (const ZOVBaseUnknown_var& e : entries)
    if (ZOVIJubQelCheckerEntry_var entry = ZOVIJubQelCheckerEntry_var(e.get())) entry->GetListOfVisibleElements(ioElements);
  return S_OK;
}

ZOVBaseUnknown_var ZOVIJubQelCheckerInfosAdapter::GetElement() { return ZOVBaseUnknown_var(GetImpl()); }

HRESULT ZOVIJubQelCheckerInfosAdapter::InternalGetJubQelCheckerEntries(ZOVListValZOVBaseUnknown_var& ioEntries) {
  return GenericGetVisibleSpecsToDelete(GetImpl(), ioEntries);
}

HRESULT ZOVIJubQelCheckerInfosAdapter::GenericGetVisibleSpecsToDelete(ZOVBaseUnknown* iObject,
                                                                      ZOVListValZOVBaseUnknown_var& ioEntries) {
  ZOVISpecObject_var spec(iObject);
  if (!spec) return E_FAIL;
  ioEntries.Append(ZOVBaseUnknown_var(spec.get()));
  if (ZOVIDescendants_var children = ZOVIDescendants_var(spec.get()))
    for (int i = 1; i <= children->GetChildrenCount(); ++i)
      if (ZOVISpecObject_var child = children->GetChildAt(i)) ioEntries.Append(ZOVBaseUnknown_var(child.get()));
  return S_OK;
}
