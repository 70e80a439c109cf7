// Every declared dictionary row (rows/*.rows: CLASS INTERFACE KIND TYPES, one a line, '#' starts a
// comment) is registered by the library with that kind and exactly those late types, and the
// library exports its creator Create<KIND><INTERFACE><CLASS>. The rows kept beyond the declared ones
// (rows/*.standin, same form, each with its reason) are checked alike, and the library registers
// no row outside the two lists.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ZOVDictionary.h"
#include "ZOVMetaClass.h"

namespace {

struct DeclaredRow {
  std::string file;
  int line = 0;
  std::string cls, itf, kind, types;
  std::string Where() const { return file + ":" + std::to_string(line) + " " + cls + " " + itf; }
  std::string Creator() const { return "Create" + kind + itf + cls; }
};

std::vector<std::string> RowFiles(const std::string& iSuffix) {
  std::vector<std::string> files;
  if (DIR* dir = opendir(ZOV_TEST_ROWS_DIR)) {
    while (dirent* e = readdir(dir)) {
      std::string name = e->d_name;
      if (name.size() > iSuffix.size() && name.compare(name.size() - iSuffix.size(), iSuffix.size(), iSuffix) == 0)
        files.push_back(std::string(ZOV_TEST_ROWS_DIR) + "/" + name);
    }
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Malformed lines are reported as failures and left out.
std::vector<DeclaredRow> ReadRows(const std::string& iSuffix = ".rows") {
  std::vector<DeclaredRow> rows;
  for (const std::string& path : RowFiles(iSuffix)) {
    std::ifstream in(path);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      text = text.substr(0, text.find('#'));
      std::istringstream words(text);
      DeclaredRow row;
      row.file = path.substr(path.rfind('/') + 1);
      row.line = n;
      if (!(words >> row.cls)) continue;
      std::string extra;
      if (!(words >> row.itf >> row.kind >> row.types) || (words >> extra) ||
          (row.kind != "TIE" && row.kind != "BOA")) {
        ADD_FAILURE() << row.file << ":" << n << ": expected CLASS INTERFACE TIE|BOA TYPES";
        continue;
      }
      rows.push_back(row);
    }
  }
  return rows;
}

std::string Kind(const ZOVDictionaryRow& iRow) {
  if (iRow.creatorName.rfind("CreateTIE", 0) == 0) return "TIE";
  if (iRow.creatorName.rfind("CreateBOA", 0) == 0) return "BOA";
  return "-";
}

std::string LateTypes(const ZOVMetaClass* iMeta) {
  std::string s;
  for (const ZOVMetaClass* t : iMeta->GetLateTypes()) s += (s.empty() ? "" : ",") + std::string(t->IsA());
  return s.empty() ? "-" : s;
}

// The feature library, loaded once: its rows are registered when it is loaded.
void* Library() {
  static void* library = dlopen(ZOV_FEATURE_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
  return library;
}

// The library's registered rows by class and interface.
std::multimap<std::string, const ZOVDictionaryRow*> LibraryRows() {
  EXPECT_NE(Library(), nullptr) << dlerror();
  std::multimap<std::string, const ZOVDictionaryRow*> rows;
  for (const ZOVDictionaryRow& r : ZOVDictionary::Rows())
    if (std::strcmp(r.implementation->GetFWname(), "PymFeature") == 0)
      rows.emplace(std::string(r.implementation->IsA()) + " " + r.interfaceMeta->IsA(), &r);
  return rows;
}

// The declared rows and the kept stand-ins.
std::vector<DeclaredRow> AllRows() {
  std::vector<DeclaredRow> rows = ReadRows();
  const std::vector<DeclaredRow> kept = ReadRows(".standin");
  rows.insert(rows.end(), kept.begin(), kept.end());
  return rows;
}

TEST(DeclaredRows, RowFilesAreRead) {
  const std::vector<DeclaredRow> rows = AllRows();
  ASSERT_FALSE(rows.empty()) << "no declared row under " << ZOV_TEST_ROWS_DIR;
  std::map<std::string, int> seen;
  for (const DeclaredRow& r : rows)
    EXPECT_EQ(++seen[r.cls + " " + r.itf], 1) << r.Where() << ": declared twice";
}

TEST(DeclaredRows, EveryRowIsRegisteredWithItsKindAndTypes) {
  const auto registered = LibraryRows();
  for (const DeclaredRow& d : AllRows()) {
    auto range = registered.equal_range(d.cls + " " + d.itf);
    if (range.first == range.second) {
      ADD_FAILURE() << d.Where() << ": not registered";
      continue;
    }
    bool kindFound = false;
    for (auto it = range.first; it != range.second; ++it) {
      if (Kind(*it->second) != d.kind) continue;
      kindFound = true;
      EXPECT_EQ(LateTypes(it->second->implementation), d.types) << d.Where() << ": late types";
    }
    EXPECT_TRUE(kindFound) << d.Where() << ": registered as " << Kind(*range.first->second) << ", declared "
                           << d.kind;
  }
}

TEST(DeclaredRows, EveryCreatorIsExported) {
  void* library = Library();
  ASSERT_NE(library, nullptr) << dlerror();
  for (const DeclaredRow& d : AllRows())
    EXPECT_NE(dlsym(library, d.Creator().c_str()), nullptr) << d.Where() << ": " << d.Creator() << " not exported";
}

TEST(DeclaredRows, NoRowIsRegisteredBeyondTheListedOnes) {
  std::map<std::string, int> listed;
  for (const DeclaredRow& d : AllRows()) ++listed[d.cls + " " + d.itf];
  ASSERT_FALSE(listed.empty());
  for (const auto& [key, row] : LibraryRows())
    EXPECT_TRUE(listed.count(key)) << key << " (" << Kind(*row) << " " << LateTypes(row->implementation)
                                   << ") is registered but neither declared nor kept as a stand-in";
}

}  // namespace
