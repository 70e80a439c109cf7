// The tapered hole's adapter.
#include <cmath>

#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtHoleTypeAdapters.h"

void ZOVPrtTaperedHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  double angle = 0.0;
  GetTaperAngle(angle);
  const double k = TanOfHalf(angle * std::acos(-1.0) / 180.0);
  const double r = iInputs.r, d = iInputs.depth;
  double bottom = r, top = r;
  // Limited up to the next or last face or through, the build may keep the top rim at r.
  const int t = iInputs.limitType;
  ZOVIPrtHole_var priv(Hole() ? static_cast<ZOVBaseUnknown*>(Hole()) : nullptr);
  const bool keepTop = (t == 1 || t == 2 || t == 5) && priv && priv->GetTopRadiusFlag() != 0;
  if (iInputs.anchor == 0 && !keepTop)
    top = r + k * d;
  else if (iInputs.anchor == 1 && r - k * d > 0.0)
    bottom = r - k * d;
  oPoints = {d, bottom, 0.0, top};
}

ZOV_HOLE_TYPE_PARM(ZOVPrtTaperedHoleExt, GetTaperAngle, ZOVIPrtHoleTaperedType_var, GetAngle)
ZOV_HOLE_TYPE_SET(ZOVPrtTaperedHoleExt, SetTaperAngle, GetTaperAngle, double)
