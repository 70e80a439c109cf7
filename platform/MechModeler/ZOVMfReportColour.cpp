#include "ZOVMfReportColour.h"

#include <map>
#include <utility>

#include "ZOVIMfProcReport.h"
#include "ZOVISpecObject.h"

namespace {
// Spec object -> (calls, last mode).
std::map<const void*, std::pair<int, int>>& Calls() {
  static std::map<const void*, std::pair<int, int>> calls;
  return calls;
}
const void* KeyOf(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var spec(iFeature);
  return spec.get();
}
}  // namespace

HRESULT ZOVMfReportColour::Apply(ZOVBaseUnknown* iFeature, int iMode) {
  ZOVIMfProcReport_var report(iFeature);
  if (!report || !report->HasProcReport() || !KeyOf(iFeature)) return E_FAIL;
  auto& entry = Calls()[KeyOf(iFeature)];
  ++entry.first;
  entry.second = iMode;
  return S_OK;
}

int ZOVMfReportColour::GetCallCount(ZOVBaseUnknown* iFeature) {
  auto it = Calls().find(KeyOf(iFeature));
  return it == Calls().end() ? 0 : it->second.first;
}

int ZOVMfReportColour::GetLastMode(ZOVBaseUnknown* iFeature) {
  auto it = Calls().find(KeyOf(iFeature));
  return it == Calls().end() ? -1 : it->second.second;
}

void ZOVMfReportColour::Reset() { Calls().clear(); }
