// The host's build of an automatic fillet, which the part library does not round: the body entering
// the feature is passed on as its result, so that the features after it build.
#include "ZOVPrtContextualBuildServices.h"
#include "ZOVSpecObject.h"

namespace {

void BuildAutoFillet(ZOVSpecObject* iFeature) {
  ZOVISpecObject_var spec(static_cast<ZOVISpecObject*>(iFeature));
  ZOVPrtContextualBuildServices::PassResultInOn(spec.get());
}

const bool kRegistered = [] {
  ZOVSpecObject::SetHostBuild("AutoFillet", &BuildAutoFillet);
  return true;
}();

}  // namespace
