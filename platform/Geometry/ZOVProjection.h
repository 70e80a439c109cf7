#ifndef ZOVProjection_h
#define ZOVProjection_h
// Projections. A point on a curve within its limits: the feet of the perpendiculars, nearest first,
// each a new point of the factory (held by it: remove it when done) with its curve parameter. A curve
// end nearer than every foot is no projection.
// Run throws ZOVTopOpInError NullInput without point or curve.
#include <vector>

#include "ZOVGeoOperator.h"
#include "ZOVMathDirection.h"

class ZOVPointOnSurface;

class ZOV_EXPORT ZOVProjectionPtCrv : public ZOVGeoOperator {
 public:
  ZOVProjectionPtCrv(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, const ZOVMathPoint& iPoint,
                     ZOVCurve* iCurve);
  ~ZOVProjectionPtCrv() override;
  int GetNumberOfPoints() const { return (int)_feet.size(); }
  ZOVPoint* GetPoint(int iPosition) const;
  HRESULT GetParam(int iPosition, ZOVCrvParam& oParam) const;
  double GetDistance(int iPosition) const;
  // With iFlag 1 the feet are sought within these parameters (either order) instead of the curve's
  // limits; they may reach beyond them as far as the underlying curve goes.
  void SetLimits(const ZOVCrvLimits& iLimits, int iFlag = 1);

 protected:
  void RunOperator() override;

 private:
  struct Foot {
    ZOVPoint* point;
    double t, distance;
  };
  ZOVMathPoint _from;
  ZOVCurve_var _curve;
  std::vector<Foot> _feet;
  ZOVCrvLimits _limits;
  bool _limited = false;
};

// Null without factory, point or curve.
ZOV_EXPORT ZOVProjectionPtCrv* ZOVCreateProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                   ZOVPoint* iPoint, ZOVCurve* iCurve);

// Projection of a curve (within its limits) on a surface within the surface's limits: each solution is
// a p-curve on the surface (ZOVPCurve, a new object of the factory: remove it when done) with its
// distance, the largest gap between the curve and the surface. A curve whose projection leaves the
// surface's limits, or that the modeller cannot project, has no solution.
// Run throws ZOVTopOpInError NullInput without curve or surface.
class ZOV_EXPORT ZOVProjectionCrvSur : public ZOVGeoOperator {
 public:
  ZOVProjectionCrvSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, ZOVCurve* iCurve,
                      ZOVSurface* iSurface);
  ~ZOVProjectionCrvSur() override;
  int GetNumberOfSolutions() const { return (int)_solutions.size(); }
  // The solution at a position from 1 (held by the factory), or null.
  ZOVGeometry* GetSolution(int iPosition) const;
  double GetDistance(int iPosition) const;

 protected:
  void RunOperator() override;

 private:
  struct Solution {
    ZOVGeometry* geometry;
    double distance;
  };
  ZOVCurve_var _curve;
  ZOVSurface_var _surface;
  std::vector<Solution> _solutions;
};

// Null without factory, curve or surface.
ZOV_EXPORT ZOVProjectionCrvSur* ZOVCreateProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                    ZOVCurve* iCurve, ZOVSurface* iSurface);

// Projection of a point on a surface (ZOVVebbProjectionPtSur: within the surface's limits, normal to
// it, or along a direction when one is given): each solution is a point on the surface
// (ZOVPointOnSurface, a new point of the factory: remove it when done) with its distance, nearest
// first. Run throws ZOVTopOpInError NullInput without surface.
class ZOV_EXPORT ZOVProjectionPtSur : public ZOVGeoOperator {
 public:
  ZOVProjectionPtSur(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, const ZOVMathPoint& iPoint,
                     ZOVSurface* iSurface, const ZOVMathDirection* iDirection);
  ~ZOVProjectionPtSur() override;
  int GetNumberOfSolutions() const { return (int)_solutions.size(); }
  // The solution at a position from 1 (a ZOVPointOnSurface held by the factory), or null.
  ZOVGeometry* GetSolution(int iPosition) const;
  double GetDistance(int iPosition) const;

 protected:
  void RunOperator() override;

 private:
  struct Solution {
    ZOVPointOnSurface* point;
    double distance;
  };
  ZOVMathPoint _from;
  ZOVSurface_var _surface;
  bool _along = false;
  ZOVMathDirection _direction;
  std::vector<Solution> _solutions;
};

// Null without factory, point or surface. iDirection may be null.
ZOV_EXPORT ZOVProjectionPtSur* ZOVCreateProjection(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                   ZOVPoint* iPoint, ZOVSurface* iSurface,
                                                   const ZOVMathDirection* iDirection);

#endif
