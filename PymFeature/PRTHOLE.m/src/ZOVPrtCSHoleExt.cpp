// The countersunk hole's adapter.
#include <cmath>

#include "ZOVIPrtHoleTypes.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtHoleTypeAdapters.h"
#include "ZOVPrtModifyCSModeNotification.h"
#include "ZOVPrtHoleExt.h"

void ZOVPrtCSHoleExt::Cone(const ZOVPrtHoleProfileInputs& iInputs, double& oDepth, double& oRadius) {
  double angle = 0.0, depth = 0.0, diameter = 0.0;
  int mode = 0;
  GetCounterSunkAngle(angle);
  GetCounterSunkDepth(depth);
  GetCounterSunkDiameter(diameter);
  GetCounterSunkMode(mode);
  const double a = angle * std::acos(-1.0) / 180.0;
  switch (mode) {
    case 0:
      oDepth = depth;
      oRadius = iInputs.r + depth * TanOfHalf(a);
      return;
    case 1:
      oDepth = depth;
      oRadius = diameter / 2.0;
      return;
    case 2:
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
  if (depth > ioInputs.depth) ioInputs.depth = depth + 1.0;
}

void ZOVPrtCSHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  double depth = 0.0, radius = 0.0;
  Cone(iInputs, depth, radius);
  oPoints = {iInputs.depth, iInputs.r, depth, iInputs.r, 0.0, radius};
}

#define ZOV_CS_PARM(Name, Getter)                                          \
  HRESULT ZOVPrtCSHoleExt::Name(ZOVIVogParm_var& oParm) {                  \
    oParm = NULL_var;                                                      \
    ZOVIPrtHoleCSType_var type(TypeObject().get());                        \
    return type ? type->Getter(oParm) : S_OK;                              \
  }                                                                        \
  HRESULT ZOVPrtCSHoleExt::Name(double& oValue) {                          \
    ZOVIVogParm_var parm;                                                  \
    Name(parm);                                                            \
    oValue = Stored(parm);                                                 \
    return S_OK;                                                           \
  }
ZOV_CS_PARM(GetCounterSunkAngle, GetAngle)
ZOV_CS_PARM(GetCounterSunkDepth, GetDepth)
ZOV_CS_PARM(GetCounterSunkDiameter, GetDiameter)
#undef ZOV_CS_PARM

HRESULT ZOVPrtCSHoleExt::SetCounterSunkAngle(double iAngle) {
  ZOVIVogParm_var parm;
  GetCounterSunkAngle(parm);
  return Valuate(parm, iAngle);
}
HRESULT ZOVPrtCSHoleExt::SetCounterSunkDepth(double iDepth) {
  ZOVIVogParm_var parm;
  GetCounterSunkDepth(parm);
  return Valuate(parm, iDepth);
}
HRESULT ZOVPrtCSHoleExt::SetCounterSunkDiameter(const double& iDiameter) {
  ZOVIVogParm_var parm;
  GetCounterSunkDiameter(parm);
  return Valuate(parm, iDiameter);
}
HRESULT ZOVPrtCSHoleExt::GetCounterSunkMode(int& oMode) {
  oMode = 0;
  ZOVIPrtHoleCSType_var type(TypeObject().get());
  return type ? type->GetMode(oMode) : S_OK;
}
HRESULT ZOVPrtCSHoleExt::SetCounterSunkMode(const int& iMode) {
  if (iMode < 0 || iMode > 2) return E_INVALIDARG;
  ZOVIPrtHoleCSType_var type(TypeObject().get());
  if (!type) return S_OK;
  HRESULT rc = type->SetMode(iMode);
  ZOVPrtNotify<ZOVPrtModifyCSModeNotification>(Hole());
  return rc;
}
