#ifndef ZOVIMfSynchroFailureReport_h
#define ZOVIMfSynchroFailureReport_h
// The part's synchronisation-failure report as it is read: its entries (feature and message) in
// the order they came. The part answers it with the same entries ZOVIMfSynchroFailureReportMng keeps.
#include "ZOVSpecTypes.h"

#define ZOVIMfSynchroFailureReport_OPS(X)                                                          \
  X(int, GetWarningCount, (), ())                                                                  \
  /* Entry iPosition (from 1); E_INVALIDARG outside the report. */                                 \
  X(HRESULT, GetWarning, (int iPosition, ZOVISpecObject_var& oFeature, ZOVUnicodeString& oMessage), \
    (iPosition, oFeature, oMessage))
#define ZOVIMfSynchroFailureReport_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfSynchroFailureReport_OPS(X)
ZOVDeclareInterface(ZOVIMfSynchroFailureReport, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfSynchroFailureReport_OPS,
                    "")

#endif
