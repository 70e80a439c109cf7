#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVIMbiBuildServices.h"

namespace {
int g_liveBuildServices = 0;

class ZOVMbiBuildServices : public virtual ZOVIMbiBuildServices {
 public:
  ZOVMbiBuildServices() { ++g_liveBuildServices; }
  ~ZOVMbiBuildServices() override { --g_liveBuildServices; }
  int GetBuildCount() override { return _builds; }
  void CountBuild() override { ++_builds; }

 private:
  int _builds = 0;
};
}  // namespace

HRESULT ZOVCreateZOVIMbiBuildServices(ZOVIMbiBuildServices*& oServices) {
  oServices = new ZOVMbiBuildServices;
  return S_OK;
}

int ZOVGetLiveMbiBuildServicesCount() { return g_liveBuildServices; }
