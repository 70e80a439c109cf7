/*
 * Supplies the checker with the object to look at in place of the one it was asked about. The
 * environment variable hands the whole search to the adapter's generic version.
 */
#include "ZOVEPrtJubQelCheckerInfos.h"

#include "ZOVEnvironment.h"
#include "ZOVIAnnotationViews.h"
#include "ZOVISpecObject.h"
#include "ZOVMfBRepServices.h"

ZOVImplementClass(ZOVEPrtJubQelCheckerInfos, BOAImplementation, ZOVIJubQelCheckerInfos, "ZOVSpecObject");
ZOVImplementBOA(ZOVIJubQelCheckerInfos, ZOVEPrtJubQelCheckerInfos);

namespace {
// Read once, when the library loads.
const bool GenericSearch = ZOVIsEnvDefined("JubQelCHECKER_DBG_GENERIC_GETVISIBLE_SEARCH") != 0;
}  // namespace

ZOVEPrtJubQelCheckerInfos::ZOVEPrtJubQelCheckerInfos() = default;
ZOVEPrtJubQelCheckerInfos::~ZOVEPrtJubQelCheckerInfos() = default;

HRESULT ZOVEPrtJubQelCheckerInfos::InternalGetJubQelCheckerEntries(ZOVListValZOVBaseUnknown_var& ioEntries) {
  ioEntries.RemoveAll();
  if (GenericSearch) return ZOVIJubQelCheckerInfosAdapter::InternalGetJubQelCheckerEntries(ioEntries);
  ZOVBaseUnknown* object = GetImpl();
  // Components and views stand for themselves and are tested first; another object is replaced by
  // its master feature.
  if (ZOVIWekComponent_var(object) || ZOVIWekView_var(object) || ZOVIView_var(object) || ZOVIDrwEltInView_var(object)) {
    ioEntries.Append(ZOVBaseUnknown_var(object));
  } else if (ZOVISpecObject_var master = ZOVMfBRepServices::GetMasterFeature(ZOVISpecObject_var(object), 1)) {
    ioEntries.Append(ZOVBaseUnknown_var(master.get()));
  }
  // An object with no master feature leaves the list empty, which is reported as E_FAIL.
  return ioEntries.Size() ? S_OK : E_FAIL;
}
