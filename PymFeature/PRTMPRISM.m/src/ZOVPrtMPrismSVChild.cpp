// Children of a multi-pad or multi-pocket in the specification tree: B-rep references shown (1),
// parameters, the sketch and the direction element hidden (0), the extrusion domains shown as
// sub-features (2), others as any feature's child.
#include "ZOVIMfBRep.h"
#include "ZOVIMultiPrism.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtMPrismSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  // E_FAIL for a null child.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIMfBRep_var(iChild.get())) return oCode = 1, S_OK;
    if (ZOVIVogParm_var(iChild->GetImpl())) return oCode = 0, S_OK;
    if (ZOVIMultiPrism_var multi = ZOVIMultiPrism_var(GetImpl())) {
      ZOVISpecObject_var profile;
      ZOVBaseUnknown_var directionElement;
      multi->GetProfile(profile);
      multi->GetDirectionElement(directionElement);
      ZOVBaseUnknown_var child(iChild);
      if ((profile && ZOVBaseUnknown_var(profile.get()) == child) || (directionElement && directionElement == child))
        return oCode = 0, S_OK;
    }
    ZOVISpecAttrAccess_var access(GetImpl());
    if (access && SUCCEEDED(ClassifyKeyedChildAsCode2(ZOVKeySetPym::GetKeyMultiPrismDomainList(), access, iChild, oCode)))
      return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtMPrismSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "MultiPrism");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtMPrismSVChild);
