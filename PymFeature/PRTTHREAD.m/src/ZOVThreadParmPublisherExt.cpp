// The thread's knowledge publisher: publishing or withdrawing a parameter tells its technological
// results.
#include "ZOVPrtThreadParmPublisherAdapter.h"

class ZOVThreadParmPublisherExt : public ZOVPrtThreadParmPublisherAdapter {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVThreadParmPublisherExt, DataExtension, ZOVPrtThreadParmPublisherAdapter, "Thread");
ZOVImplementTIE(ZOVIAllowUserInfo, ZOVThreadParmPublisherExt);
ZOVImplementTIE(ZOVIParmPublisher, ZOVThreadParmPublisherExt);
