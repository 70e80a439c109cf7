// The counterbored hole's adapter.
#include "ZOVExtremeScaleServices.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtHoleTypeAdapters.h"
#include "ZOVToleranceServices.h"

void ZOVPrtCBHoleExt::CorrectUpToDepth(ZOVPrtHoleProfileInputs& ioInputs) {
  double b = 0.0;
  GetCounterBoredDepth(b);
  const double tol = ZOVToleranceServices(Hole()).GetToleranceForLengthes(2);
  if (b + tol > ioInputs.depth) ioInputs.depth = b + ZOVExtremeScaleServices::GetScaleFactor(Hole());
}

void ZOVPrtCBHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  double diameter = 0.0, b = 0.0;
  GetCounterBoredDiameter(diameter);
  GetCounterBoredDepth(b);
  const double k = iInputs.anchor ? b : 0.0, r = iInputs.r, R = diameter / 2.0;
  oPoints = {iInputs.depth - k, r, b - k, r, b - k, R, -k, R};
}

HRESULT ZOVPrtCBHoleExt::GetCounterBoredDiameter(ZOVIVogParm_var& oDiameter) {
  oDiameter = NULL_var;
  ZOVIPrtHoleCBType_var type(TypeObject().get());
  return type ? type->GetDiameter(oDiameter) : S_OK;
}
HRESULT ZOVPrtCBHoleExt::GetCounterBoredDiameter(double& oDiameter) {
  ZOVIVogParm_var parm;
  GetCounterBoredDiameter(parm);
  oDiameter = Stored(parm);
  return S_OK;
}
HRESULT ZOVPrtCBHoleExt::GetCounterBoredDepth(ZOVIVogParm_var& oDepth) {
  oDepth = NULL_var;
  ZOVIPrtHoleCBType_var type(TypeObject().get());
  return type ? type->GetDepth(oDepth) : S_OK;
}
HRESULT ZOVPrtCBHoleExt::GetCounterBoredDepth(double& oDepth) {
  ZOVIVogParm_var parm;
  GetCounterBoredDepth(parm);
  oDepth = Stored(parm);
  return S_OK;
}
HRESULT ZOVPrtCBHoleExt::SetCounterBoredDiameter(double iDiameter) {
  ZOVIVogParm_var parm;
  GetCounterBoredDiameter(parm);
  return Valuate(parm, iDiameter);
}
HRESULT ZOVPrtCBHoleExt::SetCounterBoredDepth(double iDepth) {
  ZOVIVogParm_var parm;
  GetCounterBoredDepth(parm);
  return Valuate(parm, iDepth);
}
