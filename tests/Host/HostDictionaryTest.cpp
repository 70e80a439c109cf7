// The built host lists what the loaded library registered.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

namespace {

// Runs the host program as a child process and checks its command line from outside. RunHost
// collects the output and exit status in a HostRun, and each test checks the status before it
// searches the text. The first test reads the dictionary listing line by line against a fixed
// table, and the second checks that bad arguments end in a failure with a telling message.
struct HostRun {
  std::string out;
  int status = -1;
};

// The arguments go to the shell as they are, so several words split into several arguments; only
// the binary's path is quoted. Standard error is merged in because popen reads standard output
// alone. The status stays -1 when the pipe cannot be opened.
HostRun RunHost(const std::string& iArguments) {
  HostRun r;
  std::string cmd = std::string("'") + ZOV_HOST_BINARY + "' " + iArguments + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // pclose waits for the child and gives a wait status, not the exit code, hence the macros.
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(HostDictionary, ListsTheForeignMetaClassesAndTheCounts) {
  HostRun r = RunHost("dictionary");
  ASSERT_EQ(r.status, 0) << r.out;
  const struct {
    const char* name;
    const char* id;
    const char* framework;
  } foreign[] = {
      {"ZOVIWekComponent", "{5B0E4598-3DCB-11D3-A929-006094B99C4B}", "ZOVWekBaseUseItf"},
      {"ZOVIWekView", "{83AC740F-1500-11D4-949B-0004AC96129F}", "ZOVWekBaseUseItf"},
      {"ZOVITerTechResUpdateEvents", "{3260253E-F297-47D4-A85A-0154C8926B3C}", "ZOVTechResultInterfaces"},
      {"ZOVITerTechResParameterSetToPropagate", "{AF6A6F15-6CF0-4197-907D-FA8DBE35100C}",
       "ZOVTechResultInterfaces"},
      {"ZOVITerTechResBase", "{57ACDF38-106F-4E09-83F5-CF4CCFE131B7}", "ZOVTechResultInterfaces"},
      {"ZOVITerTechResToPropagateBase", "{0E8D7D7A-48CF-436D-A9CE-857D0A3A9C8F}", "ZOVTechResultInterfaces"},
  };
  std::istringstream lines(r.out);
  std::string line;
  int metaLines = 0, countLines = 0;
  // The size here, the loop bounds and the expected counts must all change together with the table
  // above.
  bool found[6] = {false, false, false, false, false, false};
  // Group 4 is the foreign meta-class count; the fields are two spaces apart.
  const std::regex counts(R"(^rows: (\d+)  conditional rows: (\d+)  creations by name: (\d+)  foreign meta-classes: (\d+)$)");
  while (std::getline(lines, line)) {
    if (line.rfind("meta ", 0) == 0) {
      ++metaLines;
      std::istringstream words(line.substr(5));
      std::string name, id, fw;
      words >> name >> id >> fw;
      // A word missing from the line leaves its string empty, so the comparison below fails.
      for (int i = 0; i < 6; ++i)
        if (name == foreign[i].name) {
          EXPECT_FALSE(found[i]) << "listed twice: " << name;
          found[i] = true;
          EXPECT_EQ(id, foreign[i].id) << name;
          EXPECT_EQ(fw, foreign[i].framework) << name;
        }
    }
    std::smatch m;
    if (std::regex_match(line, m, counts)) {
      ++countLines;
      EXPECT_EQ(m[4].str(), "6");
    }
  }
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(found[i]) << foreign[i].name << "\n" << r.out;
  // A meta line with an unknown name matches no entry above, so only this total reveals it.
  EXPECT_EQ(metaLines, 6);
  EXPECT_EQ(countLines, 1) << r.out;
}

TEST(HostDictionary, RefusesAMissingLibraryAndAnUnknownCommand) {
  HostRun missing = RunHost("--library /nonexistent/libNothing.so dictionary");
  EXPECT_NE(missing.status, 0);
  // A shell that could not start the host would also give a non-zero status; the text shows that
  // the host itself refused.
  EXPECT_NE(missing.out.find("cannot load"), std::string::npos) << missing.out;
  HostRun unknown = RunHost("frobnicate");
  EXPECT_NE(unknown.status, 0);
  EXPECT_NE(unknown.out.find("usage"), std::string::npos) << unknown.out;
}

}  // namespace
