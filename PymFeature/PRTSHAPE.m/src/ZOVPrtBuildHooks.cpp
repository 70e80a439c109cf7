#include "ZOVPrtBuildHooks.h"

#include <algorithm>
#include <vector>

namespace {
// Built on first use, so that registrations from any module's static initializers find it.
std::vector<ZOVPrtBuildHooks::AfterBuild>& AfterBuildHooks() {
  static std::vector<ZOVPrtBuildHooks::AfterBuild> hooks;
  return hooks;
}
}  // namespace

bool ZOVPrtBuildHooks::AddAfterBuild(AfterBuild iHook) {
  auto& hooks = AfterBuildHooks();
  if (iHook && std::find(hooks.begin(), hooks.end(), iHook) == hooks.end()) hooks.push_back(iHook);
  return true;
}

void ZOVPrtBuildHooks::RunAfterBuild(const ZOVISpecObject_var& iFeature) {
  for (AfterBuild hook : AfterBuildHooks()) hook(iFeature);
}
