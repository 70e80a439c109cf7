/*
 * Fills the checker list of an extension with whatever the extended feature reports for itself, or
 * with the host's generic search when that feature offers no checker infos.
 */
#include "ZOVEFeatExtJubQelCheckerInfos.h"

#include "ZOVPrtExtendedFeature.h"

ZOVImplementClass(ZOVEFeatExtJubQelCheckerInfos, BOAImplementation, ZOVIJubQelCheckerInfos, "FeatExt");
ZOVImplementBOA(ZOVIJubQelCheckerInfos, ZOVEFeatExtJubQelCheckerInfos);

ZOVEFeatExtJubQelCheckerInfos::ZOVEFeatExtJubQelCheckerInfos() = default;
ZOVEFeatExtJubQelCheckerInfos::~ZOVEFeatExtJubQelCheckerInfos() = default;

HRESULT ZOVEFeatExtJubQelCheckerInfos::InternalGetJubQelCheckerEntries(ZOVListValZOVBaseUnknown_var& ioEntries) {
  // Entries already in the caller's list are dropped, not added to.
  ioEntries.RemoveAll();
  ZOVISpecObject_var feature = ZOVPrtGetExtendedFeature(GetImpl());
  if (ZOVIJubQelCheckerInfos_var infos = feature ? ZOVIJubQelCheckerInfos_var(feature.get()) : ZOVIJubQelCheckerInfos_var())
    return infos->GetJubQelCheckerEntries(ioEntries);
  // Also reached with a null feature, when the extension extends nothing.
  return GenericGetVisibleSpecsToDelete(feature.get(), ioEntries);
}
