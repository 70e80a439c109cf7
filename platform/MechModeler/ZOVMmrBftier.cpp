/*
 * Forwards to a single log, created with a capacity of 64 on first use and shared by all callers.
 */
#include "ZOVMmrBftier.h"

namespace {
ZOVBftierLog& Log() {
  static ZOVBftierLog log(64);
  return log;
}
}  // namespace

void ZOVMmrBftier::ZyvaMmrBftier(int iCode, const char* iText, int iLine, const char* iFile) {
  Log().Enter(iCode, iText, iLine, iFile);
}

const std::vector<ZOVMmrBftier::Record>& ZOVMmrBftier::GetRecords() { return Log().GetRecords(); }
void ZOVMmrBftier::Clear() { Log().Clear(); }
