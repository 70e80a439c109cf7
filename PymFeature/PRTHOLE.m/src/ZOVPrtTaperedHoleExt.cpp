// The tapered hole's adapter.
#include <cmath>

#include "ZOVIPrtHoleTypes.h"
#include "ZOVPrtHoleTypeAdapters.h"

void ZOVPrtTaperedHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  double angle = 0.0;
  GetTaperAngle(angle);
  const double k = TanOfHalf(angle * std::acos(-1.0) / 180.0);
  const double r = iInputs.r, d = iInputs.depth;
  double bottom = r, top = r;
  if (iInputs.anchor == 0)
    top = r + k * d;
  else if (r - k * d > 0.0)
    bottom = r - k * d;
  oPoints = {d, bottom, 0.0, top};
}

ZOV_HOLE_TYPE_PARM(ZOVPrtTaperedHoleExt, GetTaperAngle, ZOVIPrtHoleTaperedType_var, GetAngle)
ZOV_HOLE_TYPE_SET(ZOVPrtTaperedHoleExt, SetTaperAngle, GetTaperAngle, double)
