#ifndef ZOVIPrtFunctionalServices_h
#define ZOVIPrtFunctionalServices_h
// Functional-modelling services of the part: the functional counterpart of a feature and what it
// tells. No feature of this platform has a functional counterpart: GetFunctionalObject answers
// E_FAIL with no object.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtFunctionalServices_OPS(X)                                                          \
  /* The functional object standing for the feature. */                                          \
  X(HRESULT, GetFunctionalObject, (ZOVBaseUnknown * iFeature, ZOVBaseUnknown_var & oObject), (iFeature, oObject)) \
  /* S_OK when the functional object names its feature by a rule. */                              \
  X(HRESULT, IsNamedByRule, (ZOVBaseUnknown * iObject), (iObject))
#define ZOVIPrtFunctionalServices_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtFunctionalServices_OPS(X)
ZOVDeclareInterface(ZOVIPrtFunctionalServices, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtFunctionalServices_OPS, "")

ZOV_EXPORT HRESULT ZOVCreateZOVIPrtFunctionalServices(ZOVIPrtFunctionalServices** oServices);

#endif
