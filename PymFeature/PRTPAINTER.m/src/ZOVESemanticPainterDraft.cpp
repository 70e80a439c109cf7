// The draft's painter: its form and its draft angle (first side). A draft of form 1 is neither
// painted nor painted from. The angle is painted under "Angle" and under the name the painter
// offers for it, so that painting what it offers paints both values.
#include "ZOVIPrtDraft.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtSemanticPainterAdapter.h"

class ZOVESemanticPainterDraft : public ZOVPrtSemanticPainterAdapter {
  ZOVDeclareClass;

 public:
  unsigned char IsValidTargetFeature(const ZOVISpecObject_var& iTarget) override {
    ZOVIPrtDraft_var candidate(iTarget.get());
    if (!candidate) return 1;
    const int a = candidate->GetDraftIndicatorA(), f = candidate->GetDraftForm(1), b = candidate->GetDraftIndicatorB();
    return a != 1 && f != 1 && b == 0;
  }
  unsigned char IsValidSourceFeature() override {
    ZOVIPrtDraft_var draft(GetImpl());
    if (!draft) return 1;
    const int a = draft->GetDraftIndicatorA(), f = draft->GetDraftForm(1), b = draft->GetDraftIndicatorB();
    return a == 0 && f != 1 && b == 0;
  }
  HRESULT GetElementParameter(const ZOVBaseUnknown_var&, ZOVUnicodeString&, ZOVUnicodeString&) { return E_FAIL; }
  ZOVListValZOVUnicodeString GetPaintableAttributes() { return ZOVPrtPaintServices::Names({strDraftAngle, strDraftForm}); }
  void Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames) {
    // Each name asks both features again: the form skips a feature that is no draft, the angle
    // raises the null-pointer error for it (through the empty handle), before any update.
    for (int i = 1; i <= iNames.Size(); ++i) {
      ZOVIPrtDraft_var source(iSource.get()), target(GetImpl());
      if (ZOVPrtPaintServices::Is(iNames[i], "DraftForm")) {
        if (source && target) target->SetDraftForm(source->GetDraftForm(1), 1);
      } else if (ZOVPrtPaintServices::Is(iNames[i], "Angle") ||
                 ZOVPrtPaintServices::Is(iNames[i], strDraftAngle)) {
        const double x = source->GetAngle(1);
        ZOVIVogParm_var s, t;
        target->GetAngleParm(t, 1);
        source->GetAngleParm(s, 1);
        if (!ZOVIParmAsStored_var(t.get())) continue;
        ManageTargetMultipleValues(s, t);
        DeactivateParamRelation(t);
        ZOVPrtPaintServices::SetStoredValue(t, x);
      }
    }
    ZOVPrtPaintServices::UpdateTarget(GetImpl());
  }
  HRESULT GetInterfaceName(ZOVUnicodeString& oName) {
    oName = "ZOVIPrtDraft";
    return S_OK;
  }
};

ZOVImplementClass(ZOVESemanticPainterDraft, DataExtension, ZOVISemanticPainter, "Draft");
ZOVImplementTIE(ZOVISemanticPainter, ZOVESemanticPainterDraft);
