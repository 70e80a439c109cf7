// What the prism build hands its operator: relimitation mode, current-solid modes, outer value,
// side of open profiles, thin solids. Read from the operator-management record of a preview (the
// record holds the operator's inputs) and from the geometry built.
#include <gtest/gtest.h>

#include <functional>

#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIShape.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtPrismOpMngmentInput.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

const double kPi = 3.14159265358979323846;

// The inputs the feature's last preview gave its operator (null when it kept none).
const ZOVPrtPrismOpMngmentInput* PreviewInputs(const ZOVISpecObject_var& iFeature) {
  EXPECT_EQ(0, ZOVIPrtPreview_var(iFeature.get())->ComputePreview());
  ZOVIPrtManageFeatBuild_var manager(iFeature.get());
  ZOVPrtOperatorManager* operators = manager ? manager->GetOperatorManager() : nullptr;
  return operators ? dynamic_cast<const ZOVPrtPrismOpMngmentInput*>(operators->GetReferenceInput()) : nullptr;
}

class PrismBuildOptions : public ::testing::Test {
 protected:
  void SetUp() override { ZOVSetPrtSwitch(ZOVSwitch_optim_update, 1); }
  void TearDown() override {
    ZOVResetPrtSwitches();
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }
};

TEST_F(PrismBuildOptions, RelimitationModeFollowsTheConfigurationLevelAndTheSwitches) {
  struct Case {
    const char* name;
    int level;  // of ModifPrismRelimit when the pad is made; -1: the current default
    std::vector<const char*> switches;
    int creationRelease;  // -1: none
    int mode;
  } cases[] = {
      {"level 0", 0, {}, -1, 2},        {"level 1", 1, {}, -1, 3},          {"level 2", 2, {}, -1, 4},
      {"level 3", 3, {}, -1, 5},        {"level 6", 6, {}, -1, 5},          {"level 7", 7, {}, -1, 2},
      {"newest", -1, {}, -1, 2},        {"old shape", -1, {}, 2, 1},        {"release 3", -1, {}, 3, 2},
      {"force 1", -1, {"force_relim_1"}, -1, 1},
      {"force 3 and 1", -1, {"force_relim_3", "force_relim_1"}, -1, 3},
      {"force 4 over old shape", 6, {"force_relim_4", "force_relim_2"}, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    if (c.level >= 0) ZOVSoftwareConfiguration::SetCurrentLevel(ModifPrismRelimit, c.level);
    for (const char* s : c.switches) ZOVSetPrtSwitch(s, 1);
    padfix::PadPart part;
    ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 20), 5);
    if (c.creationRelease >= 0) ZOVIShape_var(pad.get())->SetIntegerAttribute(strCreationRelease, c.creationRelease);
    const ZOVPrtPrismOpMngmentInput* inputs = PreviewInputs(pad);
    ASSERT_NE(nullptr, inputs);
    ASSERT_TRUE(inputs->RelimitationMode.has_value());
    EXPECT_EQ(c.mode, *inputs->RelimitationMode);
    for (const char* s : c.switches) ZOVSetPrtSwitch(s, 0);
  }
}

TEST_F(PrismBuildOptions, ThroughAllIsUpToNextForAPadAndStaysForAPocket) {
  padfix::PadPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 100, 100), 50);
  ASSERT_EQ("", padfix::UpdateFailure(block).key);
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(10, 10, 20, 20), 5);
  ZOVIPad_var(pad.get())->SetEndType(5);
  const ZOVPrtPrismOpMngmentInput* inputs = PreviewInputs(pad);
  ASSERT_NE(nullptr, inputs);
  EXPECT_EQ(2, *inputs->EndLimitingMode);
  EXPECT_EQ(1, *inputs->BooleanType);
  EXPECT_EQ(0, *inputs->BooleanInverted);
  EXPECT_EQ(1, *inputs->OperatorBoolean);
  EXPECT_TRUE(inputs->BodyInTag.has_value());
  EXPECT_TRUE(inputs->EndLimitingBodyTag.has_value());
  EXPECT_EQ(2, *inputs->EndSupportType);
  padfix::Failure f = padfix::UpdateFailure(pad);
  ASSERT_EQ("", f.key) << f.diagnostic;
  EXPECT_NEAR(500000, padfix::Volume(padfix::BodyOut(pad)), 1e-3);

  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(30, 30, 40, 40, 50), 5);
  ZOVIPocket_var(pocket.get())->SetEndType(5);
  inputs = PreviewInputs(pocket);
  ASSERT_NE(nullptr, inputs);
  EXPECT_EQ(4, *inputs->EndLimitingMode);
  EXPECT_EQ(3, *inputs->BooleanType);
  f = padfix::UpdateFailure(pocket);
  ASSERT_EQ("", f.key) << f.diagnostic;
  EXPECT_NEAR(500000 - 5000, padfix::Volume(padfix::BodyOut(pocket)), 1e-3);
}

TEST_F(PrismBuildOptions, OuterPocketKeepsWhatIsInsideItsPrism) {
  padfix::PadPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 100, 100), 50);
  ASSERT_EQ("", padfix::UpdateFailure(block).key);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(40, 40, 50, 60, 50), 5);
  ZOVIPocket_var(pocket.get())->SetOuter(1);
  const ZOVPrtPrismOpMngmentInput* inputs = PreviewInputs(pocket);
  ASSERT_NE(nullptr, inputs);
  EXPECT_EQ(-1, *inputs->OuterMode);
  EXPECT_EQ(1, *inputs->SideFlag);
  padfix::Failure f = padfix::UpdateFailure(pocket);
  ASSERT_EQ("", f.key) << f.diagnostic;
  EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(pocket)), 1e-3);
  // A pad keeps the outer value 1 whatever its attribute says.
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10, 50), 5);
  ZOVIPad_var(pad.get())->SetOuter(1);
  inputs = PreviewInputs(pad);
  ASSERT_NE(nullptr, inputs);
  EXPECT_EQ(1, *inputs->OuterMode);
}

TEST_F(PrismBuildOptions, SideOfAnOpenThinProfile) {
  padfix::PadPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 100, 100), 50);
  ASSERT_EQ("", padfix::UpdateFailure(block).key);
  struct Case {
    int side;
    int flag;
    int written;  // the side after the build
  } cases[] = {{0, 1, 1}, {-1, 0, -1}, {1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 50));
    padfix::Polygon(s, {{10, 10}, {30, 10}, {30, 30}}, false);
    ZOVISpecObject_var pad = part.Pad(s, 5);
    ZOVIPad_var padItf(pad.get());
    padItf->SetThin(1);
    if (c.side) padItf->SetSide(c.side);
    const ZOVPrtPrismOpMngmentInput* inputs = PreviewInputs(pad);
    ASSERT_NE(nullptr, inputs);
    EXPECT_EQ(c.flag, *inputs->SideFlag);
    EXPECT_EQ(c.written, padItf->GetSide());
  }
}

TEST_F(PrismBuildOptions, ThinSolidsOfAnOpenLine) {
  struct Case {
    const char* name;
    double t1, t2;
    int neutral;
    double y0, y1;
  } cases[] = {
      {"one side", 4, 0, 0, -4, 0},
      {"two sides", 1, 3, 0, -1, 3},
      {"neutral fibre halves the first", 4, 9, 1, -2, 2},
      // The second side moves across the line: a wall 3 - 1 wide on the first side.
      {"a negative second side", 3, -1, 0, -3, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    ZOVISketch_var s = part.Sketch();
    padfix::Line(s, 0, 0, 10, 0);
    ZOVISpecObject_var pad = part.Pad(s, 5);
    ZOVIPad_var padItf(pad.get());
    padItf->SetThin(1);
    padItf->SetThickness1(c.t1);
    padItf->SetThickness2(c.t2);
    padItf->SetNeutralFiber(c.neutral);
    // An open profile of the first feature of a body is accepted for a thin solid.
    padfix::Failure f = padfix::UpdateFailure(pad);
    ASSERT_EQ("", f.key) << f.diagnostic;
    ZOVBody* body = padfix::BodyOut(pad);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    std::vector<double> box = padfix::Box(body);
    double width = c.neutral ? c.t1 : c.t1 + c.t2;
    EXPECT_NEAR(10 * width * 5, padfix::Volume(body), 1e-4);
    // The wall lies on one side or the other depending on the travel of the wire; its width holds.
    EXPECT_NEAR(width, box[3] - box[2], 1e-6);
    if (c.neutral) {
      EXPECT_NEAR(c.y0, box[2], 1e-6);
      EXPECT_NEAR(c.y1, box[3], 1e-6);
    }
    EXPECT_NEAR(5, box[5], 1e-6);
  }
}

// Thin solids of a circle, whichever way the pad goes, and of open lines that cross or meet: one
// valid solid whose volume counts each part of the band once.
TEST_F(PrismBuildOptions, ThinSolidsOfCirclesAndMeetingLines) {
  using Draw = std::function<void(const ZOVISketch_var&)>;
  const Draw circle = [](const ZOVISketch_var& s) { padfix::Circle(s, 0, 0, 10); };
  const Draw halves = [](const ZOVISketch_var& s) {
    const double c[2] = {0, 0};
    padfix::Draw(s)->CreateCircle(c, 10, 0, 180);
    padfix::Draw(s)->CreateCircle(c, 10, 180, 360);
  };
  const Draw cross = [](const ZOVISketch_var& s) {
    padfix::Line(s, -10, 0, 10, 0);
    padfix::Line(s, 0, -10, 0, 10);
  };
  const Draw tee = [](const ZOVISketch_var& s) {
    padfix::Line(s, -10, 0, 10, 0);
    padfix::Line(s, 0, 0, 0, 10);
  };
  const double ring = kPi * 10;  // a ring's area over the difference of the squared radii
  const struct {
    const char* name;
    Draw draw;
    bool reversed;
    double t1, t2;
    double volume;  // of a pad 10 long
    int faces;
  } cases[] = {
      // The circle runs counter-clockwise about the sketch's normal: thickness 1 outside.
      {"circle, outside", circle, false, 2, 0, ring * (144 - 100), 4},
      {"circle, inside", circle, false, 0, 2, ring * (100 - 64), 4},
      // Against the normal the circle is seen clockwise: thickness 2 goes outside.
      {"circle reversed, outside", circle, true, 0, 2, ring * (144 - 100), 4},
      {"circle reversed, inside", circle, true, 2, 0, ring * (100 - 64), 4},
      {"circle reversed, both", circle, true, 1, 1, ring * (121 - 81), 4},
      {"circle reversed, thick", circle, true, 3, 4, ring * (196 - 49), 4},
      {"two half arcs reversed", halves, true, 0, 2, ring * (144 - 100), 6},
      // Bands 2 wide: 2 x 20 twice less the 2 x 2 square they share; 2 x 20 and 2 x 10 less 2 x 1.
      {"crossing lines", cross, false, 1, 1, (80 - 4) * 10, 14},
      {"a T junction", tee, false, 1, 1, (60 - 2) * 10, 10},
      {"a T junction reversed", tee, true, 1, 1, (60 - 2) * 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    ZOVISketch_var s = part.Sketch();
    c.draw(s);
    ZOVISpecObject_var pad = part.Pad(s, 10);
    ZOVIPad_var padItf(pad.get());
    padItf->SetThin(1);
    padItf->SetThickness1(c.t1);
    padItf->SetThickness2(c.t2);
    if (c.reversed) ASSERT_EQ(S_OK, padItf->Reverse());
    padfix::Failure f = padfix::UpdateFailure(pad);
    ASSERT_EQ("", f.key) << f.diagnostic;
    ZOVBody* body = padfix::BodyOut(pad);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(1, body->GetNbCells(3));
    EXPECT_NEAR(c.volume, padfix::Volume(body), 1e-3);
    EXPECT_EQ(c.faces, padfix::Faces(body));
    const std::vector<double> box = padfix::Box(body);
    EXPECT_NEAR(c.reversed ? -10 : 0, box[4], 1e-6);
    EXPECT_NEAR(c.reversed ? 0 : 10, box[5], 1e-6);
  }
}

}  // namespace
