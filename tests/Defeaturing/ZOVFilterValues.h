#ifndef ZOVFilterValues_h
#define ZOVFilterValues_h
// A defeaturing filter's value read as a number: the getter's status, and the stored number of the
// parameter it hands back (left alone when it hands none).
#include "ZOVIPrtDefeaturingFilter.h"
#include "ZOVIVogParm.h"

namespace filtervalues {

inline HRESULT Number(HRESULT iStatus, const ZOVIVogParm_var& iParm, double& oValue) {
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(iParm.get())) oValue = stored->ValueStored();
  return iStatus;
}

template <class F>
HRESULT Minimum(F& iFilter, double& oValue, const ZOVUnicodeString* iRange) {
  ZOVIVogParm_var parm;
  const HRESULT rc = iFilter->GetMinimumValue(parm, iRange);
  return Number(rc, parm, oValue);
}

template <class F>
HRESULT Maximum(F& iFilter, double& oValue, const ZOVUnicodeString* iRange) {
  ZOVIVogParm_var parm;
  const HRESULT rc = iFilter->GetMaximumValue(parm, iRange);
  return Number(rc, parm, oValue);
}

template <class F>
HRESULT Single(F& iFilter, double& oValue, const ZOVUnicodeString* iName) {
  ZOVIVogParm_var parm;
  const HRESULT rc = iFilter->GetSingleParameterValue(parm, iName);
  return Number(rc, parm, oValue);
}

}  // namespace filtervalues

#endif
