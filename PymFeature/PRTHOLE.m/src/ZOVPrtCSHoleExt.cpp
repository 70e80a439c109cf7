// The countersunk hole's adapter.
#include <cmath>

#include "ZOVIPrtHoleTypes.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtHoleTypeAdapters.h"
#include "ZOVPrtModifyCSModeNotification.h"
#include "ZOVPrtHoleExt.h"

// Finds the countersink's depth and top radius from whichever two of angle, depth and diameter the
// mode selects, and builds the profile from them. The depth correction and the points both go
// through this one calculation, so they agree on where the cone ends.
void ZOVPrtCSHoleExt::Cone(const ZOVPrtHoleProfileInputs& iInputs, double& oDepth, double& oRadius) {
  double angle = 0.0, depth = 0.0, diameter = 0.0;
  int mode = 0;
  GetCSAngle(angle);
  GetCSDepth(depth);
  GetCSDiameter(diameter);
  GetCSMode(mode);
  const double a = angle * std::acos(-1.0) / 180.0;
  switch (mode) {
    case 0:
      oDepth = depth;
      // Angle and depth give the radius: r 5, depth 4 and 90 degrees make 5 + 4 * 1 = 9.
      oRadius = iInputs.r + depth * TanOfHalf(a);
      return;
    case 1:
      oDepth = depth;
      oRadius = diameter / 2.0;
      return;
    case 2:
      // The inverse of mode 0: diameter 18 over r 5 at 90 degrees gives (9 - 5) / 1 = 4.
      oDepth = (diameter / 2.0 - iInputs.r) / TanOfHalf(a);
      oRadius = diameter / 2.0;
      return;
    default:
      ZOVThrow(new ZOVPrtHoleInputError("PrtHoleInp10"));
  }
}

void ZOVPrtCSHoleExt::CorrectUpToDepth(ZOVPrtHoleProfileInputs& ioInputs) {
  double depth = 0.0, radius = 0.0;
  Cone(ioInputs, depth, radius);
  // A cone of depth 4 in a hole of depth 3 makes the hole 5 deep; at equal depths nothing changes.
  if (depth > ioInputs.depth) ioInputs.depth = depth + 1.0;
}

void ZOVPrtCSHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  double depth = 0.0, radius = 0.0;
  Cone(iInputs, depth, radius);
  // From the bottom up: the wall to the cone's foot, then the slope to its rim at depth 0. The
  // anchor plays no part here.
  oPoints = {iInputs.depth, iInputs.r, depth, iInputs.r, 0.0, radius};
}

ZOV_HOLE_TYPE_PARM(ZOVPrtCSHoleExt, GetCSAngle, ZOVIPrtHoleCSType_var, GetAngle)
ZOV_HOLE_TYPE_PARM(ZOVPrtCSHoleExt, GetCSDepth, ZOVIPrtHoleCSType_var, GetDepth)
ZOV_HOLE_TYPE_PARM(ZOVPrtCSHoleExt, GetCSDiameter, ZOVIPrtHoleCSType_var, GetDiameter)
ZOV_HOLE_TYPE_SET(ZOVPrtCSHoleExt, SetCSAngle, GetCSAngle, double)
ZOV_HOLE_TYPE_SET(ZOVPrtCSHoleExt, SetCSDepth, GetCSDepth, double)
ZOV_HOLE_TYPE_SET(ZOVPrtCSHoleExt, SetCSDiameter, GetCSDiameter, const double&)
HRESULT ZOVPrtCSHoleExt::GetCSMode(int& oMode) {
  oMode = 0;
  ZOVIPrtHoleCSType_var type(TypeObject().get());
  return type ? type->GetMode(oMode) : S_OK;
}
HRESULT ZOVPrtCSHoleExt::SetCSMode(const int& iMode) {
  if (iMode < 0 || iMode > 2) return E_INVALIDARG;
  ZOVIPrtHoleCSType_var type(TypeObject().get());
  // Without a type object the call succeeds, stores nothing and sends no notification.
  if (!type) return S_OK;
  HRESULT rc = type->SetMode(iMode);
  ZOVPrtNotify<ZOVPrtModifyCSModeNotification>(Hole());
  return rc;
}

HRESULT ZOVPrtCSHoleExt::CreateChecks() {
  ZOVIVogParm_var depth;
  GetCSDepthParm(depth);
  return MakeChecks({{depth, true, "a1<a2", true, "PrtHoleInp6", "CSDepth>= Depth"}});
}
