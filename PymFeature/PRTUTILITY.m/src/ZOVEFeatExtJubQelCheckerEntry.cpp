/*
 * Lets a feature extension stand in the checker under the identity of the feature it extends.
 * Calls look up that feature through the extension link, ask its checker entry, and fall back on
 * the adapter's default when there is no feature or it has no entry. The lookup is a free function
 * because the extension's checker infos use it too.
 */
#include "ZOVEFeatExtJubQelCheckerEntry.h"

#include "ZOVIOsmExtension.h"
#include "ZOVPrtExtendedFeature.h"

ZOVImplementClass(ZOVEFeatExtJubQelCheckerEntry, BOAImplementation, ZOVIJubQelCheckerEntry, "FeatExt");
ZOVImplementBOA(ZOVIJubQelCheckerEntry, ZOVEFeatExtJubQelCheckerEntry);

// Returns null when the object is no extension or the query yields nothing.
ZOVISpecObject_var ZOVPrtGetExtendedFeature(ZOVBaseUnknown* iExtension) {
  ZOVIOsmExtension_var extension(iExtension);
  void* object = nullptr;
  if (!extension || FAILED(extension->QueryExtendedObject(ZOVISpecObject::ClassId(), &object)) || !object)
    return ZOVISpecObject_var();
  // QueryExtendedObject hands over a counted reference. The smart pointer must take its own before
  // that one is released, otherwise the feature could be destroyed in between.
  ZOVISpecObject_var feature(static_cast<ZOVISpecObject*>(object));
  static_cast<ZOVISpecObject*>(object)->Release();
  return feature;
}

ZOVEFeatExtJubQelCheckerEntry::ZOVEFeatExtJubQelCheckerEntry() = default;
ZOVEFeatExtJubQelCheckerEntry::~ZOVEFeatExtJubQelCheckerEntry() = default;

// Looked up afresh on each call and not cached; null also when the feature does not answer the
// checker entry interface.
ZOVIJubQelCheckerEntry_var ZOVEFeatExtJubQelCheckerEntry::ExtendedEntry() {
  ZOVISpecObject_var feature = ZOVPrtGetExtendedFeature(GetImpl());
  return feature ? ZOVIJubQelCheckerEntry_var(feature.get()) : ZOVIJubQelCheckerEntry_var();
}

HRESULT ZOVEFeatExtJubQelCheckerEntry::GetListOfAssociatedData(ZOVListValZOVBaseUnknown_var& ioData) {
  // Recording happens once per entry; later calls go straight to the adapter's stored list.
  if (!_recorded) {
    ZOVListValZOVBaseUnknown_var data;
    data.Append(ZOVBaseUnknown_var(ZOVPrtGetExtendedFeature(GetImpl()).get()));
    SetListOfAssociatedData(data);
    _recorded = true;
  }
  return ZOVIJubQelCheckerEntryAdapter::GetListOfAssociatedData(ioData);
}

HRESULT ZOVEFeatExtJubQelCheckerEntry::GetTitle(ZOVUnicodeString& oTitle) {
  ZOVIJubQelCheckerEntry_var entry = ExtendedEntry();
  return entry ? entry->GetTitle(oTitle) : ZOVIJubQelCheckerEntryAdapter::GetTitle(oTitle);
}

HRESULT ZOVEFeatExtJubQelCheckerEntry::GetLongDescription(ZOVUnicodeString& oDescription) {
  ZOVIJubQelCheckerEntry_var entry = ExtendedEntry();
  return entry ? entry->GetLongDescription(oDescription) : ZOVIJubQelCheckerEntryAdapter::GetLongDescription(oDescription);
}

int ZOVEFeatExtJubQelCheckerEntry::CanBeDeleted() {
  ZOVIJubQelCheckerEntry_var entry = ExtendedEntry();
  return entry ? entry->CanBeDeleted() : ZOVIJubQelCheckerEntryAdapter::CanBeDeleted();
}

HRESULT ZOVEFeatExtJubQelCheckerEntry::GetMainPathElement(ZOVPathElement*& oPath) {
  ZOVIJubQelCheckerEntry_var entry = ExtendedEntry();
  return entry ? entry->GetMainPathElement(oPath) : ZOVIJubQelCheckerEntryAdapter::GetMainPathElement(oPath);
}

HRESULT ZOVEFeatExtJubQelCheckerEntry::InternalDeleteData() {
  ZOVIJubQelCheckerEntry_var entry = ExtendedEntry();
  // The feature's entry is asked through its public DeleteData, so its own deletion path runs
  // rather than this entry's.
  return entry ? entry->DeleteData() : ZOVIJubQelCheckerEntryAdapter::InternalDeleteData();
}
