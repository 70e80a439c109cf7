#ifndef ZOVMmrBftier_h
#define ZOVMmrBftier_h
// The mechanical modeler's error log: one record per call (code, text, line, source file), the
// last ones kept for inspection.
#include <string>
#include <vector>
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVMmrBftier {
 public:
  struct Record {
    int code = 0;
    std::string text;
    int line = 0;
    std::string file;
  };
  static void ZyvaMmrBftier(int iCode, const char* iText, int iLine, const char* iFile);
  static const std::vector<Record>& GetRecords();
  static void Clear();
};

#endif
