#include "ZOVTeskApplicativeFastRunServices.h"
#include "ZOVUnicodeString.h"

HRESULT ZOVTeskApplicativeFastRunServices::InitializeRoxOperatorForFastUpdate(ZOVBaseUnknown* iFeature, ZOVTopData*,
                                                                              ZOVTopOperator* iOperator,
                                                                              ZOVUnicodeString& oTrace, bool iFastRun) {
  oTrace = "";
  if (!iFeature || !iOperator) return E_INVALIDARG;
  if (!iFastRun || IsFastRunActiveForThisFeature(iFeature) != S_OK) return S_FALSE;
  oTrace = "only input bodies";
  return S_OK;
}
