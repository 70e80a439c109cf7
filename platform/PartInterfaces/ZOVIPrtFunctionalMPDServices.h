#ifndef ZOVIPrtFunctionalMPDServices_h
#define ZOVIPrtFunctionalMPDServices_h
// Functional-modelling services of a part's container: the functional object that an intersection
// edge resolved by functional propagation goes with. This platform has no functional modelling:
// ZOVCreateZOVIPrtFunctionalMPDServices answers E_FAIL and makes nothing, unless a test supplies
// the functional objects.
#include "ZOVBaseUnknown.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVIPrtFunctionalMPDServices : public ZOVBaseUnknown {
 public:
  // The functional object of the container (iFlag 1 for the propagation that removes, 0 for the one
  // that adds); E_FAIL when there is none.
  HRESULT GetFunctionalObject(ZOVBaseUnknown* iContainer, int iFlag, ZOVBaseUnknown_var& oObject);

  // Test hook: when set, the services are made and their functional object is what the function
  // answers (empty: none). Null restores the platform's answer.
  typedef ZOVBaseUnknown_var (*FunctionalObjectMaker)(ZOVBaseUnknown* iContainer, int iFlag);
  static void SetFunctionalObjectMakerForTests(FunctionalObjectMaker iMaker);
};

// A new reference in *oServices, or E_FAIL and null.
ZOV_EXPORT HRESULT ZOVCreateZOVIPrtFunctionalMPDServices(ZOVIPrtFunctionalMPDServices** oServices);

#endif
