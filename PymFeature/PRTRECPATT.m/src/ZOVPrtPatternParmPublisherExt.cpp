// The knowledge publisher of the patterns and the mirror.
#include "ZOVPrtPatternParmPublisherAdapter.h"

class ZOVPrtPatternParmPublisherExt : public ZOVPrtPatternParmPublisherAdapter {
  ZOVDeclareClass;
};

ZOVImplementClassExtending(ZOVPrtPatternParmPublisherExt, DataExtension, ZOVMfOtherParmPublisherExt, "RectPattern",
                           "CircPattern", "UserPattern", "Mirror");
ZOVImplementBOA(ZOVIParmPublisher, ZOVPrtPatternParmPublisherExt);
