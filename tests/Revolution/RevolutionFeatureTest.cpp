// Shafts and grooves made by the part's feature factory, revolved about their sketch's axis and
// checked as geometry; the revolution's input errors and the result kept after a failure.
#include <cmath>

#include <gtest/gtest.h>

#include "ZOVI2DProperties.h"
#include "ZOVIGroove.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIRevol.h"
#include "ZOVIShaft.h"
#include "ZOVPadFixture.h"
#include "ZOVSketcherNames.h"
#include "ZOVTopRevol.h"

namespace {

using padfix::Volume;
constexpr double kPi = 3.14159265358979323846;

// A sketch in the XZ plane (u along X, v along Z) whose own axis is the Z axis.
ZOVISketch_var ProfileSketch(padfix::PadPart& iPart, bool iWithAxis = true) {
  ZOVISketch_var s = iPart.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  if (iWithAxis) {
    ZOVISpecObject_var axis = padfix::Line(s, 0, 0, 0, 1);
    ZOVI2DProperties_var(axis.get())->SetMode(ZOVSkmConstruction);
    EXPECT_EQ(S_OK, s->SetAxis(axis));
  }
  return s;
}

ZOVIRevol_var Revol(const ZOVISpecObject_var& iFeature) {
  ZOVIShaft_var shaft(iFeature.get());
  if (shaft) return ZOVIRevol_var(shaft.get());
  return ZOVIRevol_var(ZOVIGroove_var(iFeature.get()).get());
}

ZOVIRevol_var Shaft(padfix::PadPart& iPart, const ZOVISketch_var& iSketch) {
  ZOVISpecObject_var feature = iPart.PartFactory()->CreateShaft(ZOVISpecObject_var(iSketch.get()));
  return Revol(feature);
}

void Arc(const ZOVISketch_var& iSketch, double u, double v, double r, double from, double to) {
  double c[2] = {u, v};
  padfix::Draw(iSketch)->CreateCircle(c, r, from, to);
}

// A case's name as a test name: its letters and digits, the rest made '_'.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& iInfo) {
  std::string n = iInfo.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

struct ShaftCase {
  const char* name;
  void (*draw)(const ZOVISketch_var&);
  double endAngle, startAngle;
  double volume;
  int faces;  // -1: not checked
};

const ShaftCase kShafts[] = {
    {"ring", [](const ZOVISketch_var& s) { padfix::Rectangle(s, 20, 0, 30, 10); }, 360, 0, 5000 * kPi, 4},
    {"ring quarter", [](const ZOVISketch_var& s) { padfix::Rectangle(s, 20, 0, 30, 10); }, 90, 0, 1250 * kPi, 6},
    {"ring quarter from the start angle", [](const ZOVISketch_var& s) { padfix::Rectangle(s, 20, 0, 30, 10); }, 45,
     45, 1250 * kPi, 6},
    {"semicircle ending on the axis", [](const ZOVISketch_var& s) { Arc(s, 0, 0, 10, -90, 90); }, 360, 0,
     4.0 / 3.0 * kPi * 1000, -1},
    {"torus", [](const ZOVISketch_var& s) { padfix::Circle(s, 40, 0, 5); }, 360, 0, 2 * kPi * kPi * 40 * 25, -1},
    {"cone", [](const ZOVISketch_var& s) { padfix::Polygon(s, {{0, 0}, {10, 0}, {0, 20}}); }, 360, 0,
     kPi * 100 * 20 / 3.0, -1},
};

class ShaftGeometry : public ::testing::TestWithParam<ShaftCase> {};

TEST_P(ShaftGeometry, RevolvesTheProfile) {
  const ShaftCase& c = GetParam();
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  c.draw(s);
  ZOVIRevol_var shaft = Shaft(part, s);
  ASSERT_TRUE(shaft);
  EXPECT_DOUBLE_EQ(360.0, shaft->GetEndAngle());
  EXPECT_DOUBLE_EQ(0.0, shaft->GetStartAngle());
  shaft->SetEndAngle(c.endAngle);
  shaft->SetStartAngle(c.startAngle);
  ZOVISpecObject_var feature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  ZOVBody* body = padfix::BodyOut(feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(c.volume, Volume(body), 1e-4 * c.volume);
  if (c.faces >= 0) { EXPECT_EQ(c.faces, padfix::Faces(body)); }
}

INSTANTIATE_TEST_SUITE_P(Revolution, ShaftGeometry, ::testing::ValuesIn(kShafts),
                         CaseName<ShaftCase>);

TEST(Revolution, AxisSubFeatureAndReversal) {
  // The axis given as the sketch's line through the axis sub-feature; a quarter turn on either side.
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  padfix::Rectangle(s, 20, 0, 30, 10);
  ZOVIRevol_var shaft = Shaft(part, s);
  ZOVISpecObject_var line;
  ASSERT_EQ(S_OK, s->GetAxis(line));
  ASSERT_EQ(S_OK, shaft->SetAxisElement(line));
  ASSERT_TRUE(shaft->GetAxis());
  shaft->SetEndAngle(90);
  ZOVISpecObject_var feature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  std::vector<double> box = padfix::Box(padfix::BodyOut(feature));
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  ZOVIPrtAxis1_var(shaft->GetAxis().get())->Reverse();
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  ZOVBody* reversed = padfix::BodyOut(feature);
  EXPECT_NEAR(1250 * kPi, Volume(reversed), 1e-3);
  std::vector<double> other = padfix::Box(reversed);
  // Turned the other way about the axis: the quarter lies on the other side of the XZ plane.
  EXPECT_NEAR(box[3], -other[2], 1e-6);
}

TEST(Revolution, GrooveInACylinder) {
  padfix::PadPart part;
  ZOVISketch_var base = part.Sketch();
  padfix::Circle(base, 0, 0, 30);
  ZOVISpecObject_var pad = part.Pad(base, 40);
  ASSERT_EQ("", padfix::UpdateFailure(pad).key);
  ZOVISketch_var s = ProfileSketch(part);
  padfix::Rectangle(s, 25, 15, 35, 25);
  ZOVISpecObject_var groove = part.PartFactory()->CreateGroove(ZOVISpecObject_var(s.get()));
  ASSERT_TRUE(ZOVIGroove_var(groove.get()));
  ASSERT_EQ("", padfix::UpdateFailure(groove).key);
  ZOVBody* body = padfix::BodyOut(groove);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(33250 * kPi, Volume(body), 1e-2);
}

struct ErrorCase {
  const char* name;
  void (*draw)(const ZOVISketch_var&);
  bool axis;
  double endAngle, startAngle;
  const char* key;
  long id;
};

void Ring(const ZOVISketch_var& s) { padfix::Rectangle(s, 20, 0, 30, 10); }

const ErrorCase kErrors[] = {
    {"no angle", &Ring, true, 0, 0, "PrtRevolInp1", 0x20001},
    {"more than a turn", &Ring, true, 200, 200, "PrtRevolInp4", 0x20004},
    {"a negative turn", &Ring, true, -180, -180, "PrtRevolInp4", 0x20004},
    {"no axis", &Ring, false, 360, 0, "PrtRevolInp2", 0x20002},
    {"open profile off the axis", [](const ZOVISketch_var& s) { padfix::Polygon(s, {{20, 0}, {30, 0}, {30, 10}}, false); },
     true, 360, 0, "PrtRevolInp3", 0x20003},
};

class RevolutionErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RevolutionErrors, KeepThePreviousResult) {
  const ErrorCase& c = GetParam();
  padfix::PadPart part;
  ZOVISketch_var base = part.Sketch(ZOVMathPoint(0, 0, -50));
  padfix::Rectangle(base, -5, -5, 5, 5);
  ZOVISpecObject_var pad = part.Pad(base, 10);
  ASSERT_EQ("", padfix::UpdateFailure(pad).key);
  ZOVISketch_var s = ProfileSketch(part, c.axis);
  c.draw(s);
  ZOVIRevol_var shaft = Shaft(part, s);
  shaft->SetEndAngle(c.endAngle);
  shaft->SetStartAngle(c.startAngle);
  ZOVISpecObject_var feature(shaft.get());
  padfix::Failure f = padfix::UpdateFailure(feature);
  EXPECT_EQ(c.key, f.key);
  EXPECT_EQ(c.id, f.id);
  EXPECT_EQ(c.key, padfix::CarriedError(feature).key);
  // The user's angles are kept.
  if (!std::isnan(c.endAngle)) { EXPECT_DOUBLE_EQ(c.endAngle, shaft->GetEndAngle()); }
  EXPECT_DOUBLE_EQ(c.startAngle, shaft->GetStartAngle());
}

INSTANTIATE_TEST_SUITE_P(Revolution, RevolutionErrors, ::testing::ValuesIn(kErrors),
                         CaseName<ErrorCase>);

TEST(Revolution, FailedUpdateKeepsThePreviousResult) {
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  padfix::Rectangle(s, 20, 0, 30, 10);
  ZOVIRevol_var shaft = Shaft(part, s);
  ZOVISpecObject_var feature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  shaft->SetEndAngle(0);
  EXPECT_EQ("PrtRevolInp1", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(5000 * kPi, Volume(padfix::BodyOut(feature)), 1e-3);
  shaft->SetEndAngle(90);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(1250 * kPi, Volume(padfix::BodyOut(feature)), 1e-3);
}

TEST(Revolution, CreationHoldsAnglesProfileAndThicknesses) {
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  ZOVISpecObject_var groove = part.PartFactory()->CreateGroove(ZOVISpecObject_var(s.get()));
  ZOVIRevol_var revol = Revol(groove);
  ASSERT_TRUE(revol);
  EXPECT_TRUE(revol->GetEndAngleParm());
  EXPECT_TRUE(revol->GetStartAngleParm());
  EXPECT_FALSE(revol->GetEndLimit());
  // Both limit attributes exist and are empty: the angles are the parameters'.
  EXPECT_EQ(0, revol->GetEndLimitType());
  EXPECT_EQ(ZOVSpecObject::NativeOf(ZOVISpecObject_var(s.get()).get()), ZOVSpecObject::NativeOf(revol->GetSketch().get()));
  // The angle parameters refuse what is no number.
  EXPECT_TRUE(FAILED(revol->SetEndAngle(std::nan(""))));
  EXPECT_DOUBLE_EQ(360.0, revol->GetEndAngle());
  ZOVIPrtProfile_var profile(revol->GetProfile().get());
  ASSERT_TRUE(profile);
  EXPECT_EQ(1, profile->GetNbElements());
  double t1 = -1, t2 = -1;
  revol->GetThickThin1(t1);
  revol->GetThickThin2(t2);
  EXPECT_DOUBLE_EQ(1.0, t1);
  EXPECT_DOUBLE_EQ(0.0, t2);
}

// Operator reuse: a preview keeps its run, the build after it takes the result back.
class RevolutionReuse : public ::testing::Test {
 protected:
  void SetUp() override { ZOVSetPrtSwitch(ZOVSwitch_optim_update, 1); }
  void TearDown() override { ZOVResetPrtSwitches(); }
  static unsigned long Runs() { return ZOVTopRevol::GetRunCount(); }
};

TEST_F(RevolutionReuse, PreviewThenBuildRunsTheOperatorOnce) {
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  padfix::Rectangle(s, 20, 0, 30, 10);
  ZOVIRevol_var shaft = Shaft(part, s);
  ZOVISpecObject_var feature(shaft.get());
  const unsigned long runs = Runs();
  EXPECT_EQ(0, ZOVIPrtPreview_var(feature.get())->Preview());
  EXPECT_EQ(runs + 1, Runs());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_EQ(runs + 1, Runs());
  EXPECT_NEAR(5000 * kPi, Volume(padfix::BodyOut(feature)), 1e-3);
  // The build kept no reference: a changed angle runs the operator again, and so does the next build.
  shaft->SetEndAngle(90);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_EQ(runs + 2, Runs());
  EXPECT_NEAR(1250 * kPi, Volume(padfix::BodyOut(feature)), 1e-3);
  // A preview with other inputs than the kept ones runs the operator.
  EXPECT_EQ(0, ZOVIPrtPreview_var(feature.get())->Preview());
  shaft->SetEndAngle(180);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_EQ(runs + 4, Runs());
  EXPECT_NEAR(2500 * kPi, Volume(padfix::BodyOut(feature)), 1e-3);
}

}  // namespace
