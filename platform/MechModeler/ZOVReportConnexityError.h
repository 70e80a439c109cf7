#ifndef ZOVReportConnexityError_h
#define ZOVReportConnexityError_h
// A naming error of a build that finds nothing to name its result from (catalog
// "nlsGenericNamingErrorCatalog", for instance "nlsReportConnexityError_ERR_1001": the element to
// copy has no geometry; "nlsReportConnexityError_ERR_1002": its cells do not connect). The list holds the objects at fault.
#include "ZOVError.h"
#include "ZOVSpecTypes.h"

extern ZOV_EXPORT const char nlsGenericNamingErrorCatalog[];     // "nlsGenericNamingErrorCatalog"
extern ZOV_EXPORT const char nlsReportConnexityError_ERR_1001[];  // "nlsReportConnexityError_ERR_1001"
extern ZOV_EXPORT const char nlsReportConnexityError_ERR_1002[];  // "nlsReportConnexityError_ERR_1002"

class ZOV_EXPORT ZOVReportConnexityError : public ZOVError {
  ZOVDeclareError(ZOVReportConnexityError, ZOVError)
 public:
  ZOVReportConnexityError(const char* iKey, const char* iCatalog);
  // Throws the error of an element with no geometry to copy ("nlsReportConnexityError_ERR_1001"),
  // listing the objects at fault, once entered in the naming-error trace (ZOVGNBftier: code
  // kTraceCode, this class's name, the caller's line and file).
  static constexpr int kTraceCode = 13002;
  [[noreturn]] static void ThrowNoGeometry(const ZOVListValZOVBaseUnknown_var& iAtFault, int iLine = __builtin_LINE(),
                                           const char* iFile = __builtin_FILE());
  // Throws the error of an element whose cells do not connect ("nlsReportConnexityError_ERR_1002": an
  // edge reference whose edges fall apart), traced as above.
  [[noreturn]] static void ThrowDisconnected(const ZOVListValZOVBaseUnknown_var& iAtFault, int iLine = __builtin_LINE(),
                                             const char* iFile = __builtin_FILE());
  // The objects at fault, replacing the former list.
  void PutList(const ZOVListValZOVBaseUnknown_var& iObjects) { _objects = iObjects; }
  const ZOVListValZOVBaseUnknown_var& GetList() const { return _objects; }

 private:
  ZOVListValZOVBaseUnknown_var _objects;
};

#endif
