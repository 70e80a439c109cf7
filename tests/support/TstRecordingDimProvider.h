#ifndef TstRecordingDimProvider_h
#define TstRecordingDimProvider_h
// The part's dimension provider for a test program, recording the parameters whose dimensions are
// forgotten. Include it in one file of the program: it registers the extension.
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIDimProvider.h"
#include "ZOVISpecObject.h"

namespace {
class TstRecordingDimProvider : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  static std::vector<ZOVISpecObject_var>& Forgotten() {
    static std::vector<ZOVISpecObject_var> forgotten;
    return forgotten;
  }
  ZOVIContainer_var GetContainer() { return ZOVIContainer_var(); }
  HRESULT RemoveDimension(const ZOVISpecObject_var&, const ZOVISpecObject_var& iParameter) {
    Forgotten().push_back(iParameter);
    return S_OK;
  }
};
ZOVImplementClass(TstRecordingDimProvider, CodeExtension, ZOVBaseUnknown, "ZOVPrtCont");
ZOVImplementTIE(ZOVIDimProvider, TstRecordingDimProvider);
}  // namespace

#endif
