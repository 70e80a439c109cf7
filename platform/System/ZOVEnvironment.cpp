#include "ZOVEnvironment.h"

#include <cstdlib>
#include <map>
#include <sys/stat.h>

namespace {
struct Override {
  std::string value;
  int defined;
};
std::map<std::string, Override>& Overrides() {
  static std::map<std::string, Override> o;
  return o;
}
}  // namespace

int ZOVGetEnvValue(const char* iName, ZOVUnicodeString& oValue) {
  oValue = ZOVUnicodeString();
  if (!iName) return 0;
  auto it = Overrides().find(iName);
  if (it != Overrides().end()) {
    if (!it->second.defined) return 0;
    oValue = it->second.value;
    return 1;
  }
  const char* v = std::getenv(iName);
  if (!v) return 0;
  oValue = v;
  return 1;
}

int ZOVIsEnvDefined(const char* iName) {
  ZOVUnicodeString v;
  return ZOVGetEnvValue(iName, v);
}

void ZOVSetEnvOverride(const char* iName, const char* iValue, int iDefined) {
  if (iName) Overrides()[iName] = Override{iValue ? iValue : "", iDefined};
}

void ZOVClearEnvOverrides() { Overrides().clear(); }

HRESULT ZOVFindPath(const char* iName, const ZOVUnicodeString& iPathList, ZOVUnicodeString& oPath) {
  oPath = ZOVUnicodeString();
  std::string name = iName ? iName : "";
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    return E_FAIL;
  const std::string& list = iPathList.str();
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    std::string directory = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!directory.empty()) {
      std::string path = directory + (directory.back() == '/' ? "" : "/") + name;
      struct stat info;
      if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        oPath = path;
        return S_OK;
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return E_FAIL;
}

namespace {
int& BatchMode() {
  static int mode = 0;
  return mode;
}
}  // namespace

int ZOVSysGetBatchMode() { return BatchMode(); }
void ZOVSysSetBatchMode(int iMode) { BatchMode() = iMode; }
