// What a mirror adds to its part's inertia: the contributions of the threaded holes, threads,
// patterns and mirrors it copies.
#include <memory>

#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMirror.h"
#include "ZOVIPattern.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtPatternServices.h"

class ZOVMirrorInertiaContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
    ZOVIMirror_var mirror(GetImpl());
    ZOVIMechanicalProperties_var properties(GetImpl());
    if (!oValue || !mirror || (properties && properties->IsInactive())) return E_FAIL;
    std::unique_ptr<ZOVListValZOVISpecObject_var> listed(mirror->GetListSpec());
    const int n = listed ? listed->Size() : 0;
    if (mirror->GetIfDesignIntent() == 0 && n == 1) {
      // One feature copied: added to the value given.
      ZOVISpecObject_var item = (*listed)[1];
      HRESULT rc = E_FAIL;
      if (ZOVPrtPatternServices::IsThreadedHole(item.get())) {
        *oValue += ZOVPrtPatternServices::GetInertiaContribution(item.get());
        rc = S_OK;
      }
      if (ZOVIPattern_var(item.get())) {
        *oValue += ZOVPrtPatternServices::GetInertiaContribution(item.get());
        rc = S_OK;
      }
      return rc;
    }
    if (mirror->GetIfDesignIntent() == 0 && n == 0) {
      // The body as a whole: what made it.
      ZOVListValZOVISpecObject_var features;
      ZOVPrtPatternServices::GiveInertiaFtrsForCurrentSolid(ZOVISpecObject_var(GetImpl()), features);
      *oValue = ZOVPrtPatternServices::SumInertiaContributions(features, 0);
      return S_OK;
    }
    // Copies rebuilt in the mirror's own tool: the threaded holes and threads there.
    return ZOVPrtPatternServices::SumInertiaOfGenerTool(ZOVISpecObject_var(GetImpl()), *oValue);
  }
};

ZOVImplementClass(ZOVMirrorInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "Mirror");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVMirrorInertiaContribution);
