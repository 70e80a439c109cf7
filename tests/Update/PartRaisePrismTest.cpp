// Pads and pockets on both update roads: runs of them whose tools lie apart are raised (their
// booleans made by one multi-tool boolean) and give the solids, names, intermediate results,
// errors, warnings and report lines of the road one by one, the operator's own boolean. Pads and
// pockets whose boolean the operator makes differently (through all, thin) keep that road.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Recipe.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtContainer.h"
#include "ZOVPadFixture.h"
#include "ZOVRaiseRoads.h"

namespace {

// A 200 x 200 x 10 plate and one prism per letter of iPlan on its top, in cells of 10 mm, each on a
// sketch of its own: 'P' a round pad (r 2, height 5), 'K' a round pocket (r 2, depth 5), 'S' a
// pocket of two circles from 2 above the top to 5 below it, 'A' a pocket through all, 'T' a thin
// square pocket (side 4, 0.5 on each side of its outline), 'O' a round pocket beside the plate (it removes nothing).
struct PrismRun {
  explicit PrismRun(const std::string& iPlan) {
    features.push_back(part.Pad(part.RectangleSketch(0, 0, 200, 200), 10));
    for (size_t k = 0; k < iPlan.size(); ++k) {
      const double x = 5 + 10 * (k % 20), y = 5 + 10 * (k / 20);
      ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, 10));
      const char c = iPlan[k];
      if (c == 'S') {
        padfix::Circle(sketch, x - 2.5, y, 1.5);
        padfix::Circle(sketch, x + 2.5, y, 1.5);
      } else if (c == 'T') {
        padfix::Rectangle(sketch, x - 2, y - 2, x + 2, y + 2);
      } else {
        padfix::Circle(sketch, c == 'O' ? x + 300 : x, y, 2);
      }
      ZOVISpecObject_var f = c == 'P' ? part.Pad(sketch, 5) : part.Pocket(sketch, 5, c == 'S' ? 2 : 0);
      if (c == 'A') ZOVIPrism_var(f.get())->SetEndType(5);
      if (c == 'T') {
        ZOVIPrism_var(f.get())->SetThin(1);
        ZOVIPrism_var(f.get())->SetThickness1(0.5);
        ZOVIPrism_var(f.get())->SetThickness2(0.5);
      }
      features.push_back(f);
    }
  }
  std::string Update() { return padfix::UpdateFailure(features.back()).key; }
  raiseroads::Figures Measure(size_t k) { return raiseroads::Measure(features, features[k]); }
  // The part's warnings, one text each (feature's place, message).
  std::vector<std::string> Warnings() {
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
    ZOVIMfSynchroFailureReportMng_var report(container->GetPart().get());
    std::vector<std::string> out;
    for (int i = 1; report && i <= report->GetWarningCount(); ++i) {
      ZOVISpecObject_var feature;
      ZOVUnicodeString message;
      report->GetWarning(i, feature, message);
      size_t place = 0;
      while (place < features.size() && !(features[place] == feature)) ++place;
      out.push_back(std::to_string(place) + " " + message.str());
    }
    return out;
  }

  padfix::PadPart part;
  std::vector<ZOVISpecObject_var> features;
};

struct RunCase {
  const char* name;
  const char* plan;  // one letter a feature (PrismRun); a count before a letter repeats it
  int raises;        // runs made by one multi-tool boolean
};

std::string Plan(const char* iPlan) {
  std::string out;
  int count = 0;
  for (const char* c = iPlan; *c; ++c) {
    if (*c >= '0' && *c <= '9') {
      count = count * 10 + (*c - '0');
      continue;
    }
    out.append(count ? count : 1, *c);
    count = 0;
  }
  return out;
}

class PartRaisePrism : public ::testing::TestWithParam<RunCase> {};

TEST_P(PartRaisePrism, BothRoadsGiveTheSameResultsNamesAndWarnings) {
  const RunCase& c = GetParam();
  const std::string plan = Plan(c.plan);
  const int n = (int)plan.size();
  std::unique_ptr<PrismRun> sequential, raised;
  {
    raiseroads::Deferral off(0);
    sequential.reset(new PrismRun(plan));
    ASSERT_EQ("", sequential->Update());
  }
  const long raises = ZOVDynBoolean::GetRaiseCount();
  {
    raiseroads::Deferral on(1);
    raised.reset(new PrismRun(plan));
    ASSERT_EQ("", raised->Update());
  }
  EXPECT_EQ(c.raises, ZOVDynBoolean::GetRaiseCount() - raises);
  raiseroads::ExpectSame(sequential->Measure(n), raised->Measure(n), "last");
  // Intermediates asked afterwards: from the middle and the start, all of them from the last down
  // in a short run.
  std::vector<int> asked{n / 2, 1, n - 1};
  if (n <= 12) {
    asked.clear();
    for (int k = n - 1; k >= 1; --k) asked.push_back(k);
  }
  for (int k : asked)
    if (k >= 1 && k < n) raiseroads::ExpectSame(sequential->Measure(k), raised->Measure(k), "feature " + std::to_string(k));
  EXPECT_EQ(sequential->Warnings(), raised->Warnings());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PartRaisePrism,
    ::testing::Values(RunCase{"Pockets", "40K", 1}, RunCase{"Pads", "30P", 1},
                      RunCase{"RunsOfPadsThenPockets", "8P8K8P", 3}, RunCase{"AlternatePadsAndPockets", "PKPKPKPKPKPK", 0},
                      RunCase{"PocketsOfTwoCirclesAndTwoLengths", "10S", 1},
                      RunCase{"APocketThroughAllEndsARun", "5KA5K", 2}, RunCase{"ThinPocketsKeepTheirRoad", "8T", 0},
                      RunCase{"APocketRemovingNothing", "4KO4K", 1}),
    [](const ::testing::TestParamInfo<RunCase>& i) { return std::string(i.param.name); });

// A run whose last pocket takes the whole plate away: the update fails on that pocket with the
// error of the road one by one, and the pockets before it keep their results.
TEST(PartRaisePrismFailure, APocketThatLeavesNothingFailsItsOwnFeature) {
  padfix::Failure failures[2];
  double before[2] = {0, 0};
  raiseroads::OnBothRoads([&](int on) {
    PrismRun run(Plan("6K"));
    run.features.push_back(run.part.Pocket(run.part.RectangleSketch(-10, -10, 210, 210, 10), 20));
    raiseroads::FailureOfTheLast(run.features, 6, failures[on], before[on]);
  });
  raiseroads::ExpectSameFailure(failures, before, 200 * 200 * 10 - 6 * 20 * M_PI);
}

// A reference to a pocket's floor in the raised result names it as the road one by one does, and
// finds it again after the plate changes and the run is raised anew.
TEST(PartRaisePrismReference, AFloorIsNamedAndFoundAgainAfterTheRunIsRaisedAnew) {
  std::string texts[2];
  double volumes[2] = {0, 0};
  raiseroads::OnBothRoads([&](int on) {
    PrismRun run(Plan("20K"));
    ASSERT_EQ("", run.Update());
    raiseroads::FloorFoundAgain(run.features[0], run.features.back(), [&] { return run.Update(); }, on, texts[on], volumes[on]);
  });
  EXPECT_EQ(texts[0], texts[1]);
  EXPECT_NEAR(volumes[0], volumes[1], 1e-6 * volumes[0]);
}

// The report's lines of a recipe of pads and pockets (each step updates its feature, then the part
// once more) are the same on both roads.
TEST(PartRaisePrismReport, TheLinesAreTheSameOnBothRoads) {
  using nlohmann::json;
  json steps = json::array();
  steps.push_back({{"sketch", "Plate sketch"}, {"plane", "XY"}, {"geometry", json::array({{{"rect", {{0, 0}, {200, 200}}}}})}});
  steps.push_back({{"pad", "Plate"}, {"profile", "Plate sketch"}, {"length", 10}});
  for (int k = 0; k < 12; ++k) {
    const std::string sketch = "Sketch " + std::to_string(k + 1);
    json plane = {{"origin", {0, 0, 10}}, {"normal", {0, 0, 1}}, {"xdir", {1, 0, 0}}};
    steps.push_back({{"sketch", sketch},
                     {"plane", plane},
                     {"geometry", json::array({{{"circle", {{"center", {5 + 10 * k, 5}}, {"radius", 2}}}}})}});
    if (k < 6)
      steps.push_back({{"pocket", "Pocket " + std::to_string(k + 1)}, {"profile", sketch}, {"depth", 5}});
    else
      steps.push_back({{"pad", "Pad " + std::to_string(k + 1)}, {"profile", sketch}, {"length", 5}});
  }
  steps.push_back({{"update", true}});
  const pymrecipe::Recipe recipe = pymrecipe::ParseRecipe(json{{"part", "Prisms"}, {"steps", steps}});
  std::vector<pymrecipe::FeatureReport> lines[2];
  raiseroads::OnBothRoads([&](int on) {
    pymrecipe::RecipeRunner runner(recipe);
    runner.Run();
    lines[on] = runner.Report();
  });
  raiseroads::ExpectSameLines(lines, 26u);
  EXPECT_NEAR(200 * 200 * 10, lines[1].back().volume, 1e-3);
}

}  // namespace
