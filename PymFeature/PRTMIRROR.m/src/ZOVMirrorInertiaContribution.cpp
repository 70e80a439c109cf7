// What a mirror adds to its part's inertia: the contributions of the threaded holes, threads,
// patterns and mirrors it copies.
#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMirror.h"
#include "ZOVIPattern.h"
#include "ZOVISpecObject.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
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
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
    ZOVISpecObject_var tool = access->GetSpecObject(key);
    if (!tool) return E_FAIL;
    ZOVListValZOVISpecObject_var inside;
    if (ZOVIDescendants_var children = ZOVIDescendants_var(tool.get())) children->GetAllChildren(nullptr, inside);
    *oValue = ZOVPrtPatternServices::SumInertiaContributions(inside, 1);
    return S_OK;
  }
};

ZOVImplementClass(ZOVMirrorInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "Mirror");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVMirrorInertiaContribution);
