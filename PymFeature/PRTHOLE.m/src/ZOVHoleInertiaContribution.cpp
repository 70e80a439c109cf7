// What a threaded hole adds to its part's inertia: half the material of its thread, the ring between
// the drill and the thread diameters along the thread, which the drilled solid does not show.
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoFactory.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVPrtHoleExt.h"

class ZOVHoleInertiaContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
    ZOVIMechanicalProperties_var properties(GetImpl());
    if (!oValue || (properties && properties->IsInactive())) return E_FAIL;
    ZOVPrtHoleExt* hole = nullptr;
    ZOVINewHole_var itf(GetImpl());
    if (itf) hole = dynamic_cast<ZOVPrtHoleExt*>(itf->GetImpl());
    ZOVGeoFactory* factory = nullptr;
    ZOVBody* tool = hole ? hole->ComputeThreadToolBody(factory) : nullptr;
    if (!tool) return E_FAIL;
    *oValue = 0.5 * ZOVDynMassProperties3D(tool).GetVolume();
    factory->Remove(tool);
    return S_OK;
  }
};

ZOVImplementClass(ZOVHoleInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "Hole");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVHoleInertiaContribution);
