#ifndef ZOVEPrtJubQelCheckerEntry_h
#define ZOVEPrtJubQelCheckerEntry_h
// Every spec object answers the checker entry with the host's defaults.
#include "ZOVIJubQelCheckerEntry.h"

class ZOVEPrtJubQelCheckerEntry : public ZOVIJubQelCheckerEntryAdapter {
  ZOVDeclareClass;

 public:
  ZOVEPrtJubQelCheckerEntry();
  ~ZOVEPrtJubQelCheckerEntry() override;
};

#endif
