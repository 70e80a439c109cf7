// What a thread's technological result adds to its part's inertia: half the material of the
// threaded zone its representation makes, as a thread makes its own.
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoFactory.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVISpecObject.h"

class ZOVTechResInertiaContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
    ZOVIPrtTechResThreadRepresentation_var representation(GetImpl());
    if (!oValue || !representation) return E_FAIL;
    ZOVBody_var body, inside;
    representation->CreateThreadBody(body, 2);
    if (body) representation->RelimitByTool(body, inside);
    if (inside) *oValue = 0.5 * ZOVDynMassProperties3D(inside.get()).GetVolume();
    // The bodies made leave the part's factory.
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    if (ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get())) {
      if (inside && inside.get() != body.get()) factory->Remove(inside.get(), 1);
      if (body) factory->Remove(body.get(), 1);
    }
    return S_OK;
  }
};

ZOVImplementClass(ZOVTechResInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "ZOVTRThread");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVTechResInertiaContribution);
