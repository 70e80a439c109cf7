#ifndef ZOVISurfacicIndustryContext_h
#define ZOVISurfacicIndustryContext_h
// The industry a surfacic feature works for (an integer the feature keeps).
#include "ZOVClassMacros.h"

#define ZOVISurfacicIndustryContext_OPS(X)                        \
  /* 0 with the type, E_FAIL when none is kept. */                \
  X(HRESULT, GetIndustryType, (int& oType), (oType))              \
  /* 0 when written; E_FAIL when it was that value already. */    \
  X(HRESULT, SetIndustryType, (int iType), (iType))
#define ZOVISurfacicIndustryContext_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISurfacicIndustryContext_OPS(X)
ZOVDeclareInterface(ZOVISurfacicIndustryContext, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVISurfacicIndustryContext_OPS, "")

#endif
