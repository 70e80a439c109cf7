// The thickness feature's painter: the default thickness with its parameter, the smoothing mode
// (first), and the local regularization and maximum deviation by the mode the target then has.
#include "ZOVIThick.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtSemanticPainterAdapter.h"

// Target and source have the same roles as in the shell's painter: the extended object receives,
// the argument gives. Here the names are Smoothing and LocalRegularization, not the shell's
// SmoothingMode and Regularization.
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
  ZOVISpecObject_var face;
  ZOVIVogParm_var thickS, thickT;
  // Both parameters are fetched once, ahead of the loop; the face is an output that is not used
  // afterwards.
  source->GetOffsetFaceAndKnowledgeParm(0, face, thickS);
  target->GetOffsetFaceAndKnowledgeParm(0, face, thickT);
  S::PaintSmoothingFirst(iNames, "Smoothing", source, target);
  // The list is numbered from 1, so the last valid index is Size() itself.
  for (int i = 1; i <= iNames.Size(); ++i) {
    const ZOVUnicodeString& name = iNames[i];
    if (S::Is(name, "Thickness")) {
      // The parameter's multiple values and its relation are dealt with before the new thickness
      // is written.
      ManageTargetMultipleValues(thickS, thickT);
      DeactivateParamRelation(thickT);
      target->SetThickness(source->GetThickness());
    } else if (S::Is(name, "LocalRegularization")) {
      int value = 0;
      source->GetLocalRegularization(value);
      // The mode is read from the target, after PaintSmoothingFirst, not from the source.
      if (S::Smoothing(target) != 0) target->SetLocalRegularization(value);
    } else if (S::Is(name, "MaxDeviation")) {
      S::PaintMaxDeviation(*this, source, target);
    }
  }
  S::UpdateTarget(GetImpl());
}
