#ifndef ZOVBftierLog_h
#define ZOVBftierLog_h
// A log of recorded errors: one record per entry (code, text, source line and file), the last
// ones kept (up to the capacity) in the order entered.
#include <string>
#include <vector>
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVBftierLog {
 public:
  struct Record {
    int code = 0;
    std::string text;
    int line = 0;
    std::string file;
  };
  explicit ZOVBftierLog(size_t iCapacity) : _capacity(iCapacity) {}
  // A null text or file is entered empty; the oldest record leaves a full log.
  void Enter(int iCode, const char* iText, int iLine, const char* iFile);
  const std::vector<Record>& GetRecords() const { return _records; }
  void Clear() { _records.clear(); }

 private:
  size_t _capacity;
  std::vector<Record> _records;
};

#endif
