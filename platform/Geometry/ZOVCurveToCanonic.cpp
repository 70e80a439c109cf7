// Canonical form of a curve: true circles only.
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>

#include "ZOVCurveToCanonic.h"
#include "ZOVOccAccess.h"

ZOVCurveToCanonic::ZOVCurveToCanonic(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVCurve* iCurve,
                                     const ZOVCrvLimits& iLimits)
    : ZOVGeoOperator(iFactory, iConfiguration), _curve(iCurve), _limits(iLimits) {}

ZOVCurveToCanonic::~ZOVCurveToCanonic() = default;

ZOVCurve* ZOVCurveToCanonic::GetResult(ZOVCrvLimits& oLimits) const {
  if (_canonic) oLimits = _limits;
  return _canonic;
}

void ZOVCurveToCanonic::RunOperator() {
  // Clearing first means a run that throws or finds no circle leaves GetResult null, not the curve
  // of an earlier run.
  _canonic = nullptr;
  Handle(Geom_Curve) c = _curve ? ZOVOccCurve(_curve) : Handle(Geom_Curve)();
  if (c.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  while (c->IsKind(STANDARD_TYPE(Geom_TrimmedCurve))) c = Handle(Geom_TrimmedCurve)::DownCast(c)->BasisCurve();
  // Trims are stripped by now, however deeply nested, so an arc is recognised by its full basis
  // circle; only _limits still carries its extent.
  Handle(Geom_Circle) circle = Handle(Geom_Circle)::DownCast(c);
  if (circle.IsNull()) {
    // The run ends normally here, without a throw, so callers must test the result for null.
    RecordUnhonoured("Canonical form of a curve that is no circle: no curve recognition");
    return;
  }
  // The copy keeps the new curve from sharing its circle with the input's geometry.
  _canonic = ZOVOccCreateCurve(GetFactory(), Handle(Geom_Circle)::DownCast(circle->Copy()), _limits.GetStart(), _limits.GetEnd());
}

ZOVCurveToCanonic* ZOVCreateCurveToCanonic(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVCurve* iCurve,
                                           const ZOVCrvLimits& iLimits, int, int) {
  if (!iFactory || !iCurve) return nullptr;
  return new ZOVCurveToCanonic(iFactory, iConfiguration, iCurve, iLimits);
}
