// User patterns on point elements: the anchor taken only from a point element, copies at the points
// of a points repetition (its points as positions under prt_userpatt_axisrepeat, else the vertices
// of its body), and a geometrical set of axis systems whose origin points are listed too.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVILudFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVIUserPatt.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtSwitches.h"
#include "ZOVUserPatternPlate.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

using userfix::Plate;

struct PointsPart : userfix::PocketPlate<padfix::PadPart> {
  ZOVISpecObject_var Point(double x, double y, double z) { return Lud()->CreateReference(0, {x, y, z}, {}, {}); }
  // A line of a sketch on z = 10, from (u0, v0) to (u1, v1).
  ZOVISpecObject_var LineSketch(double u0, double v0, double u1, double v1) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Line(s, u0, v0, u1, v1);
    ZOVISpecObject_var sketch(s.get());
    sketch->Update(NULL_var);
    return sketch;
  }
  ZOVISpecObject_var Set(std::initializer_list<ZOVISpecObject_var> iChildren) {
    ZOVIPrtPart_var prt(static_cast<ZOVBaseUnknown*>(Container()->GetPart().get()));
    ZOVISpecObject_var set = prt->CreateTool("GeometricalSet");
    for (const ZOVISpecObject_var& c : iChildren) ZOVIDescendants_var(set.get())->AddChild(c.get());
    return set;
  }
};

ZOVIUserPatt_var User(const ZOVISpecObject_var& iPattern) { return ZOVIUserPatt_var(iPattern.get()); }

int Expanded(const ZOVISpecObject_var& iPattern) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(User(iPattern)->GetPositioningElements());
  return elements->Size();
}

// Only a point element gives the anchor: a vertex, a datum point, a point; a face or a sketch holds
// vertices but is no point, and the item's reference point (the pocket's profile centre) stands.
TEST(UserPatternPoints, TheAnchorIsTakenFromAPointElementOnly) {
  PointsPart part;
  ZOVISpecObject_var pattern = part.Pattern({part.Point(50, 30, 10)});
  ASSERT_EQ(0, pattern->Update(NULL_var));
  const struct {
    const char* name;
    ZOVISpecObject_var anchor;
    ZOVMathPoint expected;
  } cases[] = {
      {"a vertex of the plate", ZOVMfCreateBRepNearPoint(part.plate, ZOVMathPoint(0, 0, 10), 0), {0, 0, 10}},
      {"a datum point", ZOVLudDatumElements::CreatePoint(static_cast<ZOVIContainer*>(part.Container()), part.Factory(), {5, 6, 10}), {5, 6, 10}},
      {"a point", part.Point(7, 8, 10), {7, 8, 10}},
      {"a face of the plate", ZOVMfCreateBRepNearPoint(part.plate, ZOVMathPoint(50, 30, 10), 2), {10, 10, 10}},
      {"a sketch", part.LineSketch(60, 50, 90, 50), {10, 10, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.anchor);
    ASSERT_EQ(User(pattern)->SetAnchorPointElement(c.anchor), 1);
    EXPECT_NEAR((User(pattern)->GetAnchorPoint() - c.expected).Norm(), 0, 1e-9);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    std::unique_ptr<ZOVMathGridOfVectors> grid(User(pattern)->GetTransfo());
    ASSERT_EQ(grid->GetFirstSize(), 2);
    EXPECT_NEAR((grid->GetVector(1, 0) - (ZOVMathPoint(50, 30, 10) - c.expected)).Norm(), 0, 1e-9);
  }
}

// Four points along a line: with prt_userpatt_axisrepeat the repetition's points are the positions
// (the space road); without it its body's vertices (the plane road, the count by its vertices).
// A point at the item's place is the item itself either way.
TEST(UserPatternPoints, CopiesAtThePointsOfARepetition) {
  const struct {
    const char* name;
    int axisRepeat;
    double v;  // the line's ordinate: 10 puts its first point on the item
    HRESULT positions;
    int copies;
  } cases[] = {
      {"its points, none at the item", 1, 40, S_OK, 4},     {"its vertices, none at the item", 0, 40, E_FAIL, 4},
      {"its points, one at the item", 1, 10, S_OK, 3},      {"its vertices, one at the item", 0, 10, E_FAIL, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPrtSwitchOverride repeat("prt_userpatt_axisrepeat", c.axisRepeat);
    PointsPart part;
    ZOVISpecObject_var repetition = part.Lud()->CreatePointsRepetition(part.LineSketch(10, c.v, 70, c.v), 4);
    ASSERT_TRUE(repetition);
    ZOVISpecObject_var pattern = part.Pattern({repetition});
    ASSERT_EQ(0, pattern->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(c.copies + 1), 1e-5);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
    EXPECT_EQ(User(pattern)->GetNbCopy(), c.copies + 1);
    ZOVListValZOVBaseUnknown_var positions;
    int reference = -1;
    EXPECT_EQ(User(pattern)->GetPositions(positions, reference), c.positions);
    if (c.positions == S_OK) {
      EXPECT_EQ(positions.Size(), c.copies);
      EXPECT_EQ(reference, c.copies == 3 ? 1 : 0);
    }
  }
}

// Before a points repetition a geometrical set stands for its children; from the repetition on,
// every element stands for itself.
TEST(UserPatternPoints, ARepetitionEndsTheExpansionOfSets) {
  PointsPart part;
  ZOVISpecObject_var repetition = part.Lud()->CreatePointsRepetition(part.LineSketch(30, 40, 90, 40), 4);
  ZOVISpecObject_var first = part.Set({part.Point(30, 50, 10), part.Point(50, 50, 10)});
  ZOVISpecObject_var second = part.Set({part.Point(70, 50, 10), part.Point(90, 50, 10)});
  EXPECT_EQ(Expanded(part.Pattern({first, repetition, second})), 4);
  EXPECT_EQ(Expanded(part.Pattern({first, second})), 4);
  EXPECT_EQ(Expanded(part.Pattern({repetition, first})), 2);
}

// A geometrical set of two axis systems and the points they stand on: the origin points are no
// positions of their own, so each place gets one copy; listed beside another element, the set's
// children all stay.
TEST(UserPatternPoints, OriginPointsOfTheAxisSystemsOfASetAreDropped) {
  PointsPart part;
  ZOVISpecObject_var o1 = part.Point(40, 30, 10), o2 = part.Point(80, 30, 10);
  ZOVISpecObject_var a1 = part.Lud()->CreateAxisSystemOnPoint(o1, {0, 1, 0}, {-1, 0, 0});
  ZOVISpecObject_var a2 = part.Lud()->CreateAxisSystemOnPoint(o2, {1, 0, 0}, {0, 1, 0});
  ASSERT_TRUE(a1 && a2);
  ZOVISpecObject_var set = part.Set({o1, a1, o2, a2});
  ZOVISpecObject_var pattern = part.Pattern({set});
  EXPECT_EQ(Expanded(pattern), 2);
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(3), 1e-5);
  EXPECT_EQ(User(pattern)->GetNbCopy(), 3);
  EXPECT_EQ(Expanded(part.Pattern({set, part.Point(20, 50, 10)})), 5);
}

// A positioning sketch moves under the pattern unless it lies in a surface-design tool (a
// geometrical set, a hybrid body) or the pattern lies inside a user feature; its points place the
// copies either way.
TEST(UserPatternPoints, WhereAPositioningSketchGoes) {
  const struct {
    const char* name;
    const char* tool;  // the sketch's father: a new tool of that type, else the part's body
    bool inUserFeature;
    bool moves;
  } cases[] = {{"in the body", nullptr, false, true},
               {"in a geometrical set", "GeometricalSet", false, false},
               {"in a hybrid body", "HybridBody", false, false},
               {"for a pattern in a user feature", nullptr, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PointsPart part;
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 10));
    s->OpenEdition(0);
    const double a[2] = {40, 30}, b[2] = {70, 30};
    padfix::Draw(s)->CreatePoint(a);
    padfix::Draw(s)->CreatePoint(b);
    s->CloseEdition(0, 0);
    ZOVISpecObject_var sketch(s.get());
    ASSERT_EQ(0, sketch->Update(NULL_var));
    if (c.tool) {
      ZOVIPrtPart_var prt(static_cast<ZOVBaseUnknown*>(part.Container()->GetPart().get()));
      ZOVISpecObject_var tool = prt->CreateTool(c.tool);
      ZOVIMechanicalFeature_var(sketch.get())->ChangeMechanicalFather(tool.get());
    }
    ZOVISpecObject_var pattern = part.Pattern({part.Point(20, 50, 10)});
    if (c.inUserFeature) {
      ZOVISpecObject_var udf = part.Instanciate("UdfFeatureUser");
      ASSERT_TRUE(udf);
      ZOVIMechanicalFeature_var(pattern.get())->ChangeMechanicalFather(udf.get());
    }
    ZOVISpecObject_var before = sketch->GetFather();
    ASSERT_EQ(User(pattern)->SelectPositioningElement(sketch), 1);
    ASSERT_TRUE(sketch->GetFather());
    EXPECT_EQ(!!sketch->GetFather()->IsEqual(pattern.get()), c.moves);
    if (!c.moves) {
      EXPECT_TRUE(sketch->GetFather()->IsEqual(before.get()));
    }
    if (c.inUserFeature) continue;
    ASSERT_EQ(0, pattern->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(4), 1e-5);
  }
}

}  // namespace
