// What a threaded hole adds to its part's inertia: half the material of its thread, the ring between
// the drill and the thread diameters along the thread, which the drilled solid does not show.
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoFactory.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtHole.h"

class ZOVHoleInertiaContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
    ZOVIMechanicalProperties_var properties(GetImpl());
    ZOVIPrtHole_var hole(GetImpl());
    if (!oValue || !hole || (properties && properties->IsInactive())) return E_FAIL;
    ZOVINewHole_var data(GetImpl());
    int threaded = 0;
    if (!data || FAILED(data->GetThreadType(threaded)) || !threaded) return E_FAIL;
    ZOVBaseUnknown_var tool;
    ZOVISpecObject_var second;
    ZOVBody_var body;
    if (SUCCEEDED(hole->ComputeToolSpec(tool, second, 2))) hole->GetToolBody(tool, body, 0);
    if (!body) return E_FAIL;
    *oValue = 0.5 * ZOVDynMassProperties3D(body.get()).GetVolume();
    if (ZOVGeoFactory* factory = body->GetFactory()) factory->Remove(body.get());
    return S_OK;
  }
};

ZOVImplementClass(ZOVHoleInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "Hole");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVHoleInertiaContribution);
