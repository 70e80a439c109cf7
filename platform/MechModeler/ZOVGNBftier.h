#ifndef ZOVGNBftier_h
#define ZOVGNBftier_h
// The naming-error trace of the host: each error a build enters before it throws it (its code, its
// class name, the source line and file that raised it), kept in the order entered. The trace holds
// the last kMaxRecords entries; tests read and clear it.
#include <string>
#include <vector>

#include "ZOVTypes.h"

class ZOV_EXPORT ZOVGNBftier {
 public:
  struct Record {
    int code;
    std::string className;
    int line;
    std::string file;
  };
  static constexpr size_t kMaxRecords = 1000;

  // Enters one error in the trace (a null name or file is entered empty).
  static void ZyvaGNBftier(int iCode, const char* iClassName, int iLine, const char* iFile);
  static std::vector<Record> GetRecords();
  static void ClearRecords();
};

#endif
