#include "ZOVIPrtFunctionalServices.h"

HRESULT ZOVCreateZOVIPrtFunctionalServices(ZOVIPrtFunctionalServices** oServices) {
  if (oServices) *oServices = nullptr;
  return E_FAIL;
}
