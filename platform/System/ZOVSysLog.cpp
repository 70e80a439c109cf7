#include "ZOVSysLog.h"

#include <mutex>

namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

}  // namespace

void ZOVSysLogAbend(const char* iText) {
  std::lock_guard<std::mutex> guard(Lock());
  Log().push_back(iText ? iText : "");
}

std::vector<std::string> ZOVSysGetAbends() {
  std::lock_guard<std::mutex> guard(Lock());
  return Log();
}
