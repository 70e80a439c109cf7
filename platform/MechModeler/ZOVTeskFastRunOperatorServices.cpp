/*
 * Marks an operator as prepared only when the feature's activation state and the caller both ask
 * for it.
 */
#include "ZOVTeskApplicativeFastRunServices.h"
#include "ZOVUnicodeString.h"
#include "ZOVTopOperator.h"

HRESULT ZOVTeskApplicativeFastRunServices::InitializeRoxOperatorForFastUpdate(ZOVBaseUnknown* iFeature, ZOVTopData*,
                                                                              ZOVTopOperator* iOperator,
                                                                              ZOVUnicodeString& oTrace, bool iFastRun) {
  oTrace = "";
  if (!iFeature || !iOperator) return E_INVALIDARG;
  // An answer other than S_OK ends here: an object that is no spec object yields E_FAIL, returned
  // as S_FALSE.
  if (!iFastRun || IsFastRunActiveForThisFeature(iFeature) != S_OK) return S_FALSE;
  oTrace = "only input bodies";
  iOperator->SetFastUpdatePrepared(1);
  return S_OK;
}
