// Record levels of the part library.
#include "ZOVPrtRecordServices.h"

#include <map>
#include <mutex>
#include <string>

namespace {
// One lock guards all three members. Levels asked and levels granted are kept apart: asking for a
// level does not grant it.
struct Records {
  std::mutex lock;
  int on = 0;
  std::map<std::string, int> asked, granted;
};
Records& TheRecords() {
  // Built on the first call, so it is ready even for callers that run during static
  // initialisation.
  static Records r;
  return r;
}
}  // namespace

int ZOVPrtRecordServices::IsInRecordMode() {
  std::lock_guard<std::mutex> g(TheRecords().lock);
  return TheRecords().on;
}

void ZOVPrtRecordServices::SetRecordLevel(const char* iKey, int iLevel) {
  if (!iKey) return;
  std::lock_guard<std::mutex> g(TheRecords().lock);
  TheRecords().asked[iKey] = iLevel;
}

int ZOVPrtRecordServices::IsLevelGranted(const char* iKey, int iLevel) {
  // A null key is refused, while an unknown key is granted below.
  if (!iKey) return 0;
  std::lock_guard<std::mutex> g(TheRecords().lock);
  auto it = TheRecords().granted.find(iKey);
  // With 3 granted, level 3 gives 1 and level 4 gives 0; no entry or a negative one grants every
  // level.
  return it == TheRecords().granted.end() || it->second < 0 || iLevel <= it->second ? 1 : 0;
}

int ZOVPrtRecordServices::GetRecordLevel(const char* iKey) {
  if (!iKey) return 0;
  std::lock_guard<std::mutex> g(TheRecords().lock);
  auto it = TheRecords().asked.find(iKey);
  return it == TheRecords().asked.end() ? 0 : it->second;
}

void ZOVPrtRecordServices::SetRecordMode(int iOn) {
  std::lock_guard<std::mutex> g(TheRecords().lock);
  TheRecords().on = iOn ? 1 : 0;
}

void ZOVPrtRecordServices::SetGrantedLevel(const char* iKey, int iLevel) {
  if (!iKey) return;
  std::lock_guard<std::mutex> g(TheRecords().lock);
  TheRecords().granted[iKey] = iLevel;
}

// Clearing the granted map brings back the default, where every level is granted.
void ZOVPrtRecordServices::Reset() {
  std::lock_guard<std::mutex> g(TheRecords().lock);
  TheRecords().on = 0;
  TheRecords().asked.clear();
  TheRecords().granted.clear();
}
