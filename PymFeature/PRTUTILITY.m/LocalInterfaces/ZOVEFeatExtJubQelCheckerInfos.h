#ifndef ZOVEFeatExtJubQelCheckerInfos_h
#define ZOVEFeatExtJubQelCheckerInfos_h
// A feature extension's checker infos: the entries of the feature it extends.
#include "ZOVIJubQelCheckerInfos.h"

class ZOVEFeatExtJubQelCheckerInfos : public ZOVIJubQelCheckerInfosAdapter {
  ZOVDeclareClass;

 public:
  ZOVEFeatExtJubQelCheckerInfos();
  ~ZOVEFeatExtJubQelCheckerInfos() override;
  HRESULT InternalGetJubQelCheckerEntries(ZOVListValZOVBaseUnknown_var& ioEntries) override;
};

#endif
