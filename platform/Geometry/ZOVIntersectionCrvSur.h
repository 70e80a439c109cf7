#ifndef ZOVIntersectionCrvSur_h
#define ZOVIntersectionCrvSur_h
// Intersection of a curve with a surface, each within its limits: the points in the order of the
// curve's parameter, each a new point of the factory (held by it: remove it when done), with its
// parameters on the curve and the surface and the side the curve comes from. Each point is a point on
// the curve (ZOVPointOnCurve) at its parameter. The points can also be walked: NextPoint (which runs
// the operator first when it has not run) moves to the next one, GetPoint() answers it.
// Run throws ZOVTopOpInError NullInput without curve or surface.
#include <vector>

#include "ZOVGeoOperator.h"

class ZOV_EXPORT ZOVIntersectionCrvSur : public ZOVGeoOperator {
 public:
  ZOVIntersectionCrvSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVCurve* iCurve,
                        ZOVSurface* iSurface);
  ~ZOVIntersectionCrvSur() override;
  int GetNumberOfPoints() const { return (int)_points.size(); }
  // The point at a position from 1 (null outside).
  ZOVPoint* GetPoint(int iPosition) const;
  HRESULT GetParams(int iPosition, ZOVCrvParam& oOnCurve, ZOVSurParam& oOnSurface) const;
  // 1 when the curve meets the surface from its front (its tangent against the surface's normal),
  // 0 from the back or tangentially; -1 outside.
  int GetSide(int iPosition) const;
  // Moves to the next point (the first on the first call); false when there is none left.
  bool NextPoint();
  // The point NextPoint moved to (null before the first call or after the last).
  ZOVPoint* GetPoint() const { return GetPoint(_current); }
  // With iFlag 1 the points are sought within these parameters of the curve (either order) instead
  // of its own limits (0: its own limits again).
  void SetLimits(const ZOVCrvLimits& iLimits, int iFlag = 1);

 protected:
  void RunOperator() override;

 private:
  struct Pt {
    ZOVPoint* point;
    double t, u, v;
    int side;
  };
  ZOVCurve_var _curve;
  ZOVSurface_var _surface;
  std::vector<Pt> _points;
  int _current = 0;
  ZOVCrvLimits _limits;
  bool _limited = false;
};

// Skill values are accepted for compatibility. Null without factory, curve or surface.
ZOV_EXPORT ZOVIntersectionCrvSur* ZOVCreateIntersection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                        ZOVCurve* iCurve, ZOVSurface* iSurface, int iSkill = 0);

#endif
