// Children of a thick surface in the specification tree: topology references shown, its offsets
// and maximum deviation hidden, its surface classified as a B-rep child.
#include "ZOVIOffset.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtOffsetSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    if (IsKnowledgeParameter(iChild)) {
      if (IsOwnParameter(iChild)) return oCode = 0, S_OK;
      return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
    }
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    if (SUCCEEDED(ClassifyKeyedChildAsBRep(ZOVKeySetPym::GetKeyThickSurfaceSurface(), access, iChild, oCode))) return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }

 private:
  // The bottom offset, the top offset or the maximum deviation.
  bool IsOwnParameter(const ZOVBaseUnknown_var& iChild) {
    ZOVIOffset_var offset(GetImpl());
    if (!offset) return false;
    ZOVIVogParm_var deviation;
    offset->GetMaxDeviationParm(deviation);
    ZOVBaseUnknown* child = iChild->GetImpl();
    for (const ZOVIVogParm_var& parm : {offset->GetBotOffsetParm(), offset->GetTopOffsetParm(), deviation})
      if (parm && parm->GetImpl() == child) return true;
    return false;
  }
};

ZOVImplementClass(ZOVPrtOffsetSVChild, BOAImplementation, ZOVISpecVisibleChild, "ThickSurface");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtOffsetSVChild);
