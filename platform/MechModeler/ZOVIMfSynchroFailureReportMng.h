#ifndef ZOVIMfSynchroFailureReportMng_h
#define ZOVIMfSynchroFailureReportMng_h
// The part's synchronisation-failure report: build warnings, one entry per feature and message.
#include "ZOVIMfSynchroFailureReport.h"
#include "ZOVSpecTypes.h"

// Managing it: adding and removing entries (the reading operations too, answered by the same part).
#define ZOVIMfSynchroFailureReportMng_OPS(X)                                                          \
  X(HRESULT, AddWarning, (ZOVBaseUnknown* iFeature, const ZOVUnicodeString& iMessage), (iFeature, iMessage)) \
  /* Removes every entry of the feature; S_FALSE when it had none. */                                  \
  X(HRESULT, RemoveWarning, (ZOVBaseUnknown* iFeature), (iFeature))                                    \
  X(int, GetWarningCount, (), ())                                                                      \
  X(HRESULT, GetWarning, (int iPosition, ZOVISpecObject_var& oFeature, ZOVUnicodeString& oMessage),    \
    (iPosition, oFeature, oMessage))                                                                   \
  X(HRESULT, ClearWarnings, (), ())
#define ZOVIMfSynchroFailureReportMng_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfSynchroFailureReportMng_OPS(X)
ZOVDeclareInterface(ZOVIMfSynchroFailureReportMng, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIMfSynchroFailureReportMng_OPS, "")

#endif
