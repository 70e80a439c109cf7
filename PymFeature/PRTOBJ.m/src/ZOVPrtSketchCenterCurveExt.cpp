#include "ZOVPrtSketchCenterCurveExt.h"

#include "ZOVIPrtSketch.h"
#include "ZOVPrtProfileBase.h"

ZOVImplementClass(ZOVPrtSketchCenterCurveExt, BOAImplementation, ZOVIPrtCenterCurve, "PRTSketch");
ZOVImplementBOA(ZOVIPrtCenterCurve, ZOVPrtSketchCenterCurveExt);

ZOVPrtSketchCenterCurveExt::ZOVPrtSketchCenterCurveExt() = default;
ZOVPrtSketchCenterCurveExt::~ZOVPrtSketchCenterCurveExt() = default;

HRESULT ZOVPrtSketchCenterCurveExt::SetCenterCurve(const ZOVISpecObject_var&) { return S_OK; }

HRESULT ZOVPrtSketchCenterCurveExt::GetCenterCurve(ZOVISpecObject_var& oCurve) {
  oCurve = ZOVISpecObject_var(GetImpl());
  return S_OK;
}

HRESULT ZOVPrtSketchCenterCurveExt::GetCenterCurvePlane(ZOVGeometry_var& oGeometry) {
  oGeometry = nullptr;
  ZOVPlane_var plane;
  if (ZOVIPrtSketch_var sketch = ZOVIPrtSketch_var(GetImpl())) sketch->GetPlane(plane);
  if (plane) oGeometry = ZOVGeometry_var(plane.get());
  return S_OK;
}

HRESULT ZOVPrtSketchCenterCurveExt::GetCenterCurveBody(ZOVBody_var& oBody) {
  oBody = nullptr;
  oBody = ZOVPrtProfileBase::FirstBodyOf(GetImpl());
  return S_OK;
}

int ZOVPrtSketchCenterCurveExt::CheckCenterCurve(int, int& oErrorId) {
  oErrorId = 0;
  ZOVBody_var body;
  GetCenterCurveBody(body);
  if (!body || body->GetNbDomains() == 0) return oErrorId = 0x20007, 0;
  int wires = 0, points = 0;
  ZOVWire* wire = nullptr;
  for (int d = 1; d <= body->GetNbDomains(); ++d) {
    ZOVDomain* domain = body->GetDomain(d);
    if (auto* w = dynamic_cast<ZOVWire*>(domain)) {
      ++wires;
      wire = w;
    } else if (dynamic_cast<ZOVVertexInVolume*>(domain)) {
      ++points;
    }
  }
  if (points > 0) return oErrorId = 0x20006, 0;
  if (wires == 1) return wire->GetNbEdges() > 0 ? 1 : (oErrorId = 0x20001, 0);
  return oErrorId = 0x20007, 0;
}
