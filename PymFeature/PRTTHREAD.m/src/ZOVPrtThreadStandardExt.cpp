// The thread-standard answer of threads and holes.
#include "ZOVPrtAdapterThreadStandard.h"

class ZOVPrtThreadStandardExt : public ZOVPrtAdapterThreadStandard {
  ZOVDeclareClass;
};

ZOVImplementClassExtending(ZOVPrtThreadStandardExt, BOAImplementation, ZOVPrtAdapterThreadStandard, "Thread", "Hole");
ZOVImplementBOA(ZOVIPrtThreadStandard, ZOVPrtThreadStandardExt);
