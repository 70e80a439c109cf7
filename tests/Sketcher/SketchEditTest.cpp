// Editing a sketch: stamps, rebuilds that follow the geometry, failed builds that keep the previous
// result, shared end points, removal of elements, refused input.
#include <limits>

#include "SketchTestTools.h"
#include "ZOVIDescendants.h"
#include "ZOVI2DProperties.h"

using namespace sketchtest;

namespace {

// Edits sketches and checks their stamps, their elements and the body built from them. Most tests
// draw elements, build once through Result, change a point, a curve or an attribute, then build
// again and measure the new wire. The failing cases come from a table of small edit functions,
// each of which leaves the sketch impossible to build in its own way; CollapseLine also serves the
// test of the diagnostic. A first good build comes before each tabled edit, since the previous
// result is what must survive it.
class SketchEdit : public SketchFixture {};

TEST_F(SketchEdit, MovingAPointMakesTheSketchAndItsDependantsOutOfDateAndTheRebuildFollows) {
  ZOVISketch_var s = NewSketch();
  ASSERT_TRUE(Line(s, 0, 0, 10, 0) != NULL_var);
  ZOVISpecObject_var l2 = Line(s, 10, 0, 10, 10);
  ZOVI2DPoint_var end;
  ASSERT_EQ(S_OK, ZOVI2DCurve_var(l2.get())->GetEndPoint(end));
  // A feature that uses the sketch.
  ZOVSpecContainer::RegisterCatalogText("TstSketchUser.feat", "startup TstSketchUser\n  attr Sketch object in\n");
  ASSERT_EQ(S_OK, _cont->OpenCatalog("TstSketchUser.feat", ""));
  ZOVISpecObject_var user = _cont->InstanciateStartUp("TstSketchUser", "");
  // This link makes the sketch an input of the user feature, so an edit of a point has two levels
  // to travel: point to sketch, then sketch to user.
  ZOVISpecAttrAccess_var(user.get())->SetSpecObject(ZOVSpecAttrKeyOf("Sketch"), s, 0, 0);
  ASSERT_EQ(0, user->Update(NULL_var));
  ZOVISpecObject_var spec(s.get());
  EXPECT_EQ(1, spec->IsUpToDate(NULL_var));
  EXPECT_EQ(1, user->IsUpToDate(NULL_var));
  // Holding the first body also keeps its address from being reused, so comparing the two pointers
  // later really tells the bodies apart.
  ZOVBody_var first(Result(s, false));  // kept alive to see it leave the factory
  ASSERT_NE(nullptr, first.get());
  EXPECT_NEAR(10, first->GetBoundingBox().GetHigh().GetY(), 1e-3);

  double moved[2] = {10, 25};
  ASSERT_EQ(S_OK, end->SetPointData(moved));
  // Both stamps have to drop on the write to the point alone, before any update has run.
  EXPECT_EQ(0, spec->IsUpToDate(NULL_var));
  EXPECT_EQ(0, user->IsUpToDate(NULL_var));
  ASSERT_EQ(0, user->Update(NULL_var));  // brings the sketch up to date first
  EXPECT_EQ(1, spec->IsUpToDate(NULL_var));
  ZOVBody* second = Result(s, false);
  ASSERT_NE(nullptr, second);
  EXPECT_NE(first.get(), second);
  EXPECT_NEAR(25, second->GetBoundingBox().GetHigh().GetY(), 1e-3);
  // 10 for the first line, which is unchanged, plus 25 for the second, now from (10, 0) to (10,
  // 25).
  EXPECT_NEAR(35, WireLength(WireAt(second, 1)), kTol);
  // The previous body left the factory.
  EXPECT_EQ(0, _factory->Contains(first));
}

TEST_F(SketchEdit, ChangingARadiusOrAnArcMovesItsEndsAndTheLinesSharingThem) {
  ZOVISketch_var s = NewSketch();
  double c[2] = {0, 0};
  ZOVISpecObject_var circle = Draw(s)->CreateCircle(c, 5);
  ZOVBody* before = Result(s);
  ASSERT_NE(nullptr, before);
  // The circumference is 2 * pi * r: 10 * pi for radius 5, and 16 * pi once the radius is 8.
  EXPECT_NEAR(10 * M_PI, WireLength(WireAt(before, 1)), 1e-6);
  ASSERT_EQ(S_OK, ZOVI2DCircle_var(circle.get())->SetRadius(8));
  EXPECT_EQ(0, ZOVISpecObject_var(s.get())->IsUpToDate(NULL_var));
  ZOVBody* after = Result(s);
  EXPECT_NEAR(16 * M_PI, WireLength(WireAt(after, 1)), 1e-6);

  // An arc from (10, 0) to (0, 10) and a line from its end: the line's start follows the arc.
  ZOVISketch_var t = NewSketch();
  ZOVI2DCircle_var arc(Draw(t)->CreateCircle(c, 10, 0, 90).get());
  ASSERT_TRUE(arc != NULL_var);
  ZOVI2DPoint_var arcEnd;
  ASSERT_EQ(S_OK, arc->GetEndPoint(arcEnd));
  ZOVI2DCurve_var line(Line(t, 0, 10, -10, 10).get());
  // The line was drawn with a start point of its own at (0, 10). Replacing it with the arc's end
  // makes the two curves share one point object, which is why the line can follow the arc.
  ASSERT_EQ(S_OK, line->SetStartPoint(arcEnd, 0));
  // The arc's end goes from (0, 10) to (-10, 0), so the line now runs from there to (-10, 10). The
  // wire is half a circle, 10 * pi, plus a line of length 10.
  ASSERT_EQ(S_OK, arc->SetAngles(0, 180));
  double a[2], b[2];
  ASSERT_EQ(S_OK, line->GetEndPoints(a, b));
  EXPECT_NEAR(-10, a[0], 1e-9);
  EXPECT_NEAR(0, a[1], 1e-9);
  ZOVBody* body = Result(t);
  ASSERT_NE(nullptr, body);
  ASSERT_EQ(1, body->GetNbDomains());
  EXPECT_EQ(2, WireAt(body, 1)->GetNbEdges());
  EXPECT_NEAR(10 * M_PI + std::hypot(0, 10), WireLength(WireAt(body, 1)), 1e-6);
  // An arc's end point only moves along its circle.
  double off[2] = {3, 3}, on[2] = {0, -10};
  EXPECT_EQ(E_FAIL, arcEnd->SetPointData(off));
  EXPECT_EQ(S_OK, arcEnd->SetPointData(on));
  double c2[2], r, a0, a1;
  ASSERT_EQ(S_OK, arc->GetCircleData(c2, r, a0, a1));
  EXPECT_NEAR(0, a0, 1e-9);
  EXPECT_NEAR(270, a1, 1e-9);
}

TEST_F(SketchEdit, MovingACircleCentreMovesTheWholeArc) {
  ZOVISketch_var s = NewSketch();
  double c[2] = {0, 0};
  ZOVI2DCircle_var arc(Draw(s)->CreateCircle(c, 4, 0, 90).get());
  ZOVI2DPoint_var centre, start;
  ASSERT_EQ(S_OK, arc->GetCenterPoint(centre));
  ASSERT_EQ(S_OK, arc->GetStartPoint(start));
  double to[2] = {100, 50};
  ASSERT_EQ(S_OK, centre->SetPointData(to));
  double p[2];
  // The start at angle 0 was (4, 0); shifted with the centre by (100, 50) it is (104, 50).
  start->GetPointData(p);
  EXPECT_NEAR(104, p[0], 1e-9);
  EXPECT_NEAR(50, p[1], 1e-9);
  // The quarter arc covers x from 100 to 104 and y from 50 to 54, so these two sides of the box
  // show that the whole curve moved.
  ZOVMathBox box = Result(s)->GetBoundingBox();
  EXPECT_NEAR(100, box.GetLow().GetX(), 1e-3);
  EXPECT_NEAR(54, box.GetHigh().GetY(), 1e-3);
}

// A build that cannot be made reports the sketcher's key through the update error and keeps the
// previous result.
struct BadEdit {
  const char* name;
  const char* key;
  // Receives the sketch, its line and its arc, and changes whichever it needs; the others are
  // ignored.
  void (*edit)(const ZOVISketch_var&, const ZOVISpecObject_var& iLine, const ZOVISpecObject_var& iCircle);
};

class SketchBadEdit : public SketchFixture, public ::testing::WithParamInterface<BadEdit> {};

TEST_P(SketchBadEdit, FailsWithItsKeyAndKeepsThePreviousResult) {
  const BadEdit& c = GetParam();
  ZOVISketch_var s = NewSketch();
  ZOVISpecObject_var line = Line(s, 0, 0, 10, 0);
  double centre[2] = {20, 0};
  // The arc starts at (23, 0), clear of the line, so an edit spoils one element while the other
  // stays valid.
  ZOVISpecObject_var circle = Draw(s)->CreateCircle(centre, 3, 0, 90);
  ZOVBody* good = Result(s);
  ASSERT_NE(nullptr, good);
  c.edit(s, line, circle);
  // This call runs the build that fails, so it has to come before the stored update error is read.
  EXPECT_EQ(c.key, FailingUpdateKey(s)) << c.name;
  ZOVIUpdateError_var ue(s.get());
  ASSERT_TRUE(ue != NULL_var);
  ASSERT_NE(nullptr, ue->GetUpdateError()) << c.name;
  EXPECT_STREQ(c.key, ue->GetUpdateError()->GetNLSMessageId());
  EXPECT_EQ(0, ZOVISpecObject_var(s.get())->IsUpToDate(NULL_var));
  // The same body object is expected, not an equal one made again.
  EXPECT_EQ(good, Result(s, false)) << c.name;
  EXPECT_EQ(1, _factory->Contains(good));
}

void CollapseLine(const ZOVISketch_var&, const ZOVISpecObject_var& iLine, const ZOVISpecObject_var&) {
  ZOVI2DPoint_var end;
  ZOVI2DCurve_var(iLine.get())->GetEndPoint(end);
  // The line starts at (0, 0), so it is left 0.0001 long. CreateLine refuses such a length at
  // once, but moving an existing end point is accepted and the build has to catch it.
  double at[2] = {0, 0.0001};
  end->SetPointData(at);
}
void NullRadius(const ZOVISketch_var&, const ZOVISpecObject_var&, const ZOVISpecObject_var& iCircle) {
  // Zero passes the setter, unlike NaN, and is reported by the build with the same key as a
  // negative radius.
  ZOVI2DCircle_var(iCircle.get())->SetRadius(0);
}
void NegativeRadius(const ZOVISketch_var&, const ZOVISpecObject_var&, const ZOVISpecObject_var& iCircle) {
  ZOVI2DCircle_var(iCircle.get())->SetRadius(-2);
}
void TinyArc(const ZOVISketch_var&, const ZOVISpecObject_var&, const ZOVISpecObject_var& iCircle) {
  // The sweep is not zero, but on radius 3 it is only about 5e-7 long.
  ZOVI2DCircle_var(iCircle.get())->SetAngles(10, 10.00001);
}
void NotANumber(const ZOVISketch_var&, const ZOVISpecObject_var& iLine, const ZOVISpecObject_var&) {
  ZOVI2DPoint_var end;
  ZOVI2DCurve_var(iLine.get())->GetEndPoint(end);
  // Written straight into the attribute, since setters such as SetLineData and SetRadius refuse
  // NaN and the build would not get to see it.
  ZOVISpecAttrAccess_var(end.get())->SetDouble(ZOVSpecAttrKeyOf("U"), std::numeric_limits<double>::quiet_NaN());
}
void LostPoint(const ZOVISketch_var&, const ZOVISpecObject_var& iLine, const ZOVISpecObject_var&) {
  // The line stays in the sketch without its end point.
  ZOVISpecAttrAccess_var(iLine.get())->UnsetAttributeValue(ZOVSpecAttrKeyOf("EndPoint"));
}
void FlatAxis(const ZOVISketch_var& s, const ZOVISpecObject_var&, const ZOVISpecObject_var&) {
  ZOVISpecAttrAccess_var a(s.get());
  // Entries 7 to 9 hold the V direction. SetAbsoluteAxis refuses parallel directions, so the
  // attribute is written directly to bring the build to this state.
  for (int i = 7; i <= 9; ++i) a->SetDouble(ZOVSpecAttrKeyOf("AbsoluteAxis"), i == 7 ? 1.0 : 0.0, i);  // V = H
}

INSTANTIATE_TEST_SUITE_P(Edits, SketchBadEdit,
                         ::testing::Values(BadEdit{"CollapsedLine", "SketchDegenerateLine", CollapseLine},
                                           BadEdit{"NullRadius", "SketchBadRadius", NullRadius},
                                           BadEdit{"NegativeRadius", "SketchBadRadius", NegativeRadius},
                                           BadEdit{"TinyArc", "SketchBadArc", TinyArc},
                                           BadEdit{"NotANumber", "SketchBadValue", NotANumber},
                                           BadEdit{"LostPoint", "SketchMissingPoint", LostPoint},
                                           BadEdit{"FlatAxis", "SketchBadAxis", FlatAxis}),
                         [](const ::testing::TestParamInfo<BadEdit>& i) { return std::string(i.param.name); });

TEST_F(SketchEdit, TheDiagnosticOfAFailedBuildNamesTheElement) {
  ZOVISketch_var s = NewSketch();
  ZOVISpecObject_var line = Line(s, 0, 0, 10, 0);
  // CollapseLine does not look at its third argument, so a null circle will do.
  CollapseLine(s, line, NULL_var);
  // Called for its effect: the failed build fills the update error read below.
  FailingUpdateKey(s);
  ZOVIUpdateError_var ue(s.get());
  ASSERT_NE(nullptr, ue->GetUpdateError());
  std::string diagnostic = ue->GetUpdateError()->GetDiagnostic().str();
  EXPECT_NE(std::string::npos, diagnostic.find(line->GetName().str())) << diagnostic;
  EXPECT_NE(std::string::npos, diagnostic.find("shorter than the tolerance")) << diagnostic;
  // Repaired, the sketch builds again and the error goes.
  ZOVI2DPoint_var end;
  ZOVI2DCurve_var(line.get())->GetEndPoint(end);
  double at[2] = {0, 5};
  ASSERT_EQ(S_OK, end->SetPointData(at));
  ASSERT_NE(nullptr, Result(s));
  // The handle was taken while the error stood; after a good build it must read null.
  EXPECT_EQ(nullptr, ue->GetUpdateError());
}

TEST_F(SketchEdit, SharedEndPointsChainLinesAndTheReplacedPointGoes) {
  ZOVISketch_var s = NewSketch();
  ZOVI2DCurve_var l1(Line(s, 0, 0, 10, 0).get());
  ZOVI2DCurve_var l2(Line(s, 12, 1, 10, 10).get());  // its start is not at l1's end
  ZOVIDescendants_var children(s.get());
  ZOVListValZOVISpecObject_var points;
  children->GetDirectChildren("ZOVI2DPoint", points);
  ASSERT_EQ(4, points.Size());
  ZOVI2DPoint_var shared;
  ASSERT_EQ(S_OK, l1->GetEndPoint(shared));
  ASSERT_EQ(S_OK, l2->SetStartPoint(shared, 0));
  // Emptied so that the size below counts the points of this query alone: the start l2 had at (12,
  // 1) has gone, leaving 4 - 1 = 3.
  points.RemoveAll();
  children->GetDirectChildren("ZOVI2DPoint", points);
  EXPECT_EQ(3, points.Size());
  ZOVBody* body = Result(s);
  ASSERT_EQ(1, body->GetNbDomains());
  EXPECT_TRUE(IsChain(WireAt(body, 1)));
  // The second line now starts at (10, 0) instead of (12, 1), so each line is 10 long.
  EXPECT_NEAR(20, WireLength(WireAt(body, 1)), kTol);
  // Moving the shared point moves both lines' ends.
  double to[2] = {10, -10};
  ASSERT_EQ(S_OK, shared->SetPointData(to));
  // The first line becomes the diagonal from (0, 0) to (10, -10) and the second runs from (10,
  // -10) to (10, 10), which is 20.
  EXPECT_NEAR(std::hypot(10, 10) + 20, WireLength(WireAt(Result(s), 1)), kTol);
  // A point of another sketch is refused.
  ZOVISketch_var other = NewSketch();
  ZOVI2DCurve_var foreign(Line(other, 0, 0, 1, 1).get());
  ZOVI2DPoint_var theirs;
  foreign->GetEndPoint(theirs);
  EXPECT_EQ(E_INVALIDARG, l1->SetStartPoint(theirs, 0));
}

TEST_F(SketchEdit, RemovingACurveTakesItsPointsAndRebuildsWithoutIt) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 10, 10);
  double p[2] = {50, 50};
  ZOVISpecObject_var lone = Draw(s)->CreatePoint(p);
  // Counts the wires alone, because the lone point makes a domain of its own.
  ASSERT_EQ(1, CountDomains(Result(s), "ZOVWire"));
  ZOVIDescendants_var children(s.get());
  ZOVListValZOVISpecObject_var curves;
  children->GetDirectChildren("ZOVI2DCurve", curves);
  ASSERT_EQ(4, curves.Size());
  EXPECT_EQ(13, children->GetChildrenCount());  // 4 lines, their 8 points, the point
  // The first line goes with its two points, through the children's interface.
  ASSERT_EQ(S_OK, children->RemoveChild(curves[1]));
  EXPECT_EQ(10, children->GetChildrenCount());
  EXPECT_EQ(0, ZOVISpecObject_var(s.get())->IsUpToDate(NULL_var));
  ZOVBody* body = Result(s);
  // One domain is the open wire of the three lines left, the other is the lone point.
  ASSERT_EQ(2, body->GetNbDomains());
  EXPECT_EQ(3, WireAt(body, 1)->GetNbEdges());
  EXPECT_EQ(0, WireAt(body, 1)->IsClosed());
  // A point that ends a curve cannot go on its own.
  ZOVI2DPoint_var used;
  // The list was filled before the removal, and its second entry is still a line of the sketch.
  ZOVI2DCurve_var(curves[2].get())->GetStartPoint(used);
  EXPECT_EQ(E_FAIL, Draw(s)->RemoveGeometry(used));
  EXPECT_EQ(S_OK, Draw(s)->RemoveGeometry(lone));
  EXPECT_EQ(1, Result(s)->GetNbDomains());
}

TEST_F(SketchEdit, BadInputIsRefusedAndMakesNothing) {
  ZOVISketch_var s = NewSketch();
  ZOVI2DWFFactory_var f = Draw(s);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The last point is finite, but only 0.0001 from the first, too near for a line.
  double ok[2] = {0, 0}, far[2] = {10, 0}, bad[2] = {nan, 0}, close[2] = {0.0001, 0};
  EXPECT_TRUE(f->CreatePoint(nullptr) == NULL_var);
  EXPECT_TRUE(f->CreatePoint(bad) == NULL_var);
  EXPECT_TRUE(f->CreateLine(ok, nullptr) == NULL_var);
  EXPECT_TRUE(f->CreateLine(ok, bad) == NULL_var);
  EXPECT_TRUE(f->CreateLine(ok, close) == NULL_var);
  EXPECT_TRUE(f->CreateCircle(ok, 0) == NULL_var);
  EXPECT_TRUE(f->CreateCircle(ok, -1) == NULL_var);
  EXPECT_TRUE(f->CreateCircle(ok, nan) == NULL_var);
  EXPECT_TRUE(f->CreateCircle(ok, 2, nan, 10) == NULL_var);
  EXPECT_TRUE(f->CreateConstraint(NULL_var, NULL_var, NULL_var, 1, 0, 0) == NULL_var);
  // One count covers all the refusals above: a refused line must not leave behind an end point
  // made on the way.
  EXPECT_EQ(0, ZOVIDescendants_var(s.get())->GetChildrenCount());
  // Setters refuse what is not a number; the element keeps its value.
  ZOVI2DLine_var line(f->CreateLine(ok, far).get());
  EXPECT_EQ(E_INVALIDARG, line->SetLineData(ok, bad));
  // A call with one good point and one bad point must not be applied in part.
  EXPECT_NEAR(10, line->GetLength(), kTol);
  ZOVI2DCircle_var circle(f->CreateCircle(ok, 2).get());
  EXPECT_EQ(E_INVALIDARG, circle->SetRadius(nan));
  EXPECT_EQ(E_FAIL, circle->SetAngles(0, 90));  // a full circle has no angles
  ZOVI2DPoint_var none;
  EXPECT_EQ(E_FAIL, circle->GetStartPoint(none));
  // The axis refuses null and parallel directions.
  EXPECT_EQ(E_INVALIDARG, s->SetAbsoluteAxis(ZOVMathPoint(), ZOVMathVector(0, 0, 0), ZOVMathVector(0, 1, 0)));
  // Opposite directions of different lengths count as parallel too.
  EXPECT_EQ(E_INVALIDARG, s->SetAbsoluteAxis(ZOVMathPoint(), ZOVMathVector(1, 0, 0), ZOVMathVector(-2, 0, 0)));
  ZOVISketchFactory_var sf(static_cast<ZOVIContainer*>(_cont));
  EXPECT_TRUE(sf->CreateSketch(ZOVMathPoint(), ZOVMathVector(1, 1, 0), ZOVMathVector(2, 2, 0), 0) == NULL_var);
}

TEST_F(SketchEdit, AnArcOfAFullTurnIsAFullCircleAndAnglesWrap) {
  ZOVISketch_var s = NewSketch();
  double c[2] = {0, 0};
  // From 30 to 400 is 370 degrees, more than a turn, so the result is a full circle.
  ZOVI2DCircle_var full(Draw(s)->CreateCircle(c, 2, 30, 400).get());
  EXPECT_EQ(1, full->IsFullCircle());
  ZOVI2DCircle_var wrap(Draw(s)->CreateCircle(c, 3, 300, 30).get());  // through 0
  double cc[2], r, a0, a1;
  ASSERT_EQ(S_OK, wrap->GetCircleData(cc, r, a0, a1));
  // The end is kept above the start: 30 becomes 30 + 360 = 390, a sweep of 90 degrees and not of
  // -270.
  EXPECT_NEAR(300, a0, 1e-9);
  EXPECT_NEAR(390, a1, 1e-9);
  EXPECT_NEAR(3 * 90 * M_PI / 180, wrap->GetLength(), 1e-9);
  ZOVBody* body = Result(s);
  ASSERT_EQ(2, body->GetNbDomains());
  // The second domain comes from the second circle drawn; a quarter turn on radius 3 is 3 * pi /
  // 2.
  EXPECT_NEAR(3 * M_PI / 2, WireAt(body, 2)->GetEdge(1)->GetLength(), 1e-6);
}

TEST_F(SketchEdit, EditionBracketsNestAndClosingWithoutOpeningFails) {
  ZOVISketch_var s = NewSketch();
  EXPECT_EQ(0, s->IsEditionOpen());
  EXPECT_EQ(E_FAIL, s->CloseEdition(0, 0));
  ASSERT_EQ(S_OK, s->OpenEdition(0));
  // Two openings need two closings, so the first CloseEdition below still leaves the edition open.
  ASSERT_EQ(S_OK, s->OpenEdition(0));
  Rectangle(s, 0, 0, 1, 1);
  EXPECT_EQ(S_OK, s->CloseEdition(0, 0));
  EXPECT_EQ(1, s->IsEditionOpen());
  EXPECT_EQ(S_OK, s->CloseEdition(0, 0));
  EXPECT_EQ(0, s->IsEditionOpen());
  EXPECT_EQ(1, Result(s)->GetNbDomains());
  // Bringing an unchanged sketch up to date for a profile (edition, projections) changes nothing.
  ZOVISpecObject_var spec(s.get());
  ASSERT_EQ(1, spec->IsUpToDate(NULL_var));
  ASSERT_EQ(S_OK, s->OpenEdition(0));
  ZOVListValZOVI2DWFGeometry_var updated;
  EXPECT_EQ(S_OK, Draw(s)->UpdateProjections(updated, ZOVI2DCurve_var(), ZOVSkmKindAll, 1));
  EXPECT_EQ(0, updated.Size());
  ASSERT_EQ(S_OK, s->CloseEdition(0, 0));
  EXPECT_EQ(1, spec->IsUpToDate(NULL_var));
  // Evaluate says the geometry changed.
  ASSERT_EQ(S_OK, s->Evaluate());
  EXPECT_EQ(0, spec->IsUpToDate(NULL_var));
}

}  // namespace
