// What a pattern adds to its part's inertia: the contributions of the threaded holes, threads,
// patterns and mirrors it copies, once for each copy (the item's own place and the deactivated
// positions not counted).
#include <cmath>
#include <memory>

#include "ZOVMathConstant.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVINewHole.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathConstant.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVToleranceServices.h"

class ZOVPatternInertiaContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
    ZOVIPrtPattern_var pattern(GetImpl());
    ZOVIMechanicalProperties_var properties(GetImpl());
    if (!oValue || !pattern || (properties && properties->IsInactive())) return E_FAIL;
    const double c = Copies(pattern);
    // A pattern of the current solid copies what made the solid: every threaded hole, thread,
    // pattern and mirror before it, once a copy. A pattern whose item is a feature of its own (the
    // last feature before it also counts as the current solid) copies that feature's tool alone,
    // so it is counted as one item.
    unsigned char current = 0;
    pattern->GetIfPatternOfCurrentSolid(current);
    ZOVISpecObject_var item = pattern->GetItem();
    if (current && (!item || ZOVIMechanicalTool_var(item.get()))) {
      ZOVListValZOVISpecObject_var features;
      ZOVPrtPatternServices::GiveInertiaFtrsForCurrentSolid(pattern, features);
      *oValue = c * ZOVPrtPatternServices::SumInertiaContributions(features, 0);
      return S_OK;
    }
    ZOVListValZOVISpecObject_var items;
    pattern->GetItemList(items);
    if (items.Size() == 0) return E_FAIL;
    const int intent = pattern->GetIfDesignIntent();
    if (items.Size() == 1 && intent == 0) {
      ZOVBaseUnknown* only = items[1].get();
      if (ZOVPrtPatternServices::IsThreadedHole(only)) *oValue = c * ZOVPrtPatternServices::GetInertiaContribution(only);
      if (ZOVIPattern_var(only)) *oValue = c * ZOVPrtPatternServices::GetInertiaContribution(only);
      return S_OK;
    }
    if (items.Size() == 1) {
      if (item && ZOVPrtPatternServices::IsThreadedHole(item.get())) *oValue = ThreadShare(item.get(), c);
      return S_OK;
    }
    // Copies rebuilt in the pattern's own tool: the threaded holes and threads there, once.
    return ZOVPrtPatternServices::SumInertiaOfGenerTool(ZOVISpecObject_var(GetImpl()), *oValue);
  }

 private:
  // The grid's positions less the item's own and the deactivated ones.
  double Copies(const ZOVIPrtPattern_var& iPattern) {
    int p = 0, q = 0;
    iPattern->GetNumberOfInstances(p, q);
    int off = 0;
    ZOVPrtPatternServices::GiveNbInstancesDeactivated(iPattern, off);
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
    const double vt = ZOVPI * (dt / 2.0) * (dt / 2.0) * td, vh = ZOVPI * (dh / 2.0) * (dh / 2.0) * td;
    ZOVIShapeInOutAccess_var io(GetImpl());
    ZOVBody* result = io ? dynamic_cast<ZOVBody*>(io->GetBodyOutOnCurrentContext().get()) : nullptr;
    const double v = result ? ZOVDynMassProperties3D(result).GetVolume() : 0.0;
    return vt != 0.0 ? v * (vt - vh) / vt : 0.0;
  }
};

ZOVImplementClassExtending(ZOVPatternInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "RectPattern",
                           "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVPatternInertiaContribution);
