// The raise: an update of a run of features whose tools lie apart, made by one multi-tool boolean,
// against the road one by one (deferral off). Both roads give the same solids, the same names of
// every cell (features' naming identifiers read as their place in the part) and, asked for after the
// update, the same intermediate results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Recipe.h"
#include "ZOVDynBoolean.h"
#include "ZOVMfProcReport.h"
#include "ZOVI2DProperties.h"
#include "ZOVPadFixture.h"
#include "ZOVRaiseRoads.h"
#include "ZOVSketcherTypes.h"

namespace {

enum class Kind { kPockets, kPads, kMixed, kOverlapping, kGrooves, kShafts };

// A 200 x 200 x 10 plate and n round features of radius 2 on its top (depth or height 5), each on a
// sketch of its own, in cells of 10 mm (overlapping: 3 mm apart, each meeting the one before).
struct RaisePart {
  RaisePart(int iN, Kind iKind) {
    plate = part.Pad(part.RectangleSketch(0, 0, 200, 200), 10);
    features.push_back(plate);
    for (int k = 0; k < iN; ++k) {
      ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(0, 0, 10));
      const double x = iKind == Kind::kOverlapping ? 20 + 3 * k : 5 + 10 * (k % 20);
      const double y = iKind == Kind::kOverlapping ? 50 : 5 + 10 * (k / 20);
      if (iKind == Kind::kGrooves || iKind == Kind::kShafts) {
        features.push_back(Revolution(x, y, iKind == Kind::kShafts));
        continue;
      }
      padfix::Circle(sketch, x, y, 2);
      const bool pad = iKind == Kind::kPads || (iKind == Kind::kMixed && k % 2 == 0);
      features.push_back(pad ? part.Pad(sketch, 5) : part.Pocket(sketch, 5));
    }
  }
  // The last feature updated; the update's error key, or "".
  std::string Update() { return padfix::UpdateFailure(features.back()).key; }

  // A disc of section [0, 2] x [5, 10] (a groove down from the top) or [0, 2] x [10, 15] (a shaft
  // up from it) about the vertical axis through (x, y).
  ZOVISpecObject_var Revolution(double x, double y, bool iShaft) {
    const double v0 = iShaft ? 10 : 5;
    return Revolve(x, y, 2, v0, v0 + 5, iShaft);
  }
  // The section [0, iRadius] x [v0, v1] (radius and height) revolved about the vertical axis through
  // (x, y).
  ZOVISpecObject_var Revolve(double x, double y, double iRadius, double v0, double v1, bool iShaft) {
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(x, y, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    ZOVISpecObject_var axis = padfix::Line(s, 0, 0, 0, 1);
    ZOVI2DProperties_var(axis.get())->SetMode(ZOVSkmConstruction);
    EXPECT_EQ(S_OK, s->SetAxis(axis));
    padfix::Rectangle(s, 0, v0, iRadius, v1);
    ZOVISpecObject_var profile(s.get());
    return iShaft ? part.PartFactory()->CreateShaft(profile) : part.PartFactory()->CreateGroove(profile);
  }

  padfix::PadPart part;
  ZOVISpecObject_var plate;
  std::vector<ZOVISpecObject_var> features;
};

using raiseroads::Deferral;
using raiseroads::ExpectSame;
using raiseroads::Figures;

Figures Measure(RaisePart& iPart, const ZOVISpecObject_var& iFeature) { return raiseroads::Measure(iPart.features, iFeature); }

// Revolutions combined by the platform's boolean rather than by their operator, for a test's life.
struct RevolutionsApart {
  RevolutionsApart() : before(ZOVPrtSwitch(ZOVSwitch_prt_no_both_mode_revol)) {
    ZOVSetPrtSwitch(ZOVSwitch_prt_no_both_mode_revol, 1);
  }
  ~RevolutionsApart() { ZOVSetPrtSwitch(ZOVSwitch_prt_no_both_mode_revol, before); }
  int before;
};

// Runs iRoad(on) with results made on first access off (0) then on (1), revolutions combined by the
// platform's boolean.
template <class Road>
void OnBothRoads(Road iRoad) {
  RevolutionsApart apart;
  raiseroads::OnBothRoads(iRoad);
}

struct RaiseCase {
  const char* name;
  Kind kind;
  int n;
  bool raised;  // the update takes the raise
};

class PartRaise : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(PartRaise, BothRoadsGiveTheSameResultsAndNames) {
  const RaiseCase& c = GetParam();
  RevolutionsApart apart;
  std::unique_ptr<RaisePart> sequential, raised;
  {
    Deferral off(0);
    sequential.reset(new RaisePart(c.n, c.kind));
    ASSERT_EQ("", sequential->Update());
  }
  long raises = ZOVDynBoolean::GetRaiseCount();
  long runs = ZOVDynBoolean::GetRunCount();
  {
    Deferral on(1);
    raised.reset(new RaisePart(c.n, c.kind));
    ASSERT_EQ("", raised->Update());
  }
  // The update made the last result only: one raise, or each boolean on the road one by one.
  EXPECT_EQ(c.raised ? 1 : 0, ZOVDynBoolean::GetRaiseCount() - raises);
  EXPECT_EQ(c.n + 0L, ZOVDynBoolean::GetRunCount() - runs);  // every feature ran its boolean
  ExpectSame(Measure(*sequential, sequential->features.back()), Measure(*raised, raised->features.back()), "last");
  // Intermediate results asked for afterwards, from the middle and from the start (all of them in
  // a short run, from the last down).
  std::vector<int> asked{c.n / 2, 1, c.n - 1};
  if (c.n <= 10) {
    asked.clear();
    for (int k = c.n - 1; k >= 1; --k) asked.push_back(k);
  }
  for (int k : asked) {
    if (k < 1 || k >= c.n) continue;
    ExpectSame(Measure(*sequential, sequential->features[k]), Measure(*raised, raised->features[k]),
               "feature " + std::to_string(k));
  }
}

// A run whose last groove takes the whole plate away: the update fails on that feature with the
// error the road one by one gives, and the grooves before it keep their results.
TEST(PartRaiseFailure, AResultThatCannotBeMadeFailsItsOwnFeature) {
  padfix::Failure failures[2];
  double before[2] = {0, 0};
  OnBothRoads([&](int on) {
    RaisePart part(6, Kind::kGrooves);
    part.features.push_back(part.Revolve(100, 100, 300, -5, 20, false));
    raiseroads::FailureOfTheLast(part.features, 6, failures[on], before[on]);
  });
  raiseroads::ExpectSameFailure(failures, before, 200 * 200 * 10 - 6 * 20 * M_PI);
}

// A reference to a groove's floor in the raised result names it as the road one by one does, and
// finds it again after the plate changes and the run is raised anew.
TEST(PartRaiseReference, AFloorIsNamedAndFoundAgainAfterTheRunIsRaisedAnew) {
  std::string texts[2];
  double volumes[2] = {0, 0};
  OnBothRoads([&](int on) {
    RaisePart part(20, Kind::kGrooves);
    ASSERT_EQ("", part.Update());
    raiseroads::FloorFoundAgain(part.plate, part.features.back(), [&] { return part.Update(); }, on, texts[on], volumes[on]);
  });
  EXPECT_EQ(texts[0], texts[1]);
  EXPECT_NEAR(volumes[0], volumes[1], 1e-6 * volumes[0]);
}

// The report's lines of a recipe of grooves (each step updates its feature, then the part once more)
// are the same with results made on first access and without.
TEST(PartRaiseReport, TheLinesAreTheSameOnBothRoads) {
  using nlohmann::json;
  json steps = json::array();
  steps.push_back({{"sketch", "Plate sketch"}, {"plane", "XY"}, {"geometry", json::array({{{"rect", {{0, 0}, {200, 200}}}}})}});
  steps.push_back({{"pad", "Plate"}, {"profile", "Plate sketch"}, {"length", 10}});
  for (int k = 0; k < 12; ++k) {
    const std::string sketch = "Sketch " + std::to_string(k + 1);
    json plane = {{"origin", {5 + 10 * k, 5, 0}}, {"normal", {0, -1, 0}}, {"xdir", {1, 0, 0}}};
    steps.push_back({{"sketch", sketch},
                     {"plane", plane},
                     {"geometry", json::array({{{"axis", {{0, 0}, {0, 1}}}}, {{"rect", {{0, 5}, {2, 10}}}}})}});
    steps.push_back({{"groove", "Groove " + std::to_string(k + 1)}, {"profile", sketch}});
  }
  steps.push_back({{"update", true}});
  const pymrecipe::Recipe recipe = pymrecipe::ParseRecipe(
      json{{"part", "Grooves"}, {"switches", {{"prt_no_both_mode_revol", 1}}}, {"steps", steps}});
  std::vector<pymrecipe::FeatureReport> lines[2];
  OnBothRoads([&](int on) {
    pymrecipe::RecipeRunner runner(recipe);
    runner.Run();
    lines[on] = runner.Report();
  });
  raiseroads::ExpectSameLines(lines, 26u);
  EXPECT_NEAR(200 * 200 * 10 - 12 * 20 * M_PI, lines[1].back().volume, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Runs, PartRaise,
                         ::testing::Values(RaiseCase{"Grooves", Kind::kGrooves, 40, true},
                                           RaiseCase{"FewGrooves", Kind::kGrooves, 8, true},
                                           RaiseCase{"Shafts", Kind::kShafts, 30, true},
                                           RaiseCase{"Pockets", Kind::kPockets, 40, true},
                                           RaiseCase{"Pads", Kind::kPads, 30, true},
                                           RaiseCase{"Mixed", Kind::kMixed, 12, false},
                                           RaiseCase{"Overlapping", Kind::kOverlapping, 8, false}),
                         [](const ::testing::TestParamInfo<RaiseCase>& i) { return std::string(i.param.name); });

}  // namespace
