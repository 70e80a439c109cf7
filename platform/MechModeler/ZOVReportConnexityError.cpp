#include "ZOVReportConnexityError.h"

const char nlsGenericNamingErrorCatalog[] = "nlsGenericNamingErrorCatalog";
const char nlsReportConnexityError_ERR_1001[] = "nlsReportConnexityError_ERR_1001";

ZOVReportConnexityError::ZOVReportConnexityError(const char* iKey, const char* iCatalog)
    : ZOVError(iKey, iCatalog, 0x1001) {}
