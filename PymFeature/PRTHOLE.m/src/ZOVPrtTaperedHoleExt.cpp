// The tapered hole's adapter.
#include <cmath>

#include "ZOVIPrtHoleTypes.h"
#include "ZOVPrtHoleTypeAdapters.h"

void ZOVPrtTaperedHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  double angle = 0.0;
  GetTaperedAngle(angle);
  const double k = TanOfHalf(angle * std::acos(-1.0) / 180.0);
  const double r = iInputs.r, d = iInputs.depth;
  double bottom = r, top = r;
  if (iInputs.anchor == 0)
    top = r + k * d;
  else if (r - k * d > 0.0)
    bottom = r - k * d;
  oPoints = {d, bottom, 0.0, top};
}

HRESULT ZOVPrtTaperedHoleExt::GetTaperedAngle(ZOVIVogParm_var& oAngle) {
  oAngle = NULL_var;
  ZOVIPrtHoleTaperedType_var type(TypeObject().get());
  return type ? type->GetAngle(oAngle) : S_OK;
}
HRESULT ZOVPrtTaperedHoleExt::GetTaperedAngle(double& oAngle) {
  ZOVIVogParm_var parm;
  GetTaperedAngle(parm);
  if (parm) oAngle = Stored(parm);
  return S_OK;
}
HRESULT ZOVPrtTaperedHoleExt::SetTaperedAngle(double iAngle) {
  ZOVIVogParm_var parm;
  GetTaperedAngle(parm);
  return Valuate(parm, iAngle);
}
