#include "ZOVMmrBftier.h"

namespace {
std::vector<ZOVMmrBftier::Record>& Records() {
  static std::vector<ZOVMmrBftier::Record> r;
  return r;
}
}  // namespace

void ZOVMmrBftier::ZyvaMmrBftier(int iCode, const char* iText, int iLine, const char* iFile) {
  std::vector<Record>& r = Records();
  if (r.size() >= 64) r.erase(r.begin());
  r.push_back({iCode, iText ? iText : "", iLine, iFile ? iFile : ""});
}

const std::vector<ZOVMmrBftier::Record>& ZOVMmrBftier::GetRecords() { return Records(); }
void ZOVMmrBftier::Clear() { Records().clear(); }
