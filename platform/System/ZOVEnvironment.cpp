#include "ZOVEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>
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

const char* ZOVGetEnv(const char* iName) {
  ZOVUnicodeString value;
  if (!ZOVGetEnvValue(iName, value)) return nullptr;
  // Values are kept once each, so that the texts handed out stay valid.
  static std::mutex lock;
  static std::set<std::string> kept;
  std::lock_guard<std::mutex> guard(lock);
  return kept.insert(value.str()).first->c_str();
}

struct ZOVDirectory {
  std::vector<std::string> names;
  size_t next = 0;
};

HRESULT ZOVOpenDirectory(const char* iPath, ZOVDirectory** oHandle) {
  if (!oHandle) return E_INVALIDARG;
  *oHandle = nullptr;
  if (!iPath || !*iPath) return E_FAIL;
  const std::filesystem::path path(iPath);
  for (const auto& part : path)
    if (part == "..") return E_FAIL;
  std::error_code ec;
  std::filesystem::directory_iterator it(path, ec);
  if (ec) return E_FAIL;
  auto* handle = new ZOVDirectory;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    handle->names.push_back(it->path().filename().string());
  }
  std::sort(handle->names.begin(), handle->names.end());
  handle->names.insert(handle->names.begin(), {".", ".."});
  *oHandle = handle;
  return S_OK;
}

HRESULT ZOVReadDirectory(ZOVDirectory* iHandle, ZOVUnicodeString& oName) {
  oName = ZOVUnicodeString();
  if (!iHandle || iHandle->next >= iHandle->names.size()) return E_FAIL;
  oName = iHandle->names[iHandle->next++].c_str();
  return S_OK;
}

HRESULT ZOVCloseDirectory(ZOVDirectory* iHandle) {
  if (!iHandle) return E_INVALIDARG;
  delete iHandle;
  return S_OK;
}
