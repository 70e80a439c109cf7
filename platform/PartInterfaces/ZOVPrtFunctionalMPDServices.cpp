#include "ZOVIPrtFunctionalMPDServices.h"

namespace {
ZOVIPrtFunctionalMPDServices::FunctionalObjectMaker sMaker = nullptr;
}  // namespace

void ZOVIPrtFunctionalMPDServices::SetFunctionalObjectMakerForTests(FunctionalObjectMaker iMaker) { sMaker = iMaker; }

HRESULT ZOVIPrtFunctionalMPDServices::GetFunctionalObject(ZOVBaseUnknown* iContainer, int iFlag,
                                                          ZOVBaseUnknown_var& oObject) {
  oObject = sMaker ? sMaker(iContainer, iFlag) : ZOVBaseUnknown_var();
  return oObject ? S_OK : E_FAIL;
}

HRESULT ZOVCreateZOVIPrtFunctionalMPDServices(ZOVIPrtFunctionalMPDServices** oServices) {
  if (!oServices) return E_FAIL;
  *oServices = sMaker ? new ZOVIPrtFunctionalMPDServices : nullptr;
  return *oServices ? S_OK : E_FAIL;
}
