#include "ZOVSysSettingRepository.h"

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "ZOVMsgCatalog.h"

struct ZOVSettingRegistry {
  std::map<std::string, std::unique_ptr<ZOVSysSettingRepository>> repositories;
  std::set<std::string> missing;
  static ZOVSettingRegistry& Get() {
    static ZOVSettingRegistry* r = new ZOVSettingRegistry;  // outlives every static reader
    return *r;
  }
  static ZOVSysSettingRepository* Make(const std::string& iName) { return new ZOVSysSettingRepository(iName); }
};

namespace {
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// A repository name is used as a file name: no separator, no parent.
bool IsPlainName(const std::string& iName) {
  return !iName.empty() && iName.find('/') == std::string::npos && iName.find('\\') == std::string::npos &&
         iName != "." && iName != "..";
}
}  // namespace

ZOVSysSettingRepository::ZOVSysSettingRepository(const std::string& iName) : _name(iName) {}

ZOVSysSettingRepository* ZOVSysSettingRepository::GetRepository(const char* iName, int) {
  if (!iName || !IsPlainName(iName)) return nullptr;
  ZOVSettingRegistry& r = ZOVSettingRegistry::Get();
  if (r.missing.count(iName)) return nullptr;
  auto it = r.repositories.find(iName);
  if (it != r.repositories.end()) return it->second.get();
  ZOVSysSettingRepository* rep = ZOVSettingRegistry::Make(iName);
  r.repositories[iName].reset(rep);
  rep->Load();
  return rep;
}

void ZOVSysSettingRepository::Load() {
  std::string path = ZOVJoinPathInside(ZOVResourceDirectory() + "/settings", _name + ".settings");
  if (path.empty()) return;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::string l = Trim(line);
    if (l.empty() || l.rfind("//", 0) == 0) continue;
    size_t eq = l.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(l.substr(0, eq));
    std::string rest = Trim(l.substr(eq + 1));
    if (!rest.empty() && rest.back() == ';') rest.pop_back();
    std::istringstream values(rest);
    std::vector<int> v;
    long long x;
    while (values >> x) v.push_back((int)x);
    // A line whose values do not all read as integers is ignored.
    if (key.empty() || v.empty() || !values.eof()) continue;
    _values[key] = v;
  }
}

HRESULT ZOVSysSettingRepository::ReadAttr(const char* iSetting, int* oValues, int iCount) const {
  if (!iSetting || !oValues || iCount < 1) return E_INVALIDARG;
  auto it = _values.find(iSetting);
  if (it == _values.end() || (int)it->second.size() < iCount) return E_FAIL;
  for (int i = 0; i < iCount; ++i) oValues[i] = it->second[i];
  return S_OK;
}

HRESULT ZOVSysSettingRepository::WriteAttr(const char* iSetting, const int* iValues, int iCount) {
  if (!iSetting || !*iSetting || !iValues || iCount < 1) return E_INVALIDARG;
  _values[iSetting].assign(iValues, iValues + iCount);
  return S_OK;
}

int ZOVSysSettingRepository::HasSetting(const char* iSetting) const {
  return (iSetting && _values.count(iSetting)) ? 1 : 0;
}

HRESULT ZOVSysSettingRepository::RemoveSetting(const char* iSetting) {
  if (!iSetting) return E_INVALIDARG;
  return _values.erase(iSetting) ? S_OK : E_FAIL;
}

std::vector<std::string> ZOVSysSettingRepository::SettingNames() const {
  std::vector<std::string> names;
  for (auto& v : _values) names.push_back(v.first);
  return names;
}

void ZOVSysSettingRepository::SetRepositoryMissing(const char* iName, int iMissing) {
  if (!iName) return;
  ZOVSettingRegistry& r = ZOVSettingRegistry::Get();
  if (iMissing)
    r.missing.insert(iName);
  else
    r.missing.erase(iName);
}

void ZOVSysSettingRepository::ResetRepositories() {
  ZOVSettingRegistry& r = ZOVSettingRegistry::Get();
  r.repositories.clear();
  r.missing.clear();
}
