// The library's modules include downward only. Floors, bottom up: the framework (PRTSHAPE.m) and
// the shared services (PRTUTILITY.m); the sketch-based inputs (PRTOBJ.m); the feature families
// (every other module); the factory (PRTFACTORY.m). A module includes its own local headers, and
// exported headers of its own floor or a lower one; never another module's local headers.
//
// An exported header (PublicInterfaces) belongs to the module that implements it: the module whose
// src/ holds the source file of the same name, else the one defining members of a class it
// declares (the highest such module). A header no module implements (interfaces, templates,
// plain declarations) sits on the floor of the lowest module that includes it. Exported headers are
// checked too: their own includes follow the rule of the floor they sit on.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path LibraryDir() { return fs::path(ZOV_TEST_RESOURCE_DIR).parent_path() / "PymFeature"; }

int FloorOf(const std::string& iModule) {
  if (iModule == "PRTSHAPE.m" || iModule == "PRTUTILITY.m") return 0;
  if (iModule == "PRTOBJ.m") return 1;
  if (iModule == "PRTFACTORY.m") return 3;
  return 2;
}

const char* FloorName(int iFloor) {
  static const char* names[] = {"framework and services", "sketch-based inputs", "feature families", "factory"};
  return iFloor >= 0 && iFloor < 4 ? names[iFloor] : "?";
}

std::string ReadFile(const fs::path& iPath) {
  std::ifstream in(iPath);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> IncludesOf(const std::string& iText) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> names;
  std::istringstream lines(iText);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch m;
    if (std::regex_search(line, m, include)) names.push_back(fs::path(m[1].str()).filename().string());
  }
  return names;
}

std::vector<fs::path> FilesIn(const fs::path& iDir) {
  std::vector<fs::path> files;
  if (fs::is_directory(iDir))
    for (const auto& entry : fs::directory_iterator(iDir))
      if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

struct Library {
  std::vector<std::string> modules;
  std::map<std::string, std::set<std::string>> localHeaders;  // module -> header names
  std::map<std::string, std::vector<std::pair<fs::path, std::string>>> moduleFiles;  // module -> (path, text)
  std::map<std::string, std::string> publicText;                                     // header -> text
};

Library ReadLibrary() {
  Library lib;
  for (const auto& entry : fs::directory_iterator(LibraryDir()))
    if (entry.is_directory() && entry.path().extension() == ".m") lib.modules.push_back(entry.path().filename().string());
  std::sort(lib.modules.begin(), lib.modules.end());
  for (const auto& module : lib.modules) {
    for (const auto& path : FilesIn(LibraryDir() / module / "LocalInterfaces")) {
      lib.localHeaders[module].insert(path.filename().string());
      lib.moduleFiles[module].emplace_back(path, ReadFile(path));
    }
    for (const auto& path : FilesIn(LibraryDir() / module / "src")) lib.moduleFiles[module].emplace_back(path, ReadFile(path));
  }
  for (const auto& path : FilesIn(LibraryDir() / "PublicInterfaces"))
    if (path.extension() == ".h") lib.publicText[path.filename().string()] = ReadFile(path);
  return lib;
}

// The classes an exported header declares (definitions, not forward declarations).
std::vector<std::string> ClassesDeclared(const std::string& iText) {
  static const std::regex declared(R"((?:^|\n)\s*(?:class|struct)\s+(?:ZOV_EXPORT\s+)?(\w+)\s*(?:final\s*)?[:{])");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(iText.begin(), iText.end(), declared); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1].str());
  return names;
}

// Floor of every exported header, with the module it belongs to ("" for one no module implements).
std::map<std::string, std::pair<int, std::string>> PublicFloors(const Library& iLib) {
  std::map<std::string, std::pair<int, std::string>> floors;
  for (const auto& [header, text] : iLib.publicText) {
    const std::string stem = fs::path(header).stem().string();
    std::string owner;
    for (const auto& module : iLib.modules)
      if (fs::exists(LibraryDir() / module / "src" / (stem + ".cpp"))) owner = module;
    if (owner.empty())
      for (const auto& name : ClassesDeclared(text)) {
        const std::string member = name + "::";
        for (const auto& module : iLib.modules)
          for (const auto& [path, source] : iLib.moduleFiles.at(module))
            if (path.extension() == ".cpp" && source.find(member) != std::string::npos &&
                (owner.empty() || FloorOf(module) > FloorOf(owner)))
              owner = module;
      }
    if (!owner.empty()) floors[header] = {FloorOf(owner), owner};
  }
  // Headers no module implements: the floor of their lowest includer, exported headers included,
  // until nothing moves.
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& [header, text] : iLib.publicText) {
      if (floors.count(header) && !floors[header].second.empty()) continue;
      int lowest = INT_MAX;
      for (const auto& module : iLib.modules)
        for (const auto& [path, source] : iLib.moduleFiles.at(module)) {
          const auto names = IncludesOf(source);
          if (std::find(names.begin(), names.end(), header) != names.end()) lowest = std::min(lowest, FloorOf(module));
        }
      for (const auto& [other, otherText] : iLib.publicText) {
        auto found = floors.find(other);
        if (other == header || found == floors.end()) continue;
        const auto names = IncludesOf(otherText);
        if (std::find(names.begin(), names.end(), header) != names.end()) lowest = std::min(lowest, found->second.first);
      }
      if (lowest == INT_MAX) continue;
      auto found = floors.find(header);
      if (found == floors.end() || found->second.first > lowest) {
        floors[header] = {lowest, ""};
        moved = true;
      }
    }
  }
  return floors;
}

TEST(LibraryLayers, EachModuleIncludesOnlyItsOwnFloorAndTheFloorsBelow) {
  const Library lib = ReadLibrary();
  ASSERT_GT(lib.modules.size(), 20u);
  for (const char* module : {"PRTSHAPE.m", "PRTUTILITY.m", "PRTOBJ.m", "PRTFACTORY.m"})
    ASSERT_TRUE(std::find(lib.modules.begin(), lib.modules.end(), module) != lib.modules.end()) << module;
  const auto floors = PublicFloors(lib);

  // Local header name -> module (a name two modules keep resolves to the includer's own first).
  std::map<std::string, std::vector<std::string>> localOwners;
  for (const auto& [module, headers] : lib.localHeaders)
    for (const auto& header : headers) localOwners[header].push_back(module);

  int files = 0;
  int arrows = 0;
  auto check = [&](const std::string& iWho, const std::string& iModule, int iFloor, const std::string& iText) {
    ++files;
    for (const auto& name : IncludesOf(iText)) {
      if (!iModule.empty() && lib.localHeaders.count(iModule) && lib.localHeaders.at(iModule).count(name)) continue;
      auto pub = floors.find(name);
      if (pub != floors.end()) {
        ++arrows;
        EXPECT_LE(pub->second.first, iFloor)
            << iWho << " (" << FloorName(iFloor) << ") includes " << name << " of "
            << (pub->second.second.empty() ? std::string("the exported headers") : pub->second.second) << " ("
            << FloorName(pub->second.first) << ")";
        continue;
      }
      auto local = localOwners.find(name);
      if (local != localOwners.end())
        ADD_FAILURE() << iWho << " includes " << name << ", a local header of " << local->second.front();
    }
  };
  for (const auto& module : lib.modules)
    for (const auto& [path, text] : lib.moduleFiles.at(module))
      check(module + "/" + path.filename().string(), module, FloorOf(module), text);
  for (const auto& [header, text] : lib.publicText) {
    auto found = floors.find(header);
    if (found == floors.end()) continue;  // included by nobody in the library
    check("PublicInterfaces/" + header, found->second.second, found->second.first, text);
  }
  EXPECT_GT(files, 800);
  EXPECT_GT(arrows, 600);
}

// The attribution itself: a header implemented in a module is that module's, whatever includes it.
TEST(LibraryLayers, AnExportedHeaderBelongsToTheModuleImplementingIt) {
  const auto floors = PublicFloors(ReadLibrary());
  ASSERT_TRUE(floors.count("ZOVPrtContourShape.h"));
  EXPECT_EQ(floors.at("ZOVPrtContourShape.h").second, "PRTSHAPE.m");
  ASSERT_TRUE(floors.count("ZOVPrtThreadTextureServices.h"));
  EXPECT_EQ(floors.at("ZOVPrtThreadTextureServices.h").second, "PRTTHREAD.m");
  EXPECT_EQ(floors.at("ZOVPrtThreadTextureServices.h").first, 2);
}

}  // namespace
