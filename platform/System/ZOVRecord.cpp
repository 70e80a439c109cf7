// The capture-and-replay record.
#include "ZOVRecord.h"

#include <memory>

namespace {
std::unique_ptr<ZOVRecord>& Main() {
  static std::unique_ptr<ZOVRecord> main;
  return main;
}
}  // namespace

ZOVRecord* ZOVRecord::GetMain() { return Main().get(); }

ZOVRecord* ZOVRecord::CreateMainForTests() {
  Main().reset(new ZOVRecord);
  return Main().get();
}

void ZOVRecord::DeleteMainForTests() { Main().reset(); }

int ZOVRecord::GetSoftwareRecordLevel(const char* iName, int& oLevel) const {
  auto found = _levels.find(iName ? iName : "");
  if (found == _levels.end()) return 0;
  oLevel = found->second;
  return 1;
}
