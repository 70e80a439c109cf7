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
  // E_FAIL for a null child.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    const HRESULT framework = ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    if (IsKnowledgeParameter(iChild)) return oCode = 0, S_OK;
    ZOVISweep_var sweep(GetImpl());
    if (!sweep) return framework;
    ZOVListValZOVISpecObject_var own = ZOVPrtElementsOfProfile(sweep->GetProfile());
    ZOVIPrtCenterCurve_var center(sweep->GetCenterCurve().get());
    ZOVISpecObject_var curve, direction;
    if (center) center->GetCenterCurve(curve);
    own.Append(curve);
    if (sweep->IsDirectionDefined()) sweep->GetDirectionElement(direction);
    own.Append(direction);
    own.Append(sweep->GetSupport());
    return IsAmong(iChild, own) ? (oCode = 0, S_OK) : framework;
  }
};

ZOVImplementClass(ZOVPrtSweepSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Sweep");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtSweepSVChild);
