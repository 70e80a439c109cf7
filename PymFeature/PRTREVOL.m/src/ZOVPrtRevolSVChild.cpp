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
    return HideOwnInputs(iContext, iChild, oCode, [this] {
      ZOVListValZOVISpecObject_var own;
      ZOVIRevol_var revol(GetImpl());
      if (!revol) return own;
      own = ZOVPrtElementsOfProfile(revol->GetProfile());
      ZOVIPrtAxis1_var axis(revol->GetAxis().get());
      ZOVISpecObject_var direction;
      if (axis) axis->GetDirectionElement(direction);
      own.Append(direction);
      return own;
    });
  }
};

ZOVImplementClass(ZOVPrtRevolSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Revol");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtRevolSVChild);
