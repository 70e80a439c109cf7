#include "ZOVPrtContourExtBase.h"

#include "ZOVPrtContour.h"

ZOVPrtContourExtBase::ZOVPrtContourExtBase() = default;
ZOVPrtContourExtBase::~ZOVPrtContourExtBase() = default;

ZOVPrtContour* ZOVPrtContourExtBase::Contour() { return dynamic_cast<ZOVPrtContour*>(GetImpl()); }

void ZOVPrtContourExtBase::GetCurves(ZOVListPtrZOVCurve& oCurves, ZOVRawCollint& oOrientations) {
  if (ZOVPrtContour* c = Contour()) c->GetCurves(oCurves, oOrientations);
}

void ZOVPrtContourExtBase::GetEdges(ZOVListPtrZOVEdge& oEdges, ZOVRawCollint& oOrientations) {
  if (ZOVPrtContour* c = Contour()) c->GetEdges(oEdges, oOrientations);
}

bool ZOVPrtContourExtBase::IsClosed() {
  ZOVPrtContour* c = Contour();
  return c && c->IsClosed();
}

void ZOVPrtContourExtBase::GetBoundingBox(ZOVMathBox& ioBox) {
  if (ZOVPrtContour* c = Contour()) c->GetBoundingBox(ioBox);
}

void ZOVPrtContourExtBase::GetBoxCenter(ZOVMathPoint& oCenter) {
  if (ZOVPrtContour* c = Contour()) c->GetBoxCenter(oCenter);
}

void ZOVPrtContourExtBase::GetExtremities(ZOVMathPoint& oStart, ZOVMathPoint& oEnd) {
  if (ZOVPrtContour* c = Contour()) c->GetExtremities(oStart, oEnd);
}

int ZOVPrtContourExtBase::GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                               ZOVMathDirection& oDirection, int& oSide) {
  oSide = 0;
  ZOVPrtContour* c = Contour();
  if (!c) return 0;
  int result = c->GetPointAndDirection(iElement, oPoint, oDirection, oSide);
  if (result == 0 && dynamic_cast<ZOVBody*>(iElement.get()))
    return c->GetPointAndDirectionAlongEdges(iElement, oPoint, oDirection, oSide);
  return result;
}

int ZOVPrtContourExtBase::GetPointAndDirectionWithoutFallback(const ZOVBaseUnknown_var& iElement,
                                                              ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                                                              int& oSide) {
  oSide = 0;
  ZOVPrtContour* c = Contour();
  return c ? c->GetPointAndDirection(iElement, oPoint, oDirection, oSide) : 0;
}
