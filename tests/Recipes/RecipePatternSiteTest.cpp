// Pattern sites and counts through recipes: positions outside the grid refused, deactivated positions kept as
// the user's through a grid that shrinks and grows back, and through a user pattern losing one of
// its positions; counts beyond the limit refused.
#include <gtest/gtest.h>

#include "RecipeHost.h"

namespace {

using recipehost::FeatureLine;
using recipehost::FeatureLines;
using recipehost::RunRecipe;
using recipehost::Scratch;

// A 60 x 40 x 10 plate with a pocket of radius 2 and depth 4 at (5, 5), patterned by the steps.
std::string OnPlate(const std::string& iSteps) {
  return R"({ "steps": [ { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [60, 40]] } ] },
  { "pad": "P", "profile": "S", "length": 10 },
  { "sketch": "H", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
    "geometry": [ { "circle": { "center": [5, 5], "radius": 2 } } ] },
  { "pocket": "K", "profile": "H", "depth": 4 },
  { "sketch": "AlongX", "plane": "XY", "geometry": [ { "line": [[0, -10], [10, -10]] } ] },
  )" + iSteps + " ] }";
}

const char* const kGrid =
    R"({ "rectpattern": "G", "item": "K", "first": "AlongX", "second": "XY", "counts": [3, 2], "steps": [10, 10] })";

// The line of the last feature of the plate's recipe with the steps (the recipe must run).
FeatureLine LastOnPlate(const std::string& iSteps) {
  Scratch scratch;
  const auto run = RunRecipe(scratch, OnPlate(iSteps));
  EXPECT_EQ(0, run.status) << run.out << run.err;
  const auto lines = FeatureLines(run);
  return lines.empty() ? FeatureLine() : lines.back();
}

// The plate less n pockets.
double PlateLess(int n) { return 24000 - n * 16 * 3.14159265358979323846; }

}  // namespace

TEST(RecipePatternSite, PositionsOutsideTheGridAreRefused) {
  for (const char* at : {"[5, 0]", "[3, 0]", "[0, 2]"}) {
    SCOPED_TRACE(at);
    Scratch scratch;
    const auto run = RunRecipe(scratch, OnPlate(std::string(kGrid) + R"(, { "set": { "feature": "G", "deactivate": [)" +
                                                at + R"(] } }, { "update": true })"));
    ASSERT_EQ(0, run.status) << run.out << run.err;
    const auto lines = FeatureLines(run);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("G", lines.back().name);
    EXPECT_EQ("failed", lines.back().status);
    EXPECT_EQ("ValueRefused", lines.back().key);
    EXPECT_NE(std::string::npos, lines.back().message.find("lies outside the 3 x 2 grid")) << lines.back().message;
  }
  // Inside the grid the same set deactivates one copy of six.
  Scratch scratch;
  const auto run = RunRecipe(scratch, OnPlate(std::string(kGrid) + R"(, { "set": { "feature": "G", "deactivate": [[2, 1]] } },
    { "update": true })"));
  ASSERT_EQ(0, run.status) << run.out << run.err;
  EXPECT_NEAR(PlateLess(5), FeatureLines(run).back().volume, 1e-3);
}

TEST(RecipePatternSite, ADeactivatedPositionComesBackDeactivatedWithItsGrid) {
  Scratch scratch;
  const auto run = RunRecipe(scratch, OnPlate(std::string(kGrid) + R"(,
    { "set": { "feature": "G", "deactivate": [[2, 1]] } }, { "update": true },
    { "check": { "feature": "G", "volume": )" + std::to_string(PlateLess(5)) + R"(, "tolerance": 1e-3 } },
    { "set": { "feature": "G", "counts": [2, 2] } }, { "update": true },
    { "check": { "feature": "G", "volume": )" + std::to_string(PlateLess(4)) + R"(, "tolerance": 1e-3 } },
    { "set": { "feature": "G", "counts": [3, 2] } }, { "update": true },
    { "check": { "feature": "G", "volume": )" + std::to_string(PlateLess(5)) + R"(, "tolerance": 1e-3 } },
    { "set": { "feature": "G", "counts": [3, 1] } }, { "update": true },
    { "set": { "feature": "G", "counts": [3, 3] } }, { "update": true },
    { "check": { "feature": "G", "volume": )" + std::to_string(PlateLess(8)) + R"(, "tolerance": 1e-3 } })"));
  EXPECT_EQ(0, run.status) << run.out << run.err;
}

// Pockets at three corners of a 100 x 60 plate (each copy, placed by the item's profile centre,
// cuts a quarter of radius 3 and depth 4); the copy at (100, 0) deactivated.
TEST(RecipePatternSite, AUserPositionRemovedTakesItsStateWithIt) {
  const std::string head = R"({ "steps": [
  { "sketch": "Outline", "plane": "XY", "geometry": [ { "rect": [[0, 0], [100, 60]] } ] },
  { "pad": "Plate", "profile": "Outline", "length": 10 },
  { "sketch": "Round", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
    "geometry": [ { "circle": { "center": [10, 10], "radius": 3 } } ] },
  { "pocket": "Pocket", "profile": "Round", "depth": 4 },
  { "userpattern": "Copies", "item": "Pocket", "deactivate": [[3, 0]],
    "positions": [ { "vertex": [0, 60, 10] }, { "vertex": [100, 60, 10] }, { "vertex": [100, 0, 10] } ] },
  { "update": true }, )";
  const double kPi = 3.14159265358979323846, quarter = kPi * 9 * 4 / 4, item = kPi * 9 * 4;
  const struct {
    const char* name;
    const char* kept;
    int copies;
  } cases[] = {{"the first removed: the deactivated one stays off", R"([100, 60, 10], [100, 0, 10])", 1},
               {"the second removed", R"([0, 60, 10], [100, 0, 10])", 1},
               {"the deactivated one removed", R"([0, 60, 10], [100, 60, 10])", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string kept = c.kept;
    std::string positions;
    for (size_t at = 0; (at = kept.find('[', at)) != std::string::npos;) {
      const size_t end = kept.find(']', at);
      positions += (positions.empty() ? "" : ", ") + std::string("{ \"vertex\": ") + kept.substr(at, end - at + 1) + " }";
      at = end;
    }
    Scratch scratch;
    const auto run = RunRecipe(scratch, head + R"({ "set": { "feature": "Copies", "positions": [ )" + positions +
                                            R"( ] } }, { "update": true } ] })");
    ASSERT_EQ(0, run.status) << run.out << run.err;
    const auto lines = FeatureLines(run);
    EXPECT_EQ("ok", lines.back().status) << lines.back().message;
    EXPECT_NEAR(60000 - item - c.copies * quarter, lines.back().volume, 1e-3);
  }
}

// Counts beyond the positions a pattern may have fail at once with their diagnostic, whatever the
// type.
TEST(RecipePatternCounts, BeyondTheLimitAPatternFailsAtOnce) {
  const struct {
    const char* name;
    std::string step;
    const char* message;
  } cases[] = {
      {"10000 x 10000", R"({ "rectpattern": "G", "item": "K", "first": "AlongX", "second": "XY", "counts": [10000, 10000], "steps": [1, 1] })",
       "The pattern has too many positions: 100000000 (at most 2500)."},
      {"51 x 50", R"({ "rectpattern": "G", "item": "K", "first": "AlongX", "second": "XY", "counts": [51, 50], "steps": [1, 1] })",
       "The pattern has too many positions: 2550 (at most 2500)."},
      {"a crown of 3000", R"({ "circpattern": "G", "item": "K", "axis": "XY", "instances": 3000, "step": 0.12 })",
       "The pattern has too many positions: 3000 (at most 2500)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FeatureLine last = LastOnPlate(c.step);
    EXPECT_EQ("failed", last.status);
    EXPECT_EQ("PrtPattInp40", last.key);
    EXPECT_EQ(c.message, last.message);
  }
}

// Instance spacings by recipe: a rectangular direction in mode 3 places each copy by the sum of
// the spacings up to it (the third copy off the plate removes nothing); a circular pattern's
// angular mode 4 the same in degrees (copies 1 degree apart at radius 20 overlap).
TEST(RecipePatternSpacings, EachModeWrittenByItsRecipeKey) {
  const struct {
    const char* name;
    std::string step;
    double volume;
  } cases[] = {
      {"steps", R"({ "rectpattern": "G", "item": "K", "first": "AlongX", "counts": [3, 1], "steps": [10, 0] })", PlateLess(3)},
      {"spacings 0, 10, 60", R"({ "rectpattern": "G", "item": "K", "first": "AlongX", "counts": [3, 1], "steps": [10, 0],
         "spacings": { "first": [0, 10, 60] } })", PlateLess(2)},
      {"spacings 0, 10, 25", R"({ "rectpattern": "G", "item": "K", "first": "AlongX", "counts": [3, 1], "steps": [10, 0],
         "spacings": { "first": [0, 10, 25] } })", PlateLess(3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FeatureLine last = LastOnPlate(c.step);
    EXPECT_EQ("ok", last.status) << last.message;
    EXPECT_NEAR(c.volume, last.volume, 1e-3);
  }
  // The angular spacings: four copies 90 degrees apart, then 1 degree apart (overlapping).
  auto crown = [](const std::string& iSpacings) {
    return R"({ "steps": [ { "sketch": "S", "plane": "XY", "geometry": [ { "circle": { "center": [0, 0], "radius": 30 } } ] },
      { "pad": "P", "profile": "S", "length": 10 },
      { "sketch": "H", "plane": { "origin": [0, 0, 10], "normal": [0, 0, 1], "xdir": [1, 0, 0] },
        "geometry": [ { "circle": { "center": [20, 0], "radius": 2 } } ] },
      { "pocket": "K", "profile": "H", "depth": 4 },
      { "circpattern": "C", "item": "K", "axis": "XY", "instances": 4, "step": 90)" + iSpacings + " } ] }";
  };
  const double kPi = 3.14159265358979323846, disc = kPi * 900 * 10, pocket = kPi * 4 * 4;
  Scratch a, b, c;
  const auto steps = FeatureLines(RunRecipe(a, crown(""))), apart = FeatureLines(RunRecipe(b, crown(R"(, "spacings": [0, 90, 90, 90])"))),
             close = FeatureLines(RunRecipe(c, crown(R"(, "spacings": [0, 1, 1, 1])")));
  ASSERT_FALSE(steps.empty() || apart.empty() || close.empty());
  EXPECT_NEAR(disc - 4 * pocket, steps.back().volume, 1e-3);
  EXPECT_NEAR(disc - 4 * pocket, apart.back().volume, 1e-3);
  EXPECT_EQ("ok", close.back().status) << close.back().message;
  EXPECT_GT(close.back().volume, disc - 4 * pocket + 1) << "overlapping copies remove less";
  EXPECT_LT(close.back().volume, disc - pocket);
}
