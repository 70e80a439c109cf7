// Children of a hole in the specification tree: B-rep references shown (1), parameters, the
// sketch, the depth limit's element, the reference plane and the direction element hidden (0),
// the depth limit shown as a sub-feature (2), others as any feature's child.
#include "ZOVIHoleLimit.h"
#include "ZOVIMfBRep.h"
#include "ZOVINewHole.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtHoleSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  // E_FAIL for a null child.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ZOVIMfBRep_var(iChild.get())) return oCode = 1, S_OK;
    if (ZOVIVogParm_var(iChild->GetImpl())) return oCode = 0, S_OK;
    ZOVISpecAttrAccess_var access(GetImpl());
    auto under = [&](ZOVISpecAttrKey* iKey) -> ZOVBaseUnknown_var {
      if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return ZOVBaseUnknown_var();
      return ZOVBaseUnknown_var(access->GetSpecObject(iKey).get());
    };
    const ZOVBaseUnknown_var child(iChild->GetImpl());
    const ZOVBaseUnknown_var limit = under(ZOVKeySetPym::GetKeyHoleStartLimit());
    ZOVIHoleLimit_var holeLimit(limit.get());
    const ZOVBaseUnknown_var element(holeLimit ? holeLimit->GetLimitInit().get() : nullptr);
    const auto is = [&](const ZOVBaseUnknown_var& iOther) { return iOther && iOther->GetImpl() == child.get(); };
    if (is(element) || is(under(ZOVKeySetPym::GetKeyHoleSketch()))) return oCode = 0, S_OK;
    if (is(limit)) return oCode = 2, S_OK;
    if (is(under(ZOVKeySetPym::GetKeyHoleRefPlane())) || is(under(ZOVKeySetPym::GetKeyHoleDirection())))
      return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtHoleSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Hole");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtHoleSVChild);
