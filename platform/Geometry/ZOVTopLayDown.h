#ifndef ZOVTopLayDown_h
#define ZOVTopLayDown_h
// Laying wires down on a skin, and the skin of a surface.
//
//   ZOVTopLayDown  the wires and free edges of a body (or of one of its domains, SetDomain) laid down
//                  on a skin (a body of faces): every edge whose points all lie on a face of the skin,
//                  within the length tolerance (application 2), is put on that face's surface (projected
//                  along its normal for a plane, kept as it is otherwise). The laid edges keep the
//                  domains' order and orientations, one wire per domain. Each laid edge and vertex is
//                  reported modified from the cell it comes from. GetDiagnostic after Run:
//                    301  nothing lies on the skin (no result);
//                    302  every edge was laid down;
//                    303  some edges were laid down, the others left out;
//                    304  every edge was laid down, some by projection.
//                  With projection (SetProjection 1), an edge off the skin is projected onto it along
//                  the skin's normals (its pieces, in the modeller's order, each reported modified from
//                  it); the pieces of a projected edge keep their own end vertices, so a wire through it
//                  is not connected there.
//                  Run throws ZOVTopOpInError NullInput without body or skin, or for a domain position
//                  the body does not have.
//   ZOVTopSurfaceSkin  a skin body of one face: the surface within the given limits. The journal gets
//                  no item. Run throws ZOVTopOpInError NullInput without surface and EmptyResult for
//                  empty limits; limits beyond those of the surface (when it has some) extend it, with
//                  the warning SkinBeyondSurface.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopLayDown : public ZOVTopOperator {
 public:
  ZOVTopLayDown(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin);
  ~ZOVTopLayDown() override;
  // Lays down only the domain at that position (from 1); 0, the default, lays down every domain.
  void SetDomain(int iPosition) { _domain = iPosition; }
  int GetDiagnostic() const { return _diagnostic; }
  void SetProjection(int iProjection) { _projection = iProjection; }
  int GetProjection() const { return _projection; }
  // The distance within which a point lies on the skin (at least the modeller's confusion); the
  // factory's length tolerance by default.
  void SetTolerance(double iTolerance) { _tolerance = iTolerance; }

 protected:
  void RunOperator() override;
  void SetDiagnostic(int iDiagnostic) { _diagnostic = iDiagnostic; }

 private:
  ZOVBody_var _body, _skin;
  int _domain = 0, _projection = 0;
  int _diagnostic = 0;
  double _tolerance = -1.0;
};

// The lay-down of a curve body on a support body, its edges off the support projected onto it when
// iProjection is 1. GetDiagnostic answers 301 before the run.
class ZOV_EXPORT ZOVLayDownOperator : public ZOVTopLayDown {
 public:
  ZOVLayDownOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iCurve, ZOVBody* iSupport,
                     int iProjection);
};

class ZOV_EXPORT ZOVTopSurfaceSkin : public ZOVTopOperator {
 public:
  ZOVTopSurfaceSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVSurface* iSurface, const ZOVSurLimits& iLimits);
  ~ZOVTopSurfaceSkin() override;

 protected:
  void RunOperator() override;

 private:
  ZOVSurface_var _surface;
  ZOVSurLimits _limits;
};

// Null without factory, body or skin.
ZOV_EXPORT ZOVTopLayDown* ZOVCreateTopLayDown(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                              ZOVBody* iSkin);
// Null without factory or surface.
ZOV_EXPORT ZOVTopSurfaceSkin* ZOVCreateTopSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVSurface* iSurface,
                                               const ZOVSurLimits& iLimits);

#endif
