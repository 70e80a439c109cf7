// The part library's interfaces of a sketch: contours, plane and support, display while profiles use
// it, domains, the sketch used as a profile and as a center curve.
#include "ProfileFixture.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIPrtCenterCurve.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtRevolProfile.h"

using namespace profiletest;

namespace {

// Draws small sketches and reads them back through the part library's interfaces, each obtained by
// building another handle on the same object. The usual path is to draw, update so that the body
// exists, then query; the expected numbers follow from the drawn coordinates. The two
// UpdateForProfile tests break that path on purpose, one by never updating and the other by
// drawing again after the update. Profiles act on the sketch as well as read it, which is why show
// state and notifications are checked too.
class SketchExtensions : public ProfileFixture {
 protected:
  static int Shown(const ZOVISketch_var& s) { return ZOVIGraphicProperties_var(s.get())->GetShowState(); }
};

TEST_F(SketchExtensions, ContoursPlaneAndBoxOfASketch) {
  ZOVISketch_var s = NewSketch(ZOVMathPoint(0, 0, 3));
  Rectangle(s, 0, 0, 10, 20);
  Line(s, 30, 0, 40, 0);
  Update(s);
  ZOVIPrtSketch_var sketch(s.get());
  ASSERT_TRUE(sketch != NULL_var);
  ASSERT_EQ(2, sketch->GetNbContours());
  int closed = 0;
  // The order of the contours is not assumed. Adding up the closed ones gives 1 for a rectangle
  // and a free line, whichever comes first.
  for (int i = 1; i <= 2; ++i) {
    ZOVIPrtContour_var c;
    sketch->GetContour(i, c);
    ASSERT_TRUE(c != NULL_var);
    closed += c->IsClosed() ? 1 : 0;
  }
  EXPECT_EQ(1, closed);
  ZOVIPrtContour_var none;
  // Valid positions are 1 and 2, so 3 and 0 test both ends of the range, and both give an empty
  // handle.
  sketch->GetContour(3, none);
  EXPECT_TRUE(none == NULL_var);
  sketch->GetContour(0, none);
  EXPECT_TRUE(none == NULL_var);

  ZOVMathPlane plane;
  ASSERT_EQ(S_OK, sketch->GetMathPlane(plane));
  EXPECT_NEAR(3.0, plane.GetOrigin().GetZ(), 1e-12);
  ZOVPlane_var geomPlane;
  sketch->GetPlane(geomPlane);
  ASSERT_TRUE(geomPlane != NULL_var);
  double x = 0, y = 0, z = 0;
  // The box covers both contours: x runs from 0 to the line's end at 40 and y from 0 to 20, so the
  // center is (20, 10), at the height 3 of the sketch plane.
  sketch->GetBoxCenter(x, y, z);
  EXPECT_NEAR(20.0, x, 1e-3);
  EXPECT_NEAR(10.0, y, 1e-3);
  EXPECT_NEAR(3.0, z, 1e-3);
}

TEST_F(SketchExtensions, SupportIsThePlaneElementWithoutAPlanarSupport) {
  ZOVISketch_var s = SketchOfRectangles({{0, 0, 10, 10}});
  ZOVBaseUnknown_var support;
  ZOVIPrtSketch_var(s.get())->GetSupport(support);
  ZOVISpecObject_var planeElement;
  // No planar support has been set yet, so the sketch falls back on its own plane element.
  s->GetPlaneElement(planeElement);
  ASSERT_TRUE(planeElement != NULL_var);
  EXPECT_TRUE(support == planeElement);
  // Another sketch's plane element as support: its geometry is a plane, so it is the support.
  ZOVISketch_var other = SketchOfRectangles({{0, 0, 5, 5}});
  ZOVISpecObject_var otherPlane;
  other->GetPlaneElement(otherPlane);
  ASSERT_EQ(S_OK, s->SetPlanarSupport(otherPlane, 0, 0));
  ZOVBaseUnknown_var support2;
  ZOVIPrtSketch_var(s.get())->GetSupport(support2);
  EXPECT_TRUE(support2 == otherPlane);
}

TEST_F(SketchExtensions, ProfilesHideTheirSketchUntilTheLastOneLetsItGo) {
  ZOVISketch_var s = SketchOfRectangles({{0, 0, 10, 10}});
  ZOVIMMNotifier_var notifier(s.get());
  EXPECT_EQ(1, Shown(s));
  ZOVIPrtProfile_var first = ProfileOf(s);
  EXPECT_EQ(0, Shown(s));
  // The notification runs opposite to the show state: 1 once the sketch is hidden, 0 once it is
  // shown again.
  EXPECT_EQ(1, notifier->GetLastNotification());
  ZOVIPrtProfile_var second = ProfileOf(s);
  // One profile lets go by object and the other by position, so both ways of removing an element
  // are covered.
  first->RemoveElement(ZOVISpecObject_var(s.get()));
  EXPECT_EQ(0, Shown(s));  // the second profile still uses it
  second->RemoveElementAt(1);
  EXPECT_EQ(1, Shown(s));
  EXPECT_EQ(0, notifier->GetLastNotification());
}

TEST_F(SketchExtensions, UpdateForProfileBuildsAnOutOfDateSketchWithTheLogForbidden) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 10, 10);
  ZOVISpecObject_var spec(s.get());
  EXPECT_EQ(0, spec->IsUpToDate(NULL_var));
  // The counter is shared by the whole process, so only its increase is checked.
  int forbidden = ZOVIExecLogEnv::GetNbForbidden();
  ZOVIPrtSketch_var(s.get())->UpdateForProfile();
  EXPECT_EQ(1, spec->IsUpToDate(NULL_var));
  EXPECT_EQ(0, s->IsEditionOpen());
  EXPECT_EQ(forbidden + 1, ZOVIExecLogEnv::GetNbForbidden());
  // The counter went up by one, yet the log is allowed again: the ban lasts only as long as the
  // call.
  EXPECT_EQ(0, ZOVIExecLogEnv::IsLogForbidden());
  EXPECT_EQ(1, ZOVIPrtSketch_var(s.get())->GetNbContours());
}

TEST_F(SketchExtensions, UpdateForProfileSwallowsTheBuildErrorOfABrokenSketch) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 10, 10);
  Update(s);
  // Drawn after the update, so the sketch is out of date again and UpdateForProfile has to attempt
  // the build.
  Line(s, 0, 0, 0, 1e-7);  // degenerate: the sketch's build fails
  ZOVIPrtSketch_var sketch(s.get());
  Thrown t = Catch([&] { sketch->UpdateForProfile(); });
  // Catch returns an empty key when nothing is thrown, so the build error did not leave the call.
  // The next two checks show that the edition is closed and the log allowed again after a failure
  // too.
  EXPECT_EQ("", t.key);
  EXPECT_EQ(0, s->IsEditionOpen());
  EXPECT_EQ(0, ZOVIExecLogEnv::IsLogForbidden());
}

TEST_F(SketchExtensions, DomainsGeometryGroupsTheElementsOfEachDomain) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 10, 10);
  Line(s, 20, 0, 30, 0);
  Line(s, 30, 0, 30, 5);
  Update(s);
  ZOVListValZOVISpecObject_var elements;
  ZOVRawCollint counts;
  ZOVIPrtSketch_var(s.get())->GetDomainsGeometry(elements, counts);
  // The elements come as one flat list, and the counts tell how many belong to each domain. The
  // four sides of the rectangle form one domain, and the two lines meeting at (30, 0) the other,
  // hence 4 + 2 = 6.
  ASSERT_EQ(2, counts.Size());
  EXPECT_EQ(4, counts[1]);
  EXPECT_EQ(2, counts[2]);
  EXPECT_EQ(6, elements.Size());
}

TEST_F(SketchExtensions, SketchAsProfileIsAProfileOfItself) {
  ZOVISketch_var s = SketchOfRectangles({{0, 0, 10, 20}});
  ZOVIPrtProfile_var p(s.get());
  ASSERT_TRUE(p != NULL_var);
  EXPECT_EQ(1, p->GetNbElements());
  ZOVISpecObject_var element;
  p->GetElement(1, element);
  EXPECT_TRUE(element == s);
  // The sketch is its own single element, so emptying the list has no effect and the contour stays
  // available.
  p->RemoveAllElements();
  EXPECT_EQ(1, p->GetNbElements());
  EXPECT_EQ(1, p->GetNbContours());
  EXPECT_EQ(S_OK, ZOVIPrtRevolProfile_var(s.get())->CheckOpenProfileForRevolution());

  ZOVBody_var wire, face;
  p->GetBody(0, wire);
  ZOVBody_var sketchBody;
  ZOVIPrtSketch_var(s.get())->GetBody(sketchBody);
  EXPECT_TRUE(wire == sketchBody);  // one closed contour without option 1: the sketch body
  p->GetBody(1, face);
  ASSERT_TRUE(face != NULL_var);
  EXPECT_NEAR(200.0, Area(face), 1e-6);
}

TEST_F(SketchExtensions, SketchAsProfileMakesAFaceForSeveralContoursAndRefusesCrossings) {
  ZOVIPrtProfile_var two(SketchOfRectangles({{0, 0, 10, 10}, {20, 0, 30, 10}}).get());
  ZOVBody_var faces;
  two->GetBody(0, faces);  // several contours: a face even without option 1
  ASSERT_TRUE(faces != NULL_var);
  EXPECT_NEAR(200.0, Area(faces), 1e-6);

  ZOVISketch_var bowTie = NewSketch();
  // The first side, from (0, 0) to (10, 10), and the third, from (10, 0) to (0, 10), cross at (5,
  // 5). Updating such a sketch raises no error; the refusal comes only when the face is requested.
  Polygon(bowTie, {{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  Update(bowTie);
  ZOVBody_var out;
  Thrown t = Catch([&] { ZOVIPrtProfile_var(bowTie.get())->GetBody(1, out); });
  EXPECT_EQ("PrtSketchInp1", t.key);  // not PrtSketchInp12 for a sketch used directly
  EXPECT_EQ(0x20001, t.id);
  // The output handle stays empty when the call throws.
  EXPECT_TRUE(out == NULL_var);
}

TEST_F(SketchExtensions, SketchAsCenterCurve) {
  ZOVISketch_var polyline = NewSketch();
  Line(polyline, 0, 0, 10, 0);
  Line(polyline, 10, 0, 10, 10);
  Update(polyline);
  ZOVIPrtCenterCurve_var curve(polyline.get());
  ASSERT_TRUE(curve != NULL_var);
  ZOVISpecObject_var itself;
  curve->GetCenterCurve(itself);
  EXPECT_TRUE(itself == polyline);
  ZOVGeometry_var plane;
  curve->GetCenterCurvePlane(plane);
  EXPECT_NE(nullptr, dynamic_cast<ZOVPlane*>(plane.get()));
  // Preset to a value that is not a result, so the 0 checked below must have been written by the
  // successful call.
  int id = -1;
  EXPECT_EQ(1, curve->CheckCenterCurve(0, id));
  EXPECT_EQ(0, id);

  ZOVISketch_var twoCurves = NewSketch();
  // The lines are parallel and 5 apart, so they cannot form a single curve.
  Line(twoCurves, 0, 0, 10, 0);
  Line(twoCurves, 0, 5, 10, 5);
  Update(twoCurves);
  EXPECT_EQ(0, ZOVIPrtCenterCurve_var(twoCurves.get())->CheckCenterCurve(0, id));
  EXPECT_EQ(0x20007, id);

  ZOVISketch_var withPoint = NewSketch();
  Line(withPoint, 0, 0, 10, 0);
  // The point lies off the line. It is refused with an identifier of its own, different from the
  // one for two curves.
  double p[2] = {5, 5};
  Draw(withPoint)->CreatePoint(p);
  Update(withPoint);
  EXPECT_EQ(0, ZOVIPrtCenterCurve_var(withPoint.get())->CheckCenterCurve(0, id));
  EXPECT_EQ(0x20006, id);
}

}  // namespace
