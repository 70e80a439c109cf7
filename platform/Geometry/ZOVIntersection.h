#ifndef ZOVIntersection_h
#define ZOVIntersection_h
// Intersection of two curves, each within its current limits: isolated points (with their parameters
// on both curves) and overlapping pieces (solution curves, given by their parameter range on the first
// curve).
// Run throws ZOVTopOpInError NullInput without two curves.
#include <vector>

#include "ZOVGeoOperator.h"

class ZOV_EXPORT ZOVIntersectionCrvCrv : public ZOVGeoOperator {
 public:
  ZOVIntersectionCrvCrv(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVCurve* iCurve1,
                        ZOVCurve* iCurve2);
  ~ZOVIntersectionCrvCrv() override;
  int GetNumberOfPoints() const { return (int)_points.size(); }
  // Point at a position from 1, and its parameters on the first and the second curve; E_FAIL outside.
  HRESULT GetPoint(int iPosition, ZOVMathPoint& oPoint, ZOVCrvParam& oParamOn1, ZOVCrvParam& oParamOn2) const;
  // The parameter of a point on one of the curves (iCurve 1 or 2).
  HRESULT GetParam(int iPosition, int iCurve, ZOVCrvParam& oParam) const;
  int GetNumberOfCurves() const { return (int)_overlaps.size(); }
  // Overlap at a position from 1: its parameter range on the first curve.
  HRESULT GetOverlap(int iPosition, ZOVCrvLimits& oOnFirst) const;

 protected:
  void RunOperator() override;

 private:
  struct Pt {
    ZOVMathPoint p;
    double t1, t2;
  };
  ZOVCurve_var _c1, _c2;
  std::vector<Pt> _points;
  std::vector<ZOVCrvLimits> _overlaps;
};

// Skill values are accepted for compatibility. Null without factory or curves.
ZOV_EXPORT ZOVIntersectionCrvCrv* ZOVCreateIntersection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                        ZOVCurve* iCurve1, ZOVCurve* iCurve2, int iSkill = 0);

#endif
