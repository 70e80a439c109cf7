/*
 * Formats each build or operator report as one text line and appends it to a single list shared by
 * all service objects. Since the lines live outside the objects, a service can be released right
 * after its report and the trace keeps call order.
 */
#include "ZOVIMbiDebugServices.h"

#include "ZOVError.h"
#include "ZOVISpecObject.h"

namespace {
int gRecording = 0;
// Built on first use, so the list exists even for a report made during static initialization.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}
std::string NameOf(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var spec(iFeature);
  return spec ? spec->GetName().ConvertToChar() : std::string("?");
}
// Tested here too, because services obtained while recording was on may still be held after it is
// turned off.
void Add(const std::string& iLine) {
  if (gRecording) Trace().push_back(iLine);
}
}  // namespace

void ZOVIMbiDebugServices::ReportBuildStart(ZOVBaseUnknown* iFeature) { Add("build start " + NameOf(iFeature)); }

void ZOVIMbiDebugServices::ReportBuildEnd(ZOVBaseUnknown* iFeature, int iCode) {
  Add("build end " + NameOf(iFeature) + " " + std::to_string(iCode));
}

void ZOVIMbiDebugServices::ReportBuildError(ZOVBaseUnknown* iFeature, ZOVError* iError) {
  Add("build error " + NameOf(iFeature) + " " + (iError ? iError->GetMsgId() : ""));
}

void ZOVIMbiDebugServices::ReportOperatorName(const char* iName) { Add(std::string("operator ") + (iName ? iName : "")); }

void ZOVIMbiDebugServices::ReportFastRunContext(const char* iName, const ZOVUnicodeString& iTrace) {
  Add(std::string("fast run ") + (iName ? iName : "") + " " + iTrace.ConvertToChar());
}

// Two inputs with no result end the line with "inputs 2 result no"; the topological data is not
// recorded.
void ZOVIMbiDebugServices::ReportOperation(const ZOVListValZOVBaseUnknown_var& iInputs, const char* iName,
                                           ZOVBody* iResult, ZOVTopData*) {
  Add(std::string("run ") + (iName ? iName : "") + " inputs " + std::to_string(iInputs.Size()) + " result " +
      (iResult ? "yes" : "no"));
}

void ZOVIMbiDebugServices::ReportContextInputs(ZOVBaseUnknown* iFeature, const ZOVListValZOVBaseUnknown_var& iInputs) {
  Add("context " + NameOf(iFeature) + " inputs " + std::to_string(iInputs.Size()));
}

// Clears even when the state does not change, so read the trace before switching off.
void ZOVIMbiDebugServices::SetRecording(int iOn) {
  gRecording = iOn ? 1 : 0;
  Trace().clear();
}

int ZOVIMbiDebugServices::IsRecording() { return gRecording; }

std::vector<std::string> ZOVIMbiDebugServices::GetTrace() { return Trace(); }

ZOVIMbiDebugServices* ZOVCreateZOVIMbiDebugServices() { return gRecording ? new ZOVIMbiDebugServices : nullptr; }
