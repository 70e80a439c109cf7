// ZOVIPattern on the pattern features.
#include "ZOVPrtZOVIPatternAdapter.h"
#include "ZOVSpecObject.h"

class ZOVPatternExt : public ZOVPrtZOVIPatternAdapter {
  ZOVDeclareClass;
};

ZOVImplementClassExtending(ZOVPatternExt, CodeExtension, ZOVBaseUnknown, "RectPattern", "CircPattern", "UserPattern");
ZOVImplementTIE(ZOVIPattern, ZOVPatternExt);
