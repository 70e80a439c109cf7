/*
 * Gives the sketch checks their common tests: the body is looked up afresh through
 * ZOVPrtProfileBase, isolated points are read from its domains, and contours are fetched by index
 * from the sketch interface passed in.
 */
#include "ZOVPrtSketchExtBase.h"

#include "ZOVIPrtContour.h"
#include "ZOVPrtProfileBase.h"

ZOVPrtSketchExtBase::ZOVPrtSketchExtBase() = default;
ZOVPrtSketchExtBase::~ZOVPrtSketchExtBase() = default;

HRESULT ZOVPrtSketchExtBase::GetBody(ZOVBody_var& oBody) {
  oBody = nullptr;
  oBody = ZOVPrtProfileBase::FirstBodyOf(GetImpl());
  return S_OK;
}

int ZOVPrtSketchExtBase::GetNbIsolatedPoints() {
  ZOVBody_var body;
  GetBody(body);
  int n = 0;
  // A domain that is a lone vertex in the volume belongs to no wire, hence the separate count.
  for (int d = 1; body && d <= body->GetNbDomains(); ++d)
    if (dynamic_cast<ZOVVertexInVolume*>(body->GetDomain(d))) ++n;
  return n;
}

ZOVIPrtSketch_var ZOVPrtSketchExtBase::Sketch() { return ZOVIPrtSketch_var(GetImpl()); }

// iIndex runs from 1 to the sketch's GetNbContours.
int ZOVPrtSketchExtBase::IsContourClosed(const ZOVIPrtSketch_var& iSketch, int iIndex) {
  ZOVIPrtContour_var contour;
  iSketch->GetContour(iIndex, contour);
  return contour->IsClosed() ? 1 : 0;
}

int ZOVPrtSketchExtBase::ContourEdgeCount(const ZOVIPrtSketch_var& iSketch, int iIndex) {
  ZOVIPrtContour_var contour;
  iSketch->GetContour(iIndex, contour);
  return ZOVPrtProfileBase::EdgeCountOf(contour);
}
