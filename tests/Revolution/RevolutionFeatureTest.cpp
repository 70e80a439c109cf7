// Shafts and grooves made by the part's feature factory, revolved about their sketch's axis and
// checked as geometry; the revolution's input errors and the result kept after a failure.
#include <cmath>

#include <gtest/gtest.h>

#include "ZOVSoftwareConfiguration.h"
#include "ZOVThrownKey.h"

#include "ZOVCaseName.h"
#include "ZOVI2DProperties.h"
#include "ZOVIGroove.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIRevol.h"
#include "ZOVIShaft.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVPrtRevolOpMngmentInput.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVPrtSwitches.h"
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

using casename::CaseName;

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

// A groove of the profile the draw makes, over a cylinder pad of radius 30 and height 40 about Z.
ZOVISpecObject_var GrooveInACylinder(padfix::PadPart& iPart, void (*iDraw)(const ZOVISketch_var&)) {
  ZOVISketch_var base = iPart.Sketch();
  padfix::Circle(base, 0, 0, 30);
  ZOVISpecObject_var pad = iPart.Pad(base, 40);
  EXPECT_EQ("", padfix::UpdateFailure(pad).key);
  ZOVISketch_var s = ProfileSketch(iPart);
  iDraw(s);
  return iPart.PartFactory()->CreateGroove(ZOVISpecObject_var(s.get()));
}

TEST(Revolution, GrooveInACylinder) {
  padfix::PadPart part;
  ZOVISpecObject_var groove =
      GrooveInACylinder(part, [](const ZOVISketch_var& s) { padfix::Rectangle(s, 25, 15, 35, 25); });
  ASSERT_TRUE(ZOVIGroove_var(groove.get()));
  ASSERT_EQ("", padfix::UpdateFailure(groove).key);
  ZOVBody* body = padfix::BodyOut(groove);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(33250 * kPi, Volume(body), 1e-2);
  // The outer flag keeps what lies inside the groove's revolution; a shaft ignores it.
  Revol(groove)->SetOuter(1);
  ASSERT_EQ("", padfix::UpdateFailure(groove).key);
  EXPECT_NEAR(2750 * kPi, Volume(padfix::BodyOut(groove)), 1e-2);
  ZOVISketch_var s2 = ProfileSketch(part);
  padfix::Rectangle(s2, 25, 50, 35, 60);
  ZOVIRevol_var shaft = Shaft(part, s2);
  shaft->SetOuter(1);
  ZOVISpecObject_var shaftFeature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(shaftFeature).key);
  EXPECT_NEAR(2750 * kPi + 6000 * kPi, Volume(padfix::BodyOut(shaftFeature)), 1e-2);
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

// An open profile ending off the axis: refused without an input feature; over a body its ends are
// extended along the axis to the body's faces (a groove of level 3 or more through all, else up to
// next), the section closed by the axis.
void Step(const ZOVISketch_var& s) { padfix::Polygon(s, {{20, 45}, {20, 20}, {40, 20}}, false); }

TEST(Revolution, AnOpenProfileOffTheAxisWithoutInputFeatureIsRefused) {
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  Step(s);
  ZOVISpecObject_var shaft(Shaft(part, s).get());
  padfix::Failure f = padfix::UpdateFailure(shaft);
  EXPECT_EQ("PrtRevolInp3", f.key);
  EXPECT_EQ(0x20003, f.id);
}

TEST(Revolution, AnOpenGrooveOverABodyIsExtendedAlongTheAxis) {
  const int current = ZOVSoftwareConfiguration::GetCurrentLevel(ModifRevol1);
  for (int level : {2, 3, current}) {
    SCOPED_TRACE(level);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifRevol1, level);
    padfix::PadPart part;
    ZOVISpecObject_var groove = GrooveInACylinder(part, &Step);
    ASSERT_EQ("", padfix::UpdateFailure(groove).key);
    ZOVBody* body = padfix::BodyOut(groove);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    // The core within radius 20 above z 20 and everything below z 20 are removed: a ring is left.
    EXPECT_NEAR((900 - 400) * 20 * kPi, Volume(body), 1e-2);
  }
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifRevol1, current);
}

// Runs the check on a ring shaft made at each revolution level, the current level restored after.
template <class Check>
void ForRingShaftsAtLevels(std::initializer_list<int> iLevels, Check&& iCheck) {
  const int current = ZOVSoftwareConfiguration::GetCurrentLevel(ModifRevol1);
  for (int level : iLevels) {
    SCOPED_TRACE(level);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifRevol1, level);
    padfix::PadPart part;
    ZOVISketch_var s = ProfileSketch(part);
    padfix::Rectangle(s, 20, 0, 30, 10);
    iCheck(level, Shaft(part, s));
  }
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifRevol1, current);
}

// A feature of revolution level 3 or less refused for its angles is given a whole turn back; a newer
// one keeps the user's angles. (The build checks the angles from level 4 only.)
TEST(Revolution, RefusedAnglesOfAnOldFeatureBecomeAWholeTurn) {
  ForRingShaftsAtLevels({3, 4}, [](int iLevel, const ZOVIRevol_var& iShaft) {
    iShaft->SetEndAngle(200);
    iShaft->SetStartAngle(200);
    EXPECT_EQ("PrtRevolInp4", ThrownKey([&] { iShaft->CheckAngles(); }));
    EXPECT_DOUBLE_EQ(iLevel <= 3 ? 360 : 200, iShaft->GetEndAngle());
    EXPECT_DOUBLE_EQ(iLevel <= 3 ? 0 : 200, iShaft->GetStartAngle());
  });
}

// From revolution level 2 the operator is asked for relimitation mode 5 (recorded: the modeller has
// one relimitation algorithm); level 1 asks for none.
TEST(Revolution, RelimitationModeFromLevel2) {
  ForRingShaftsAtLevels({1, 2, 5}, [](int iLevel, const ZOVIRevol_var& iShaft) {
    ZOVISpecObject_var feature(iShaft.get());
    ASSERT_EQ("", padfix::UpdateFailure(feature).key);
    EXPECT_NEAR(5000 * kPi, Volume(padfix::BodyOut(feature)), 1e-3);
    bool asked = false;
    for (const ZOVUnicodeString& o : ZOVTopRevol::GetLastUnhonouredOptions())
      asked |= o.str().find("RelimitationMode 5") == 0;
    EXPECT_EQ(iLevel >= 2, asked);
  });
}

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
  EXPECT_EQ(0, ZOVIPrtPreview_var(feature.get())->ComputePreview());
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
  EXPECT_EQ(0, ZOVIPrtPreview_var(feature.get())->ComputePreview());
  shaft->SetEndAngle(180);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_EQ(runs + 4, Runs());
  EXPECT_NEAR(2500 * kPi, Volume(padfix::BodyOut(feature)), 1e-3);
}

// Thin revolutions on the angle parameters: wires thickened in their plane, then turned.
struct ThinCase {
  const char* name;
  void (*draw)(const ZOVISketch_var&);
  double t1, t2;
  int neutralFiber;
  double volume;
  int faces;
};

void Wall(const ZOVISketch_var& s) { padfix::Line(s, 20, 0, 20, 10); }

const ThinCase kThins[] = {
    {"open wall inward", &Wall, 2, 0, 0, 760 * kPi, 4},
    {"open wall outward", &Wall, 0, 2, 0, 840 * kPi, 4},
    {"open wall about its fibre", &Wall, 2, 7, 1, 800 * kPi, 4},
    // A negative thickness moves its side across the wire: the wall is t1 + t2 wide.
    {"open wall inward beyond a negative outer side", &Wall, 3, -1, 0, 720 * kPi, 4},
    {"open wall outward beyond a negative inner side", &Wall, -1, 3, 0, 880 * kPi, 4},
    {"closed ring both sides", &Ring, 1, 1, 0, 4000 * kPi, -1},
    {"open wall off the axis ends", [](const ZOVISketch_var& s) { padfix::Polygon(s, {{20, 0}, {30, 0}, {30, 10}}, false); },
     0, 1, 0, kPi * (31 * 31 - 20 * 20) * 1 + kPi * (31 * 31 - 30 * 30) * 10, -1},
};

class ThinRevolution : public ::testing::TestWithParam<ThinCase> {};

TEST_P(ThinRevolution, ThickensTheWiresAndTurnsThem) {
  const ThinCase& c = GetParam();
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  c.draw(s);
  ZOVIRevol_var shaft = Shaft(part, s);
  ASSERT_TRUE(shaft);
  shaft->SetThin(1);
  shaft->SetThickThin1(c.t1);
  shaft->SetThickThin2(c.t2);
  shaft->SetNeutralFiber(c.neutralFiber);
  ZOVISpecObject_var feature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  ZOVBody* body = padfix::BodyOut(feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(c.volume, Volume(body), 1e-4 * c.volume);
  if (c.faces >= 0) { EXPECT_EQ(c.faces, padfix::Faces(body)); }
}

INSTANTIATE_TEST_SUITE_P(Revolution, ThinRevolution, ::testing::ValuesIn(kThins), CaseName<ThinCase>);

TEST(Revolution, ThinThicknessesThatGiveNoWallFailAndKeepTheResult) {
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  Wall(s);
  ZOVIRevol_var shaft = Shaft(part, s);
  shaft->SetThin(1);
  shaft->SetThickThin1(1);
  ZOVISpecObject_var feature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  const double before = Volume(padfix::BodyOut(feature));
  EXPECT_NEAR(390 * kPi, before, 1e-3);
  const struct {
    double t1, t2;
    int neutralFiber;
  } cases[] = {{0, 0, 0}, {0, 3, 1}, {-2, 1, 0}, {1e-4, 0, 0}, {-1, 4, 1}};
  for (const auto& c : cases) {
    shaft->SetThickThin1(c.t1);
    shaft->SetThickThin2(c.t2);
    shaft->SetNeutralFiber(c.neutralFiber);
    padfix::Failure f = padfix::UpdateFailure(feature);
    EXPECT_EQ("PrtPrismInp7", f.key) << c.t1 << " " << c.t2 << " " << c.neutralFiber;
    EXPECT_EQ(0x20007, f.id);
    EXPECT_NEAR(before, Volume(padfix::BodyOut(feature)), 1e-6);
  }
  // A thickness that is no number is refused by its parameter or fails the build: never a wall.
  shaft->SetNeutralFiber(0);
  shaft->SetThickThin2(0);
  if (SUCCEEDED(shaft->SetThickThin1(std::nan("")))) {
    EXPECT_EQ("PrtPrismInp7", padfix::UpdateFailure(feature).key);
  }
  EXPECT_NEAR(before, Volume(padfix::BodyOut(feature)), 1e-6);
}

// Limits kept in the limit sub-features (switch prt_revol_upto).
class RevolutionUpTo : public ::testing::Test {
 protected:
  void SetUp() override { ZOVSetPrtSwitch(ZOVSwitch_prt_revol_upto, 1); }
  void TearDown() override { ZOVResetPrtSwitches(); }
  // The plane through the Z axis at iDegrees from the XZ plane, as a sketch's plane element.
  static ZOVISpecObject_var AxisPlane(padfix::PadPart& iPart, double iDegrees) {
    const double a = iDegrees * kPi / 180.0;
    ZOVISketch_var datum =
        iPart.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1), ZOVMathVector(std::cos(a), std::sin(a), 0));
    ZOVISpecObject_var element;
    EXPECT_EQ(S_OK, datum->GetPlaneElement(element));
    return element;
  }
};

struct UpToCase {
  const char* name;
  double planeDegrees;
  double startAngle, offset;
  bool reversed;
  double degrees;  // the turn expected
};

const UpToCase kUpTos[] = {
    {"a plane at 45 degrees", 45, 0, 0, false, 45},
    {"the same plane about the reversed axis", 45, 0, 0, true, 135},
    {"a plane at 135 degrees with an offset", 135, 0, 15, false, 150},
    {"a plane at 45 degrees after a start angle", 45, 30, 0, false, 75},
    {"the plane of the profile", 0, 0, 0, false, 180},
};

class RevolutionUpToPlanes : public RevolutionUpTo, public ::testing::WithParamInterface<UpToCase> {};

TEST_P(RevolutionUpToPlanes, TurnsToTheFirstHalfMet) {
  const UpToCase& c = GetParam();
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  Ring(s);
  ZOVIRevol_var shaft = Shaft(part, s);
  ASSERT_TRUE(shaft->GetEndLimit());
  ASSERT_EQ(S_OK, shaft->SetEndLimitType(ZOVPrtLimitUpToPlane));
  ASSERT_EQ(S_OK, shaft->SetEndLimitElement(AxisPlane(part, c.planeDegrees)));
  if (c.offset != 0) {
    ASSERT_EQ(S_OK, shaft->SetEndOffset(c.offset));
  }
  ASSERT_EQ(S_OK, shaft->SetStartAngle(c.startAngle));
  if (c.reversed) {
    ZOVISpecObject_var line;
    ASSERT_EQ(S_OK, s->GetAxis(line));
    ASSERT_EQ(S_OK, shaft->SetAxisElement(line));
    ASSERT_EQ(S_OK, ZOVIPrtAxis1_var(shaft->GetAxis().get())->Reverse());
  }
  EXPECT_EQ(ZOVPrtLimitUpToPlane, shaft->GetEndLimitType());
  ZOVISpecObject_var feature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  ZOVBody* body = padfix::BodyOut(feature);
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(5000 * kPi * c.degrees / 360.0, Volume(body), 1e-3);
  EXPECT_EQ(6, padfix::Faces(body));
}

INSTANTIATE_TEST_SUITE_P(Revolution, RevolutionUpToPlanes, ::testing::ValuesIn(kUpTos), CaseName<UpToCase>);

TEST_F(RevolutionUpTo, LimitsThatCannotStopTheTurnFailAndKeepTheResult) {
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  Ring(s);
  ZOVIRevol_var shaft = Shaft(part, s);
  shaft->SetEndAngle(90);
  ZOVISpecObject_var feature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  // A plane that does not hold the axis.
  ZOVISketch_var off = part.Sketch(ZOVMathPoint(0, 0, 5), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVISpecObject_var element;
  ASSERT_EQ(S_OK, off->GetPlaneElement(element));
  shaft->SetEndLimitType(ZOVPrtLimitUpToPlane);
  shaft->SetEndLimitElement(element);
  EXPECT_EQ("TopOpInBadLimit", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(1250 * kPi, Volume(padfix::BodyOut(feature)), 1e-3);
}

TEST_F(RevolutionUpTo, AnOpenThinProfileKeptOnOneSideCannotTurnUpToAnElement) {
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  padfix::Polygon(s, {{20, 0}, {30, 0}, {30, 10}}, false);
  ZOVIRevol_var shaft = Shaft(part, s);
  shaft->SetThin(1);
  ZOVISpecObject_var feature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  const double before = Volume(padfix::BodyOut(feature));
  shaft->SetSide(1);
  shaft->SetEndLimitType(ZOVPrtLimitUpToPlane);
  shaft->SetEndLimitElement(AxisPlane(part, 45));
  padfix::Failure f = padfix::UpdateFailure(feature);
  EXPECT_EQ("PrtRevolInp10", f.key);
  EXPECT_EQ(0x200010, f.id);
  EXPECT_NEAR(before, Volume(padfix::BodyOut(feature)), 1e-6);
  // Without the side the wall turns up to the plane.
  shaft->SetSide(0);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(before / 8.0, Volume(padfix::BodyOut(feature)), 1e-3);
}

// The reuse record keeps the limit types the operator is given, not the declared ones.
const ZOVPrtRevolOpMngmentInput* PreviewRecord(const ZOVISpecObject_var& iFeature) {
  EXPECT_EQ(0, ZOVIPrtPreview_var(iFeature.get())->ComputePreview());
  ZOVIPrtManageFeatBuild_var manager(iFeature.get());
  ZOVPrtOperatorManager* operators = manager ? manager->GetOperatorManager() : nullptr;
  return operators ? dynamic_cast<const ZOVPrtRevolOpMngmentInput*>(operators->GetReferenceInput()) : nullptr;
}

TEST_F(RevolutionUpTo, TheRecordKeepsTheOperatorsLimitTypes) {
  ZOVSetPrtSwitch(ZOVSwitch_optim_update, 1);
  struct Case {
    const char* name;
    bool upToPlane;     // the shaft's end limit up to a plane (else angles)
    bool upToSwitch;    // limits kept in the limit sub-features
    int start, end;     // the types recorded
  };
  const Case cases[] = {
      {"angles on the limits' road", false, true, 0, 0},
      {"angles on the parameter road", false, false, 0, 0},
      {"an end up to a plane: the element mode, not the declared type", true, true, 0, ZOVPrtLimitingElement},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSetPrtSwitch(ZOVSwitch_prt_revol_upto, c.upToSwitch ? 1 : 0);
    padfix::PadPart part;
    ZOVISketch_var s = ProfileSketch(part);
    Ring(s);
    ZOVIRevol_var shaft = Shaft(part, s);
    if (c.upToPlane) {
      ASSERT_EQ(S_OK, shaft->SetEndLimitType(ZOVPrtLimitUpToPlane));
      ASSERT_EQ(S_OK, shaft->SetEndLimitElement(AxisPlane(part, 45)));
    }
    const ZOVPrtRevolOpMngmentInput* record = PreviewRecord(ZOVISpecObject_var(shaft.get()));
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->StartLimitType && record->EndLimitType);
    EXPECT_EQ(c.start, *record->StartLimitType);
    EXPECT_EQ(c.end, *record->EndLimitType);
  }
}

// An open groove's ends off the axis: through all (4) from level 3, up to next (2) below.
TEST(RevolutionReuseRecord, AnOpenGroovesEndsRecordTheirAxialTypes) {
  ZOVSetPrtSwitch(ZOVSwitch_optim_update, 1);
  const int current = ZOVSoftwareConfiguration::GetCurrentLevel(ModifRevol1);
  for (auto [level, type] : {std::pair<int, int>{2, 2}, {3, 4}}) {
    SCOPED_TRACE(level);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifRevol1, level);
    padfix::PadPart part;
    ZOVISpecObject_var groove = GrooveInACylinder(part, &Step);
    const ZOVPrtRevolOpMngmentInput* record = PreviewRecord(groove);
    ASSERT_TRUE(record);
    // The step's first end (20, 45) lies off the axis, and so does its last (40, 20).
    EXPECT_EQ(type, record->StartLimitType.value_or(-1));
    EXPECT_EQ(type, record->EndLimitType.value_or(-1));
  }
  ZOVSoftwareConfiguration::SetCurrentLevel(ModifRevol1, current);
  ZOVResetPrtSwitches();
}

TEST(Revolution, UpgradeToLimitsMovesTheAnglesIntoLimits) {
  padfix::PadPart part;
  ZOVISketch_var s = ProfileSketch(part);
  Ring(s);
  ZOVIRevol_var shaft = Shaft(part, s);
  shaft->SetEndAngle(90);
  shaft->SetStartAngle(10);
  ASSERT_FALSE(shaft->GetEndLimit());
  ZOVPrtSwitchOverride upTo("prt_revol_upto", 1);
  EXPECT_EQ(E_FAIL, shaft->UpgradeToLimits());
  ASSERT_TRUE(shaft->GetEndLimit());
  ASSERT_TRUE(shaft->GetStartLimit());
  EXPECT_EQ(ZOVPrtLimitLength, shaft->GetEndLimitType());
  // The angles now live in the limits, the parameters are left as they were.
  EXPECT_DOUBLE_EQ(90.0, shaft->GetEndAngle());
  EXPECT_DOUBLE_EQ(10.0, shaft->GetStartAngle());
  EXPECT_EQ(S_OK, shaft->UpgradeToLimits());
  ZOVISpecObject_var feature(shaft.get());
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(5000 * kPi * 100 / 360.0, Volume(padfix::BodyOut(feature)), 1e-3);
  shaft->SetEndAngle(170);
  ASSERT_EQ("", padfix::UpdateFailure(feature).key);
  EXPECT_NEAR(5000 * kPi * 180 / 360.0, Volume(padfix::BodyOut(feature)), 1e-3);
}

}  // namespace
// A profile on both sides of the axis: a preview on the limits' road clears the axis element (its
// "PrtRevolInp7" is dropped by the preview); a build reports the operator's error and keeps it.
TEST_F(RevolutionUpTo, APreviewOfAProfileAcrossTheAxisClearsTheAxisElement) {
  for (bool limits : {true, false}) {
    SCOPED_TRACE(limits);
    ZOVSetPrtSwitch(ZOVSwitch_prt_revol_upto, limits ? 1 : 0);
    padfix::PadPart part;
    ZOVISketch_var s = ProfileSketch(part);
    padfix::Rectangle(s, -10, 0, 10, 10);
    ZOVIRevol_var shaft = Shaft(part, s);
    ZOVISpecObject_var line;
    ASSERT_EQ(S_OK, s->GetAxis(line));
    ASSERT_EQ(S_OK, shaft->SetAxisElement(line));
    ZOVISpecObject_var feature(shaft.get());
    EXPECT_EQ("TopOpInAxisProfileIntersection", padfix::UpdateFailure(feature).key);
    ZOVIPrtAxis1_var axis(shaft->GetAxis().get());
    auto element = [&] {
      ZOVISpecObject_var e;
      axis->GetDirectionElement(e);
      return e;
    };
    ASSERT_TRUE(element());
    EXPECT_EQ(0, ZOVIPrtPreview_var(feature.get())->ComputePreview());
    EXPECT_EQ(!limits, !!element());
  }
}

namespace {

// The operator manager's record of a revolution run: one differing value, NaN included, makes two
// records differ; the old-shape and both-mode settings are among the values compared.
TEST(RevolutionReuseRecord, OneDifferingValueMakesTheRecordsDiffer) {
  auto Fill = [](ZOVPrtRevolOpMngmentInput& r) {
    r.Axis = ZOVMathAxis();
    r.FirstAngle = 360.0;
    r.SecondAngle = 0.0;
    r.OldShape = 0;
    r.BothMode = 1;
    r.OperationCode = 1;
    for (int k = 0; k < 2; ++k) {
      r.ReservedValues[k] = 0.0;
      r.Options[k] = 2;
      r.Offsets[k] = 0.0;
    }
  };
  struct {
    const char* name;
    void (*change)(ZOVPrtRevolOpMngmentInput&);
    int identical;
  } cases[] = {
      {"nothing", [](ZOVPrtRevolOpMngmentInput&) {}, 1},
      {"both mode", [](ZOVPrtRevolOpMngmentInput& r) { r.BothMode = 0; }, 0},
      {"both mode absent", [](ZOVPrtRevolOpMngmentInput& r) { r.BothMode.reset(); }, 0},
      {"old shape", [](ZOVPrtRevolOpMngmentInput& r) { r.OldShape = 1; }, 0},
      {"first angle NaN", [](ZOVPrtRevolOpMngmentInput& r) { r.FirstAngle = std::nan(""); }, 0},
      {"operation code", [](ZOVPrtRevolOpMngmentInput& r) { r.OperationCode = 2; }, 0},
      {"start angle by 1e-12", [](ZOVPrtRevolOpMngmentInput& r) { r.SecondAngle = 1e-12; }, 0},
      {"axis origin by 1e-12", [](ZOVPrtRevolOpMngmentInput& r) { r.Axis = ZOVMathAxis(ZOVMathPoint(1e-12, 0, 0),
           ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)); }, 1},
      {"an input body tag on one side", [](ZOVPrtRevolOpMngmentInput& r) { r.BodyInTag = 7; }, 0},
      {"the end option", [](ZOVPrtRevolOpMngmentInput& r) { r.Options[1] = 0; }, 0},
      {"the start geometry", [](ZOVPrtRevolOpMngmentInput& r) { r.LimitGeometryTags[0] = 12; }, 0},
      {"the start cells, the same geometry", [](ZOVPrtRevolOpMngmentInput& r) { r.LimitTags[0].Append(13); }, 0},
      {"the end reserved value", [](ZOVPrtRevolOpMngmentInput& r) { r.ReservedValues[1] = 1.0; }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPrtRevolOpMngmentInput a, b;
    Fill(a);
    Fill(b);
    c.change(b);
    EXPECT_EQ(c.identical, a.IsIdentical(&b));
    EXPECT_EQ(c.identical, b.IsIdentical(&a));
  }
}

}  // namespace
