#ifndef ZOVIPrtThreadAnalysisInPart_h
#define ZOVIPrtThreadAnalysisInPart_h
// The thread analysis of a part: one entry per shown thread, tap and threaded hole, each a heap
// record (ZOVPrtThreadAnalysisEntry of the part library) appended to the caller's collection, which
// owns and deletes them.
#include "ZOVLists.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtThreadAnalysisInPart_OPS(X) \
  X(HRESULT, BuildThreadAnalysisEntries, (const ZOVISpecObject_var& iPart, ZOVRawCollPV* oEntries), (iPart, oEntries))
#define ZOVIPrtThreadAnalysisInPart_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtThreadAnalysisInPart_OPS(X)
ZOVDeclareInterface(ZOVIPrtThreadAnalysisInPart, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtThreadAnalysisInPart_OPS, "")

#endif
