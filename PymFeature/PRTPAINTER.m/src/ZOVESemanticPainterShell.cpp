// The shell's painter: the default thicknesses with their parameters, the smoothing mode (first)
// and the options that depend on the mode the target then has, the tangent propagation of the
// faces to remove.
#include "ZOVIShell.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtSemanticPainterAdapter.h"

// An instance extends the feature to be painted, so GetImpl() is the target and the source comes
// in as an argument of Paint. The strings listed by GetPaintableAttributes are the ones Paint
// compares with, so a name must be changed in both places.
class ZOVESemanticPainterShell : public ZOVPrtSemanticPainterAdapter {
  ZOVDeclareClass;

 public:
  // Succeeds without writing to either string, which keep the caller's content.
  HRESULT GetElementParameter(const ZOVBaseUnknown_var&, ZOVUnicodeString&, ZOVUnicodeString&) { return S_OK; }
  ZOVListValZOVUnicodeString GetPaintableAttributes() {
    return ZOVPrtPaintServices::Names({"DefaultOutsideThickness", "DefaultInsideThickness", "SmoothingMode",
                                       "Regularization", "MaxDeviation", "ConstantThickness", "PropagateFacesToRemove"});
  }
  void Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames);
  HRESULT GetInterfaceName(ZOVUnicodeString& oName) {
    oName = "ZOVIShell";
    return S_OK;
  }
};

ZOVImplementClass(ZOVESemanticPainterShell, CodeExtension, ZOVBaseUnknown, "Shell");
ZOVImplementTIE(ZOVISemanticPainter, ZOVESemanticPainterShell);

void ZOVESemanticPainterShell::Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames) {
  using S = ZOVPrtPaintServices;
  ZOVIShell_var target(GetImpl()), source(iSource.get());
  // An object that does not answer ZOVIShell on either side ends the paint before anything is
  // written or updated.
  if (!target || !source) return;
  ZOVISpecObject_var face;
  ZOVIVogParm_var insideS, outsideS, insideT, outsideT;
  source->GetOffsetFaceAndKnowledgeParms(0, face, insideS, outsideS);
  target->GetOffsetFaceAndKnowledgeParms(0, face, insideT, outsideT);
  // The mode must be set ahead of the loop because two branches below test it on the target. With
  // the names Regularization, SmoothingMode in that order, a single pass would test the old mode.
  S::PaintSmoothingFirst(iNames, "SmoothingMode", source, target);
  for (int i = 1; i <= iNames.Size(); ++i) {
    const ZOVUnicodeString& name = iNames[i];
    if (S::Is(name, "DefaultInsideThickness")) {
      ManageTargetMultipleValues(insideS, insideT);
      DeactivateParamRelation(insideT);
      target->SetInsideThickness(source->GetInsideThickness());
    } else if (S::Is(name, "DefaultOutsideThickness")) {
      ManageTargetMultipleValues(outsideS, outsideT);
      DeactivateParamRelation(outsideT);
      target->SetOutsideThickness(source->GetOutsideThickness());
    } else if (S::Is(name, "Regularization")) {
      int value = 0;
      source->GetLocalRegularization(value);
      // With mode 0 on the target the value read from the source is dropped and the target keeps
      // its own.
      if (S::Smoothing(target) != 0) target->SetLocalRegularization(value);
    } else if (S::Is(name, "MaxDeviation")) {
      S::PaintMaxDeviation(*this, source, target);
    } else if (S::Is(name, "ConstantThickness")) {
      int flag = 0;
      source->GetConstantThicknessMode(flag);
      if (S::Smoothing(target) != 0) target->SetConstantThicknessMode(flag);
    } else if (S::Is(name, "PropagateFacesToRemove")) {
      int propagation = 0;
      source->GetTangencyPropagation(propagation);
      target->SetTangencyPropagation(propagation);
    }
  }
  // One update after the loop covers all the painted attributes together.
  S::UpdateTarget(GetImpl());
}
