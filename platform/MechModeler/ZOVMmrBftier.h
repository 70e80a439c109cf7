#ifndef ZOVMmrBftier_h
#define ZOVMmrBftier_h
// The mechanical modeler's error log: one record per call (code, text, line, source file), the
// last 64 kept for inspection.
#include "ZOVBftierLog.h"

class ZOV_EXPORT ZOVMmrBftier {
 public:
  using Record = ZOVBftierLog::Record;
  static void ZyvaMmrBftier(int iCode, const char* iText, int iLine, const char* iFile);
  static const std::vector<Record>& GetRecords();
  static void Clear();
};

#endif
