/*
 * Forwards each call to one shared trace, built on first use, so entering, reading and clearing
 * act on the same records.
 */
#include "ZOVGNBftier.h"

namespace {
ZOVBftierLog& Trace() {
  static ZOVBftierLog trace(1000);
  return trace;
}
}  // namespace

void ZOVGNBftier::ZyvaGNBftier(int iCode, const char* iClassName, int iLine, const char* iFile) {
  Trace().Enter(iCode, iClassName, iLine, iFile);
}

const std::vector<ZOVGNBftier::Record>& ZOVGNBftier::GetRecords() { return Trace().GetRecords(); }
void ZOVGNBftier::ClearRecords() { Trace().Clear(); }
