// The host lists the services' rows and creations by name once it has loaded the library.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string>

namespace {

std::string HostDictionary(int& oStatus) {
  std::string out;
  std::string cmd = std::string("'") + ZOV_HOST_BINARY + "' dictionary 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  oStatus = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

TEST(ServicesDictionary, RowsAndCreationsByNameAreListed) {
  int status = -1;
  std::string out = HostDictionary(status);
  ASSERT_EQ(0, status) << out;
  const char* const rows[] = {
      "row +ZOVEPrtAggregationServices +ZOVIPrtAggregationServices +BOA kind=1 types=ZOVNull",
      "row +ZOVEPrtPrismSVChildServices +ZOVIPrtPrismSVChildServices +BOA kind=1 types=ZOVNull",
      "row +ZOVEPrtAlias +ZOVIAlias +BOA kind=4 types=Limit,Axis1",
      "row +ZOVPrt3DRepPreviewImpl +ZOVIPrt3DRepPreview +BOA kind=2 types=AutoFillet,AutoDraft",
      "name ZOVEPrtAggregationServices",
      "name ZOVEPrtPrismSVChildServices",
  };
  for (const char* row : rows) EXPECT_TRUE(std::regex_search(out, std::regex(row))) << row;
  // Notifications are no rows.
  EXPECT_FALSE(std::regex_search(out, std::regex("row +ZOVPrtModify")));
}

}  // namespace
