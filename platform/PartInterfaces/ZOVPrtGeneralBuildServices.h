#ifndef ZOVPrtGeneralBuildServices_h
#define ZOVPrtGeneralBuildServices_h
// Build services of the part library around a feature's procedural report (ZOVIMfProcReport.h):
// a build creates the report with the objects it consumes and their naming keys, runs its operators
// with the report's journal, and stores its body through the report, which names the body's cells.
//
// Every service takes the feature (any interface of its spec object). Status: S_OK; E_INVALIDARG for
// a null feature or bad arguments; E_FAIL when the object is no spec object or cannot hold the body.
// The trailing context object is accepted for compatibility and not used.
#include "ZOVIMfProcReport.h"
#include "ZOVSpecTypes.h"

class ZOVTopData;

class ZOV_EXPORT ZOVPrtGeneralBuildServices {
 public:
  // A new report (replacing the one being built): the objects and their keys, one key per object
  // (else E_INVALIDARG and no report). The feature itself among the objects stands for its own shape.
  // A topological data without journal receives the report's journal. iFlag is not used.
  static HRESULT CreateProcReport(ZOVBaseUnknown* iFeature, const ZOVListValZOVBaseUnknown_var& iObjects,
                                  const ZOVListValZOVUnicodeString& iKeys, WhichScope iScope = 0, int iFlag = 0,
                                  ZOVTopData* iTopData = nullptr, ZOVBaseUnknown* iContext = nullptr);
  static HRESULT CreateProcReport(ZOVBaseUnknown* iFeature, const ZOVListValZOVISpecObject_var& iObjects,
                                  const ZOVListValZOVUnicodeString& iKeys, WhichScope iScope = 0, int iFlag = 0,
                                  ZOVTopData* iTopData = nullptr, ZOVBaseUnknown* iContext = nullptr);
  // Names the body from the report (its journal, and the topological data's when it is another one)
  // and stores it: report type 0 (MfResultReport) as the feature's result (its result-out body),
  // 1 (MfShapeReport) as its own shape. Without a report the cells are named from the journal given
  // and their neighbourhood only. E_INVALIDARG without body.
  static HRESULT StoreProcReport(ZOVBaseUnknown* iFeature, ZOVBody* iBody,
                                 ZOVMfStoreProcReportType iReportType = MfResultReport, WhichScope iScope = 0,
                                 ZOVTopData* iTopData = nullptr, ZOVBaseUnknown* iContext = nullptr);
  // Drops the report being built (its objects and journal); the stored names stay.
  static HRESULT DeleteProcReport(ZOVBaseUnknown* iFeature, ZOVBaseUnknown* iContext = nullptr);
  // Drops the names of that scope (-1: all) that describe bodies the feature no longer holds. The
  // names of the bodies it holds stay: a build that fails after this leaves the previous result, and
  // the references to it, decodable. The label scope the document's naming graph holds under the
  // feature's tag is dropped whole. iFlag is not used.
  static HRESULT DeleteScope(ZOVBaseUnknown* iFeature, WhichScope iScope = 0, int iFlag = 0,
                             ZOVBaseUnknown* iContext = nullptr);
  static HRESULT DeleteScopeAndProcReport(ZOVBaseUnknown* iFeature, WhichScope iScope = 0,
                                          ZOVBaseUnknown* iContext = nullptr);
};

#endif
