#include "ZOVEnvironment.h"

#include <cstdlib>
#include <map>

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
