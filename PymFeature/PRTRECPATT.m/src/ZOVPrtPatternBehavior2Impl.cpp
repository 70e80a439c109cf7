// Volume behaviour of the patterns: a pattern of volumes (context 4) is a volume.
#include "ZOVClassMacros.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVPrtPatternContext.h"

class ZOVPrtPatternBehavior2Impl : public virtual ZOVIMf3DBehavior2 {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    const ZOVPrtPatternContext context(GetImpl());
    return context.readable && context.value == 4 ? S_OK : E_FAIL;
  }
};

ZOVImplementClassExtending(ZOVPrtPatternBehavior2Impl, BOAImplementation, ZOVIMf3DBehavior2, "RectPattern",
                           "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtPatternBehavior2Impl);
