// The thickness feature's painter: the default thickness with its parameter, the smoothing mode
// (first), and the local regularization and maximum deviation by the mode the target then has.
#include "ZOVIThick.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtSemanticPainterAdapter.h"

class ZOVESemanticPainterThick : public ZOVPrtSemanticPainterAdapter {
  ZOVDeclareClass;

 public:
  HRESULT GetElementParameter(const ZOVBaseUnknown_var&, ZOVUnicodeString&, ZOVUnicodeString&) { return S_OK; }
  ZOVListValZOVUnicodeString GetPaintableAttributes() {
    return ZOVPrtPaintServices::Names({"Thickness", "Smoothing", "LocalRegularization", "MaxDeviation"});
  }
  void Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames);
  HRESULT GetInterfaceName(ZOVUnicodeString& oName) {
    oName = "ZOVIThick";
    return S_OK;
  }
};

ZOVImplementClass(ZOVESemanticPainterThick, CodeExtension, ZOVBaseUnknown, "Thickness");
ZOVImplementTIE(ZOVISemanticPainter, ZOVESemanticPainterThick);

void ZOVESemanticPainterThick::Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames) {
  using S = ZOVPrtPaintServices;
  ZOVIThick_var target(GetImpl()), source(iSource.get());
  if (!target || !source) return;
  auto smoothing = [](const ZOVIThick_var& iThick) {
    int mode = 0;
    iThick->GetSmoothingMode(mode);
    return mode;
  };
  ZOVISpecObject_var face;
  ZOVIVogParm_var thickS, thickT;
  source->GetOffsetFaceAndKnowledgeParm(0, face, thickS);
  target->GetOffsetFaceAndKnowledgeParm(0, face, thickT);
  for (int i = 1; i <= iNames.Size(); ++i)
    if (S::Is(iNames[i], "Smoothing")) {
      target->SetSmoothingMode(smoothing(source));
      break;
    }
  for (int i = 1; i <= iNames.Size(); ++i) {
    const ZOVUnicodeString& name = iNames[i];
    if (S::Is(name, "Thickness")) {
      ManageTargetMultipleValues(thickS, thickT);
      DeactivateParamRelation(thickT);
      target->SetThickness(source->GetThickness());
    } else if (S::Is(name, "LocalRegularization")) {
      int value = 0;
      source->GetLocalRegularization(value);
      if (smoothing(target) != 0) target->SetLocalRegularization(value);
    } else if (S::Is(name, "MaxDeviation")) {
      if (smoothing(target) != 1) continue;
      ZOVIVogParm_var s, t;
      source->GetMaxDeviationParm(s);
      target->GetMaxDeviationParm(t);
      ManageTargetMultipleValues(s, t);
      DeactivateParamRelation(t);
      double deviation = 0;
      source->GetMaxDeviation(deviation);
      target->SetMaxDeviation(deviation);
    }
  }
  S::UpdateTarget(GetImpl());
}
