// Cylinders and cones.
#include <cmath>

#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>

#include "ZOVElementarySurface.h"
#include "ZOVOccAccess.h"

ZOVImplementGeoClass(ZOVElementarySurface, ZOVSurface)
ZOVImplementGeoClass(ZOVCylinder, ZOVElementarySurface)
ZOVImplementGeoClass(ZOVCone, ZOVElementarySurface)

namespace {
const ZOVSurfaceData* Data(const ZOVSurface* s) { return static_cast<const ZOVSurfaceData*>(s->GetData()); }
}  // namespace

ZOVMathAxis ZOVElementarySurface::GetAxis() const {
  // A surface that is not elementary in OpenCASCADE's sense, or none at all, leaves the handle
  // null and gives the default axis.
  Handle(Geom_ElementarySurface) e = Handle(Geom_ElementarySurface)::DownCast(Data(this)->surface);
  if (e.IsNull()) return ZOVMathAxis();
  const gp_Ax3& a = e->Position();
  return ZOVMathAxis(ZOVMathOf(a.Location()), ZOVMathOf(a.XDirection()), ZOVMathOf(a.YDirection()), ZOVMathOf(a.Direction()));
}

double ZOVCylinder::GetRadius() const {
  return Handle(Geom_CylindricalSurface)::DownCast(Data(this)->surface)->Radius();
}

// On a cylinder v is already a length along the axis, so the stored v limits are returned as they
// are.
void ZOVCylinder::GetAxialValues(double& oFirst, double& oSecond) const {
  oFirst = Data(this)->v0;
  oSecond = Data(this)->v1;
}

double ZOVCone::GetRadius() const { return Handle(Geom_ConicalSurface)::DownCast(Data(this)->surface)->RefRadius(); }

double ZOVCone::GetSemiAngle() const { return Handle(Geom_ConicalSurface)::DownCast(Data(this)->surface)->SemiAngle(); }

void ZOVCone::GetAxialValues(double& oFirst, double& oSecond) const {
  // v runs along the generatrix.
  double c = std::cos(GetSemiAngle());
  // A length along the generatrix is shortened by the cosine of the half angle: with 60 degrees, v
  // = 10 lies 5 along the axis.
  oFirst = Data(this)->v0 * c;
  oSecond = Data(this)->v1 * c;
}
