// The counterdrilled hole's adapter.
#include <cmath>

#include "ZOVIDescendants.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtHoleTypeAdapters.h"
#include "ZOVPrtModifyCDModeNotification.h"
#include "ZOVPrtStartUpNames.h"

namespace {
const double kDegree = std::acos(-1.0) / 180.0;
}

void ZOVPrtCDHoleExt::CorrectUpToDepth(ZOVPrtHoleProfileInputs& ioInputs) {
  double diameter = 0.0, angle = 0.0, depth = 0.0;
  GetCounterDrilledDiameter(diameter);
  GetCounterDrilledAngle(angle);
  GetCounterDrilledDepth(depth);
  const double cone = std::fabs(diameter - 2.0 * ioInputs.r) / (2.0 * TanOfHalf(angle * kDegree));
  if (cone + depth > ioInputs.depth) ioInputs.depth = cone + depth + 1.0;
}

void ZOVPrtCDHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  double diameter = 0.0, angle = 0.0, c = 0.0, sink = 0.0;
  int mode = 0;
  GetCounterDrilledDiameter(diameter);
  GetCounterDrilledAngle(angle);
  GetCounterDrilledDepth(c);
  // Older holes' counterdrill cone always reaches the counterdrill's diameter.
  if (!iInputs.legacy) GetCounterDrilledMode(mode);
  if (mode) GetCounterDrilledSinkDiameter(sink);
  const double k = iInputs.anchor ? c : 0.0, r = iInputs.r, rc = diameter / 2.0;
  const double rq = mode ? sink / 2.0 : rc;
  const double cone = (rq - r) / TanOfHalf(angle * kDegree);
  oPoints = {iInputs.depth - k, r, c - k + cone, r};
  if (mode == 1) oPoints.insert(oPoints.end(), {c - k, rq});
  oPoints.insert(oPoints.end(), {c - k, rc, -k, rc});
}

ZOV_HOLE_TYPE_PARM_KEEP(ZOVPrtCDHoleExt, GetCounterDrilledDiameter, ZOVIPrtHoleCDType_var, GetDiameter)
ZOV_HOLE_TYPE_PARM_KEEP(ZOVPrtCDHoleExt, GetCounterDrilledAngle, ZOVIPrtHoleCDType_var, GetAngle)
ZOV_HOLE_TYPE_PARM_KEEP(ZOVPrtCDHoleExt, GetCounterDrilledDepth, ZOVIPrtHoleCDType_var, GetDepth)
ZOV_HOLE_TYPE_PARM_KEEP(ZOVPrtCDHoleExt, GetCounterDrilledSinkDiameter, ZOVIPrtHoleCDType_var, GetCounterSunkDiameter)
ZOV_HOLE_TYPE_SET(ZOVPrtCDHoleExt, SetCounterDrilledDiameter, GetCounterDrilledDiameter, double)
ZOV_HOLE_TYPE_SET(ZOVPrtCDHoleExt, SetCounterDrilledAngle, GetCounterDrilledAngle, double)
ZOV_HOLE_TYPE_SET(ZOVPrtCDHoleExt, SetCounterDrilledDepth, GetCounterDrilledDepth, double)
ZOV_HOLE_TYPE_SET(ZOVPrtCDHoleExt, SetCounterDrilledSinkDiameter, GetCounterDrilledSinkDiameter, const double&)

HRESULT ZOVPrtCDHoleExt::GetCounterDrilledMode(int& oMode) {
  oMode = 0;
  ZOVIPrtHoleCDType_var type(TypeObject().get());
  return type ? type->GetMode(oMode) : S_OK;
}

HRESULT ZOVPrtCDHoleExt::SetCounterDrilledMode(const int& iMode) {
  if (iMode != 0 && iMode != 1) return E_INVALIDARG;
  ZOVISpecObject_var typeObject = TypeObject();
  ZOVIPrtHoleCDType_var type(typeObject.get());
  if (!type) return S_OK;
  // Mode 1 needs a countersink diameter: made at the counterdrill's diameter the first time.
  ZOVIVogParm_var sink;
  if (iMode == 1 && FAILED(type->GetCounterSunkDiameter(sink))) {
    double diameter = 0.0;
    GetCounterDrilledDiameter(diameter);
    ZOVIVogParmFactory_var parms(typeObject->GetFeatContainer().get());
    ZOVISpecAttrAccess_var access(typeObject.get());
    if (parms && access) {
      sink = parms->CreateLength(strCDSDiameter, 0.0);
      ZOVIParmAsStored_var(sink.get())->ValuateStored(diameter);
      access->SetSpecObject(ZOVKeySetPym::GetKeyHoleCounterDrilledTypeCounterSunkDiameter(), sink.get(), 0);
      ZOVIDescendants_var children(typeObject.get());
      if (children) children->AddChild(ZOVISpecObject_var(sink.get()));
    }
  }
  HRESULT rc = type->SetMode(iMode);
  ZOVPrtNotify<ZOVPrtModifyCDModeNotification>(Hole());
  return rc;
}

HRESULT ZOVPrtCDHoleExt::CreateChecks() {
  ZOVIVogParm_var diameter, depth;
  GetCounterDrilledDiameter(diameter);
  GetCounterDrilledDepth(depth);
  return MakeChecks({{diameter, false, "a1>a2", false, "PrtHoleInp4", "CDDiam >= Diam"},
                     {depth, true, "a1<a2", true, "PrtHoleInp5", "CDDepth>= Depth"}});
}
