#ifndef ZOVGNBftier_h
#define ZOVGNBftier_h
// The naming-error trace of the host: each error a build enters before it throws it (its code, its
// class name as the record's text, the source line and file that raised it), the last 1000 kept in
// the order entered; tests read and clear it.
#include "ZOVBftierLog.h"

class ZOV_EXPORT ZOVGNBftier {
 public:
  using Record = ZOVBftierLog::Record;
  static void ZyvaGNBftier(int iCode, const char* iClassName, int iLine, const char* iFile);
  static const std::vector<Record>& GetRecords();
  static void ClearRecords();
};

#endif
