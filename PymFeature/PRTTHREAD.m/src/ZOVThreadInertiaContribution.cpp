// What a thread adds to its part's inertia: half the material of its thread, the solid between the
// thread and support diameters kept inside the body the thread lies in.
#include "ZOVDynMassProperties3D.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtThread.h"

class ZOVThreadInertiaContribution : public ZOVInertiaFtrContributionAdaptor {
  ZOVDeclareClass;

 public:
  HRESULT GetContribution(double* oValue) override {
    ZOVIMechanicalProperties_var properties(GetImpl());
    ZOVIPrtThread_var thread(GetImpl());
    if (!oValue || !thread || (properties && properties->IsInactive())) return E_FAIL;
    ZOVBaseUnknown_var tool;
    ZOVBody_var body;
    HRESULT rc = thread->ComputeToolSpec(tool, 2);
    if (SUCCEEDED(rc)) rc = thread->GetToolBody(tool, body);
    if (SUCCEEDED(rc) && body) {
      *oValue = 0.5 * ZOVDynMassProperties3D(body.get()).GetVolume();
      rc = S_OK;
    } else {
      rc = E_FAIL;
    }
    // The thread holds the tool's body until it lets it go.
    body = nullptr;
    thread->ReleaseTemporaryGeometry();
    return rc;
  }
};

ZOVImplementClass(ZOVThreadInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "Thread");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVThreadInertiaContribution);
