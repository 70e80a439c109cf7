// Running the built pymhost on recipes: a scratch directory for recipe and output files, the
// host's exit status, standard output and standard error, and its feature and check lines.
#ifndef RecipeHost_h
#define RecipeHost_h

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace recipehost {

struct HostRun {
  int status = -1;
  std::string out, err;
  std::vector<std::string> OutLines() const { return Lines(out); }
  std::vector<std::string> ErrLines() const { return Lines(err); }
  static std::vector<std::string> Lines(const std::string& iText) {
    std::vector<std::string> v;
    std::istringstream in(iText);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
};

// One feature line: name, type, status ("ok" or "failed"), key and message of a failure, the
// feature it came from, volume and faces (-1 when shown as "-").
struct FeatureLine {
  std::string name, type, status, key, message, from;
  double volume = -1;
  int faces = -1;
};

inline std::vector<FeatureLine> FeatureLines(const HostRun& iRun) {
  static const std::regex line(
      R"re(^(.+?)\s+(\S+)\s+(ok|failed (\S+) "((?:[^"\\]|\\.)*)"(?: \(from (.+)\))?)\s+volume (\S+)\s+faces (\S+)$)re");
  std::vector<FeatureLine> v;
  for (const std::string& l : iRun.OutLines()) {
    std::smatch m;
    if (l.rfind("check ", 0) == 0 || !std::regex_match(l, m, line)) continue;
    FeatureLine f;
    f.name = m[1];
    f.type = m[2];
    f.status = m[3].str().rfind("ok", 0) == 0 ? "ok" : "failed";
    f.key = m[4];
    f.message = m[5];
    f.from = m[6];
    f.volume = m[7] == "-" ? -1 : std::stod(m[7]);
    f.faces = m[8] == "-" ? -1 : std::stoi(m[8]);
    v.push_back(f);
  }
  return v;
}

// The run's line of the feature of that name (a failure added when it has none).
inline FeatureLine LineOf(const HostRun& iRun, const std::string& iName) {
  for (const FeatureLine& l : FeatureLines(iRun))
    if (l.name == iName) return l;
  ADD_FAILURE() << "no line for " << iName << " in\n" << iRun.out;
  return FeatureLine();
}

// The run's last feature line: failed with iKey, or, for an empty key, ok with the volume.
inline void ExpectLastFeature(const HostRun& iRun, const std::string& iKey, double iVolume = 0.0) {
  const std::vector<FeatureLine> lines = FeatureLines(iRun);
  ASSERT_FALSE(lines.empty()) << iRun.out << iRun.err;
  const FeatureLine& last = lines.back();
  if (!iKey.empty()) {
    EXPECT_EQ("failed", last.status);
    EXPECT_EQ(iKey, last.key) << last.message;
  } else {
    EXPECT_EQ("ok", last.status) << last.key << " " << last.message;
    EXPECT_NEAR(iVolume, last.volume, 1e-3);
  }
}

inline std::vector<std::string> CheckLines(const HostRun& iRun) {
  std::vector<std::string> v;
  for (const std::string& l : iRun.OutLines())
    if (l.rfind("check ", 0) == 0) v.push_back(l);
  return v;
}

// A scratch directory, removed with the object.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zovrecipe-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    _dir = made ? made : "";
  }
  ~Scratch() {
    std::error_code ec;
    if (!_dir.empty()) std::filesystem::remove_all(_dir, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::string Path(const std::string& iName) const { return (std::filesystem::path(_dir) / iName).string(); }
  std::string Write(const std::string& iName, const std::string& iText) const {
    std::ofstream(Path(iName)) << iText;
    return Path(iName);
  }

 private:
  std::string _dir;
};

inline std::string ReadFile(const std::string& iPath) {
  std::ifstream in(iPath);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs "pymhost ARGUMENTS" (arguments already quoted for the shell), with environment settings
// ("NAME=value ...") when given.
inline HostRun RunHost(const Scratch& iScratch, const std::string& iArguments, const std::string& iEnvironment = "") {
  HostRun r;
  const std::string errPath = iScratch.Path("stderr.txt");
  std::string cmd = (iEnvironment.empty() ? "" : "env " + iEnvironment + " ") + "'" + ZOV_HOST_BINARY + "' " +
                    iArguments + " 2>'" + errPath + "'";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.err = ReadFile(errPath);
  return r;
}

inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Runs a recipe text written to the scratch directory, with further arguments.
inline HostRun RunRecipe(const Scratch& iScratch, const std::string& iRecipe, const std::string& iMore = "") {
  return RunHost(iScratch, "run " + Quote(iScratch.Write("recipe.json", iRecipe)) + (iMore.empty() ? "" : " " + iMore));
}

// A recipe of a 10 mm cube (sketch "S", pad "P" on XY from the origin) and then the steps given.
inline std::string OnCube(const std::string& iSteps) {
  return R"({ "steps": [ { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
  { "pad": "P", "profile": "S", "length": 10 }, )" +
         iSteps + " ] }";
}

// A recipe refused as malformed: exit 2, nothing on the standard output and one line on the
// standard error, naming the recipe file and holding iExpected.
inline void ExpectMalformed(const Scratch& iScratch, const HostRun& iRun, const std::string& iExpected) {
  EXPECT_EQ(2, iRun.status) << iRun.out << iRun.err;
  EXPECT_EQ("", iRun.out);
  auto err = iRun.ErrLines();
  ASSERT_EQ(1u, err.size()) << iRun.err;
  EXPECT_EQ(0u, err[0].find("pymhost: " + iScratch.Path("recipe.json") + ": ")) << err[0];
  EXPECT_NE(std::string::npos, err[0].find(iExpected)) << err[0];
}

}  // namespace recipehost

#endif
