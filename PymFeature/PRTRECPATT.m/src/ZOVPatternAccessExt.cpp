// ZOVIPatternAccess on the patterns and the mirror.
#include "ZOVPrtZOVIPatternAccessAdapter.h"

// Declares no methods or data of its own beyond the class macro; the adapter base supplies the
// behaviour for all four feature types.
class ZOVPatternAccessExt : public ZOVPrtZOVIPatternAccessAdapter {
  ZOVDeclareClass;
};

ZOVImplementClassExtending(ZOVPatternAccessExt, CodeExtension, ZOVBaseUnknown, "RectPattern", "CircPattern",
                           "UserPattern", "Mirror");
ZOVImplementTIE(ZOVIPatternAccess, ZOVPatternAccessExt);
