// Children of a solid combine in the specification tree: references to other features' topology
// shown (1); its profiles' elements hidden (0); a direction element shown only when it is a profile;
// others as any feature's.
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtProfile.h"
#include "ZOVISolidCombine.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtBuildRun.h"

class ZOVPrtSolidCombineSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  // A null child: 0, nothing written.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return S_OK;
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    if (ZOVISolidCombine_var combine = ZOVISolidCombine_var(GetImpl())) {
      ZOVISpecObject_var profiles[2], directions[2];
      combine->GetFirstComponentProfile(profiles[0]);
      combine->GetFirstComponentDirection(directions[0]);
      combine->GetSecondComponentProfile(profiles[1]);
      combine->GetSecondComponentDirection(directions[1]);
      for (const ZOVISpecObject_var& p : profiles)
        if (IsAmong(iChild, ZOVPrtElementsOfProfile(p))) return oCode = 0, S_OK;
      for (const ZOVISpecObject_var& d : directions) {
        ZOVIPrtAxis1_var axis(d.get());
        ZOVISpecObject_var element;
        if (axis) axis->GetDirectionElement(element);
        ZOVListValZOVISpecObject_var one;
        one.Append(element);
        if (IsAmong(iChild, one)) return oCode = ZOVIPrtProfile_var(element.get()) ? 1 : 0, S_OK;
      }
    }
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtSolidCombineSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "SolidCombine");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtSolidCombineSVChild);
