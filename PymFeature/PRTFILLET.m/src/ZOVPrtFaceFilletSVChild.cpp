// Children of a face-face fillet in the specification tree: its support selections and kept edges
// shown (1); its radius and conic ratio, hold curve, spine, near point and limiting elements hidden
// (0); others as any feature's child.
#include "ZOVIFaceFillet.h"
#include "ZOVIPrtFaceFillet.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtFilletAttributes.h"

class ZOVPrtFaceFilletSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (IsTopologyReference(iChild)) return oCode = 1, S_OK;
    if (IsKnowledgeParameter(iChild)) {
      ZOVIFaceFillet_var fillet(GetImpl());
      if (!fillet) return E_FAIL;
      ZOVIVogParm_var radius = fillet->GetRadius();
      if (radius && ZOVBaseUnknown_var(radius.get()) == iChild) return oCode = 0, S_OK;
      ZOVIPrtFaceFillet_var ext(GetImpl());
      if (!ext) return E_FAIL;
      ZOVIVogParm_var ratio;
      ext->GetConicRatioParameter(ratio);
      if (ratio && ZOVBaseUnknown_var(ratio.get()) == iChild) return oCode = 0, S_OK;
      return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
    }
    if (ZOVPrtFilletAttributes::IsLimitingElement(GetImpl(), iChild)) return oCode = 0, S_OK;
    ZOVISpecAttrAccess_var access(GetImpl());
    for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyFaceFilletHoldCurve(), ZOVKeySetPym::GetKeyFaceFilletSpine(),
                                 ZOVKeySetPym::GetKeyFaceFilletNearPoint()})
      if (SUCCEEDED(ClassifyKeyedChildAsHidden(key, access, iChild, oCode))) return S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtFaceFilletSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "FaceFillet");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtFaceFilletSVChild);
