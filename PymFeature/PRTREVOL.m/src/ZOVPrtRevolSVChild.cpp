// Children of a shaft or groove in the specification tree: references to other features' topology
// shown (1), its parameters, profile elements and axis element hidden (0), others as any feature's.
#include "ZOVIPrtAxis1.h"
#include "ZOVIRevol.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtBuildRun.h"

class ZOVPrtRevolSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  // E_FAIL for a null child.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    const HRESULT framework = ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    if (IsKnowledgeParameter(iChild)) return oCode = 0, S_OK;
    ZOVIRevol_var revol(GetImpl());
    if (!revol) return framework;
    ZOVListValZOVISpecObject_var own = ZOVPrtElementsOfProfile(revol->GetProfile());
    ZOVIPrtAxis1_var axis(revol->GetAxis().get());
    ZOVISpecObject_var direction;
    if (axis) axis->GetDirectionElement(direction);
    own.Append(direction);
    return IsAmong(iChild, own) ? (oCode = 0, S_OK) : framework;
  }
};

ZOVImplementClass(ZOVPrtRevolSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Revol");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtRevolSVChild);
