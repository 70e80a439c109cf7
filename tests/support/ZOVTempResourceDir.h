#ifndef ZOVTempResourceDir_h
#define ZOVTempResourceDir_h
// A throw-away resource directory for a test: files are written below it, the platform reads
// its run-time data from it while the object lives, and everything is put back afterwards.
//
//   ZOVTempResourceDir res;
//   res.Write("msgcatalog/MyCatalog.nls", "Key = \"text /p1\";\n");
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ZOVMsgCatalog.h"
#include "ZOVSysSettingRepository.h"

class ZOVTempResourceDir {
 public:
  ZOVTempResourceDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zovres-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    _dir = made ? made : "";
    ZOVSetResourceDirectory(_dir.c_str());
    ZOVSysSettingRepository::ResetRepositories();
  }
  ~ZOVTempResourceDir() {
    ZOVSetResourceDirectory(nullptr);
    ZOVSysSettingRepository::ResetRepositories();
    std::error_code ec;
    if (!_dir.empty()) std::filesystem::remove_all(_dir, ec);
  }
  ZOVTempResourceDir(const ZOVTempResourceDir&) = delete;
  ZOVTempResourceDir& operator=(const ZOVTempResourceDir&) = delete;

  const std::string& Path() const { return _dir; }
  // Writes a file at a path relative to the directory (sub-directories are made).
  void Write(const std::string& iRelative, const std::string& iText) const {
    std::filesystem::path p = std::filesystem::path(_dir) / iRelative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << iText;
  }

 private:
  std::string _dir;
};

#endif
