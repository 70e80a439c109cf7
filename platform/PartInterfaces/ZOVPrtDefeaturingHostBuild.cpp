// The host's build of a defeaturing: after the feature's own build (which makes nothing), the
// defeaturing operator is made on the body entering the feature, each filter of the feature hands it
// its criteria, and its result becomes the feature's result. A deactivated defeaturing passes the body
// on; a filter's invalid criteria or an operator error become the feature's update error, the previous
// result staying.
#include <memory>

#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtContextualBuildServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecObject.h"
#include "ZOVTopData.h"
#include "ZOVVebbDefeatureOpe.h"

namespace {

void BuildDefeaturing(ZOVSpecObject* iFeature) {
  ZOVISpecObject_var spec(static_cast<ZOVISpecObject*>(iFeature));
  ZOVIPrtDefeaturing_var defeaturing(spec.get());
  if (!defeaturing) return;
  ZOVIMechanicalProperties_var properties(spec.get());
  if (properties && properties->IsInactive()) {
    ZOVPrtContextualBuildServices::PassResultInOn(spec.get());
    return;
  }
  int store = 0;
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(spec.get(), &store);
  if (config && store) config->AddModification(ModifDefeaturing);
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(config, nullptr));
  std::unique_ptr<ZOVVebbDefeatureRunOptions> options(ZOVVebbCreateDefeatureRunOptions());
  ZOVError* error = nullptr;
  ZOVBody* result = nullptr;
  try {
    ZOVListValZOVBaseUnknown_var elements;
    ZOVListValZOVUnicodeString names;
    ZOVBody* input = ZOVPrtContextualBuildServices::CleanContextualFeature(spec.get(), elements, names, topData.get());
    ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    std::unique_ptr<ZOVIVebbDefeatureOpe> op(ZOVVebbCreateDefeatureOpe(dynamic_cast<ZOVGeoFactory*>(geometric.get()),
                                                                      topData.get(), input, options.get()));
    if (op) {
      ZOVListValZOVIPrtDefeaturingFilter_var filters;
      defeaturing->GetFilters(filters);
      for (const ZOVIPrtDefeaturingFilter_var& f : filters) {
        if (!f) continue;
        f->ValuateOperator(op.get(), options.get(), config, error);
        if (error) ZOVThrow(error);
      }
      op->Run();
      result = op->GetResult();
      if (store && config) ZOVMfAlgoConfigServices::StoreConfiguration(spec.get(), config, store);
    }
  } catch (ZOVError* e) {
    ZOVPrtContextualBuildServices::UpdateLightContextualFeature(spec.get());
    if (config) config->Release();
    __CatchPrtError_Free_Leak(spec.get(), e);
    return;
  }
  ZOVPrtContextualBuildServices::UpdateContextualFeature(spec.get(), result, 0, topData.get());
  if (config) config->Release();
}

const bool kRegistered = [] {
  ZOVSpecObject::SetHostBuild("Defeaturing", &BuildDefeaturing);
  return true;
}();

}  // namespace
