// Patterns and the part's geometry: the geometric container and the bodies it fills domain by domain,
// the body of a pattern's list, a surface item of a geometrical set plugged as the pattern's body-in,
// and the user pattern's positions on intersections and in geometrical sets.
#include "ZOVPatternList.h"
#include <gtest/gtest.h>

#include <memory>

#include "ZOVGmoInsertProceduralView.h"
#include "ZOVIDescendants.h"
#include "ZOVIGeomContainer.h"
#include "ZOVILudFactory.h"
#include "ZOVILudIntersect.h"
#include "ZOVIMmiGeometricalSet.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUserPatt.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVRectPatternEdits.h"
#include "ZOVUserPatternPlate.h"
#include "ZOVPatternEngine.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

struct SurfacicPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var set;
  ZOVIPrtPart_var Part() { return ZOVIPrtPart_var(ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(Container()))->GetPart().get()); }
  // The geometrical set, made the part's current tool, receiving the element.
  ZOVISpecObject_var InSet(const ZOVISpecObject_var& iElement) {
    if (!set) {
      set = ZOVGmoInsertProceduralView::CreateLudTool(Container(), 0, ZOVUnicodeString(), 0);
      Part()->SetCurrentTool(set.get());
    }
    if (iElement) ZOVIDescendants_var(set.get())->AddChild(iElement.get());
    return iElement;
  }
  // A sketch on z = iZ holding the line (u0, v0)-(u1, v1), built.
  ZOVISpecObject_var LineSketch(double u0, double v0, double u1, double v1, double iZ = 0) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, iZ));
    padfix::Line(s, u0, v0, u1, v1);
    ZOVISpecObject_var sketch(s.get());
    sketch->Update(NULL_var);
    return sketch;
  }
  // A sheet 10 wide and 40 high standing on the line (x, 0)-(x + 10, 0).
  ZOVISpecObject_var Sheet(double x) {
    return ZOVLudDatumElements::CreateExtrudedSurface(Container(), Factory(), BodyOut(LineSketch(x, 0, x + 10, 0)),
                                                      ZOVMathVector(0, 0, 1), 40, 0);
  }
  // n x 1 copies along X, s apart, in that context.
  ZOVISpecObject_var Row(const ZOVISpecObject_var& iItem, int n, double s, int iContext) {
    ZOVISpecObject_var xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    return PartFactory()->CreateRectPatt(iItem, xy, xy, true, true, n, 1, s, 0, 1, 1, 0, iContext);
  }
};

using pattfix::Engine;

ZOVISpecObject_var FeatureIn(const ZOVISpecObject_var& iPattern) {
  ZOVIShapeInOutAccess_var io(iPattern.get());
  return io ? io->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
}

ZOVDomain* FirstDomain(ZOVBody* iBody) { return iBody && iBody->GetNbDomains() ? iBody->GetDomain(1) : nullptr; }

// The part's geometric container answers ZOVIGeomContainer and is the part's geometry factory; a
// body it makes empty takes domains of other bodies until its cells are read.
TEST(PatternSurfacicGeometry, TheGeometricContainerFillsANewBodyDomainByDomain) {
  SurfacicPart part;
  ZOVISpecObject_var plate = part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(200, 0, 210, 10), 5);
  ASSERT_EQ(0, boss->Update(NULL_var));
  ZOVBaseUnknown_var geometric = ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(part.Container()))->GetGeometricContainer();
  ZOVIGeomContainer_var container(geometric.get());
  ASSERT_TRUE(container);
  ZOVGeoFactory_var factory(container.get());
  ASSERT_TRUE(factory);
  EXPECT_EQ(factory.get(), part.Factory());
  EXPECT_EQ(container->GetGeoFactory(), part.Factory());

  ZOVBody_var body(factory->CreateBody(1, "Unknown"));
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetNbDomains(), 0);
  EXPECT_TRUE(body->IsEmpty());
  ZOVListPtrZOVBody held;
  container->GetBodies(held);
  EXPECT_TRUE(held.Locate(body.get()) > 0) << "the container holds the new body";

  // The boss's body holds both solids (the plate's and the boss's).
  ZOVBody* result = BodyOut(boss);
  ASSERT_EQ(result->GetNbDomains(), 2);
  EXPECT_EQ(body->AddDomain(nullptr, 3), E_FAIL);
  EXPECT_EQ(body->AddDomain(result->GetDomain(2), 3), S_OK);
  EXPECT_EQ(body->AddDomain(result->GetDomain(2), 3), E_FAIL) << "a domain held already";
  EXPECT_EQ(body->AddDomain(FirstDomain(BodyOut(plate)), 3), S_OK);
  EXPECT_EQ(body->GetNbDomains(), 2);
  EXPECT_NEAR(Volume(body), 10 * 10 * 5 + 100 * 60 * 10, 1e-6);
  EXPECT_EQ(body->GetNbCells(3), 2);
  EXPECT_TRUE(body->GetDomain(1));
  // Once its cells or domains are read, a body takes no more domains; nor does a built one.
  EXPECT_EQ(body->AddDomain(result->GetDomain(1), 3), E_FAIL);
  EXPECT_EQ(result->AddDomain(FirstDomain(BodyOut(plate)), 3), E_FAIL);
  EXPECT_EQ(body->AddDomain(body->GetDomain(1), 3), E_FAIL);
}

// The body of a pattern's list holds every domain of each listed feature's first body; without a
// domain the answer is E_FAIL with the new, empty body.
TEST(PatternSurfacicGeometry, TheBodyOfAListHoldsTheDomainsOfTheFirstBodies) {
  SurfacicPart part;
  ZOVISpecObject_var plate = part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
  ZOVISpecObject_var boss = part.Pad(part.RectangleSketch(200, 0, 210, 10), 5);
  ZOVISpecObject_var row = part.Row(boss, 2, 20, 0);
  ASSERT_TRUE(row);
  ZOVIPrtPatternObj_var object(row.get());
  ZOVListValZOVISpecObject_var list;
  list.Append(boss);
  ASSERT_EQ(pattfix::ListFeatures(row, list), S_OK);
  ZOVBody_var gathered;
  EXPECT_EQ(object->GetShapeOfPatternList(gathered), E_FAIL) << "the boss is not built";
  ASSERT_TRUE(gathered);
  EXPECT_EQ(gathered->GetNbDomains(), 0);

  ASSERT_EQ(0, boss->Update(NULL_var));
  list.RemoveAll();
  list.Append(plate);
  list.Append(boss);
  ASSERT_EQ(pattfix::ListFeatures(row, list), S_OK);
  gathered = ZOVBody_var();
  ASSERT_EQ(object->GetShapeOfPatternList(gathered), S_OK);
  // The plate's body (1 solid) and the boss's (2 solids, one of them the plate's own, held once).
  EXPECT_EQ(gathered->GetNbDomains(), 2);
  EXPECT_NEAR(Volume(gathered), 100 * 60 * 10 + 10 * 10 * 5, 1e-6);
  EXPECT_TRUE(padfix::IsValidSolid(gathered));
}

// A surface of a geometrical set becomes the pattern's body-in in contexts 1 and 4; any other
// context, a null item or a feature of the part body is refused, and the body-in stays.
TEST(PatternSurfacicItem, ASurfaceOfAGeometricalSetBecomesTheBodyIn) {
  SurfacicPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVISpecObject_var sheet = part.InSet(part.Sheet(0));
  ZOVISpecObject_var loose = part.Sheet(50);
  ASSERT_TRUE(sheet && loose);
  const struct {
    const char* name;
    int context;
    ZOVISpecObject_var item;
    HRESULT rc;
  } cases[] = {
      {"a surface, context 1", 1, sheet, S_OK},        {"a surface, context 4", 4, sheet, S_OK},
      {"a surface, context 2", 2, sheet, E_FAIL},      {"a surface, context 0", 0, sheet, E_FAIL},
      {"no item", 1, ZOVISpecObject_var(), E_FAIL},    {"a pad of the part body", 1, pad, E_FAIL},
      {"a surface in no set", 1, loose, E_FAIL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var row = part.Row(sheet, 3, 20, c.context);
    ASSERT_TRUE(row && Engine(row));
    ZOVIPrtPattern_var(row.get())->ModifyContext(c.context);
    ZOVISpecObject_var before = FeatureIn(row);
    EXPECT_EQ(Engine(row)->ManageSurfacicItem(c.item), c.rc);
    ZOVISpecObject_var after = FeatureIn(row);
    if (c.rc == S_OK)
      EXPECT_TRUE(after && after->IsEqual(c.item.get()));
    else
      EXPECT_TRUE(before ? after && after->IsEqual(before.get()) : !after);
  }
}

// The item changes of the three types hand a surface item to ManageSurfacicItem: a pattern of
// surfaces of the set, as item of a rectangular, circular or user pattern in context 1, is their
// body-in; it is the single item (no list) and, a pattern, turns design intent off.
TEST(PatternSurfacicItem, TheItemChangesPlugASurfaceItem) {
  SurfacicPart part;
  part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ZOVISpecObject_var sheets = part.InSet(part.Row(part.InSet(part.Sheet(0)), 2, 20, 1));
  ASSERT_TRUE(sheets);
  ASSERT_EQ(0, sheets->Update(NULL_var));
  ZOVISpecObject_var axis = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVListValZOVISpecObject_var points;
  points.Append(ZOVILudFactory_var(static_cast<ZOVIContainer*>(part.Container()))->CreateReference(0, {0, 80, 0}, {}, {}));
  const struct {
    const char* name;
    ZOVISpecObject_var pattern;
  } cases[] = {
      {"rectangular", part.Row(part.InSet(part.Sheet(200)), 2, 20, 1)},
      {"circular", part.PartFactory()->CreateCircPatt(part.InSet(part.Sheet(300)), axis, ZOVISpecObject_var(), true, 1, 3, 0, 30,
                                                       1, 1, 0, true, false, 1)},
      {"user", part.PartFactory()->CreateUserPatt(part.InSet(part.Sheet(400)), 1, points, ZOVISpecObject_var())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.pattern);
    ZOVIPrtPattern_var pattern(c.pattern.get());
    pattern->ModifyContext(1);
    pattern->SetDesignIntent(1);
    ASSERT_EQ(pattern->ModifyItem(sheets), S_OK);
    ZOVISpecObject_var in = FeatureIn(c.pattern);
    EXPECT_TRUE(in && in->IsEqual(sheets.get())) << "the item is the body-in";
    ZOVISpecObject_var item = pattern->GetItem();
    EXPECT_TRUE(item && item->IsEqual(sheets.get()));
    EXPECT_EQ(pattern->GetIfDesignIntent(), 0);
    EXPECT_EQ(pattern->GetIfPatternOfList(), 0);
    ZOVListValZOVISpecObject_var listed;
    ZOVIPrtPatternObj_var(c.pattern.get())->GetListSpec(listed);
    EXPECT_EQ(listed.Size(), 0);
  }
}

using userfix::Plate;

struct UserPart : userfix::PocketPlate<SurfacicPart> {
  // The point where the line y = 30 of the plate's top crosses the plane x = iX.
  ZOVISpecObject_var Crossing(double iX) {
    ZOVISpecObject_var plane = ZOVLudDatumElements::CreatePlane(static_cast<ZOVIContainer*>(Container()), Factory(),
                                                                {iX, 0, 0}, {1, 0, 0}, 200);
    return Lud()->CreateIntersection(LineSketch(0, 30, 100, 30, 10), plane);
  }
};

// An intersection of a curve and a surface is the point where they cross; two elements without
// anything in common make none.
TEST(PatternSurfacicUser, AnIntersectionIsThePointsTwoElementsShare) {
  UserPart part;
  ZOVISpecObject_var crossing = part.Crossing(50);
  ASSERT_TRUE(crossing);
  ZOVILudIntersect_var intersect(crossing.get());
  ASSERT_TRUE(intersect);
  EXPECT_EQ(intersect->GetResultDimension(), 0);
  ASSERT_TRUE(intersect->GetFirstElement() && intersect->GetSecondElement());
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(crossing->GetImplementationValue("ZOVBody"));
  ASSERT_TRUE(bodies && bodies->Size());
  ZOVBody* body = dynamic_cast<ZOVBody*>((*bodies)[1].get());
  ASSERT_TRUE(body && body->GetNbCells(0) == 1);
  EXPECT_NEAR((dynamic_cast<ZOVVertex*>(body->GetCell(0, 1))->GetMathPoint() - ZOVMathPoint(50, 30, 10)).Norm(), 0, 1e-6);
  // The line ends at x = 100: a plane beyond it is not crossed.
  EXPECT_FALSE(part.Crossing(150));
}

// The points of intersections are positions of a user pattern (the space road): a copy at each,
// counted in the instance count like the points of any element.
TEST(PatternSurfacicUser, CopiesAtThePointsOfIntersections) {
  UserPart part;
  const struct {
    const char* name;
    bool withPoint;
    int copies;
  } cases[] = {{"two intersections", false, 2}, {"two intersections and a point", true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var point = part.Lud()->CreateReference(0, {20, 50, 10}, {}, {});
    ZOVISpecObject_var pattern =
        c.withPoint ? part.Pattern({part.Crossing(50), part.Crossing(80), point}) : part.Pattern({part.Crossing(50), part.Crossing(80)});
    ASSERT_TRUE(pattern);
    ASSERT_EQ(0, pattern->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(c.copies + 1), 1e-5);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(pattern)));
    EXPECT_EQ(ZOVIUserPatt_var(pattern.get())->GetNbCopy(), c.copies + 1);
    std::unique_ptr<ZOVMathGridOfVectors> grid(ZOVIUserPatt_var(pattern.get())->GetTransfo());
    ASSERT_EQ(grid->GetFirstSize(), c.copies + 1);
    EXPECT_NEAR((grid->GetVector(1, 0) - ZOVMathVector(40, 20, 0)).Norm(), 0, 1e-6);
    EXPECT_NEAR((grid->GetVector(2, 0) - ZOVMathVector(70, 20, 0)).Norm(), 0, 1e-6);
  }
}

// A geometrical set answers ZOVIMmiGeometricalSet (an ordered one does not) and stands, as a
// positioning element, for its features other than sketches.
TEST(PatternSurfacicUser, AGeometricalSetStandsForTheFeaturesItHolds) {
  UserPart part;
  ZOVISpecObject_var set = part.Part()->CreateTool("GeometricalSet");
  ZOVISpecObject_var ordered = part.Part()->CreateTool("OrderedGeometricalSet");
  ZOVIMmiGeometricalSet_var geometrical(set.get());
  ASSERT_TRUE(geometrical);
  EXPECT_FALSE(ZOVIMmiGeometricalSet_var(ordered.get()));
  for (const ZOVISpecObject_var& c : {part.Lud()->CreateReference(0, {40, 20, 10}, {}, {}), part.LineSketch(0, 50, 90, 50, 10),
                                      part.Crossing(80)})
    ZOVIDescendants_var(set.get())->AddChild(c.get());
  ZOVListValZOVISpecObject_var features;
  ASSERT_EQ(geometrical->GetFeatures(features), S_OK);
  EXPECT_EQ(features.Size(), 3);
  ZOVISpecObject_var pattern = part.Pattern({set});
  ASSERT_TRUE(pattern);
  std::unique_ptr<ZOVListValZOVISpecObject_var> expanded(ZOVIUserPatt_var(pattern.get())->GetPositioningElements());
  EXPECT_EQ(expanded->Size(), 2) << "the point and the intersection; the sketch is left out";
  ASSERT_EQ(0, pattern->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(pattern)), Plate(3), 1e-5);
}

// The anchor of a pattern of a pattern: in pattern mode the centre of the innermost item (a pocket
// r 3 from z 6 to 10 at (10, 10)) over every instance of the item's chain; outside it the centre
// of the chain's results united (the plate and its pockets where all of them hold one: the item's
// own). Placed by another library (contexts 3 and 5), the pattern takes the point that library
// gives (none here: the origin), whatever the cache holds.
TEST(PatternSurfacicAnchor, ThePatternOfAPatternAndTheContextsOfOtherLibraries) {
  UserPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 3, 1, 20, 10);
  ZOVISpecObject_var rows = part.Grid(row, 1, 2, 10, 20);
  ASSERT_TRUE(row && rows);
  ASSERT_EQ(0, rows->Update(NULL_var));
  ZOVIPrtPattern_var outer(rows.get());
  ZOVIPrtPatternObj_var object(rows.get());
  auto recompute = [&] {
    unsigned char on = 1;
    object->SetAnchorPointToCompute(on);
    return outer->GetAnchorPoint();
  };
  ASSERT_EQ(Engine(rows)->CheckPatternMode(), 1);
  EXPECT_NEAR((recompute() - ZOVMathPoint(30, 10, 8)).Norm(), 0, 1e-6) << "the row's three pockets";
  // A copy the row's site removes still counts: the anchor stays where the grid puts it.
  rectfix::SetSite(row, 2, 0, 0);
  EXPECT_NEAR((recompute() - ZOVMathPoint(30, 10, 8)).Norm(), 0, 1e-6) << "the removed copy counted";
  rectfix::SetSite(row, 2, 0, -1);
  outer->SetDesignIntent(1);
  ASSERT_EQ(Engine(rows)->CheckPatternMode(), 0);
  ZOVBody_var united = Engine(rows)->GetShapeForPatternOfPattern(nullptr);
  ASSERT_TRUE(united);
  EXPECT_NEAR(Volume(united), Plate(1), 1e-5);
  EXPECT_TRUE(padfix::IsValidSolid(united));
  const ZOVMathPoint centre = ZOVPrtPatternBase::ComputeBodyCenter(united, rows);
  EXPECT_NEAR((recompute() - centre).Norm(), 0, 1e-9);
  // The plate's centre of gravity less its pocket's.
  const double pocket = 9 * 3.14159265358979323846 * 4, left = 60000 - pocket;
  const ZOVMathPoint expected((60000 * 50 - pocket * 10) / left, (60000 * 30 - pocket * 10) / left,
                              (60000 * 5 - pocket * 8) / left);
  EXPECT_NEAR((centre - expected).Norm(), 0, 1e-6);
  EXPECT_FALSE(Engine(row)->GetShapeForPatternOfPattern(nullptr)) << "the row's item is no pattern";
  for (int context : {3, 5}) {
    SCOPED_TRACE(context);
    outer->ModifyContext(context);
    EXPECT_NEAR(outer->GetAnchorPoint().DistanceTo(ZOVMathPoint(0, 0, 0)), 0, 1e-12);
  }
  outer->ModifyContext(0);
  EXPECT_NEAR((outer->GetAnchorPoint() - centre).Norm(), 0, 1e-9) << "the cache";
}

}  // namespace
