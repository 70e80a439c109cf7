#include "ZOVGNBftier.h"

namespace {

std::vector<ZOVGNBftier::Record>& Trace() {
  static std::vector<ZOVGNBftier::Record> trace;
  return trace;
}

}  // namespace

void ZOVGNBftier::ZyvaGNBftier(int iCode, const char* iClassName, int iLine, const char* iFile) {
  std::vector<Record>& trace = Trace();
  if (trace.size() >= kMaxRecords) trace.erase(trace.begin());
  trace.push_back({iCode, iClassName ? iClassName : "", iLine, iFile ? iFile : ""});
}

std::vector<ZOVGNBftier::Record> ZOVGNBftier::GetRecords() { return Trace(); }

void ZOVGNBftier::ClearRecords() { Trace().clear(); }
