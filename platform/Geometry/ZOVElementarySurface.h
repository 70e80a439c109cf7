#ifndef ZOVElementarySurface_h
#define ZOVElementarySurface_h
// Surfaces with an axis: cylinders and cones. A face's surface is of one of these classes when its
// geometry is a cylinder or a cone.
//
// Axis: origin on the axis, third direction along it (the surface's own axis system). Axial values:
// the coordinates along the third direction, from the origin, of the surface's two limits across the
// axis (its v limits; for a face's surface, the face's extent along the axis).
#include "ZOVGeometry.h"

enum ZOVElementarySurfaceTypeId : unsigned int {
  ZOVElementarySurfaceType = 0x6050004,
  ZOVConeType = 0x6051005,
  ZOVCylinderType = 0x6053005
};

class ZOV_EXPORT ZOVElementarySurface : public ZOVSurface {
  static unsigned int ZOVElementarySurfaceTypeIdValue() { return ZOVElementarySurfaceType; }
  ZOVDeclareGeoClass(ZOVElementarySurface, ZOVSurface)
 public:
  explicit ZOVElementarySurface(ZOVGeometryData* iData) : ZOVSurface(iData) {}
  ZOVMathAxis GetAxis() const;
  void GetAxis(ZOVMathAxis& oAxis) const { oAxis = GetAxis(); }
};

class ZOV_EXPORT ZOVCylinder : public ZOVElementarySurface {
  static unsigned int ZOVCylinderTypeIdValue() { return ZOVCylinderType; }
  ZOVDeclareGeoClass(ZOVCylinder, ZOVElementarySurface)
 public:
  explicit ZOVCylinder(ZOVGeometryData* iData) : ZOVElementarySurface(iData) {}
  double GetRadius() const;
  void GetAxialValues(double& oFirst, double& oSecond) const;
};

class ZOV_EXPORT ZOVCone : public ZOVElementarySurface {
  static unsigned int ZOVConeTypeIdValue() { return ZOVConeType; }
  ZOVDeclareGeoClass(ZOVCone, ZOVElementarySurface)
 public:
  explicit ZOVCone(ZOVGeometryData* iData) : ZOVElementarySurface(iData) {}
  // Radius in the plane of the origin, and half angle at the apex (radians).
  double GetRadius() const;
  double GetSemiAngle() const;
  void GetAxialValues(double& oFirst, double& oSecond) const;
};

typedef ZOVVar<ZOVElementarySurface> ZOVElementarySurface_var;
typedef ZOVVar<ZOVCylinder> ZOVCylinder_var;
typedef ZOVVar<ZOVCone> ZOVCone_var;

#endif
