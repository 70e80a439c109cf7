// A failure of the modeller while a result is measured: the platform's measuring throws its own
// error, which the host's report turns into the feature's failure instead of aborting the run.
#include <gtest/gtest.h>

#include <string>

#include "Recipe.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVPadFixture.h"
#include "ZOVThrownKey.h"

namespace {

// Clears the test hook when the test ends, whatever it left armed.
struct MeasureFailures {
  explicit MeasureFailures(int iRuns) { ZOVDynMassProperties3D::SetTestFailures(iRuns); }
  ~MeasureFailures() { ZOVDynMassProperties3D::SetTestFailures(0); }
};

const char kModellerFailure[] = "TopOpIntModellerFailure";

TEST(HostMeasure, AModellerFailureWhileMeasuringIsThePlatformsErrorAndTheNextMeasureSucceeds) {
  padfix::PadPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ASSERT_TRUE(pad);
  pad->Update(NULL_var);
  ZOVBody* body = padfix::BodyOut(pad);
  ASSERT_TRUE(body);
  const struct {
    const char* name;
    double (ZOVDynMassProperties3D::*measure)() const;
    double expected;
  } cases[] = {
      {"volume", &ZOVDynMassProperties3D::GetVolume, 1000},
      {"wet area", &ZOVDynMassProperties3D::GetWetArea, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVDynMassProperties3D properties(body);
    {
      MeasureFailures once(1);
      EXPECT_EQ(kModellerFailure, ThrownKey([&] { (properties.*c.measure)(); }));
    }
    // Nothing half-computed is kept: the same properties measure again.
    EXPECT_NEAR(c.expected, (properties.*c.measure)(), 1e-6);
  }
}

TEST(HostMeasure, AResultTheModellerCannotMeasureFailsItsLineAndTheReportGoesOn) {
  const pymrecipe::Recipe recipe = pymrecipe::ParseRecipe(nlohmann::json::parse(R"({ "steps": [
    { "sketch": "S", "plane": "XY", "geometry": [ { "rect": [[0, 0], [10, 10]] } ] },
    { "pad": "P", "profile": "S", "length": 10 },
    { "pad": "Q", "profile": "S", "length": 20 } ] })"));
  pymrecipe::RecipeRunner runner(recipe);
  runner.Run();
  std::vector<pymrecipe::FeatureReport> lines;
  {
    MeasureFailures once(1);
    EXPECT_NO_THROW(lines = runner.Report());
  }
  ASSERT_EQ(3u, lines.size());
  // The first result measured is P's: its line tells the modeller's failure.
  EXPECT_FALSE(lines[1].ok);
  EXPECT_FALSE(lines[1].hasBody);
  EXPECT_EQ(kModellerFailure, lines[1].key);
  EXPECT_NE(std::string::npos, lines[1].message.find("cannot be measured")) << lines[1].message;
  EXPECT_TRUE(lines[2].ok);
  EXPECT_TRUE(lines[2].hasBody);
  EXPECT_NEAR(2000, lines[2].volume, 1e-6);
}

}  // namespace
