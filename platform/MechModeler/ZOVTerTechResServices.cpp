// The technological-result framework's rebuild requests, recorded per base object.
#include <map>
#include <mutex>

#include "ZOVITerTechResUpdateEvents.h"

namespace {
std::mutex g_lock;
// Callers hold g_lock for as long as they use the returned reference.
std::map<ZOVBaseUnknown*, int>& Requests() {
  static std::map<ZOVBaseUnknown*, int> requests;
  return requests;
}
ZOVBaseUnknown* BaseOf(ZOVBaseUnknown* iObject) { return iObject ? iObject->GetBaseObject() : nullptr; }
}  // namespace

void ZOVForceCorrespondingTechnologicalResultsToBeRebuilt(ZOVBaseUnknown* iObject) {
  if (!iObject) return;
  std::lock_guard<std::mutex> hold(g_lock);
  // An absent key starts at 0, so two requests through objects sharing a base leave 2.
  ++Requests()[BaseOf(iObject)];
}

int ZOVTechnologicalResultsRebuildRequests(ZOVBaseUnknown* iObject) {
  std::lock_guard<std::mutex> hold(g_lock);
  // Unlike operator[], find adds no entry for an object that was never requested.
  auto it = Requests().find(BaseOf(iObject));
  return it == Requests().end() ? 0 : it->second;
}
