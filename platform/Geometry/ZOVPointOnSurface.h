#ifndef ZOVPointOnSurface_h
#define ZOVPointOnSurface_h
// A point at a parameter of a surface; it holds its surface. Made by the projection of a point on a
// surface (its solutions) or by ZOVCreatePointOnSurface.
#include "ZOVGeometry.h"

enum : unsigned int { ZOVPointOnSurfaceType = 0x6012004 };

class ZOV_EXPORT ZOVPointOnSurface : public ZOVPoint {
  static unsigned int ZOVPointOnSurfaceTypeIdValue() { return ZOVPointOnSurfaceType; }
  ZOVDeclareGeoClass(ZOVPointOnSurface, ZOVPoint)
 public:
  explicit ZOVPointOnSurface(ZOVGeometryData* iData) : ZOVPoint(iData) {}
  // The surface carrying the point (no reference added).
  ZOVSurface* GetSurface() const;
  ZOVSurParam GetParam() const;
  void GetParam(ZOVSurParam& oParam) const { oParam = GetParam(); }
};

typedef ZOVVar<ZOVPointOnSurface> ZOVPointOnSurface_var;

// A new point of the factory at the parameter of the surface (held by the factory: remove it when
// done); null without factory or surface.
ZOV_EXPORT ZOVPointOnSurface* ZOVCreatePointOnSurface(ZOVGeoFactory* iFactory, const ZOVSurParam& iParam,
                                                      ZOVSurface* iSurface);

#endif
