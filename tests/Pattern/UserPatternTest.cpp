// User patterns: pockets repeated at a sketch's points (one partly off the plate), a point at the
// item's own place, edits of the positions, a copy switched off, the instance count and the
// refused inputs.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVI2DPoint.h"
#include "ZOVIDescendants.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVILudFactory.h"
#include "ZOVIPattern.h"
#include "ZOVIPatternAnchorPoint.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVPrtSwitches.h"
#include "ZOVKeySetPym.h"
#include "ZOVIPrtSite.h"
#include "ZOVIShape.h"
#include "ZOVIUserPatt.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtGenerToolServices.h"

namespace {

// The anchor point another library gives a pattern it places (contexts 3 and 5).
class TstGivenAnchorExt : public virtual ZOVIPatternAnchorPoint {
  ZOVDeclareClass;

 public:
  HRESULT GetAnchorPoint(ZOVMathPoint& oPoint) override {
    oPoint = ZOVMathPoint(20, 10, 8);
    return S_OK;
  }
};
ZOVImplementClass(TstGivenAnchorExt, CodeExtension, ZOVBaseUnknown, "UserPattern");
ZOVImplementBOA(ZOVIPatternAnchorPoint, TstGivenAnchorExt);

using padfix::BodyOut;
using padfix::Volume;

const double kPi = 3.14159265358979323846;

struct UserPart : padfix::PadPart {
  // A sketch of points on the plane z = iZ.
  ZOVISpecObject_var Points(const std::vector<std::pair<double, double>>& iPoints, double iZ) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, iZ));
    s->OpenEdition(0);
    for (const auto& p : iPoints) {
      const double uv[2] = {p.first, p.second};
      padfix::Draw(s)->CreatePoint(uv);
    }
    s->CloseEdition(0, 0);
    return ZOVISpecObject_var(s.get());
  }
  ZOVISpecObject_var Plate() { return Pad(RectangleSketch(0, 0, 100, 60), 10); }
  ZOVISpecObject_var RoundPocket(double u, double v) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(s, u, v, 3);
    return Pocket(s, 4);
  }
  // A point or an axis system of the part (a reference element; the axes x, y, their cross product).
  ZOVISpecObject_var Point(double x, double y, double z) {
    return ZOVILudFactory_var(static_cast<ZOVIContainer*>(Container()))->CreateReference(0, {x, y, z}, {}, {});
  }
  ZOVISpecObject_var Axes(const ZOVMathPoint& iOrigin, const ZOVMathVector& iX, const ZOVMathVector& iY) {
    return ZOVILudFactory_var(static_cast<ZOVIContainer*>(Container()))->CreateReference(3, iOrigin, iX, iY);
  }
  // The plate, its pocket at (10, 10) and a user pattern of it at the points of a sketch on z = iZ,
  // updated.
  ZOVISpecObject_var PatternedPlate(const std::vector<std::pair<double, double>>& iPoints, double iZ) {
    Plate();
    ZOVISpecObject_var pattern = User(RoundPocket(10, 10), Points(iPoints, iZ));
    pattern->Update(NULL_var);
    return pattern;
  }
  // A user pattern of the item at the point (30, 30, 10).
  ZOVISpecObject_var AtOnePoint(const ZOVISpecObject_var& iItem) {
    ZOVListValZOVISpecObject_var points;
    points.Append(Point(30, 30, 10));
    return PartFactory()->CreateUserPatt(iItem, 1, points, ZOVISpecObject_var());
  }
  ZOVISpecObject_var User(const ZOVISpecObject_var& iItem, const ZOVISpecObject_var& iPoints) {
    ZOVListValZOVISpecObject_var positions;
    if (iPoints) positions.Append(iPoints);
    return PartFactory()->CreateUserPatt(iItem, 1, positions, ZOVISpecObject_var());
  }
};

ZOVIUserPatt_var User(const ZOVISpecObject_var& iPattern) { return ZOVIUserPatt_var(iPattern.get()); }

// The area of a circle of radius 3 centred 1 beyond a straight border, on the near side.
const double kCut = 9 * std::acos(1.0 / 3.0) - std::sqrt(8.0);

TEST(UserPattern, PocketsAtTheSketchsPoints) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  // Points drawn on the plate's bottom: their offset along the sketch's normal is no move.
  ZOVISpecObject_var points = part.Points({{30, 30}, {50, 10}, {90, 50}, {101, 30}}, 0);
  ZOVISpecObject_var pattern = part.User(pocket, points);
  ASSERT_TRUE(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const double expected = 60000 - 4 * (36 * kPi + kCut);
  EXPECT_NEAR(expected, 59514.610, 1e-3);
  EXPECT_NEAR(Volume(BodyOut(pattern)), expected, 1e-5);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  EXPECT_EQ(User(pattern)->GetNbCopy(), 5);
  int n1 = 0, n2 = 0;
  ZOVIPattern_var(pattern.get())->GetNumberOfInstances(n1, n2);
  EXPECT_EQ(std::make_pair(n1, n2), std::make_pair(5, 1));

  std::unique_ptr<ZOVMathGridOfVectors> grid(User(pattern)->GetTransfo());
  ASSERT_EQ(grid->GetFirstSize(), 5);
  const ZOVMathVector v = grid->GetVector(1, 0);
  EXPECT_NEAR(v.GetX(), 20, 1e-9);
  EXPECT_NEAR(v.GetY(), 20, 1e-9);
  EXPECT_NEAR(v.GetZ(), 0, 1e-9);

  // A deeper pocket: every copy follows.
  ZOVIPrism_var(pocket.get())->SetEndLength(6);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 6 * (36 * kPi + kCut), 1e-5);
}

TEST(UserPattern, APointAtTheItemsPlaceIsTheItemAndPositionsCanChange) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var pattern = part.User(pocket, part.Points({{10, 10}, {30, 30}}, 10));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 2 * 36 * kPi, 1e-5);
  // The item and the one position away from it.
  EXPECT_EQ(User(pattern)->GetNbCopy(), 2);

  ZOVListValZOVISpecObject_var other;
  other.Append(part.Points({{30, 30}, {50, 30}, {70, 30}}, 10));
  User(pattern)->SetPositioningElements(other);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 4 * 36 * kPi, 1e-5);
  EXPECT_EQ(User(pattern)->GetNbCopy(), 4);

  // The second position switched off in the site.
  ZOVIPrtSite_var site(User(pattern)->GetSite().get());
  ASSERT_TRUE(site);
  site->Load();
  site->Init(4, 1);
  EXPECT_EQ(site->SetValue(2, 0, 0), S_OK);
  site->ReleaseCache(1);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 3 * 36 * kPi, 1e-5);
  unsigned char off = 0;
  int i = 2, j = 1;
  User(pattern)->IsInstanceAtLocationDeactivated(i, j, off);
  EXPECT_EQ(off, 1);
  EXPECT_EQ(j, 0);
}

// Refused inputs give the pattern's error by key and keep the result before.
TEST(UserPattern, RefusedInputs) {
  UserPart part;
  ZOVISpecObject_var pattern = part.PatternedPlate({{30, 30}}, 10);
  ASSERT_TRUE(BodyOut(pattern));
  ZOVBody* before = BodyOut(pattern);

  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    bool none;
    const char* key;
  } cases[] = {
      {"no positioning element", {}, true, "PrtInp1"},
      {"only the item's own place", {{10, 10}}, false, "PrtInt6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListValZOVISpecObject_var elements;
    if (!c.none) elements.Append(part.Points(c.points, 10));
    User(pattern)->SetPositioningElements(elements);
    EXPECT_EQ(padfix::UpdateFailure(pattern).key, c.key);
    EXPECT_EQ(BodyOut(pattern), before);
  }
}


// What the plate with pockets of radius 3, depth 4 (or the depth given) at n places weighs.
double Plate(int n, double depth = 4) { return 60000 - n * 9 * kPi * depth; }

// Every edit of a pattern positioned by points re-values its result at the next update: points
// added and removed, the anchor point designated, the item replaced, the points replaced by a
// sketch, then that sketch by another, whose point moves.
TEST(UserPatternEdit, EachEditReValuesTheResult) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var p1 = part.Point(30, 30, 10), p2 = part.Point(50, 30, 10), p3 = part.Point(70, 30, 10);
  ZOVISketch_var otherSketch = part.Sketch(ZOVMathPoint(0, 0, 10));
  padfix::Circle(otherSketch, 10, 50, 3);
  ZOVISpecObject_var other = part.Pocket(otherSketch, 2);
  ZOVListValZOVISpecObject_var points;
  points.Append(p1);
  points.Append(p2);
  ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(pocket, 1, points, ZOVISpecObject_var());
  ZOVIUserPatt_var user = User(pattern);
  // The anchor is the pocket's characteristic point, its profile's centre (10, 10, 10): copies at
  // points of the top face cut as deep as the pocket.
  const double copy = 9 * kPi * 4;
  ZOVISpecObject_var anchor = part.Point(10, 10, 10);
  // Volumes before the pattern: the plate and the two pockets.
  const double base = 60000 - 9 * kPi * 4 - 9 * kPi * 2;

  const struct {
    const char* name;
    std::function<int()> edit;
    int answer;
    double volume;
    int copies;
  } steps[] = {
      {"as made", [] { return 1; }, 1, base - 2 * copy, 3},
      {"a third point added", [&] { return user->SelectPositioningElement(p3); }, 1, base - 3 * copy, 4},
      {"the first point removed", [&] { return user->SelectPositioningElement(p1); }, 0, base - 2 * copy, 3},
      {"the anchor on the pocket's top", [&] { return user->SetAnchorPointElement(anchor); }, 1, base - 2 * 36 * kPi, 3},
      // The copies 30 further along x: the last one half off the plate.
      {"the anchor to (-20, 10, 10)", [&] { return user->SetAnchorPointElement(part.Point(-20, 10, 10)); }, 1,
       base - 36 * kPi - 18 * kPi, 3},
      {"back to the item's reference point", [&] { return user->SetAnchorPointElement(ZOVISpecObject_var()); }, 1,
       base - 2 * copy, 3},
      {"the second pocket as item", [&] { return (int)SUCCEEDED(user->ModifyItem(other)); }, 1, base - 2 * 18 * kPi, 3},
      {"the first pocket again", [&] { return (int)SUCCEEDED(user->ModifyItem(pocket)); }, 1, base - 2 * copy, 3},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.edit(), s.answer);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(pattern)), s.volume, 1e-5);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
    EXPECT_EQ(user->GetNbCopy(), s.copies);
  }

}

int Children(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iChild) {
  return ZOVIDescendants_var(iFeature.get())->GetPosition(iChild.get());
}
int Shown(const ZOVISpecObject_var& iFeature) { return ZOVIGraphicProperties_var(iFeature.get())->GetShowState(); }

// A sketch replaces the points and then another sketch replaces it: the positioning sketch lies
// under the pattern, hidden, with a vertex reference of each of its positions; the one it replaces
// goes back where the pattern is, shown. Moving a point of the sketch moves its copy.
TEST(UserPatternEdit, SketchesReplacingThePositioning) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var pattern = part.AtOnePoint(pocket);
  ZOVIUserPatt_var user = User(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));

  ZOVISpecObject_var spots = part.Points({{30, 10}, {50, 10}, {70, 10}, {90, 10}}, 0);
  ZOVISketch_var rows = part.Sketch(ZOVMathPoint(0, 0, 0));
  rows->OpenEdition(0);
  const double a[2] = {30, 50}, b[2] = {50, 50};
  padfix::Draw(rows)->CreatePoint(a);
  ZOVI2DPoint_var moving(padfix::Draw(rows)->CreatePoint(b).get());
  rows->CloseEdition(0, 0);
  ZOVISpecObject_var rowsSpec(rows.get());
  ASSERT_EQ(0, rowsSpec->Update(NULL_var));
  ZOVISpecObject_var body = pattern->GetFather();

  ZOVListValZOVISpecObject_var sketchOnly;
  sketchOnly.Append(spots);
  EXPECT_EQ(user->SelectPositioningElements(sketchOnly), 1);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(5), 1e-5);
  EXPECT_EQ(user->GetNbCopy(), 5);
  EXPECT_GT(Children(pattern, spots), 0);
  EXPECT_EQ(Shown(spots), 0);

  ASSERT_EQ(user->SelectPositioningElement(rowsSpec), 1);
  EXPECT_EQ(Children(body, spots), Children(body, pattern) - 1);
  EXPECT_EQ(Shown(spots), 1);
  EXPECT_GT(Children(pattern, rowsSpec), 0);
  EXPECT_EQ(Shown(rowsSpec), 0);
  ZOVISpecAttrAccess_var access(pattern.get());
  ASSERT_EQ(access->GetListSize(ZOVKeySetPym::GetKeyUserPatternVertexList()), 2);
  EXPECT_EQ(access->GetInteger(ZOVKeySetPym::GetKeyUserPatternInstanceNumberList(), 1), 1);
  EXPECT_EQ(access->GetInteger(ZOVKeySetPym::GetKeyUserPatternInstanceNumberList(), 2), 2);
  for (int k = 1; k <= 2; ++k) {
    ZOVISpecObject_var vertex = access->GetSpecObject(ZOVKeySetPym::GetKeyUserPatternVertexList(), k);
    ASSERT_TRUE(vertex);
    EXPECT_GT(Children(pattern, vertex), 0);
    ZOVListPtrZOVCell cells;
    ASSERT_EQ(ZOVBRepDecode(vertex.get(), NULL_var, cells), S_OK);
    ASSERT_EQ(cells.Size(), 1);
    EXPECT_NEAR(dynamic_cast<ZOVVertex*>(cells[1])->GetMathPoint().GetX(), k == 1 ? 30 : 50, 1e-9);
    for (ZOVCell* c : cells) c->Release();
  }
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(3), 1e-5);

  // The second point to the plate's border: half its copy is off the plate.
  const double border[2] = {100, 50};
  rows->OpenEdition(0);
  moving->SetPointData(border);
  rows->CloseEdition(0, 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(2) - 18 * kPi, 1e-5);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));

  // Positioning that gives no copy: the system's diagnostic, the previous result kept.
  ZOVISpecObject_var plane =
      ZOVILudFactory_var(static_cast<ZOVIContainer*>(part.Container()))->CreateReference(2, {0, 0, 0}, {0, 0, 1}, {});
  ZOVISpecObject_var empty(part.Sketch(ZOVMathPoint(0, 0, 10)).get());
  ZOVBody* before = BodyOut(pattern);
  const struct {
    const char* name;
    ZOVISpecObject_var element;
    const char* key;
  } refused[] = {{"a plane", plane, "PrtPattInp6"}, {"a sketch without points", empty, "PrtPattInp6"},
                 {"no element", ZOVISpecObject_var(), "PrtInp1"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    ZOVListValZOVISpecObject_var only;
    if (r.element) only.Append(r.element);
    user->SetPositioningElements(only);
    EXPECT_EQ(padfix::UpdateFailure(pattern).key, r.key);
    EXPECT_EQ(BodyOut(pattern), before);
  }
}


// A sketch of five points, the third at the anchor point: four positions and reference index 3; the
// grid holds every point, the third as the item's own place.
TEST(UserPatternEdit, APointAtTheAnchorIsTheReferenceOfThePositions) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var points = part.Points({{30, 30}, {50, 30}, {10, 10}, {70, 30}, {90, 30}}, 0);
  ZOVISpecObject_var pattern = part.User(pocket, points);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(5), 1e-5);
  ZOVListValZOVBaseUnknown_var positions;
  int reference = -1;
  ASSERT_EQ(User(pattern)->GetPositions(positions, reference), S_OK);
  EXPECT_EQ(positions.Size(), 4);
  EXPECT_EQ(reference, 3);
  EXPECT_EQ(User(pattern)->GetNbCopy(), 5);
  std::unique_ptr<ZOVMathGridOfVectors> grid(User(pattern)->GetTransfo());
  ASSERT_EQ(grid->GetFirstSize(), 6);
  EXPECT_NEAR(grid->GetVector(3, 0).Norm(), 0, 1e-9);
  EXPECT_NEAR(grid->GetVector(4, 0).GetX(), 60, 1e-9);
}

// Axis systems as positions: each copy goes to the origin of its system; the transformation of an
// axis-system position maps the anchor's system onto it, the identity for other positions.
TEST(UserPatternEdit, AxisSystemPositions) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVListValZOVISpecObject_var elements;
  elements.Append(part.Axes(ZOVMathPoint(50, 30, 10), ZOVMathVector(0, 1, 0), ZOVMathVector(-1, 0, 0)));
  elements.Append(part.Point(80, 30, 10));
  ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(pocket, 1, elements, ZOVISpecObject_var());
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(3), 1e-5);
  ZOVRawCollPV moves;
  ASSERT_EQ(User(pattern)->GetAxisSystemTransformations(moves), S_OK);
  ASSERT_EQ(moves.Size(), 2);
  const ZOVMathTransformation turn = *static_cast<ZOVMathTransformation*>(moves[1]);
  const ZOVMathPoint centre = turn * ZOVMathPoint(10, 10, 10), along = turn * ZOVMathPoint(11, 10, 10);
  EXPECT_NEAR((centre - ZOVMathPoint(50, 30, 10)).Norm(), 0, 1e-9);
  EXPECT_NEAR((along - ZOVMathPoint(50, 31, 10)).Norm(), 0, 1e-9);
  EXPECT_TRUE(static_cast<ZOVMathTransformation*>(moves[2])->IsIdentity());
  for (int k = 1; k <= moves.Size(); ++k) delete static_cast<ZOVMathTransformation*>(moves[k]);
  // Other libraries read the same instances: the copy at the axis system turned with it.
  ZOVListPtrZOVMathTransformation listed;
  ZOVRawCollint firsts, seconds;
  ASSERT_EQ(ZOVIPattern_var(pattern.get())->GetListOfTransformationsWithRef(listed, firsts, seconds), S_OK);
  ASSERT_EQ(listed.Size(), 2);
  const ZOVMathPoint places[2][2] = {{{50, 30, 10}, {50, 31, 10}}, {{80, 30, 10}, {81, 30, 10}}};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR((*listed[n] * ZOVMathPoint(10, 10, 10) - places[n - 1][0]).Norm(), 0, 1e-9);
    EXPECT_NEAR((*listed[n] * ZOVMathPoint(11, 10, 10) - places[n - 1][1]).Norm(), 0, 1e-9);
    EXPECT_EQ(seconds[n], 0);
    EXPECT_EQ(firsts[n], n) << "the position's stable number, not its grid index";
    delete listed[n];
  }
  // An axis system designating the anchor: the position at the anchor stays a position.
  ZOVISpecObject_var onItem = part.Axes(ZOVMathPoint(10, 10, 10), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  User(pattern)->SelectPositioningElement(onItem);
  ZOVListValZOVBaseUnknown_var positions;
  int reference = 0;
  User(pattern)->GetPositions(positions, reference);
  EXPECT_EQ(positions.Size(), 2);
  EXPECT_EQ(reference, 3);
  User(pattern)->SetAnchorPointElement(onItem);
  positions.RemoveAll();
  User(pattern)->GetPositions(positions, reference);
  EXPECT_EQ(positions.Size(), 3);
}

// A copy at an axis system turned a quarter turn about z is turned with it: an oblong pocket copied
// near the plate's border along y lies wholly on the plate.
TEST(UserPatternEdit, ACopyAtAnAxisSystemTurnsWithIt) {
  const struct {
    const char* name;
    ZOVMathVector x, y;
    double volume;
  } cases[] = {{"turned", {0, 1, 0}, {-1, 0, 0}, 60000 - 2 * 320},
               {"not turned: partly off the plate", {1, 0, 0}, {0, 1, 0}, 60000 - 320 - 240}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserPart part;
    part.Plate();
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Rectangle(s, 10, 8, 30, 12);
    ZOVISpecObject_var slot = part.Pocket(s, 4);
    ZOVListValZOVISpecObject_var elements;
    elements.Append(part.Axes(ZOVMathPoint(95, 30, 8), c.x, c.y));
    ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(slot, 1, elements, ZOVISpecObject_var());
    ASSERT_EQ(0, pattern->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(pattern)), c.volume, 1e-5);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  }
}

// A pattern that another library places (context 3; 5 from level 110) takes the anchor that library
// gives; other contexts keep the item's reference point.
TEST(UserPatternEdit, AnAnchorGivenInAnotherContext) {
  UserPart part;
  ZOVISpecObject_var pattern = part.PatternedPlate({{30, 30}}, 10);
  ASSERT_TRUE(BodyOut(pattern));
  ZOVIPrtPattern_var prt(pattern.get());
  const struct {
    int context;
    double x;
  } cases[] = {{0, 10}, {3, 20}, {0, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    ASSERT_EQ(prt->ModifyContext(c.context), S_OK);
    EXPECT_NEAR(User(pattern)->GetAnchorPoint().GetX(), c.x, 1e-9);
  }
}

// A B-rep reference as anchor element lies under the pattern until another element replaces it; as
// step element it is not taken under the pattern, but leaves it when replaced.
TEST(UserPatternEdit, AnchorAndStepReferencesUnderThePattern) {
  UserPart part;
  ZOVISpecObject_var plate = part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var pattern = part.User(pocket, part.Points({{30, 30}, {50, 30}}, 10));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVISpecObject_var corner = ZOVMfCreateBRepNearPoint(plate, ZOVMathPoint(0, 0, 10), 0);
  ASSERT_TRUE(corner);
  ZOVIUserPatt_var user = User(pattern);
  EXPECT_EQ(user->SetAnchorPointElement(corner), 1);
  EXPECT_GT(Children(pattern, corner), 0);
  EXPECT_TRUE(user->GetAnchorPointElement()->IsEqual(corner.get()));
  // Anchored at the plate's corner, the copies come 10 nearer the origin along x and y.
  ASSERT_EQ(0, pattern->Update(NULL_var));
  std::unique_ptr<ZOVMathGridOfVectors> grid(user->GetTransfo());
  EXPECT_NEAR(grid->GetVector(1, 0).GetX(), 30, 1e-9);
  EXPECT_NEAR(grid->GetVector(1, 0).GetY(), 30, 1e-9);
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(3), 1e-5);
  EXPECT_EQ(user->SetAnchorPointElement(part.Point(10, 10, 10)), 1);
  EXPECT_EQ(Children(pattern, corner), 0);

  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(plate, ZOVMathPoint(50, 0, 10), 1);
  EXPECT_EQ(user->SetStepElt(edge), 1);
  EXPECT_EQ(Children(pattern, edge), 0);
  EXPECT_TRUE(user->GetStepElt()->IsEqual(edge.get()));
  ZOVIDescendants_var(pattern.get())->AddChild(edge.get());
  EXPECT_EQ(user->SetStepElt(ZOVISpecObject_var()), 1);
  EXPECT_EQ(Children(pattern, edge), 0);
  EXPECT_FALSE(user->GetStepElt());
}

// A pattern of a list (its features listed as its result): a feature given as item joins the list
// in tree order and is copied with the others; given again, it leaves, and the first feature left
// becomes the item.
TEST(UserPatternEdit, ItemsOfAListInTreeOrder) {
  struct Switch {
    Switch() { ZOVSetPrtSwitch(ZOVSwitch_prt_patternlist_asresult, 1); }
    ~Switch() { ZOVSetPrtSwitch(ZOVSwitch_prt_patternlist_asresult, 0); }
  } asResult;
  UserPart part;
  part.Plate();
  ZOVISpecObject_var a = part.RoundPocket(10, 10), b = part.RoundPocket(30, 10), c = part.RoundPocket(50, 10);
  ZOVISpecObject_var pattern = part.User(a, part.Points({{10, 40}}, 0));
  ZOVListValZOVISpecObject_var listed;
  listed.Append(c);
  listed.Append(a);
  ASSERT_EQ(pattfix::ListFeatures(pattern, listed), S_OK);
  ZOVIUserPatt_var user = User(pattern);
  ASSERT_EQ(user->ModifyItem(b), S_OK);
  ZOVListValZOVISpecObject_var items;
  ZOVIPrtPattern_var(pattern.get())->GetItemList(items);
  ASSERT_EQ(items.Size(), 3);
  EXPECT_TRUE(items[1]->IsEqual(a.get()));
  EXPECT_TRUE(items[2]->IsEqual(b.get()));
  EXPECT_TRUE(items[3]->IsEqual(c.get()));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(6), 1e-5);

  ASSERT_EQ(user->ModifyItem(a), S_OK);
  EXPECT_TRUE(user->GetItem()->IsEqual(b.get()));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(5), 1e-5);
}

// A single item under the switch of patterns of several items: a user feature turns design intent
// off; a setting other than 0 and 1 leaves the item as it stands.
TEST(UserPatternEdit, SingleItemUnderTheSwitchOfSeveralItems) {
  struct Switch {
    explicit Switch(int iValue) { ZOVSetPrtSwitch(ZOVSwitch_prt_pattern_1n, iValue); }
    ~Switch() { ZOVSetPrtSwitch(ZOVSwitch_prt_pattern_1n, 0); }
  };
  UserPart part;
  ZOVISpecObject_var plate = part.Plate();
  ZOVISpecObject_var a = part.RoundPocket(10, 10), b = part.RoundPocket(30, 10);
  ZOVISpecObject_var pattern = part.User(a, part.Points({{10, 40}}, 0));
  ZOVIUserPatt_var user = User(pattern);
  ZOVIPrtPattern_var prt(pattern.get());
  {
    Switch other(2);
    ASSERT_EQ(user->ModifyItem(b), S_OK);
    EXPECT_TRUE(user->GetItem()->IsEqual(a.get()));
  }
  Switch on(1);
  prt->ModifyContext(1);
  ASSERT_EQ(prt->SetDesignIntent(1), 1);
  ZOVISpecObject_var feature = part.Instanciate("UdfFeatureUser");
  ASSERT_TRUE(feature);
  ZOVIDescendants_var(plate->GetFather().get())->AddChild(feature.get());
  ASSERT_EQ(user->ModifyItem(feature), S_OK);
  EXPECT_TRUE(user->GetItem()->IsEqual(feature.get()));
  EXPECT_EQ(prt->GetIfDesignIntent(), 0);
}

// Design intent: the stored value; an attribute left without one is not valued again: the answer
// comes from the names of the result, else (nothing built) from the item: a pocket's own, 0.
TEST(UserPatternEdit, DesignIntentFromTheAttributeOrTheItem) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var pattern = part.User(pocket, part.Points({{30, 30}}, 10));
  ZOVIPrtPattern_var prt(pattern.get());
  EXPECT_EQ(prt->GetIfDesignIntent(), 0);
  ZOVISpecAttrAccess_var(pattern.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyUserPatternDesignIntent());
  EXPECT_EQ(prt->UpdateDesignIntentAttribute(), 0);
  EXPECT_FALSE(ZOVISpecAttrAccess_var(pattern.get())->TestAttributeValue(ZOVKeySetPym::GetKeyUserPatternDesignIntent()));
  EXPECT_EQ(prt->GetIfDesignIntent(), 0);
  EXPECT_FALSE(ZOVISpecAttrAccess_var(pattern.get())->TestAttributeValue(ZOVKeySetPym::GetKeyUserPatternDesignIntent()));
  ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(pattern.get())->SetInteger(ZOVKeySetPym::GetKeyUserPatternDesignIntent(), 0));
  EXPECT_EQ(prt->GetIfSimpleGeometry(), 0);
  EXPECT_EQ(ZOVIPrtToPattern_var(pattern.get())->IsDesignIntentNeeded(), 0);
}


// Several elements selected at once toggle each: those positioning already leave, the others join;
// a list of several holding a sketch is refused. A geometrical set positions by its active children
// other than sketches, and two points selected in its place replace it.
TEST(UserPatternEdit, SeveralElementsAndAGeometricalSet) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var p1 = part.Point(30, 30, 8), p2 = part.Point(50, 30, 8), p3 = part.Point(70, 30, 8),
                     p4 = part.Point(90, 30, 8);
  ZOVIPrtPart_var prt(static_cast<ZOVBaseUnknown*>(part.Container()->GetPart().get()));
  ZOVISpecObject_var set = prt->CreateTool("GeometricalSet");
  ZOVISpecObject_var inSet = part.Point(30, 50, 8), sketch = part.Points({{60, 50}}, 8);
  ZOVIDescendants_var(set.get())->AddChild(inSet.get());
  ZOVIDescendants_var(set.get())->AddChild(sketch.get());
  ZOVListValZOVISpecObject_var first;
  first.Append(p1);
  first.Append(p2);
  ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(pocket, 1, first, ZOVISpecObject_var());
  ZOVIUserPatt_var user = User(pattern);
  auto list = [](std::initializer_list<ZOVISpecObject_var> iElements) {
    ZOVListValZOVISpecObject_var l;
    for (const ZOVISpecObject_var& e : iElements) l.Append(e);
    return l;
  };
  const struct {
    const char* name;
    ZOVListValZOVISpecObject_var selected;
    int answer;
    int copies;
  } steps[] = {
      {"as made", list({}), 0, 2},
      {"the second point out, a third in", list({p2, p3}), 1, 2},
      {"two points and a sketch refused", list({p4, sketch}), 0, 2},
      {"the fourth in", list({p4}), 1, 3},
      {"the set in", list({set}), 1, 4},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(user->SelectPositioningElements(s.selected), s.answer);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(s.copies + 1), 1e-5);
  }
  // The set alone, then two points in its place.
  user->SetPositioningElements(list({set}));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(2), 1e-5);
  EXPECT_EQ(user->SelectPositioningElements(list({p1, p2})), 1);
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(user->GetPositioningElements());
  ASSERT_EQ(elements->Size(), 2);
  EXPECT_TRUE((*elements)[1]->IsEqual(p1.get()));
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(3), 1e-5);
}

// A listed feature whose sketch is not among the given features is reported changed.
TEST(UserPatternEdit, CoherenceOfTheFeaturesAndTheirSketches) {
  UserPart part;
  part.Plate();
  ZOVISketch_var round = part.Sketch(ZOVMathPoint(0, 0, 10));
  padfix::Circle(round, 10, 10, 3);
  ZOVISpecObject_var pocket = part.Pocket(round, 4);
  ZOVISpecObject_var pattern = part.User(pocket, part.Points({{30, 30}}, 10));
  ZOVIPrtPattern_var prt(pattern.get());
  ZOVListValZOVISpecObject_var features;
  features.Append(pocket);
  features.Append(ZOVISpecObject_var(round.get()));
  int changed = -1;
  EXPECT_EQ(prt->UpdateCoherence(features, changed), 0);
  EXPECT_EQ(changed, 0);
  features.RemovePosition(2);
  features.Append(part.Points({{1, 1}}, 0));
  EXPECT_EQ(prt->UpdateCoherence(features, changed), 0);
  EXPECT_EQ(changed, 1);
}

}  // namespace

// The instance numbers the pattern remembers, in order.
std::vector<int> Numbers(const ZOVISpecObject_var& iPattern) {
  ZOVISpecAttrAccess_var access(iPattern.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyUserPatternInstanceNumberList();
  std::vector<int> n;
  for (int k = 1; k <= access->GetListSize(key); ++k) n.push_back(access->GetInteger(key, k));
  return n;
}

// A sketch of points at y = 30 on z = 0, updated, made the pattern's positioning: its vertices
// remembered with their numbers. oPoints: the sketch's points.
ZOVISketch_var PositionOnARow(UserPart& ioPart, const ZOVIUserPatt_var& iUser, const std::vector<double>& iXs,
                              std::vector<ZOVBaseUnknown_var>& oPoints) {
  ZOVISketch_var sketch = ioPart.Sketch(ZOVMathPoint(0, 0, 0));
  sketch->OpenEdition(0);
  for (double x : iXs) {
    const double uv[2] = {x, 30};
    oPoints.push_back(ZOVBaseUnknown_var(padfix::Draw(sketch)->CreatePoint(uv).get()));
  }
  sketch->CloseEdition(0, 0);
  ZOVISpecObject_var sketchSpec(sketch.get());
  EXPECT_EQ(0, sketchSpec->Update(NULL_var));
  ZOVListValZOVISpecObject_var only;
  only.Append(sketchSpec);
  EXPECT_EQ(iUser->SelectPositioningElements(only), 1);
  return sketch;
}

// A plate with a round pocket at (10, 10) and its user pattern at the sketch points of the row.
ZOVISketch_var PocketsOnARow(UserPart& ioPart, const std::vector<double>& iRow, ZOVISpecObject_var& oPocket,
                             ZOVISpecObject_var& oPattern, std::vector<ZOVBaseUnknown_var>& oPoints) {
  ioPart.Plate();
  oPocket = ioPart.RoundPocket(10, 10);
  oPattern = ioPart.AtOnePoint(oPocket);
  return PositionOnARow(ioPart, User(oPattern), iRow, oPoints);
}

// The positions of a sketch keep their instance numbers when one is removed and another added: the
// bottom of the copy at the third point is still found, named for instance 3, once the second
// point is gone; the new point gets number 5, beyond the last.
TEST(UserPatternNumbers, ACopyKeepsItsNumberWhenAnotherPositionGoes) {
  UserPart part;
  ZOVISpecObject_var pocket, pattern;
  std::vector<ZOVBaseUnknown_var> points;
  ZOVISketch_var sketch = PocketsOnARow(part, {30, 50, 70, 90}, pocket, pattern, points);
  ZOVIUserPatt_var user = User(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const double pocketVolume = 36 * kPi;
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 5 * pocketVolume, 1e-5);

  ZOVISpecAttrAccess_var access(pattern.get());
  auto numbers = [&] { return Numbers(pattern); };
  EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4}));
  ZOVISpecObject_var bottom = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(70, 30, 6), 2);
  ASSERT_TRUE(bottom);
  const std::string name = ZOVIMfBRep_var(bottom.get())->GetCellName().ConvertToChar();
  EXPECT_NE(name.find("Inst(3,0)"), std::string::npos) << name;

  // The second point removed.
  sketch->OpenEdition(0);
  ASSERT_EQ(padfix::Draw(sketch)->RemoveGeometry(points[1]), S_OK);
  sketch->CloseEdition(0, 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 4 * pocketVolume, 1e-5);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(access->GetListSize(ZOVKeySetPym::GetKeyUserPatternVertexList()), 3);
  ZOVListPtrZOVCell cells;
  ASSERT_EQ(ZOVBRepDecode(bottom.get(), pattern.get(), cells), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(cells[1], padfix::NearestFace(BodyOut(pattern), ZOVMathPoint(70, 30, 6)));
  for (ZOVCell* c : cells) c->Release();

  // A point added: the next number.
  sketch->OpenEdition(0);
  const double added[2] = {50, 50};
  padfix::Draw(sketch)->CreatePoint(added);
  sketch->CloseEdition(0, 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 5 * pocketVolume, 1e-5);
  EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 4, 5}));
  ZOVISpecObject_var added5 = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(50, 50, 6), 2);
  ASSERT_TRUE(added5);
  const std::string name5 = ZOVIMfBRep_var(added5.get())->GetCellName().ConvertToChar();
  EXPECT_NE(name5.find("Inst(5,0)"), std::string::npos) << name5;

  // Through the engine object: a number for each position, skipping the one named.
  ZOVListValZOVBaseUnknown_var positions;
  int reference = 0;
  ASSERT_EQ(user->GetPositions(positions, reference), S_OK);
  ZOVRawCollint given;
  ASSERT_EQ(ZOVIPrtPatternObj_var(pattern.get())->ComputeInstanceNumbers(positions, pattern, &given, -1), S_OK);
  EXPECT_EQ(std::vector<int>(given.begin(), given.end()), (std::vector<int>{1, 3, 4, 5}));

  // Instance numbers and positions convert both ways through the positions' stable numbers.
  ZOVIPrtPattern_var numbering(pattern.get());
  std::vector<int> labels;
  for (int n = 1; n <= 4; ++n) {
    int i = -1, j = -1, back = 0;
    ASSERT_EQ(numbering->GetScopeIdentification(n, i, j), 1) << n;
    EXPECT_EQ(j, 0);
    labels.push_back(i);
    EXPECT_EQ(numbering->GetTransfoIdentification(i, 0, back), 1) << i;
    EXPECT_EQ(back, n);
  }
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<int>{1, 3, 4, 5}));
  int none = -1;
  EXPECT_EQ(numbering->GetTransfoIdentification(2, 0, none), 0) << "the number of the removed position is no instance";
  EXPECT_EQ(none, 0);
}

// With one pattern for several features, a second item turns the pattern into a pattern of a list
// with design intent and a generating tool: each position has its block of copies, and a block
// stays with its position when another position goes.
TEST(UserPatternNumbers, ASecondItemMakesTheGeneratingToolWhoseBlocksFollowThePositions) {
  struct Switch {
    Switch() { ZOVSetPrtSwitch(ZOVSwitch_prt_pattern_1n, 1); }
    ~Switch() { ZOVSetPrtSwitch(ZOVSwitch_prt_pattern_1n, 0); }
  } oneToN;
  UserPart part;
  part.Plate();
  ZOVISpecObject_var a = part.RoundPocket(10, 10), b = part.RoundPocket(10, 20);
  ZOVListValZOVISpecObject_var start;
  start.Append(part.Point(30, 30, 10));
  ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(a, 1, start, ZOVISpecObject_var());
  ZOVIUserPatt_var user = User(pattern);
  std::vector<ZOVBaseUnknown_var> points;
  ZOVISketch_var sketch = PositionOnARow(part, user, {30, 50, 70}, points);

  EXPECT_FALSE(ZOVIPrtPattern_var(pattern.get())->GetIfPatternOfList());
  ASSERT_EQ(user->ModifyItem(b), S_OK);
  EXPECT_TRUE(ZOVIPrtPattern_var(pattern.get())->GetIfPatternOfList());
  EXPECT_EQ(ZOVIPrtPattern_var(pattern.get())->GetIfDesignIntent(), 1);
  ZOVListValZOVISpecObject_var items;
  ZOVIPrtPattern_var(pattern.get())->GetItemList(items);
  ASSERT_EQ(items.Size(), 2);
  ZOVISpecObject_var tool;
  ASSERT_EQ(ZOVIPrtPatternObj_var(pattern.get())->GetGenerTool(tool), S_OK);
  ASSERT_TRUE(tool);

  ASSERT_EQ(0, pattern->Update(NULL_var));
  const double pocketVolume = 36 * kPi;
  // Two pockets at the item's place, two at each of the three points.
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 8 * pocketVolume, 1e-5);
  const ZOVListValZOVISpecObject_var chain = ZOVPrtGenerToolServices::Chain(tool);
  ASSERT_EQ(chain.Size(), 6);
  const ZOVISpecObject_var third = chain[5], thirdB = chain[6];

  sketch->OpenEdition(0);
  ASSERT_EQ(padfix::Draw(sketch)->RemoveGeometry(points[1]), S_OK);
  sketch->CloseEdition(0, 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 6 * pocketVolume, 1e-5);
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
  const ZOVListValZOVISpecObject_var after = ZOVPrtGenerToolServices::Chain(tool);
  ASSERT_EQ(after.Size(), 4);
  EXPECT_TRUE(after[3]->IsEqual(third.get()));
  EXPECT_TRUE(after[4]->IsEqual(thirdB.get()));
}

// Points are remembered from the first build on: a point taken out of the positioning leaves its
// entry, the others keep their numbers and the copy at the third keeps its name.
TEST(UserPatternNumbers, PointsAreNumberedFromTheFirstBuild) {
  UserPart part;
  part.Plate();
  ZOVISpecObject_var pocket = part.RoundPocket(10, 10);
  ZOVISpecObject_var p2 = part.Point(50, 30, 10);
  ZOVListValZOVISpecObject_var points;
  points.Append(part.Point(30, 30, 10));
  points.Append(p2);
  points.Append(part.Point(70, 30, 10));
  ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(pocket, 1, points, ZOVISpecObject_var());
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVISpecAttrAccess_var access(pattern.get());
  auto numbers = [&] { return Numbers(pattern); };
  EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3}));
  // Copies at points of the top face cut as deep as the pocket.
  const double copy = 9 * kPi * 4;
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 36 * kPi - 3 * copy, 1e-5);
  ZOVISpecObject_var bottom = ZOVMfCreateBRepNearPoint(pattern.get(), ZOVMathPoint(70, 30, 6), 2);
  ASSERT_TRUE(bottom);
  EXPECT_NE(std::string(ZOVIMfBRep_var(bottom.get())->GetCellName().ConvertToChar()).find("Inst(3,0)"),
            std::string::npos);

  EXPECT_EQ(User(pattern)->SelectPositioningElement(p2), 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_EQ(numbers(), (std::vector<int>{1, 3}));
  EXPECT_EQ(access->GetListSize(ZOVKeySetPym::GetKeyUserPatternVertexList()), 2);
  EXPECT_NEAR(Volume(BodyOut(pattern)), 60000 - 36 * kPi - 2 * copy, 1e-5);
  ZOVListPtrZOVCell cells;
  ASSERT_EQ(ZOVBRepDecode(bottom.get(), pattern.get(), cells), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(cells[1], padfix::NearestFace(BodyOut(pattern), ZOVMathPoint(70, 30, 6)));
  for (ZOVCell* c : cells) c->Release();
}

namespace {

// The engine's vertex indexes are the user pattern's stable numbers, on either road; a pattern of
// another type has none.
TEST(PatternNamesVertexIndexes, TheStableNumbersOfAUserPatternOnly) {
  UserPart part;
  ZOVISpecObject_var pocket, pattern;
  std::vector<ZOVBaseUnknown_var> points;
  ZOVISketch_var sketch = PocketsOnARow(part, {30, 50, 70}, pocket, pattern, points);
  ZOVIUserPatt_var user = User(pattern);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  sketch->OpenEdition(0);
  ASSERT_EQ(padfix::Draw(sketch)->RemoveGeometry(points[0]), S_OK);
  sketch->CloseEdition(0, 0);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  ZOVIShape_var(pattern.get());  // makes the feature object
  auto* engine = dynamic_cast<ZOVPrtPatternBase*>(pattern->GetBaseObject()->FindExtension("ZOVPrtUserPatt"));
  ASSERT_TRUE(engine);
  ZOVListValZOVBaseUnknown_var positions;
  int reference = 0;
  ASSERT_EQ(user->GetPositions(positions, reference), S_OK);
  for (bool sketchRoad : {true, false}) {
    ZOVRawCollint indexes;
    ASSERT_EQ(sketchRoad ? engine->ComputeVertexIndexes(positions, pattern, &indexes, -1)
                         : engine->ComputeVertexIndexesNoSketch(positions, pattern, &indexes, -1),
              S_OK);
    EXPECT_EQ(std::vector<int>(indexes.begin(), indexes.end()), (std::vector<int>{2, 3}));
  }
  ZOVRawCollint none;
  EXPECT_EQ(engine->ComputeVertexIndexes(positions, pocket, &none, -1), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
}

}  // namespace
