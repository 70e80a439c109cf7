// The face-face fillet's painter: its radius with its parameter, its conic mode and ratio. A fillet
// held by a curve or a spine is no source; a target painted loses its own.
#include <memory>

#include "ZOVIFaceFillet.h"
#include "ZOVIPrtFaceFillet.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtSemanticPainterAdapter.h"

// Copies radius and conic shape between face-face fillets, with GetImpl() as the source when
// validity is asked and as the target in Paint. Paint frees the target from its holds once, ahead
// of the first value it writes, then treats each name in turn and updates the target at the end.
// The conic part goes through a second interface of the same features, so PaintConic fetches its
// own handles.
class ZOVESemanticPainterFaceFillet : public ZOVPrtSemanticPainterAdapter {
  ZOVDeclareClass;

 public:
  unsigned char IsValidSourceFeature() override {
    ZOVIFaceFillet_var fillet(GetImpl());
    if (!fillet) return 0;
    ZOVISpecObject_var curve, spine;
    fillet->GetHoldCurve(curve);
    fillet->GetSpine(spine);
    return !curve && !spine;
  }
  HRESULT GetElementParameter(const ZOVBaseUnknown_var&, ZOVUnicodeString&, ZOVUnicodeString&) { return E_FAIL; }
  ZOVListValZOVUnicodeString GetPaintableAttributes() { return ZOVPrtPaintServices::Names({"Radius", "CMode"}); }
  void Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames);
  HRESULT GetInterfaceName(ZOVUnicodeString& oName) {
    oName = "ZOVIFaceFillet";
    return S_OK;
  }

 private:
  void ReleaseHolds(const ZOVIFaceFillet_var& iTarget);
  void PaintConic(const ZOVISpecObject_var& iSource);
};

ZOVImplementClass(ZOVESemanticPainterFaceFillet, CodeExtension, ZOVBaseUnknown, "FaceFillet");
ZOVImplementTIE(ZOVISemanticPainter, ZOVESemanticPainterFaceFillet);

void ZOVESemanticPainterFaceFillet::Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames) {
  using S = ZOVPrtPaintServices;
  ZOVIFaceFillet_var target(GetImpl()), source(iSource.get());
  if (!target || !source) return;
  // The target lets its hold curve, spine and kept edges go only when something is painted on it.
  bool released = false;
  for (int i = 1; i <= iNames.Size(); ++i) {
    const bool radius = S::Is(iNames[i], "Radius"), conic = S::Is(iNames[i], "CMode");
    if (!radius && !conic) continue;
    // The flag makes this run once per call, however many names match; names that match nothing
    // never reach it.
    if (!released) ReleaseHolds(target), released = true;
    if (conic) {
      PaintConic(iSource);
      continue;
    }
    ZOVIVogParm_var s = source->GetRadius(), t = target->GetRadius();
    ManageTargetMultipleValues(s, t);
    DeactivateParamRelation(t);
    // The parameter is opened for writing before the radius is set.
    if (t) t->SetAccessLevel(ZOVVogAccessReadWrite);
    target->SetRadiusValue(source->GetRadiusValue());
  }
  S::UpdateTarget(GetImpl());
}

void ZOVESemanticPainterFaceFillet::ReleaseHolds(const ZOVIFaceFillet_var& iTarget) {
  ZOVISpecObject_var curve, spine;
  iTarget->GetHoldCurve(curve);
  iTarget->GetSpine(spine);
  // Kept edges go only together with a curve or a spine: a target that has neither returns here
  // and keeps its edges.
  if (!curve && !spine) return;
  iTarget->SetHoldCurve(ZOVISpecObject_var());
  iTarget->SetSpine(ZOVISpecObject_var());
  ZOVIPrtFaceFillet_var kept(iTarget.get());
  if (!kept) return;
  // The list comes back as a raw pointer that this method must delete; the unique_ptr does so on
  // each way out.
  std::unique_ptr<ZOVListValZOVISpecObject_var> edges(kept->GetKeepEdges());
  if (edges && edges->Size()) kept->RemoveKeepEdges(*edges);
}

void ZOVESemanticPainterFaceFillet::PaintConic(const ZOVISpecObject_var& iSource) {
  ZOVIPrtFaceFillet_var source(iSource.get()), target(GetImpl());
  int mode = 0;
  if (source) source->GetConicMode(mode);
  if (!target) return;
  // The mode is written before the ratio, and both start from 0, which is what the target receives
  // when the source lacks this interface.
  target->SetConicMode(mode);
  ZOVIVogParm_var s, t;
  if (source) source->GetConicRatioParameter(s);
  target->GetConicRatioParameter(t);
  ManageTargetMultipleValues(s, t);
  DeactivateParamRelation(t);
  double ratio = 0;
  if (source) source->GetConicRatio(ratio);
  target->SetConicRatio(ratio);
}
