// The counterbored hole's adapter.
#include "ZOVExtremeScaleServices.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtHoleTypeAdapters.h"
#include "ZOVToleranceServices.h"

// Turns the counterbore's diameter and depth into the stepped profile of the hole.
// CorrectUpToDepth first deepens a hole that would end within tolerance of the counterbore's
// floor, or above it, so that ComputePoints still has a length of drill wall to lay out. Both read
// the sizes afresh through the getters generated below.
void ZOVPrtCBHoleExt::CorrectUpToDepth(ZOVPrtHoleProfileInputs& ioInputs) {
  double b = 0.0;
  GetCBDepth(b);
  const double tol = ZOVToleranceServices(Hole()).GetToleranceForLengthes(2);
  if (b + tol > ioInputs.depth) ioInputs.depth = b + ZOVExtremeScaleServices::GetScaleFactor(Hole());
}

void ZOVPrtCBHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  double diameter = 0.0, b = 0.0;
  GetCBDiameter(diameter);
  GetCBDepth(b);
  const double k = iInputs.anchor ? b : 0.0, r = iInputs.r, R = diameter / 2.0;
  // Pairs of depth and radius, from the bottom up. With depth 30, r 5, b 10, R 10 and an anchor,
  // they are (20,5), (0,5), (0,10), (-10,10): zero lies on the counterbore's floor.
  oPoints = {iInputs.depth - k, r, b - k, r, b - k, R, -k, R};
}

ZOV_HOLE_TYPE_PARM(ZOVPrtCBHoleExt, GetCBDiameter, ZOVIPrtHoleCBType_var, GetDiameter)
ZOV_HOLE_TYPE_PARM(ZOVPrtCBHoleExt, GetCBDepth, ZOVIPrtHoleCBType_var, GetDepth)
ZOV_HOLE_TYPE_SET(ZOVPrtCBHoleExt, SetCBDiameter, GetCBDiameter, double)
ZOV_HOLE_TYPE_SET(ZOVPrtCBHoleExt, SetCBDepth, GetCBDepth, double)

HRESULT ZOVPrtCBHoleExt::CreateChecks() {
  ZOVIVogParm_var diameter, depth;
  GetCBDiameterParm(diameter);
  GetCBDepthParm(depth);
  return MakeChecks({{diameter, false, "a1>a2", false, "PrtHoleInp2", "CBDiam >= Diam"},
                     {depth, true, "a1<a2", true, "PrtHoleInp3", "CBDepth>= Depth"}});
}
