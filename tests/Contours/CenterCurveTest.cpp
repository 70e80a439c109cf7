// The center curve of a swept feature: its curve element (a wireframe element, a sketch or a B-rep
// edge reference), what it hides and shows, its check, its visible children and its aggregation of
// sketches under the swept feature.
#include <cmath>

#include "ContoursFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIPrtCenterCurve.h"
#include "ZOVIPrtPart.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVPrtSwitches.h"

namespace contours {
namespace {

// Gives the tests below a curve to work on, a one-number form of its check and the show state of
// an element. NewCenterCurve reports a missing interface with EXPECT and still returns the handle,
// so a test that must stop there asserts on it again.
class CenterCurveTest : public ContoursFixture {
 protected:
  ZOVIPrtCenterCurve_var NewCenterCurve(const char* iType = "CenterCurve") {
    ZOVISpecObject_var spec = Instanciate(iType);
    ZOVIPrtCenterCurve_var curve(spec.get());
    EXPECT_TRUE(curve != NULL_var) << iType;
    return curve;
  }
  // Folds the two answers of CheckCenterCurve into one number: 0 for success with id 0, -1 for
  // success with another id, and the id itself on failure. As id starts at -1, a success that
  // leaves it unwritten also gives -1 and cannot pass for a usable curve.
  static int Check(const ZOVIPrtCenterCurve_var& iCurve) {
    int id = -1;
    int ok = iCurve->CheckCenterCurve(0, id);
    return ok ? (id == 0 ? 0 : -1) : id;
  }
  static int ShowState(ZOVBaseUnknown* iElement) { return ZOVIGraphicProperties_var(iElement)->GetShowState(); }
};

// Each getter is handed a handle that already holds an object, so the null found afterwards proves
// that the getter cleared it. A handle that started empty would pass even if nothing were written.
TEST_F(CenterCurveTest, UnsetCenterCurveGivesNothing) {
  for (const char* type : {"CenterCurve", "CenterCrv"}) {
    ZOVIPrtCenterCurve_var curve = NewCenterCurve(type);
    ASSERT_TRUE(curve != NULL_var);
    ZOVISpecObject_var element = Instanciate("TstPlane");
    curve->GetCenterCurve(element);
    EXPECT_TRUE(element == NULL_var);
    ZOVGeometry_var plane(static_cast<ZOVGeometry*>(_factory->CreatePlane(ZOVMathPlane())));
    curve->GetCenterCurvePlane(plane);
    EXPECT_TRUE(plane == NULL_var);
    ZOVBody_var body(WireBody({{{0, 0, 0}, {1, 0, 0}}}));
    curve->GetCenterCurveBody(body);
    EXPECT_TRUE(body == NULL_var);
    EXPECT_EQ(0x20001, Check(curve));
  }
}

TEST_F(CenterCurveTest, WireframeCurveIsHiddenWhileItServes) {
  ZOVIPrtCenterCurve_var curve = NewCenterCurve();
  // The log is attached before the first SetCenterCurve, as the counts below start from zero and
  // include that call.
  NotificationLog log(curve.get());
  ZOVBody* body = WireBody({{{0, 0, 0}, {20, 0, 0}, {20, 10, 5}}});
  ZOVISpecObject_var first = Wireframe(body);
  EXPECT_EQ(S_OK, curve->SetCenterCurve(first));
  EXPECT_EQ(1, log.Count("ZOVPrtModifyCenterCurveNotification"));
  EXPECT_EQ(0, ShowState(first.get()));
  // The last notification follows the show state: 1 while the element is hidden as the curve, back
  // to 0 once it is replaced.
  EXPECT_EQ(1, ZOVIMMNotifier_var(first.get())->GetLastNotification());
  ZOVISpecObject_var got;
  curve->GetCenterCurve(got);
  EXPECT_TRUE(got == first);
  ZOVBody_var gotBody;
  curve->GetCenterCurveBody(gotBody);
  EXPECT_TRUE(gotBody == ZOVBody_var(body));
  ZOVGeometry_var plane;
  curve->GetCenterCurvePlane(plane);
  EXPECT_TRUE(plane == NULL_var);  // not a sketch
  EXPECT_EQ(0, Check(curve));

  // One call has to do both halves of the exchange: the first element is shown again and the
  // second is hidden. The log adds up over the test, so the count of 2 means one notification for
  // each SetCenterCurve.
  ZOVISpecObject_var second = Wireframe(WireBody({{{0, 0, 0}, {0, 30, 0}}}));
  curve->SetCenterCurve(second);
  EXPECT_EQ(1, ShowState(first.get()));
  EXPECT_EQ(0, ZOVIMMNotifier_var(first.get())->GetLastNotification());
  EXPECT_EQ(0, ShowState(second.get()));
  EXPECT_EQ(2, log.Count("ZOVPrtModifyCenterCurveNotification"));
}

struct CurveCheckCase {
  const char* name;
  // Each inner list is one open chain in sketch coordinates; n points give n - 1 lines.
  std::vector<std::vector<std::pair<double, double>>> polylines;
  std::vector<std::pair<double, double>> points;
  int code;  // 0: usable
};

class CenterCurveCheckTest : public CenterCurveTest, public ::testing::WithParamInterface<CurveCheckCase> {};

TEST_P(CenterCurveCheckTest, OneWireWithEdgesAndNoPoint) {
  const CurveCheckCase& c = GetParam();
  ZOVISketch_var sketch = NewSketch();
  for (const auto& p : c.polylines) Polyline(sketch, p);
  for (const auto& p : c.points) Point(sketch, p.first, p.second);
  // The update comes after all the drawing and before the sketch becomes the curve, so that the
  // check sees the finished sketch.
  ZOVISpecObject_var(sketch.get())->Update(NULL_var);
  ZOVIPrtCenterCurve_var curve = NewCenterCurve();
  curve->SetCenterCurve(ZOVISpecObject_var(sketch.get()));
  EXPECT_EQ(c.code, Check(curve));
}

// In TwoWires the lines at v = 0 and v = 20 do not touch, so they cannot form one wire; the code
// is the one an unset curve gives. In PolylineAndPoint the line alone would do, and the point at
// (30, 30), away from it, is what brings 0x20006.
INSTANTIATE_TEST_SUITE_P(Cases, CenterCurveCheckTest,
                         ::testing::Values(CurveCheckCase{"OnePolyline", {{{0, 0}, {10, 0}, {10, 10}}}, {}, 0},
                                           CurveCheckCase{"PolylineAndPoint", {{{0, 0}, {10, 0}}}, {{30, 30}}, 0x20006},
                                           CurveCheckCase{"TwoWires", {{{0, 0}, {10, 0}}, {{0, 20}, {10, 20}}}, {}, 0x20001}),
                         [](const ::testing::TestParamInfo<CurveCheckCase>& i) { return std::string(i.param.name); });

// The sketch lies at z = 7 rather than 0, so a plane taken from the part's origin would fail the
// distance test.
TEST_F(CenterCurveTest, SketchCurveGivesItsPlaneAndIsHidden) {
  ZOVISketch_var sketch = NewSketch(ZOVMathPoint(0, 0, 7));
  Polyline(sketch, {{0, 0}, {10, 0}, {10, 10}});
  ZOVISpecObject_var(sketch.get())->Update(NULL_var);
  ZOVIPrtCenterCurve_var curve = NewCenterCurve();
  curve->SetCenterCurve(ZOVISpecObject_var(sketch.get()));
  EXPECT_EQ(0, ShowState(sketch.get()));
  ZOVGeometry_var geometry;
  curve->GetCenterCurvePlane(geometry);
  auto* plane = dynamic_cast<ZOVPlane*>(geometry.get());
  ASSERT_NE(nullptr, plane);
  // The absolute value accepts a normal along +z or -z. With the point (1, 1, 7) at distance 0,
  // that settles the plane as z = 7, whatever its origin.
  EXPECT_NEAR(1.0, std::fabs(plane->GetNormal().GetZ()), 1e-9);
  EXPECT_NEAR(0.0, plane->GetMathPlane().DistanceTo(ZOVMathPoint(1, 1, 7)), 1e-9);
  // Replaced, the sketch is shown again.
  curve->SetCenterCurve(Wireframe(WireBody({{{0, 0, 0}, {0, 30, 0}}})));
  EXPECT_EQ(1, ShowState(sketch.get()));
}

TEST_F(CenterCurveTest, EdgeReferenceIsAChildAndShowsInTheTree) {
  ZOVISpecObject_var box = Box("Box", 0, 0, 40, 20, 0, 10);
  // The box spans x 0 to 40, y 0 to 20 and z 0 to 10, so (20, 0, 10) is the middle of its top edge
  // at y = 0, well away from the other edges.
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(box, ZOVMathPoint(20, 0, 10), 1);
  ASSERT_TRUE(edge != NULL_var);
  ZOVIPrtCenterCurve_var curve = NewCenterCurve();
  ZOVIDescendants_var children(curve.get());
  ZOVISpecVisibleChild_var visible(curve.get());
  ASSERT_TRUE(children && visible);
  curve->SetCenterCurve(edge);
  // A position above 0 means that the edge is among the children; 0, expected after the
  // replacement below, means that it is not.
  EXPECT_GT(children->GetPosition(edge.get()), 0);
  // The code is set to -1 before each call whose code is checked, so a value left by an earlier
  // call cannot satisfy the test.
  int code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(edge.get()), code));
  EXPECT_EQ(1, code);

  ZOVISketch_var sketch = NewSketch();
  Polyline(sketch, {{0, 0}, {10, 0}});
  ZOVISpecObject_var(sketch.get())->Update(NULL_var);
  curve->SetCenterCurve(ZOVISpecObject_var(sketch.get()));
  EXPECT_EQ(0, children->GetPosition(edge.get()));
  code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(sketch.get()), code));
  EXPECT_EQ(0, code);
  // A child that is not the curve: the base's answer; no child at all: E_FAIL.
  code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(edge.get()), code));
  EXPECT_EQ(1, code);
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
}

// Both passes make the same calls and differ in the switch alone; the father of the sketch shows
// its effect.
TEST_F(CenterCurveTest, SketchInTheBodyGoesUnderTheSweptFeatureOnlyWithTheSwitch) {
  ZOVIPrtPart_var part(static_cast<ZOVBaseUnknown*>(_cont->GetPart().get()));
  for (int on : {0, 1}) {
    ZOVSetPrtSwitch(ZOVSwitch_sketch_agreg_sol3, on);
    // Each pass makes its own body, sketch and rib, so the links left by the pass with the switch
    // off cannot affect the next one.
    ZOVISpecObject_var body = part->CreateTool("HybridBody");
    ASSERT_TRUE(body != NULL_var);
    ZOVISketch_var sketch = NewSketch();
    Polyline(sketch, {{0, 0}, {10, 0}, {10, 10}});
    ZOVISpecObject_var sketchSpec(sketch.get());
    ZOVISpecObject_var rib = Instanciate("Rib");
    ASSERT_EQ(S_OK, ZOVIDescendants_var(body.get())->AddChild(sketchSpec));
    ASSERT_EQ(S_OK, ZOVIDescendants_var(body.get())->AddChild(rib));
    ZOVISpecObject_var curveSpec = Instanciate("CenterCurve");
    // The curve goes under the rib before it receives the sketch, so that the rib is there as the
    // sketch's possible new father.
    ZOVIDescendants_var(rib.get())->AddChild(curveSpec);
    ZOVIPrtCenterCurve_var curve(curveSpec.get());
    curve->SetCenterCurve(sketchSpec);
    EXPECT_TRUE(sketchSpec->GetFather() == (on ? rib : body)) << on;
    // Let go, the sketch goes back to the body.
    curve->SetCenterCurve(Wireframe(WireBody({{{0, 0, 0}, {0, 30, 0}}})));
    // With the switch on, this proves a move back from the rib; with it off, the sketch was under
    // the body throughout and must simply stay there.
    EXPECT_TRUE(sketchSpec->GetFather() == body) << on;
    EXPECT_EQ(1, ShowState(sketch.get()));
  }
}

}  // namespace
}  // namespace contours
