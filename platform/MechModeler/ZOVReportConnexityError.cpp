/*
 * Throws the naming errors of an element that has no geometry or whose cells do not connect. Both
 * throwers keep one order: trace entry, error built with its key, objects at fault, throw.
 */
#include "ZOVReportConnexityError.h"

#include "ZOVGNBftier.h"

const char nlsGenericNamingErrorCatalog[] = "nlsGenericNamingErrorCatalog";
const char nlsReportConnexityError_ERR_1001[] = "nlsReportConnexityError_ERR_1001";
const char nlsReportConnexityError_ERR_1002[] = "nlsReportConnexityError_ERR_1002";

ZOVReportConnexityError::ZOVReportConnexityError(const char* iKey, const char* iCatalog)
    : ZOVError(iKey, iCatalog, 0x1001) {}

void ZOVReportConnexityError::ThrowNoGeometry(const ZOVListValZOVBaseUnknown_var& iAtFault, int iLine,
                                              const char* iFile) {
  // Traced first because ZOVThrow does not come back.
  ZOVGNBftier::ZyvaGNBftier(kTraceCode, "ZOVReportConnexityError", iLine, iFile);
  auto* error = new ZOVReportConnexityError(nlsReportConnexityError_ERR_1001, nlsGenericNamingErrorCatalog);
  // The constructor takes no objects, so the list is put in before the throw; a handler would
  // otherwise read an empty one.
  error->PutList(iAtFault);
  ZOVThrow(error);
}

void ZOVReportConnexityError::ThrowDisconnected(const ZOVListValZOVBaseUnknown_var& iAtFault, int iLine,
                                                const char* iFile) {
  ZOVGNBftier::ZyvaGNBftier(kTraceCode, "ZOVReportConnexityError", iLine, iFile);
  auto* error = new ZOVReportConnexityError(nlsReportConnexityError_ERR_1002, nlsGenericNamingErrorCatalog);
  error->PutList(iAtFault);
  ZOVThrow(error);
}
