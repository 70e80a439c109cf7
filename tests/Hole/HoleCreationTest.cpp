// The factory's hole forms: on a support's centre, in the caller's sketch, through the private
// factory's type objects; the hole's layout after creation.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

// Checks on the way that the hole runs straight down: each test using this helper drills from a
// horizontal face, so a direction whose z is not -1 fails there. EXPECT is used because gtest's
// ASSERT macros cannot stand in a function that returns a value; after a failure the origin is
// still returned, possibly never filled in.
ZOVMathPoint Origin(const ZOVISpecObject_var& iHole) {
  ZOVMathPoint origin;
  ZOVMathVector direction;
  EXPECT_EQ(S_OK, H(iHole)->GetOriginAndDirection(origin, direction));
  EXPECT_NEAR(-1, direction.GetZ(), 1e-12);
  return origin;
}

// The face is picked at (2, 2, 10) but the hole is expected at (5, 5, 10), the middle of the
// block's 10 by 10 top. The picking point only selects the face and must not leak into the
// placement.
TEST(HoleCreation, ASupportAloneCentresTheHoleOnItsFace) {
  HolePart part(10);
  ZOVISpecObject_var hole = part.PartFactory()->CreateHole(part.Face(2, 2, 10), NULL_var);
  ASSERT_TRUE(hole != NULL_var);
  EXPECT_NEAR(0, Origin(hole).DistanceTo(ZOVMathPoint(5, 5, 10)), 1e-9);
  H(hole)->SetDiameter(6);
  ASSERT_EQ("", UpdateKey(hole));
  // Diameter 6 over the full height of 10 removes pi * 3^2 * 10 = 90 pi. No depth is set here, so
  // this also fixes the depth a new hole starts with.
  EXPECT_NEAR(90 * kPi, Removed(part, hole), 1e-6);
}

// Here the last argument is 0, so the point, given 15 above the top, drops along z from 25 to 10
// and keeps its x and y.
TEST(HoleCreation, APointIsProjectedOnItsSupportUnlessSaidToLieOnIt) {
  HolePart part(10);
  ZOVISpecObject_var projected = part.PartFactory()->CreateHole(ZOVMathPoint(3, 4, 25), part.Face(5, 5, 10), NULL_var, 0);
  EXPECT_NEAR(0, Origin(projected).DistanceTo(ZOVMathPoint(3, 4, 10)), 1e-9);
  // The layout: limits, sketch, profile made at the first build, no type object.
  ZOVISpecAttrAccess_var access(projected.get());
  for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyHoleStartLimit(), ZOVKeySetPym::GetKeyHoleEndLimit(),
                               ZOVKeySetPym::GetKeyHoleSketch(), ZOVKeySetPym::GetKeyHoleDiameter()})
    EXPECT_TRUE(access->GetSpecObject(key) != NULL_var);
  // A freshly made hole has an empty type object. The handle read here is the attribute's value
  // before any update.
  EXPECT_TRUE(access->GetSpecObject(ZOVKeySetPym::GetKeyHoleTypeObject()) == NULL_var);
  ASSERT_EQ("", UpdateKey(projected));
  EXPECT_TRUE(access->GetSpecObject(ZOVKeySetPym::GetKeyHoleProfile()) != NULL_var);
}

// With neither support nor reference given, the sketch is the sole source of the position: its
// origin (4, 6, 10) must come back as the hole's origin.
TEST(HoleCreation, TheCallersSketchPlacesTheHole) {
  HolePart part(10);
  ZOVISketch_var sketch = part.Sketch(ZOVMathPoint(4, 6, 10));
  ZOVISpecObject_var hole = part.PartFactory()->CreateHole(NULL_var, ZOVISpecObject_var(sketch.get()), NULL_var);
  ASSERT_TRUE(hole != NULL_var);
  EXPECT_NEAR(0, Origin(hole).DistanceTo(ZOVMathPoint(4, 6, 10)), 1e-9);
  ZOVListValZOVISpecObject_var points;
  ZOVIDescendants_var(sketch.get())->GetDirectChildren("ZOVI2DPoint", points);
  // Counted after the creation: the caller's sketch holds exactly one point, so the position point
  // is neither missing nor doubled.
  EXPECT_EQ(1, points.Size());
  H(hole)->SetDiameter(2);
  ASSERT_EQ("", UpdateKey(hole));
  // Diameter 2 through the 10 high block: pi * 1^2 * 10.
  EXPECT_NEAR(10 * kPi, Removed(part, hole), 1e-6);
}

TEST(HoleCreation, TypeObjectsComeWithTheirDefaults) {
  HolePart part(10);
  ZOVIPrtFactory_var factory = part.PartFactory();
  // 0 and 5 lie just outside the types that have an object of their own; both give a null handle
  // rather than an error.
  EXPECT_TRUE(factory->CreateHoleType(0) == NULL_var);
  EXPECT_TRUE(factory->CreateHoleType(5) == NULL_var);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  H(hole)->SetType(4);
  // The starting values differ from each expected default, so a getter that leaves its argument
  // untouched makes the test fail. This is why mode starts at -1: its default is 0.
  double diameter = 0, depth = 0, angle = 0, sink = 0;
  int mode = -1;
  ZOVICounterDrilledHole_var cd(hole.get());
  cd->GetCounterDrilledDiameter(diameter);
  cd->GetCounterDrilledDepth(depth);
  cd->GetCounterDrilledAngle(angle);
  ZOVIPrtCDSHoleManagement_var(hole.get())->GetCounterDrilledSinkDiameter(sink);
  ZOVIPrtCDSHoleManagement_var(hole.get())->GetCounterDrilledMode(mode);
  EXPECT_DOUBLE_EQ(15, diameter);
  EXPECT_DOUBLE_EQ(5, depth);
  EXPECT_DOUBLE_EQ(90, angle);
  EXPECT_DOUBLE_EQ(12, sink);
  EXPECT_EQ(0, mode);
}

}  // namespace

#include "ZOVI2DConstraint.h"
#include "ZOVI2DPoint.h"
#include "ZOVI2DProperties.h"
#include "ZOVIPointGraphicProperties.h"

namespace {

// The constraints of the hole's sketch: (type, number of elements), in order.
std::vector<std::pair<int, int>> Constraints(const ZOVISpecObject_var& iHole) {
  // The sketch is read from the hole's own attribute, so this works whether the factory or the
  // caller made it.
  ZOVISpecObject_var sketch = ZOVISpecAttrAccess_var(iHole.get())->GetSpecObject(ZOVKeySetPym::GetKeyHoleSketch());
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var(sketch.get())->GetDirectChildren("", children);
  std::vector<std::pair<int, int>> found;
  // These lists count from 1. A child that is not a constraint, such as the position point, gives
  // a null handle and is skipped; the rest keep the order of the children, and the expected tables
  // rely on that order.
  for (int i = 1; i <= children.Size(); ++i)
    if (ZOVI2DConstraint_var c = ZOVI2DConstraint_var(children[i].get())) {
      ZOVListValZOVISpecObject_var elements;
      c->GetConstrainedElements(elements);
      found.emplace_back(c->GetConstraintType(), elements.Size());
    }
  return found;
}

// Goes through the ways to place a hole by geometry and compares its origin and the constraints
// left in its sketch. All cases share one part and the holes are never updated, so only the
// creation is under test.
TEST(HoleCreation, APointElementOrReferencesPlaceTheHole) {
  HolePart part(10);
  ZOVISpecObject_var post = part.Post(30, 30, 4, 6);
  // The post has to be built first: its top and rim are picked below near points of its resulting
  // body.
  ASSERT_EQ("", UpdateKey(post));
  ZOVIPrtFactory_var factory = part.PartFactory();
  const ZOVISpecObject_var top = part.Face(5, 5, 10);
  // The last argument is the dimension of the cell to pick: 0 a vertex, 1 an edge, 2 a face. The
  // point must therefore lie nearest the wanted cell of that dimension.
  const ZOVISpecObject_var vertex = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(10, 10, 10), 0);
  const ZOVISpecObject_var bottomVertex = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(10, 10, 0), 0);
  const ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(5, 0, 10), 1);
  const ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(0, 5, 10), 1);
  const ZOVISpecObject_var postTop = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(30, 30, 6), 2);
  // Off the cylinder's seam.
  const ZOVISpecObject_var rim = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(30 - 4 * std::sqrt(0.5), 30 + 4 * std::sqrt(0.5), 6), 1);
  ZOVISpecObject_var otherPost = part.Post(50, 40, 3, 6);
  ASSERT_EQ("", UpdateKey(otherPost));
  // The same 135 degree spot on the smaller post: 50 - 3 * 0.707 = 47.88 and 40 + 3 * 0.707 =
  // 42.12, a point of the circle of radius 3.
  const ZOVISpecObject_var otherRim =
      ZOVMfCreateBRepNearPoint(otherPost, ZOVMathPoint(50 - 3 * std::sqrt(0.5), 40 + 3 * std::sqrt(0.5), 6), 1);
  // Each case holds a function, not a hole, so its hole is made only when the loop reaches it and
  // a failure is reported under its name. The lambdas capture by reference and must not outlive
  // the picks above.
  const struct {
    const char* name;
    std::function<ZOVISpecObject_var()> make;
    ZOVMathPoint origin;
    std::vector<std::pair<int, int>> constraints;
  } cases[] = {
      {"on a vertex", [&] { return factory->CreateHole(vertex, top, NULL_var, 1); }, ZOVMathPoint(10, 10, 10), {{7, 2}}},
      {"a vertex below, projected", [&] { return factory->CreateHole(bottomVertex, top, NULL_var, 0); },
       ZOVMathPoint(10, 10, 10), {{7, 2}}},
      {"by one straight edge", [&] { return factory->CreateHole(ZOVMathPoint(5, 3, 10), edge, NULL_var, top, NULL_var); },
       ZOVMathPoint(5, 3, 10), {{1, 2}}},
      {"by two edges", [&] { return factory->CreateHole(ZOVMathPoint(3, 4, 10), edge, side, top, NULL_var); },
       ZOVMathPoint(3, 4, 10), {{1, 2}, {1, 2}}},
      {"concentric to a circular edge", [&] { return factory->CreateHole(ZOVMathPoint(30, 30, 6), rim, NULL_var, postTop, NULL_var); },
       ZOVMathPoint(30, 30, 6), {{3, 2}}},
      // With a direction the references are not looked at: the point lies on the direction's
      // trace in the sketch (a vertical edge seen end-on).
      {"by references with a direction",
       [&] { return factory->CreateHole(ZOVMathPoint(5, 5, 10), edge, NULL_var, top, ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(0, 0, 5), 1)); },
       ZOVMathPoint(5, 5, 10), {{7, 2}}},
      {"on a support with a direction",
       [&] { return factory->CreateHole(ZOVMathPoint(5, 5, 10), top, ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(0, 0, 5), 1), 1); },
       ZOVMathPoint(5, 5, 10), {{7, 2}}},
      // Two circular edges on a face: each is reached through a point at its centre.
      {"by two circular edges",
       [&] { return factory->CreateHole(ZOVMathPoint(40, 35, 10), rim, otherRim, top, NULL_var); },
       ZOVMathPoint(40, 35, 10), {{1, 2}, {3, 2}, {1, 2}, {3, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var hole = c.make();
    ASSERT_TRUE(hole != NULL_var);
    EXPECT_NEAR(0, Origin(hole).DistanceTo(c.origin), 1e-9);
    // Compares types, element counts, number and order at once. A straight edge adds one pair and
    // a circular one paired with another adds two, which gives four for the two rims.
    EXPECT_EQ(c.constraints, Constraints(hole));
    {
      // The position point is drawn as a construction point of symbol 7.
      ZOVISpecObject_var sketch = ZOVISpecAttrAccess_var(hole.get())->GetSpecObject(ZOVKeySetPym::GetKeyHoleSketch());
      ZOVListValZOVISpecObject_var points;
      ZOVIDescendants_var(sketch.get())->GetDirectChildren("ZOVI2DPoint", points);
      // Guards points[1] below, the sketch's first point, which is taken as the position point.
      // Being fatal, it ends the whole test, not just this case.
      ASSERT_GT(points.Size(), 0);
      int symbol = -1, mode = -1;
      ZOVIPointGraphicProperties_var(points[1].get())->GetPointGraphicProperty(symbol);
      ZOVI2DProperties_var(points[1].get())->GetMode(mode);
      EXPECT_EQ(7, symbol);
      EXPECT_EQ(0, mode);
    }
    // Only the case with two circular edges expects four constraints; the others have no centre
    // points to measure.
    if (c.constraints.size() != 4) continue;
    // The centre points lie at the circles' centres, seen from the hole's point in the sketch.
    ZOVISpecObject_var sketch = ZOVISpecAttrAccess_var(hole.get())->GetSpecObject(ZOVKeySetPym::GetKeyHoleSketch());
    ZOVListValZOVISpecObject_var points;
    ZOVIDescendants_var(sketch.get())->GetDirectChildren("ZOVI2DPoint", points);
    std::vector<double> distances;
    for (int i = 1; i <= points.Size(); ++i) {
      double at[2] = {0, 0};
      ZOVI2DPoint_var(points[i].get())->GetPointData(at);
      // The distance from the sketch's origin does not depend on how the sketch's axes are turned,
      // so the check needs no knowledge of them.
      distances.push_back(std::hypot(at[0], at[1]));
    }
    // One position point and two centres; the size is checked before the fixed indices are used.
    // From (40, 35), both (30, 30) and (50, 40) are 10 away in x and 5 in y, about 11.18.
    ASSERT_EQ(3u, distances.size());
    EXPECT_NEAR(0, distances[0], 1e-9);                 // the hole's point at the origin
    EXPECT_NEAR(std::hypot(10, 5), distances[1], 1e-9);  // (30, 30)
    EXPECT_NEAR(std::hypot(10, 5), distances[2], 1e-9);  // (50, 40)
  }
}

// Takes a hole placed by a circular edge through to its solid, which the placement cases above do
// not do.
TEST(HoleCreation, AHoleConcentricToAnEdgeDrillsThePost) {
  HolePart part(10);
  ZOVISpecObject_var post = part.Post(30, 30, 4, 6);
  ASSERT_EQ("", UpdateKey(post));
  const ZOVISpecObject_var rim = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(30 - 4 * std::sqrt(0.5), 30 + 4 * std::sqrt(0.5), 6), 1);
  ZOVISpecObject_var hole = part.PartFactory()->CreateHole(ZOVMathPoint(30, 30, 6), rim, NULL_var,
                                                          ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(30, 30, 6), 2), NULL_var);
  H(hole)->SetDiameter(2);
  H(hole)->SetLimit(ZOVPrtLimitUpToLast, NULL_var);
  std::string diagnostic;
  // The diagnostic is filled by the update and streamed only if the comparison fails, so it is
  // read after it has been written.
  ASSERT_EQ("", UpdateKey(hole, &diagnostic)) << diagnostic;
  // The hole is measured against the post's body, not the block's: pi * 1^2 * 6 is a cylinder of
  // diameter 2 through the post's whole height of 6, which shows that the limit reached the far
  // side.
  EXPECT_NEAR(6 * kPi, padfix::Volume(padfix::BodyOut(post)) - padfix::Volume(padfix::BodyOut(hole)), 1e-6);
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(hole)));
}

TEST(HoleCreation, AReferenceOrPointElementOfAnotherKindMakesNoHole) {
  HolePart part(10);
  ZOVIPrtFactory_var factory = part.PartFactory();
  ZOVIContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
  const ZOVISpecObject_var top = part.Face(5, 5, 10);
  const ZOVISpecObject_var vertex = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(10, 10, 10), 0);
  const ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(part.block, ZOVMathPoint(5, 0, 10), 1);
  // The vertex and the edge are the same kinds of element that place holes in the earlier test;
  // what is refused is the role each is given here. The function type returns nothing, so the
  // handle from CreateHole is dropped.
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"a vertex as reference", [&] { factory->CreateHole(ZOVMathPoint(5, 5, 10), vertex, NULL_var, top, NULL_var); }},
      {"no reference", [&] { factory->CreateHole(ZOVMathPoint(5, 5, 10), NULL_var, NULL_var, top, NULL_var); }},
      {"an edge as support of references", [&] { factory->CreateHole(ZOVMathPoint(5, 5, 10), edge, NULL_var, edge, NULL_var); }},
      {"an edge as point element", [&] { factory->CreateHole(edge, top, NULL_var, 0); }},
      {"a vertex on an edge as support", [&] { factory->CreateHole(vertex, edge, NULL_var, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted anew for each case and after all the picks, so only what the refused call itself
    // leaves behind could change it.
    const int members = container->GetMemberCount();
    padfix::Failure f = Thrown(c.make);
    EXPECT_EQ("PrtInp1", f.key);
    EXPECT_EQ(0x20001, f.id);
    // A refusal must be complete: no half-made sketch, limit or hole stays in the container after
    // the error.
    EXPECT_EQ(members, container->GetMemberCount());
  }
}

}  // namespace
