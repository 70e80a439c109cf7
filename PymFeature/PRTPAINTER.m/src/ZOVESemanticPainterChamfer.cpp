// The chamfer's painter: its mode with the two values and their parameters, its propagation, or,
// when both chamfers have corner vertices, the setbacks at those corners.
#include "ZOVIChamfer.h"
#include "ZOVIPrtChamfer.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSemanticPainterAdapter.h"

// Carries a chamfer's dimensions from one feature to another; the object behind GetImpl() is the
// source while a candidate target is checked, and the target while painting. Paint sends each
// requested name to a helper that reads the source and writes the target, and has the target
// updated once, after the loop. Two chamfers with corner vertices take a separate path that copies
// setbacks instead of mode and propagation, and the target check keeps chamfers with and without
// corners apart.
class ZOVESemanticPainterChamfer : public ZOVPrtSemanticPainterAdapter {
  ZOVDeclareClass;

 public:
  unsigned char IsValidTargetFeature(const ZOVISpecObject_var& iTarget) override;
  HRESULT GetElementParameter(const ZOVBaseUnknown_var&, ZOVUnicodeString&, ZOVUnicodeString&) { return S_OK; }
  ZOVListValZOVUnicodeString GetPaintableAttributes() {
    return ZOVPrtPaintServices::Names({strMode, strPropagation, strCornerSetback});
  }
  void Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames);
  HRESULT GetInterfaceName(ZOVUnicodeString& oName) {
    oName = "ZOVIChamfer";
    return S_OK;
  }

 private:
  void PaintMode(const ZOVIChamfer_var& iSource, const ZOVIChamfer_var& iTarget);
  void PaintPropagation(const ZOVIChamfer_var& iSource, const ZOVIChamfer_var& iTarget);
  void PaintSetbacks(const ZOVIPrtChamfer_var& iSource, const ZOVIPrtChamfer_var& iTarget);
};

ZOVImplementClass(ZOVESemanticPainterChamfer, CodeExtension, ZOVBaseUnknown, "Chamfer");
ZOVImplementTIE(ZOVISemanticPainter, ZOVESemanticPainterChamfer);

// A chamfer with corner vertices paints only onto one with corner vertices, and one without onto
// one without.
unsigned char ZOVESemanticPainterChamfer::IsValidTargetFeature(const ZOVISpecObject_var& iTarget) {
  ZOVIPrtChamfer_var source(ZOVIChamfer_var(GetImpl()).get());
  if (!source) return 1;
  const int cS = source->GetCornerVertexCount();
  ZOVIPrtChamfer_var candidate(iTarget.get());
  if (!candidate) return 1;
  const int cC = candidate->GetCornerVertexCount();
  // The numbers of corners need not match, just their being zero or not: 2 on the source and 5 on
  // the candidate give 1, 0 and 5 give 0.
  return ((cS == 0) != (cC == 0)) ? 0 : 1;
}

void ZOVESemanticPainterChamfer::Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames) {
  ZOVIChamfer_var target(GetImpl()), source(iSource.get());
  if (!target || !source) return;
  ZOVIPrtChamfer_var sourceCorners(source.get()), targetCorners(target.get());
  for (int i = 1; i <= iNames.Size(); ++i) {
    // The test sits inside the loop, so an empty name list paints no setbacks. With at least one
    // name, whatever it is, all setbacks are painted in one go and the break drops the remaining
    // names.
    if (sourceCorners && targetCorners && sourceCorners->GetCornerVertexCount() && targetCorners->GetCornerVertexCount()) {
      PaintSetbacks(sourceCorners, targetCorners);
      break;
    }
    if (ZOVPrtPaintServices::Is(iNames[i], strMode)) PaintMode(source, target);
    else if (ZOVPrtPaintServices::Is(iNames[i], strPropagation)) PaintPropagation(source, target);
  }
  ZOVPrtPaintServices::UpdateTarget(GetImpl());
}

void ZOVESemanticPainterChamfer::PaintMode(const ZOVIChamfer_var& iSource, const ZOVIChamfer_var& iTarget) {
  ZOVIVogParm_var s1 = iSource->GetLength1Parm(), t1 = iTarget->GetLength1Parm(), s2, t2;
  const int mode = iSource->GetMode();
  // A mode outside 0 to 5 is not written to the target and leaves s2 and t2 empty; the two values
  // are still copied at the end.
  if (mode >= 0 && mode <= 5) {
    iTarget->SetMode(mode);
    switch (mode) {
      case 1: s2 = iSource->GetAngleParm(); t2 = iTarget->GetAngleParm(); break;
      case 2: iSource->GetChordalLengthParm(s2); iTarget->GetChordalLengthParm(t2); break;
      case 3: iSource->GetHeightParm(s2); iTarget->GetHeightParm(t2); break;
      // Modes 0, 4 and 5 pair the first length with the second length.
      default: s2 = iSource->GetLength2Parm(); t2 = iTarget->GetLength2Parm(); break;
    }
  }
  ManageTargetMultipleValues(s1, t1);
  ManageTargetMultipleValues(s2, t2);
  // Both relations are switched off before the values are written, so the numbers land in
  // parameters that a relation no longer drives.
  DeactivateParamRelation(t1);
  DeactivateParamRelation(t2);
  const double a = iSource->GetFirstValue(), b = iSource->GetSecondValue();
  iTarget->SetFirstValue(a);
  iTarget->SetSecondValue(b);
}

void ZOVESemanticPainterChamfer::PaintPropagation(const ZOVIChamfer_var& iSource, const ZOVIChamfer_var& iTarget) {
  const int propagation = iSource->GetPropagation();
  // An error raised by the setter is dropped here, so the remaining names are still painted and
  // the target is still updated.
  ZOVTry { iTarget->SetPropagation(propagation); }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
}

// Every corner vertex of the target takes, position by position, the setbacks of the source's
// first corner vertex; positions the source does not have keep their values.
void ZOVESemanticPainterChamfer::PaintSetbacks(const ZOVIPrtChamfer_var& iSource, const ZOVIPrtChamfer_var& iTarget) {
  ZOVListValZOVISpecObject_var sourceVertices, targetVertices, sourceSetbacks;
  iSource->GetCornerVertices(sourceVertices);
  iTarget->GetCornerVertices(targetVertices);
  if (sourceVertices.Size() == 0) return;
  int sourceCount = 0;
  iSource->GetCornerVertexSetbacks(sourceVertices[1], sourceSetbacks, sourceCount);
  for (int j = 1; j <= targetVertices.Size(); ++j) {
    ZOVListValZOVISpecObject_var targetSetbacks;
    int count = 0;
    iTarget->GetCornerVertexSetbacks(targetVertices[j], targetSetbacks, count);
    // Three bounds hold the index inside both lists, which count from 1. A source corner with 2
    // setbacks and a target corner with 3 paints positions 1 and 2 and leaves the third alone.
    for (int k = 1; k <= count && k <= targetSetbacks.Size() && k <= sourceSetbacks.Size(); ++k) {
      double x = 0;
      iSource->GetSetbackValue(sourceSetbacks[k], x);
      ZOVISpecObject_var edge, sourceValue, targetValue;
      iSource->GetSetbackEdgeAndValue(sourceSetbacks[k], edge, sourceValue);
      iTarget->GetSetbackEdgeAndValue(targetSetbacks[k], edge, targetValue);
      ManageTargetMultipleValues(ZOVIVogParm_var(sourceValue.get()), ZOVIVogParm_var(targetValue.get()));
      DeactivateParamRelation(ZOVIVogParm_var(targetValue.get()));
      // The number goes in last, after the proposed values are handed over and the relation is
      // off.
      iTarget->SetSetbackValue(targetSetbacks[k], x);
    }
  }
}
