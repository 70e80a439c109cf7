// The platform's roles include downward only: a role's files include headers of the roles listed
// before it, never of a role after it (a header a lower role needs lives in that role).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first.
const std::vector<std::string> kLayers = {"System",      "Standards",   "Math",           "SpecModeler",    "Knowledge",
                                          "Geometry",    "MechModeler", "Sketcher",       "PartInterfaces",
                                          "SurfaceDesign", "Visualization"};

fs::path PlatformDir() { return fs::path(ZOV_TEST_RESOURCE_DIR).parent_path() / "platform"; }

TEST(PlatformLayers, EachRoleIncludesOnlyItselfAndTheRolesBelowIt) {
  // Every header of the platform, by file name, with the layer of its role.
  std::map<std::string, size_t> layerOfHeader;
  size_t roles = 0;
  for (size_t layer = 0; layer < kLayers.size(); ++layer) {
    const fs::path dir = PlatformDir() / kLayers[layer];
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    ++roles;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".h") layerOfHeader[entry.path().filename().string()] = layer;
  }
  // No role is left out of the order.
  size_t dirs = 0;
  for (const auto& entry : fs::directory_iterator(PlatformDir())) dirs += entry.is_directory() ? 1 : 0;
  EXPECT_EQ(roles, dirs);

  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  int files = 0;
  for (size_t layer = 0; layer < kLayers.size(); ++layer)
    for (const auto& entry : fs::directory_iterator(PlatformDir() / kLayers[layer])) {
      std::ifstream in(entry.path());
      std::string line;
      ++files;
      while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        auto found = layerOfHeader.find(fs::path(m[1].str()).filename().string());
        if (found == layerOfHeader.end()) continue;
        EXPECT_LE(found->second, layer) << kLayers[layer] << "/" << entry.path().filename().string()
                                        << " includes " << m[1] << " of " << kLayers[found->second];
      }
    }
  EXPECT_GT(files, 300);
}

}  // namespace
