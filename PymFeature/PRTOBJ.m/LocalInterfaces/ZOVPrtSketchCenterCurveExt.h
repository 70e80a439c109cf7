#ifndef ZOVPrtSketchCenterCurveExt_h
#define ZOVPrtSketchCenterCurveExt_h
// A sketch ("PRTSketch") used directly as a center curve (ZOVIPrtCenterCurve): the curve is the sketch
// itself, its plane the sketch's plane, its body the sketch body. The check passes for one wire with
// edges; 0x20007 without a body, a domain or a single wire; 0x20006 with an isolated point; 0x20001
// for a wire without edges.
#include "ZOVClassMacros.h"
#include "ZOVIPrtCenterCurve.h"

class ZOVPrtSketchCenterCurveExt : public virtual ZOVIPrtCenterCurve {
  ZOVDeclareClass;

 public:
  ZOVPrtSketchCenterCurveExt();
  ~ZOVPrtSketchCenterCurveExt() override;
  HRESULT SetCenterCurve(const ZOVISpecObject_var& iCurve) override;
  HRESULT GetCenterCurve(ZOVISpecObject_var& oCurve) override;
  HRESULT GetCenterCurvePlane(ZOVGeometry_var& oGeometry) override;
  HRESULT GetCenterCurveBody(ZOVBody_var& oBody) override;
  int CheckCenterCurve(int iFlag, int& oErrorId) override;
};

#endif
