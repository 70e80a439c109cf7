// The edge fillet's painter: the radius (or the chordal length) with its parameter, between edge
// fillets of one radius kind. A variable fillet is neither painted nor painted from.
#include "ZOVIEdgeFillet.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtSemanticPainterAdapter.h"

namespace {

// Folds the mode to 1 or 0 so that two fillets can be compared directly: a null feature, one
// without the interface and any mode other than 1 all count as 0, the radius kind.
int ChordalMode(ZOVBaseUnknown* iFeature) {
  ZOVIPrtEdgeFillet_var fillet(iFeature);
  int mode = 0;
  if (fillet) fillet->GetChordalMode(&mode);
  return mode == 1 ? 1 : 0;
}

}  // namespace

class ZOVESemanticPainterEdgeFillet : public ZOVPrtSemanticPainterAdapter {
  ZOVDeclareClass;

 public:
  unsigned char IsValidTargetFeature(const ZOVISpecObject_var& iTarget) override {
    ZOVIEdgeFillet_var candidate(iTarget.get());
    const int type = candidate ? candidate->GetFilletType() : 0;
    // GetImpl() is the source here. A candidate that is no edge fillet gets type 0 and chordal
    // mode 0, so it passes when the source is of the radius kind.
    return type != 1 && ChordalMode(GetImpl()) == ChordalMode(iTarget.get());
  }
  unsigned char IsValidSourceFeature() override {
    ZOVIEdgeFillet_var fillet(GetImpl());
    // Stricter than the target check: a source fillet must be of type 0, while a target may be of
    // any type but 1.
    return !fillet || fillet->GetFilletType() == 0;
  }
  HRESULT GetElementParameter(const ZOVBaseUnknown_var&, ZOVUnicodeString&, ZOVUnicodeString&) { return E_FAIL; }
  ZOVListValZOVUnicodeString GetPaintableAttributes() {
    return ZOVPrtPaintServices::Names({ChordalMode(GetImpl()) ? "ChordalLength" : "Radius"});
  }
  void Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames) {
    ZOVIEdgeFillet_var target(GetImpl()), source(iSource.get());
    if (!target || !source) return;
    for (int i = 1; i <= iNames.Size(); ++i) {
      // Both names lead to the same steps, because the radius parameter is used for either kind;
      // other names are passed over.
      if (!ZOVPrtPaintServices::Is(iNames[i], "Radius") && !ZOVPrtPaintServices::IsLike(iNames[i], "ChordalLength")) continue;
      ZOVIVogParm_var s(source->GetRadiusParameter().get()), t(target->GetRadiusParameter().get());
      ManageTargetMultipleValues(s, t);
      DeactivateParamRelation(t);
      const double r = source->GetRadiusValue();
      target->SetRadius(r);
      // With r at 0 or below, the stored value of the parameter is left as it was, though
      // SetRadius has been called with it.
      if (r > 0) ZOVPrtPaintServices::SetStoredValue(t, r);  // the fillet refuses other radii
    }
    ZOVPrtPaintServices::UpdateTarget(GetImpl());
  }
  HRESULT GetInterfaceName(ZOVUnicodeString& oName) {
    oName = "ZOVIEdgeFillet";
    return S_OK;
  }
};

ZOVImplementClass(ZOVESemanticPainterEdgeFillet, CodeExtension, ZOVBaseUnknown, "EdgeFillet");
ZOVImplementTIE(ZOVISemanticPainter, ZOVESemanticPainterEdgeFillet);
