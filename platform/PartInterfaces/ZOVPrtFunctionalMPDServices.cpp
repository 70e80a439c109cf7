#define ZOV_FRAMEWORK_NAME "PartInterfaces"
#include "ZOVIPrtFunctionalMPDServices.h"

HRESULT ZOVCreateZOVIPrtFunctionalMPDServices(ZOVIPrtFunctionalMPDServices** oServices) {
  if (oServices) *oServices = nullptr;
  return E_FAIL;
}
