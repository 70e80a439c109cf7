// ZOVIPattern on the pattern features and the mirror.
#include "ZOVPrtZOVIPatternAdapter.h"
#include "ZOVSpecObject.h"

class ZOVPatternExt : public ZOVPrtZOVIPatternAdapter {
  ZOVDeclareClass;
};

ZOVImplementClassExtending(ZOVPatternExt, CodeExtension, ZOVBaseUnknown, "RectPattern", "CircPattern", "UserPattern",
                           "Mirror");
ZOVImplementTIE(ZOVIPattern, ZOVPatternExt);
