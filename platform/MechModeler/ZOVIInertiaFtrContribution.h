#ifndef ZOVIInertiaFtrContribution_h
#define ZOVIInertiaFtrContribution_h
// What a feature adds to the inertia computation of its part beyond its own solid: a real (a volume,
// for a feature whose material the solid does not show, as the material of a thread).
#include "ZOVClassMacros.h"

#define ZOVIInertiaFtrContribution_OPS(X)                                                        \
  /* S_OK with the value written; E_FAIL with nothing written when the feature reports none. */  \
  X(HRESULT, GetContribution, (double* oValue), (oValue))
#define ZOVIInertiaFtrContribution_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIInertiaFtrContribution_OPS(X)
ZOVDeclareInterface(ZOVIInertiaFtrContribution, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIInertiaFtrContribution_OPS, "")

// The host's adaptor of the interface: no contribution (E_FAIL); implementations derive from it.
class ZOV_EXPORT ZOVInertiaFtrContributionAdaptor : public virtual ZOVIInertiaFtrContribution {
  ZOVDeclareClass;

 public:
  ZOVInertiaFtrContributionAdaptor();
  ~ZOVInertiaFtrContributionAdaptor() override;
  HRESULT GetContribution(double* oValue) override;
};

#endif
