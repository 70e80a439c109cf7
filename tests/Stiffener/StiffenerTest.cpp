// Stiffeners made by the part's feature factory: webs from the side (an open sketch closed against
// the solid) and from the top (extruded down to the solid as a thin wall), their input errors with
// the result kept, the reuse of a preview's extrusion, and the recipe step.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "../Recipes/RecipeHost.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtStiffener.h"
#include "ZOVIStiffener.h"
#include "ZOVPadFixture.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtSwitches.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopPrism.h"

namespace {

using padfix::Volume;

// An L bracket in the plane y = 0 (legs 100 x 10, section 1900) padded 20 toward -y, and a sketch
// in the plane y = -10 holding the diagonal from (10, 60) to (60, 10) across the inner corner; the
// stiffener made once the bracket is built finds its depth side toward it.
struct Bracket {
  padfix::PadPart part;
  ZOVISpecObject_var pad;
  ZOVISketch_var web;
  ZOVIStiffener_var stiffener;
  explicit Bracket(bool iDiagonal = true) {
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    padfix::Polygon(s, {{0, 0}, {100, 0}, {100, 10}, {10, 10}, {10, 100}, {0, 100}});
    pad = part.Pad(s, 20);
    padfix::UpdateFailure(pad);  // the depth side is found from the bracket's result
    web = part.Sketch(ZOVMathPoint(0, -10, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    if (iDiagonal) padfix::Line(web, 10, 60, 60, 10);
    stiffener = ZOVIStiffener_var(part.PartFactory()->CreateStiffener(ZOVISpecObject_var(web.get())).get());
    if (stiffener) stiffener->SetThickness(4);
  }
  ZOVISpecObject_var Feature() const { return ZOVISpecObject_var(stiffener.get()); }
};

TEST(StiffenerFromSide, TheWebFillsTheCornerOfTheBracket) {
  Bracket b;
  ASSERT_TRUE(b.stiffener);
  ASSERT_EQ("", padfix::UpdateFailure(b.pad).key);
  // The new stiffener: mode 0, symmetric, thickness direction 1, the depth toward the bracket.
  int mode = -1;
  b.stiffener->GetStiffenerMode(mode);
  EXPECT_EQ(0, mode);
  EXPECT_EQ(1, b.stiffener->GetSym());
  EXPECT_EQ(1, b.stiffener->GetThicknessDirection());
  EXPECT_NE(0, b.stiffener->GetDepthDirection());
  ASSERT_EQ("", padfix::UpdateFailure(b.Feature()).key);
  ZOVBody* body = padfix::BodyOut(b.Feature());
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(38000 + 1250 * 4, Volume(body), 1e-3);
  b.stiffener->SetThickness(6);
  ASSERT_EQ("", padfix::UpdateFailure(b.Feature()).key);
  EXPECT_NEAR(38000 + 1250 * 6, Volume(padfix::BodyOut(b.Feature())), 1e-3);
  // Not symmetric: the thickness on one side of the sketch (either way), the thickness top on the other.
  for (int direction : {0, 1}) {
    SCOPED_TRACE(direction);
    b.stiffener->SetSym(0);
    b.stiffener->SetThicknessDirection(direction);
    b.stiffener->SetThickness(5);
    b.stiffener->SetThicknessTop(2);
    ASSERT_EQ("", padfix::UpdateFailure(b.Feature()).key);
    body = padfix::BodyOut(b.Feature());
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(38000 + 1250 * 7, Volume(body), 1e-3);
  }
}

TEST(StiffenerFromSide, AWebAwayFromTheSolidFailsAndKeepsTheResult) {
  Bracket b;
  ASSERT_EQ("", padfix::UpdateFailure(b.Feature()).key);
  const int depth = b.stiffener->GetDepthDirection();
  b.stiffener->SetDepthDirection(-depth);
  padfix::Failure f = padfix::UpdateFailure(b.Feature());
  EXPECT_EQ("TopOpInOpenWireNotClosed", f.key);
  EXPECT_NEAR(43000, Volume(padfix::BodyOut(b.Feature())), 1e-3);
  b.stiffener->SetDepthDirection(depth);
  ASSERT_EQ("", padfix::UpdateFailure(b.Feature()).key);
  EXPECT_NEAR(43000, Volume(padfix::BodyOut(b.Feature())), 1e-3);
}

// The build manager's placement moves the web for one build: a translation along the web's normal;
// a half turn about the corner's bisector in the web's plane (the bracket and the web onto
// themselves, the direction reversed).
TEST(StiffenerPlacement, TheBuildManagersPlacementMovesTheWebOnce) {
  const double s = std::sqrt(0.5);
  struct {
    const char* name;
    ZOVMathTransformation move;
    double webShift;  // along y
  } cases[] = {
      {"translation", ZOVMathTransformation::Translation(ZOVMathVector(0, -5, 0)), -5},
      {"half turn",
       ZOVMathTransformation::Rotation(ZOVMathLine(ZOVMathPoint(0, -10, 0), ZOVMathVector(s, 0, s)), std::acos(-1.0)),
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bracket b;
    ASSERT_EQ("", padfix::UpdateFailure(b.pad).key);
    ZOVIPrtManageFeatBuild_var manager(b.Feature().get());
    ASSERT_TRUE(manager);
    manager->SetTransformation(c.move);
    ASSERT_EQ("", padfix::UpdateFailure(b.Feature()).key);
    EXPECT_TRUE(manager->GetTransformation().IsIdentity());
    ZOVBody* body = padfix::BodyOut(b.Feature());
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_NEAR(38000 + 1250 * 4, Volume(body), 1e-3);
    // The bracket's centre at y = -10, the web's at -10 before the move.
    const ZOVMathPoint centre = ZOVDynMassProperties3D(body).GetCenterOfGravity();
    EXPECT_NEAR(-10 + 5000 * c.webShift / 43000, centre.GetY(), 1e-6);
  }
}

struct StiffenerErrorCase {
  const char* name;
  void (*spoil)(Bracket&);
  const char* key;
  long id;
};

const StiffenerErrorCase kErrors[] = {
    {"a null thickness", [](Bracket& b) { b.stiffener->SetThickness(0); }, "PrtStiffInp1", 0x20001},
    {"a negative thickness", [](Bracket& b) { b.stiffener->SetThickness(-2); }, "PrtStiffInp1", 0x20001},
    {"a closed profile", [](Bracket& b) { padfix::Rectangle(b.web, 30, 30, 40, 40); }, "PrtSketchInp4", 0x20004},
    {"no profile element", [](Bracket& b) { b.stiffener->SetProfile(ZOVISpecObject_var()); }, "PrtProfileInp3",
     0x30003},
};

class StiffenerErrors : public ::testing::TestWithParam<StiffenerErrorCase> {};

TEST_P(StiffenerErrors, FailAndKeepThePreviousResult) {
  Bracket b;
  ASSERT_EQ("", padfix::UpdateFailure(b.Feature()).key);
  GetParam().spoil(b);
  padfix::Failure f = padfix::UpdateFailure(b.Feature());
  EXPECT_EQ(GetParam().key, f.key);
  EXPECT_EQ(GetParam().id, f.id);
  EXPECT_NEAR(43000, Volume(padfix::BodyOut(b.Feature())), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Stiffener, StiffenerErrors, ::testing::ValuesIn(kErrors),
                         [](const ::testing::TestParamInfo<StiffenerErrorCase>& i) {
                           std::string n;
                           for (const char* c = i.param.name; *c; ++c) n += std::isalnum(*c) ? *c : '_';
                           return n;
                         });

// A 100 x 40 x 30 tray pocketed 80 wide and 25 deep across, and a line across the gap on its top.
struct Tray {
  padfix::PadPart part;
  ZOVISpecObject_var pocket;
  ZOVIStiffener_var stiffener;
  Tray() {
    part.Pad(part.RectangleSketch(0, 0, 100, 40), 30);
    pocket = part.Pocket(part.RectangleSketch(10, -5, 90, 45, 30), 25);
    padfix::UpdateFailure(pocket);
    ZOVISketch_var top = part.Sketch(ZOVMathPoint(0, 0, 30));
    padfix::Line(top, 10, 20, 90, 20);
    stiffener = ZOVIStiffener_var(part.PartFactory()->CreateStiffener(ZOVISpecObject_var(top.get())).get());
    stiffener->SetThickness(4);
    stiffener->SetStiffenerMode(1);
    ZOVIPrtStiffener_var(stiffener.get())->UpdateDepthDirectionFromBody();
  }
  ZOVISpecObject_var Feature() const { return ZOVISpecObject_var(stiffener.get()); }
};

TEST(StiffenerFromTop, AThinWallDownToTheTrayBottom) {
  Tray t;
  ASSERT_EQ("", padfix::UpdateFailure(t.pocket).key);
  EXPECT_EQ(-1, t.stiffener->GetDepthDirection());
  ASSERT_EQ("", padfix::UpdateFailure(t.Feature()).key);
  ZOVBody* body = padfix::BodyOut(t.Feature());
  ASSERT_TRUE(padfix::IsValidSolid(body));
  EXPECT_NEAR(40000 + 80 * 25 * 4, Volume(body), 1e-3);
  std::vector<double> box = padfix::Box(body);
  EXPECT_NEAR(30, box[5], 1e-6);
  // Not symmetric: the thickness and the thickness top on the two sides of the line.
  t.stiffener->SetSym(0);
  t.stiffener->SetThicknessTop(2);
  ASSERT_EQ("", padfix::UpdateFailure(t.Feature()).key);
  EXPECT_NEAR(40000 + 80 * 25 * 6, Volume(padfix::BodyOut(t.Feature())), 1e-3);
}

TEST(StiffenerData, ThicknessCheckDirectionAndDefaults) {
  Tray t;
  ZOVIPrtStiffener_var ext(t.stiffener.get());
  ASSERT_TRUE(ext);
  // Mode 1 without symmetry checks the sum of the two thicknesses.
  t.stiffener->SetSym(0);
  t.stiffener->SetThickness(-1);
  t.stiffener->SetThicknessTop(2);
  EXPECT_EQ(S_OK, ext->CheckThickness());
  t.stiffener->SetThicknessTop(0.5);
  EXPECT_EQ(E_FAIL, ext->CheckThickness());
  // A thickness that is not a number never reaches the check: the parameter keeps its value.
  t.stiffener->SetThickness(std::nan(""));
  EXPECT_DOUBLE_EQ(-1, t.stiffener->GetThickness());
  // Mode 1 follows the depth direction; mode 0 the thickness direction.
  ZOVMathVector d = ext->GetExtrusionDirection();
  EXPECT_NEAR(-1, d.GetZ(), 1e-12);
  t.stiffener->SetStiffenerMode(0);
  t.stiffener->SetThicknessDirection(1);
  EXPECT_NEAR(-1, ext->GetExtrusionDirection().GetZ(), 1e-12);
  t.stiffener->SetThicknessDirection(0);
  EXPECT_NEAR(1, ext->GetExtrusionDirection().GetZ(), 1e-12);
  // Out-of-range flags change nothing.
  t.stiffener->SetDepthDirection(0);
  t.stiffener->SetDepthDirection(2);
  EXPECT_EQ(-1, t.stiffener->GetDepthDirection());
  t.stiffener->SetSym(-1);
  EXPECT_EQ(0, t.stiffener->GetSym());
  // The thickness is kept as the part's default, and given back to a stiffener.
  t.stiffener->SetThickness(7);
  ext->SaveThicknesses();
  t.stiffener->SetThickness(3);
  ext->RestoreThicknesses();
  EXPECT_DOUBLE_EQ(7, t.stiffener->GetThickness());
  // Saved in mode 0, the thickness top had no default: it comes back as 0.
  double top = -1;
  t.stiffener->GetThicknessTop(top);
  EXPECT_DOUBLE_EQ(0, top);
  // A stiffener that has its thickness top keeps it.
  t.stiffener->SetThicknessTop(0.5);
  ext->CreateMissingParameters();
  t.stiffener->GetThicknessTop(top);
  EXPECT_DOUBLE_EQ(0.5, top);
}

// The thickness check at the length tolerance: mode 0 tests the thickness, mode 1 the sum of the two
// thicknesses unless symmetric, any other mode passes.
TEST(StiffenerData, ThicknessCheckAtTheTolerance) {
  Tray t;
  ZOVIPrtStiffener_var ext(t.stiffener.get());
  const double tol = ZOVToleranceServices(ZOVBaseUnknown_var(t.stiffener.get()).get()).GetToleranceForLengthes(2);
  ASSERT_GT(tol, 0.0);
  ASSERT_LT(tol, 0.5);
  const struct Case {
    const char* name;
    int mode, sym;
    double thickness, top;
    HRESULT expected;
  } cases[] = {
      {"mode 0 at the tolerance", 0, 1, tol, 0, S_OK},
      {"mode 0 just under the tolerance", 0, 1, tol * 0.99, 0, E_FAIL},
      {"mode 0 minus the tolerance", 0, 1, -tol, 0, E_FAIL},
      {"mode 1 symmetric tests the thickness alone", 1, 1, -1, 2, E_FAIL},
      {"mode 1 not symmetric tests the sum", 1, 0, -1, 2, S_OK},
      {"mode 1 not symmetric, sum under the tolerance", 1, 0, -1, 1, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.stiffener->SetStiffenerMode(c.mode);
    t.stiffener->SetSym(c.sym);
    t.stiffener->SetThickness(c.thickness);
    t.stiffener->SetThicknessTop(c.top);
    EXPECT_EQ(c.expected, ext->CheckThickness());
  }
}

// The depth direction from where the body lies along the profile's normal: written only when there
// is a body before the stiffener; a body on both sides keeps the current one (1 when there is none).
TEST(StiffenerData, DepthDirectionFromTheBody) {
  ZOVISpecAttrKey* depthKey = ZOVKeySetPym::GetKeyStiffenerDepthDirection();
  {
    SCOPED_TRACE("no body before the stiffener");
    padfix::PadPart part;
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 30));
    padfix::Line(s, 10, 20, 90, 20);
    ZOVIStiffener_var stiffener(part.PartFactory()->CreateStiffener(ZOVISpecObject_var(s.get())).get());
    ASSERT_TRUE(stiffener);
    ZOVISpecAttrAccess_var(stiffener.get())->SetInteger(depthKey, 0);
    ZOVIPrtStiffener_var(stiffener.get())->UpdateDepthDirectionFromBody();
    EXPECT_EQ(0, stiffener->GetDepthDirection());
  }
  const struct Case {
    const char* name;
    double height;
    int before, after;
  } cases[] = {
      {"body only below", 30, 1, -1},
      {"body on both sides keeps -1", 2, -1, -1},
      {"body on both sides, none yet", 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    padfix::PadPart part;
    part.Pad(part.RectangleSketch(0, 0, 100, 40), 30);
    ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(10, -5, 90, 45, 30), 25);
    ASSERT_EQ("", padfix::UpdateFailure(pocket).key);
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, c.height));
    padfix::Line(s, 10, 20, 90, 20);
    ZOVIStiffener_var stiffener(part.PartFactory()->CreateStiffener(ZOVISpecObject_var(s.get())).get());
    ASSERT_TRUE(stiffener);
    ZOVISpecAttrAccess_var(stiffener.get())->SetInteger(depthKey, c.before);
    ZOVIPrtStiffener_var(stiffener.get())->UpdateDepthDirectionFromBody();
    EXPECT_EQ(c.after, stiffener->GetDepthDirection());
  }
}

class StiffenerReuse : public ::testing::Test {
 protected:
  void SetUp() override { ZOVSetPrtSwitch(ZOVSwitch_optim_update, 1); }
  void TearDown() override { ZOVResetPrtSwitches(); }
};

TEST_F(StiffenerReuse, PreviewThenBuildExtrudesOnce) {
  Bracket b;
  ASSERT_EQ("", padfix::UpdateFailure(b.pad).key);
  const unsigned long runs = ZOVTopPrism::GetRunCount();
  EXPECT_EQ(0, ZOVIPrtPreview_var(b.stiffener.get())->ComputePreview());
  EXPECT_EQ(runs + 1, ZOVTopPrism::GetRunCount());
  ASSERT_EQ("", padfix::UpdateFailure(b.Feature()).key);
  EXPECT_EQ(runs + 1, ZOVTopPrism::GetRunCount());
  EXPECT_NEAR(43000, Volume(padfix::BodyOut(b.Feature())), 1e-3);
  // The build kept no reference: the next build extrudes again.
  b.stiffener->SetThickness(6);
  ASSERT_EQ("", padfix::UpdateFailure(b.Feature()).key);
  EXPECT_EQ(runs + 2, ZOVTopPrism::GetRunCount());
  EXPECT_NEAR(45500, Volume(padfix::BodyOut(b.Feature())), 1e-3);
}

TEST(StiffenerRecipe, MalformedRows) {
  const std::string sketch = R"({ "sketch": "S", "plane": "XY", "geometry": [ { "line": [[0, 0], [10, 0]] } ] })";
  const struct {
    const char* step;
    const char* expected;
  } malformed[] = {
      {R"({ "stiffener": "W", "profile": "S", "mode": "sideways" })", "\"mode\""},
      {R"({ "stiffener": "W", "profile": "Nowhere" })", "Nowhere"},
      {R"({ "stiffener": "W", "profile": "S", "thickness": "thick" })", "\"thickness\""},
      {R"({ "stiffener": "W", "profile": "S", "depth": 3 })", "depth"},
  };
  for (const auto& m : malformed) {
    SCOPED_TRACE(m.step);
    recipehost::Scratch scratch;
    auto r = recipehost::RunRecipe(scratch, R"({ "steps": [ )" + sketch + ", " + m.step + " ] }");
    recipehost::ExpectMalformed(scratch, r, m.expected);
  }
}

}  // namespace
