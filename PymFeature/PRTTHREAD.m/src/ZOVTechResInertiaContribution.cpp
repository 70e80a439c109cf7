// What a thread's technological result adds to its part's inertia: half the volume of the tool body
// its representation specifies, as a thread reports its own.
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
    // Half the body of the representation's tool, asked in the mode of the thread material.
    ZOVBaseUnknown_var tool;
    ZOVBody_var body;
    if (SUCCEEDED(representation->ComputeToolSpec(tool, 2))) representation->GetToolBody(tool, body);
    if (body) *oValue = 0.5 * ZOVDynMassProperties3D(body.get()).GetVolume();
    // The body handed out leaves the part's factory.
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
    if (body && factory) factory->Remove(body.get(), 1);
    return S_OK;
  }
};

ZOVImplementClass(ZOVTechResInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "ZOVTRThread");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVTechResInertiaContribution);
