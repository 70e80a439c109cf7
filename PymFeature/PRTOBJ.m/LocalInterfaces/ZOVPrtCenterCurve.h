#ifndef ZOVPrtCenterCurve_h
#define ZOVPrtCenterCurve_h
// ZOVIPrtCenterCurve of a center curve ("CenterCurve"): the curve element kept under
// GetKeyCenterCurveItem. A B-rep reference used as the curve is aggregated under the center curve;
// a sketch or wireframe element is only referenced, hidden while it serves and shown again when it
// is replaced. Stateless: every answer is read from the attribute.
#include "ZOVClassMacros.h"
#include "ZOVIPrtCenterCurve.h"

class ZOVPrtCenterCurve : public ZOVIPrtCenterCurve {
  ZOVDeclareClass;

 public:
  ZOVPrtCenterCurve();
  ~ZOVPrtCenterCurve() override;

  HRESULT SetCenterCurve(const ZOVISpecObject_var& iCurve) override;
  HRESULT GetCenterCurve(ZOVISpecObject_var& oCurve) override;
  HRESULT GetCenterCurvePlane(ZOVGeometry_var& oGeometry) override;
  HRESULT GetCenterCurveBody(ZOVBody_var& oBody) override;
  int CheckCenterCurve(int iFlag, int& oErrorId) override;
};

#endif
