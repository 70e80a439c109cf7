// What a pattern adds to its part's inertia: the contributions of the threaded holes, threads,
// patterns and mirrors it copies, once for each copy (the item's own place and the deactivated
// positions not counted).
#include <cmath>
#include <memory>

#include "ZOVDynMassProperties3D.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVINewHole.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVToleranceServices.h"

class ZOVPatternInertiaContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
    ZOVIPattern_var pattern(GetImpl());
    ZOVIMechanicalProperties_var properties(GetImpl());
    if (!oValue || !pattern || !ZOVIPrtPattern_var(GetImpl()) || (properties && properties->IsInactive())) return E_FAIL;
    const double c = Copies(pattern);
    ZOVListValZOVISpecObject_var items;
    pattern->ListPatternedElements(items);
    if (items.Size() == 0) return E_FAIL;
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* intentKey = ZOVKeySetPym::GetKeyPatternDesignIntent();
    const int intent = access && access->HasAttribute(intentKey) && access->TestAttributeValue(intentKey)
                           ? access->GetInteger(intentKey)
                           : 0;
    if (items.Size() == 1 && intent == 0) {
      ZOVBaseUnknown* item = items[1].get();
      if (ZOVPrtPatternServices::IsThreadedHole(item)) *oValue = c * ZOVPrtPatternServices::GetInertiaContribution(item);
      if (ZOVIPattern_var(item)) *oValue = c * ZOVPrtPatternServices::GetInertiaContribution(item);
      return S_OK;
    }
    if (items.Size() == 1) {
      ZOVBaseUnknown* item = items[1].get();
      if (ZOVPrtPatternServices::IsThreadedHole(item)) *oValue = ThreadShare(item, c);
      return S_OK;
    }
    // Copies rebuilt in the pattern's own tool: the threaded holes and threads there, once.
    return ZOVPrtPatternServices::SumInertiaOfGenerTool(ZOVISpecObject_var(GetImpl()), *oValue);
  }

 private:
  // The grid's positions less the item's own and the deactivated ones.
  double Copies(const ZOVIPattern_var& iPattern) {
    int p = 0, q = 0;
    iPattern->GetNumberOfInstances(p, q);
    int off = 0;
    ZOVPrtPatternServices::GiveNbInstancesDeactivated(ZOVIPrtPattern_var(GetImpl()), off);
    return (double)(p * q - off - 1);
  }
  // A threaded hole's share for copies kept as a whole: its contribution per copy when the thread
  // runs to the bottom, else the thread's part of the pattern's result.
  double ThreadShare(ZOVBaseUnknown* iHole, double iCopies) {
    ZOVINewHole_var hole(iHole);
    double td = 0.0, dt = 0.0, dh = 0.0;
    hole->GetThreadDepth(td);
    hole->GetThreadDiameter(dt);
    hole->GetDiameter(dh);
    ZOVISpecObject_var limitObject;
    hole->GetLimit(limitObject);
    ZOVIHoleLimit_var limit(limitObject.get());
    const double h = limit ? limit->GetLength() : 0.0;
    if (td - h < ZOVToleranceServices(GetImpl()).GetTolerance())
      return iCopies * ZOVPrtPatternServices::GetInertiaContribution(iHole);
    const double pi = std::acos(-1.0), vt = pi * dt * dt / 4.0 * td, vh = pi * dh * dh / 4.0 * td;
    ZOVIShapeInOutAccess_var io(GetImpl());
    ZOVBody* result = io ? dynamic_cast<ZOVBody*>(io->GetBodyOutOnCurrentContext().get()) : nullptr;
    const double v = result ? ZOVDynMassProperties3D(result).GetVolume() : 0.0;
    return vt != 0.0 ? v * (vt - vh) / vt : 0.0;
  }
};

ZOVImplementClassExtending(ZOVPatternInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "RectPattern",
                           "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVPatternInertiaContribution);
