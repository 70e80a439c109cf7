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
    ZOVBody_var body, inside;
    thread->CreateThreadBody(body, 2);
    if (body) thread->RelimitByTool(body, inside);
    HRESULT rc = E_FAIL;
    if (inside) {
      *oValue = 0.5 * ZOVDynMassProperties3D(inside.get()).GetVolume();
      rc = S_OK;
    }
    // The thread holds both bodies until it lets them go.
    body = nullptr;
    inside = nullptr;
    thread->ReleaseTemporaryGeometry();
    return rc;
  }
};

ZOVImplementClass(ZOVThreadInertiaContribution, BOAImplementation, ZOVIInertiaFtrContribution, "Thread");
ZOVImplementBOA(ZOVIInertiaFtrContribution, ZOVThreadInertiaContribution);
