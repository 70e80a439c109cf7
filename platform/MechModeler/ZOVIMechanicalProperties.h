#ifndef ZOVIMechanicalProperties_h
#define ZOVIMechanicalProperties_h
// Activity of a mechanical feature: a deactivated feature is skipped by the build (its result is
// the shape before it). The activity is the boolean knowledge parameter held under the feature's
// attribute "Activity" (none: active). Answered for every "MechanicalFeature".
#include "ZOVSpecTypes.h"

#define ZOVIMechanicalProperties_OPS(X)                                   \
  /* 1 when the feature is deactivated. */                                \
  X(int, IsInactive, (), ())                                              \
  /* Value of the activity parameter (made when missing); E_FAIL when the \
     feature cannot hold one. */                                          \
  X(HRESULT, Activate, (), ())                                            \
  X(HRESULT, Deactivate, (), ())                                          \
  /* The host's name of Deactivate. */                                    \
  X(HRESULT, InActivate, (), ())
#define ZOVIMechanicalProperties_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalProperties_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalProperties, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMechanicalProperties_OPS, "")

// Makes the feature's activity parameter (a boolean knowledge parameter named "Activity", made by
// the feature container's parameter factory) valued iValue and holds it under the attribute
// "Activity" (added when missing); an existing parameter is valued instead. E_INVALIDARG for a null
// access, E_FAIL when the container makes no parameter.
ZOV_EXPORT HRESULT SetActivityParameter(ZOVISpecAttrAccess* iFeature, int iValue);

#endif
