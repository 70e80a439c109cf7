#ifndef ZOVEPrtJubQelCheckerInfos_h
#define ZOVEPrtJubQelCheckerInfos_h
// A spec object's checker infos: annotation views and drawing elements stand for themselves, any
// other object for its master feature. With "JubQelCHECKER_DBG_GENERIC_GETVISIBLE_SEARCH" defined
// when the library loads, the host's generic entries.
#include "ZOVIJubQelCheckerInfos.h"

class ZOVEPrtJubQelCheckerInfos : public ZOVIJubQelCheckerInfosAdapter {
  ZOVDeclareClass;

 public:
  ZOVEPrtJubQelCheckerInfos();
  ~ZOVEPrtJubQelCheckerInfos() override;
  HRESULT InternalGetJubQelCheckerEntries(ZOVListValZOVBaseUnknown_var& ioEntries) override;
};

#endif
