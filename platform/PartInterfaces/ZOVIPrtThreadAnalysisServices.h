#ifndef ZOVIPrtThreadAnalysisServices_h
#define ZOVIPrtThreadAnalysisServices_h
// The thread analysis services of the part library, made by name ("ZOVEPrtThreadAnalysisServices"):
// what a part or a body holds that a thread analysis looks at.
#include "ZOVClassMacros.h"
#include "ZOVIListZOVITerTechRes.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtThreadAnalysisServices_OPS(X)                                                             \
  /* The part's holes and threads (appended after those given) and patterns, in the order of its      \
     tree, and its technological results (a new list, for the caller; null when it holds none). */     \
  X(HRESULT, AnalyzePart, (const ZOVISpecObject_var& iPart, ZOVListValZOVISpecObject_var& ioThreaded,    \
    ZOVListValZOVISpecObject_var& oPatterns, ZOVIListZOVITerTechRes*& oResults),                          \
    (iPart, ioThreaded, oPatterns, oResults))                                                           \
  /* The same for a body, with its technological results to propagate (the list made when null). */   \
  X(HRESULT, AnalyzeBody, (const ZOVISpecObject_var& iBody, ZOVListValZOVISpecObject_var& ioThreaded,    \
    ZOVListValZOVISpecObject_var& oPatterns, ZOVIListZOVITerTechResToPropagate*& ioResults),              \
    (iBody, ioThreaded, oPatterns, ioResults))
#define ZOVIPrtThreadAnalysisServices_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtThreadAnalysisServices_OPS(X)
ZOVDeclareInterface(ZOVIPrtThreadAnalysisServices, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtThreadAnalysisServices_OPS, "")

#endif
