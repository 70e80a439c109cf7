#ifndef ZOVIMbiBuildServices_h
#define ZOVIMbiBuildServices_h
// Build services of a fast-run update: the object a feature's build uses while its fast run is
// on (between BeginFastRun and EndFastRun of ZOVIApplicativeFastRunBehavior).
#include "ZOVSpecTypes.h"

#define ZOVIMbiBuildServices_OPS(X)                                               \
  /* Number of builds run with these services so far. */                          \
  X(int, GetBuildCount, (), ())                                                   \
  X(void, CountBuild, (), ())
#define ZOVIMbiBuildServices_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMbiBuildServices_OPS(X)
ZOVDeclareInterface(ZOVIMbiBuildServices, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMbiBuildServices_OPS, "")

// New build services (one reference for the caller); S_OK.
ZOV_EXPORT HRESULT ZOVCreateZOVIMbiBuildServices(ZOVIMbiBuildServices*& oServices);
// Build services alive now (tests).
ZOV_EXPORT int ZOVGetLiveMbiBuildServicesCount();

#endif
