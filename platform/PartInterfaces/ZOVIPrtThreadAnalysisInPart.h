#ifndef ZOVIPrtThreadAnalysisInPart_h
#define ZOVIPrtThreadAnalysisInPart_h
// The thread analysis of a part: one entry per shown thread, tap and threaded hole, each a heap
// record (ZOVPrtThreadAnalysisEntry of the part library) appended to the caller's collection, which
// owns and deletes them.
#include "ZOVIListZOVITerTechRes.h"
#include "ZOVLists.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtThreadAnalysisInPart_OPS(X)                                                                  \
  X(HRESULT, BuildThreadAnalysisEntries, (const ZOVISpecObject_var& iPart, ZOVRawCollPV* oEntries), (iPart, oEntries)) \
  /* The technological results to propagate of the part's shown bodies, appended (the list made when  \
     null, one reference for the caller). */                                                           \
  X(HRESULT, GetTechResultsToPropagate, (const ZOVISpecObject_var& iPart, ZOVIListZOVITerTechResToPropagate*& ioList), \
    (iPart, ioList))                                                                                    \
  /* Those of one body, in a new list. */                                                              \
  X(HRESULT, GetBodyTechResultsToPropagate, (const ZOVISpecObject_var& iBody, ZOVIListZOVITerTechResToPropagate*& oList), \
    (iBody, oList))
#define ZOVIPrtThreadAnalysisInPart_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtThreadAnalysisInPart_OPS(X)
ZOVDeclareInterface(ZOVIPrtThreadAnalysisInPart, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtThreadAnalysisInPart_OPS, "")

#endif
