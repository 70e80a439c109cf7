// A recipe's run of pockets on a plate, its results left for the end of the steps and made there by
// one multi-tool boolean, prints the lines the road one by one prints; a failure in the run or a
// check between its pockets keeps that road's lines too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "Recipe.h"
#include "ZOVDynBoolean.h"
#include "ZOVRaiseRoads.h"

namespace {

using nlohmann::json;

struct LeftCase {
  const char* name;
  int pockets;
  int failing;  // the pocket (from 1) given a limit it cannot build, 0 for none
  int checkAfter;  // the pocket (from 1) a check of the part follows, 0 for none
  long raises;     // on the road that leaves results
  int square = 0;  // the pocket (from 1) that is a 2.0005 x 1 rectangle 1 deep: a volume of x.xxx5
};

// A 100 x 100 x 10 plate and round pockets of radius 2 and depth 5, each on a sketch of its own on
// the top plane, in 10 mm cells.
pymrecipe::Recipe PocketsRecipe(const LeftCase& c) {
  json steps = json::array();
  steps.push_back({{"sketch", "Plate sketch"}, {"plane", "XY"}, {"geometry", json::array({{{"rect", {{0, 0}, {100, 100}}}}})}});
  steps.push_back({{"pad", "Plate"}, {"profile", "Plate sketch"}, {"length", 10}});
  const json top = {{"origin", {0, 0, 10}}, {"normal", {0, 0, 1}}, {"xdir", {1, 0, 0}}};
  for (int k = 1; k <= c.pockets; ++k) {
    const std::string sketch = "Sketch " + std::to_string(k);
    const double x = 5 + 10 * ((k - 1) % 10) + 0.37 * k / c.pockets, y = 5 + 10 * ((k - 1) / 10);
    const json circle = {{"circle", {{"center", {x, y}}, {"radius", 2 + 0.01 * k}}}};
    const json rect = {{"rect", {{x - 1, y - 0.5}, {x + 1.0005, y + 0.5}}}};
    steps.push_back({{"sketch", sketch}, {"plane", top}, {"geometry", json::array({k == c.square ? rect : circle})}});
    json pocket = {{"pocket", "Pocket " + std::to_string(k)}, {"profile", sketch}};
    if (k == c.failing)
      pocket["type"] = "up_to_plane";
    else
      pocket["depth"] = k == c.square ? 1 : 5;
    steps.push_back(pocket);
    if (k == c.checkAfter) steps.push_back({{"check", {{"volume", 100000 - k * M_PI * 20}, {"tolerance", 0.05}}}});
  }
  return pymrecipe::ParseRecipe(json{{"part", "Pockets"}, {"steps", steps}});
}

// A feature line as the host prints it.
std::string Text(const pymrecipe::FeatureReport& r) {
  char measures[96];
  std::snprintf(measures, sizeof measures, r.hasBody ? "%.3f %d" : "- -", r.volume, r.faces);
  return r.name + " " + r.type + " " + (r.ok ? "ok" : "failed " + r.key + " " + r.message + " " + r.failedUpstream) + " " +
         measures;
}

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }

class RecipeLeftResults : public ::testing::TestWithParam<LeftCase> {};

TEST_P(RecipeLeftResults, PrintTheLinesOfTheRoadOneByOne) {
  const LeftCase& c = GetParam();
  const pymrecipe::Recipe recipe = PocketsRecipe(c);
  std::vector<std::string> lines[2], checks[2];
  long raises[2] = {0, 0};
  raiseroads::OnBothRoads([&](int on) {
    const long before = ZOVDynBoolean::GetRaiseCount();
    pymrecipe::RecipeRunner runner(recipe);
    runner.Run();
    for (const pymrecipe::FeatureReport& r : runner.Report()) lines[on].push_back(Text(r));
    for (const auto& [line, passed] : runner.CheckLines()) checks[on].push_back(line + (passed ? " passed" : " failed"));
    raises[on] = ZOVDynBoolean::GetRaiseCount() - before;
  });
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_EQ(checks[0], checks[1]);
  EXPECT_EQ(size_t(c.checkAfter ? 1 : 0), checks[1].size());
  EXPECT_EQ(0, raises[0]);
  EXPECT_EQ(c.raises, raises[1]);
  if (c.failing) EXPECT_NE(std::string::npos, lines[1][2 * c.failing + 1].find("failed")) << lines[1][2 * c.failing + 1];
}

INSTANTIATE_TEST_SUITE_P(Runs, RecipeLeftResults,
                         ::testing::Values(LeftCase{"Pockets", 30, 0, 0, 1}, LeftCase{"FailingPocket", 12, 6, 0, 0},
                                           LeftCase{"CheckBetween", 16, 0, 8, 1},
                                           LeftCase{"NearARoundingBoundary", 6, 0, 0, 1, 1}),
                         [](const ::testing::TestParamInfo<LeftCase>& i) { return std::string(i.param.name); });

// 400 pockets: one multi-tool boolean makes the part, none of the pockets' own booleans is run.
TEST(RecipeLeftResultsCount, FourHundredPocketsAreMadeByOneBoolean) {
  json steps = json::array();
  steps.push_back({{"sketch", "Plate sketch"}, {"plane", "XY"}, {"geometry", json::array({{{"rect", {{0, 0}, {200, 200}}}}})}});
  steps.push_back({{"pad", "Plate"}, {"profile", "Plate sketch"}, {"length", 10}});
  const json top = {{"origin", {0, 0, 10}}, {"normal", {0, 0, 1}}, {"xdir", {1, 0, 0}}};
  for (int k = 0; k < 400; ++k) {
    const std::string sketch = "Sketch " + std::to_string(k + 1);
    steps.push_back({{"sketch", sketch},
                     {"plane", top},
                     {"geometry", json::array({{{"circle", {{"center", {5 + 10 * (k % 20), 5 + 10 * (k / 20)}}, {"radius", 2}}}}})}});
    steps.push_back({{"pocket", "Pocket " + std::to_string(k + 1)}, {"profile", sketch}, {"depth", 5}});
  }
  const pymrecipe::Recipe recipe = pymrecipe::ParseRecipe(json{{"part", "Pockets"}, {"steps", steps}});
  const long raises = ZOVDynBoolean::GetRaiseCount(), raised = ZOVDynBoolean::GetRaisedBooleanCount();
  pymrecipe::RecipeRunner runner(recipe);
  runner.Run();
  const std::vector<pymrecipe::FeatureReport> lines = runner.Report();
  EXPECT_EQ(1, ZOVDynBoolean::GetRaiseCount() - raises);
  EXPECT_EQ(400, ZOVDynBoolean::GetRaisedBooleanCount() - raised);
  ASSERT_EQ(802u, lines.size());
  for (int k : {1, 200, 400}) {
    const pymrecipe::FeatureReport& l = lines[2 * k + 1];
    SCOPED_TRACE(l.name);
    EXPECT_TRUE(l.ok) << l.key << " " << l.message;
    EXPECT_NEAR(400000 - k * M_PI * 20, l.volume, 1e-6);
    EXPECT_EQ(6 + 2 * k, l.faces);
  }
}

}  // namespace
