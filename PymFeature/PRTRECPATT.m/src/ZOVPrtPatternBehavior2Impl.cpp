// Volume behaviour of the patterns: a pattern of volumes (context 4) is a volume; a pattern whose
// context cannot be read answers as the host's base does.
#include "ZOVClassMacros.h"
#include "ZOVMf3DBehavior2Adapter.h"
#include "ZOVPrtPatternContext.h"

class ZOVPrtPatternBehavior2Impl : public ZOVMf3DBehavior2Adapter {
  ZOVDeclareClass;

 public:
  HRESULT IsAVolume() override {
    const ZOVPrtPatternContext context(GetImpl());
    if (context.readable) return context.value == 4 ? S_OK : E_FAIL;
    return ZOVMf3DBehavior2Adapter::IsAVolume();
  }
};

ZOVImplementClassExtending(ZOVPrtPatternBehavior2Impl, BOAImplementation, ZOVMf3DBehavior2Adapter, "RectPattern",
                           "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIMf3DBehavior2, ZOVPrtPatternBehavior2Impl);
