// Children of a rib or slot in the specification tree: references to other features' topology
// shown (1); its parameters, profile elements, center curve element, pulling direction element and
// support hidden (0); others as any feature's.
#include "ZOVIPrtCenterCurve.h"
#include "ZOVISweep.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtBuildRun.h"

class ZOVPrtSweepSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    return HideOwnInputs(iContext, iChild, oCode, [this] {
      ZOVListValZOVISpecObject_var own;
      ZOVISweep_var sweep(GetImpl());
      if (!sweep) return own;
      own = ZOVPrtElementsOfProfile(sweep->GetProfile());
      ZOVIPrtCenterCurve_var center(sweep->GetCenterCurve().get());
      ZOVISpecObject_var curve, direction;
      if (center) center->GetCenterCurve(curve);
      own.Append(curve);
      if (sweep->IsDirectionDefined()) sweep->GetDirectionElement(direction);
      own.Append(direction);
      own.Append(sweep->GetSupport());
      return own;
    });
  }
};

ZOVImplementClass(ZOVPrtSweepSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Sweep");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtSweepSVChild);
