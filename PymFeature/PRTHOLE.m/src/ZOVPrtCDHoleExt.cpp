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
// Turns the counterdrill's sizes and mode into a profile with a cone between the drill wall and
// the wider bore. Mode 0 runs the cone out to the full counterdrill diameter; mode 1 stops it at a
// smaller countersink diameter and adds a flat ring. Setting mode 1 therefore also makes sure that
// this extra parameter exists. Angles are in degrees and are converted by this factor before the
// tangent is taken.
const double kDegree = std::acos(-1.0) / 180.0;
}

void ZOVPrtCDHoleExt::CorrectUpToDepth(ZOVPrtHoleProfileInputs& ioInputs) {
  double diameter = 0.0, angle = 0.0, depth = 0.0;
  GetCDDiameter(diameter);
  GetCDAngle(angle);
  GetCDDepth(depth);
  // Height of the cone from its diameters: 20 over a drill of radius 5 at 90 degrees gives 10 / 2
  // = 5. The absolute value keeps the height positive when the counterdrill is the narrower one.
  const double cone = std::fabs(diameter - 2.0 * ioInputs.r) / (2.0 * TanOfHalf(angle * kDegree));
  if (cone + depth > ioInputs.depth) ioInputs.depth = cone + depth + 1.0;
}

void ZOVPrtCDHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  double diameter = 0.0, angle = 0.0, c = 0.0, sink = 0.0;
  int mode = 0;
  GetCDDiameter(diameter);
  GetCDAngle(angle);
  GetCDDepth(c);
  // Older holes' counterdrill cone always reaches the counterdrill's diameter.
  if (!iInputs.legacy) GetCDMode(mode);
  if (mode) GetCDCounterSunkDiameter(sink);
  const double k = iInputs.anchor ? c : 0.0, r = iInputs.r, rc = diameter / 2.0;
  // The cone's outer radius. With r 5, diameter 20, sink 16, c 8 and 90 degrees, the cone is 5
  // high in mode 0 and 3 high in mode 1, so it starts at depth 13 or 11.
  const double rq = mode ? sink / 2.0 : rc;
  const double cone = (rq - r) / TanOfHalf(angle * kDegree);
  oPoints = {iInputs.depth - k, r, c - k + cone, r};
  // The extra point ends the cone short of the wall; the next point at the same depth then draws
  // the flat ring, here from radius 8 to 10.
  if (mode == 1) oPoints.insert(oPoints.end(), {c - k, rq});
  oPoints.insert(oPoints.end(), {c - k, rc, -k, rc});
}

ZOV_HOLE_TYPE_PARM_KEEP(ZOVPrtCDHoleExt, GetCDDiameter, ZOVIPrtHoleCDType_var, GetDiameter)
ZOV_HOLE_TYPE_PARM_KEEP(ZOVPrtCDHoleExt, GetCDAngle, ZOVIPrtHoleCDType_var, GetAngle)
ZOV_HOLE_TYPE_PARM_KEEP(ZOVPrtCDHoleExt, GetCDDepth, ZOVIPrtHoleCDType_var, GetDepth)
ZOV_HOLE_TYPE_PARM_KEEP(ZOVPrtCDHoleExt, GetCDCounterSunkDiameter, ZOVIPrtHoleCDType_var, GetCounterSunkDiameter)
ZOV_HOLE_TYPE_SET(ZOVPrtCDHoleExt, SetCDDiameter, GetCDDiameter, double)
ZOV_HOLE_TYPE_SET(ZOVPrtCDHoleExt, SetCDAngle, GetCDAngle, double)
ZOV_HOLE_TYPE_SET(ZOVPrtCDHoleExt, SetCDDepth, GetCDDepth, double)
ZOV_HOLE_TYPE_SET(ZOVPrtCDHoleExt, SetCDCounterSunkDiameter, GetCDCounterSunkDiameter, const double&)

HRESULT ZOVPrtCDHoleExt::GetCDMode(int& oMode) {
  // Set first, so a hole without a type object of this kind reads as mode 0 with S_OK.
  oMode = 0;
  ZOVIPrtHoleCDType_var type(TypeObject().get());
  return type ? type->GetMode(oMode) : S_OK;
}

HRESULT ZOVPrtCDHoleExt::SetCDMode(const int& iMode) {
  if (iMode != 0 && iMode != 1) return E_INVALIDARG;
  if (!ZOVISpecAttrAccess_var(Hole())) return E_FAIL;
  HRESULT rc = E_FAIL;
  if (ZOVIPrtHoleCDType_var type{TypeObject().get()}) {
    rc = type->SetMode(iMode);
    // Runs each time mode 1 is set, and relies on the creation doing nothing when the parameter is
    // already there. Its outcome does not change rc.
    if (SUCCEEDED(rc) && iMode == 1) CreateCounterSunkDiameterParm();
  }
  ZOVPrtNotify<ZOVPrtModifyCDModeNotification>(Hole());
  return rc;
}

// Mode 1 needs a countersink diameter: made the first time, at the counterdrill's diameter.
void ZOVPrtCDHoleExt::CreateCounterSunkDiameterParm() {
  ZOVISpecObject_var typeObject = TypeObject();
  ZOVISpecAttrAccess_var access(typeObject.get());
  ZOVIDescendants_var children(typeObject.get());
  if (!access || !children) return;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleCounterDrilledTypeCounterSunkDiameter();
  // A countersink diameter that exists keeps its value, so going to mode 0 and back does not reset
  // it.
  if (access->HasAttribute(key) && access->TestAttributeValue(key) && access->GetSpecObject(key)) return;
  ZOVIVogParmFactory_var parms(typeObject->GetFeatContainer().get());
  if (!parms) return;
  double diameter = 0.0;
  GetCDDiameter(diameter);
  ZOVIVogParm_var sink = parms->CreateLength(strCDSDiameter, 0.0);
  if (!sink) return;
  ZOVIParmAsStored_var(sink.get())->ValuateStored(diameter);
  access->SetSpecObject(key, sink.get(), 0);
  children->AddChild(ZOVISpecObject_var(sink.get()));
}

HRESULT ZOVPrtCDHoleExt::CreateChecks() {
  ZOVIVogParm_var diameter, depth;
  GetCDDiameterParm(diameter);
  GetCDDepthParm(depth);
  return MakeChecks({{diameter, false, "a1>a2", false, "PrtHoleInp4", "CDDiam >= Diam"},
                     {depth, true, "a1<a2", true, "PrtHoleInp5", "CDDepth>= Depth"}});
}
