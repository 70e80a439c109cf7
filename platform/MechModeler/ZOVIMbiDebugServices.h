#ifndef ZOVIMbiDebugServices_h
#define ZOVIMbiDebugServices_h
// The build-debug services of the update: what a build reports of itself (its start, end and errors)
// and of the operators it runs (their names, inputs, results and fast-run set-up), for the host's
// build trace. Made for each report and released at once.
//
// The trace is kept only while recording is on (off by default, so that long sessions keep
// nothing); ZOVCreateZOVIMbiDebugServices answers null while it is off.
#include <string>
#include <vector>

#include "ZOVBaseUnknown.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

class ZOVError;
class ZOVTopData;

class ZOV_EXPORT ZOVIMbiDebugServices : public ZOVBaseUnknown {
 public:
  void ReportBuildStart(ZOVBaseUnknown* iFeature);
  void ReportBuildEnd(ZOVBaseUnknown* iFeature, int iCode);
  void ReportBuildError(ZOVBaseUnknown* iFeature, ZOVError* iError);
  // An operator about to be created (TraceOperatorCreation: the same record).
  void ReportOperatorName(const char* iName);
  void TraceOperatorCreation(const char* iName) { ReportOperatorName(iName); }
  // The fast-run set-up of an operator that has one.
  void ReportFastRunContext(const char* iName, const ZOVUnicodeString& iTrace);
  void TraceFastRunContext(const char* iName, const ZOVUnicodeString& iTrace) { ReportFastRunContext(iName, iTrace); }
  // An operator run: its inputs, its result (null: none) and its topological data.
  void ReportOperation(const ZOVListValZOVBaseUnknown_var& iInputs, const char* iName, ZOVBody* iResult,
                       ZOVTopData* iTopData);
  void TraceOperatorRun(const ZOVListValZOVBaseUnknown_var& iInputs, const char* iName, ZOVBody* iResult,
                        ZOVTopData* iTopData) {
    ReportOperation(iInputs, iName, iResult, iTopData);
  }

  // The objects a contextual build's report takes beside the feature (its result-in first).
  void ReportContextInputs(ZOVBaseUnknown* iFeature, const ZOVListValZOVBaseUnknown_var& iInputs);

  // Recording of the trace (off by default); turning it on or off clears it.
  static void SetRecording(int iOn);
  static int IsRecording();
  // Lines of the trace, in order.
  static std::vector<std::string> GetTrace();
};

// New services (one reference), or null while recording is off.
ZOV_EXPORT ZOVIMbiDebugServices* ZOVCreateZOVIMbiDebugServices();

// Makes services for one report, runs iReport(services) on them and releases them; nothing when
// they cannot be made.
template <class Report>
void ZOVMbiDebugReport(Report iReport) {
  ZOVIMbiDebugServices* debug = ZOVCreateZOVIMbiDebugServices();
  if (!debug) return;
  iReport(debug);
  debug->Release();
}

#endif
