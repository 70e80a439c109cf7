// The knowledge publisher of the patterns and the mirror.
#include "ZOVPrtPatternParmPublisherAdapter.h"

// Adds no behaviour of its own; the class exists to carry the registration of the inherited
// publisher.
class ZOVPrtPatternParmPublisherExt : public ZOVPrtPatternParmPublisherAdapter {
  ZOVDeclareClass;
};

// One extension serves all four feature types, through both interfaces tied below.
ZOVImplementClassExtending(ZOVPrtPatternParmPublisherExt, CodeExtension, ZOVMfOtherParmPublisherExt, "RectPattern",
                           "CircPattern", "UserPattern", "Mirror");
ZOVImplementTIE(ZOVIParmPublisher, ZOVPrtPatternParmPublisherExt);
ZOVImplementTIE(ZOVIAllowUserInfo, ZOVPrtPatternParmPublisherExt);
