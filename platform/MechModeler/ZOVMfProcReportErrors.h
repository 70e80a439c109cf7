#ifndef ZOVMfProcReportErrors_h
#define ZOVMfProcReportErrors_h
// Errors of the procedural report and of B-rep decoding, catalog "ZOVMfNaming":
//   "MfCellNotInResult"  a cell to decode is not a cell of the feature's current result (/p1 feature)
//   "MfBRepNoFeature"    a B-rep reference selects no feature
//   "MfBRepNoResult"     the feature (or the context) has no result (/p1 feature)
//   "MfBRepNotNamed"     the result was stored without a report: its cells have no names (/p1 feature)
//   "MfBRepBroken"       no cell of the result carries the reference's name any more (/p1 name, /p2 feature)
// Both are internal errors of the mechanical modeller (ZOVMfErrInternalError).
#include "ZOVMfErrInternalError.h"

class ZOV_EXPORT ZOVReportInternalError : public ZOVMfErrInternalError {
  ZOVDeclareError(ZOVReportInternalError, ZOVMfErrInternalError)
 public:
  ZOVReportInternalError(const char* iKey, const char* iParam1 = nullptr, const char* iParam2 = nullptr);
};

#endif
