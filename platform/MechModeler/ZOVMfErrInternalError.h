#ifndef ZOVMfErrInternalError_h
#define ZOVMfErrInternalError_h
// Internal errors of the mechanical modeller, catalog "ZOVMfNaming" by default: those of its naming
// and decoding of B-rep references are ZOVReportInternalError.
#include "ZOVError.h"

class ZOV_EXPORT ZOVMfErrInternalError : public ZOVInternalError {
  ZOVDeclareError(ZOVMfErrInternalError, ZOVInternalError)
 public:
  explicit ZOVMfErrInternalError(const char* iKey, const char* iCatalog = "ZOVMfNaming", long iId = 0)
      : ZOVInternalError(iKey, iCatalog, iId) {}
};

#endif
