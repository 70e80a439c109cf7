// The axis: its direction from a profile or sketch, a line, a plane, a Direction sub-feature and
// B-rep edges and faces, with the reversal rules; its origin; moving it; its visible children.
#include <cmath>
#include <memory>

#include "LimitsFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMove.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathTransformation.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtTopologyServices.h"

namespace limits {
namespace {

const double kTol = 1e-9;

#define EXPECT_VECTOR(v, x, y, z)                 \
  do {                                            \
    auto zovV = (v);                              \
    EXPECT_NEAR((x), zovV.GetX(), kTol) << #v;    \
    EXPECT_NEAR((y), zovV.GetY(), kTol) << #v;    \
    EXPECT_NEAR((z), zovV.GetZ(), kTol) << #v;    \
  } while (0)

class AxisTest : public LimitsFixture {
 protected:
  ZOVIPrtAxis1_var NewAxis() {
    _axisObject = Instanciate("Axis1");
    return ZOVIPrtAxis1_var(_axisObject.get());
  }
  static ZOVMathVector Direction(const ZOVIPrtAxis1_var& iAxis) {
    ZOVMathVector d;
    return iAxis->GetDirection(d);
  }
  static ZOVMathPoint Origin(const ZOVIPrtAxis1_var& iAxis) {
    ZOVMathPoint p;
    return iAxis->GetOrigin(p);
  }
  ZOVISpecObject_var Held() {
    return ZOVISpecAttrAccess_var(_axisObject.get())->GetSpecObject(ZOVKeySetPym::GetKeyAxis1Direction());
  }
  int ChildCount() { return ZOVIDescendants_var(_axisObject.get())->GetChildrenCount(); }
  int PositionOf(const ZOVISpecObject_var& iChild) { return ZOVIDescendants_var(_axisObject.get())->GetPosition(iChild); }

  // A sketch with a rectangle, on the plane of origin iOrigin and directions iH, iV.
  ZOVISpecObject_var RectangleSketch(const ZOVMathPoint& iOrigin, const ZOVMathVector& iH, const ZOVMathVector& iV) {
    ZOVISketchFactory_var sketches(static_cast<ZOVIContainer*>(_cont));
    ZOVISketch_var sketch = sketches->CreateSketch(iOrigin, iH, iV, 0);
    ZOVI2DWFFactory_var draw(sketch.get());
    double p[4][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    for (int i = 0; i < 4; ++i) draw->CreateLine(p[i], p[(i + 1) % 4]);
    ZOVISpecObject_var spec(sketch.get());
    spec->Update(NULL_var);
    return spec;
  }

  ZOVISpecObject_var _axisObject;
};

// No direction element: a null direction, no element, the axis is what moves, and a move turns
// the unit X direction.
TEST_F(AxisTest, AxisWithoutDirection) {
  ZOVIPrtAxis1_var axis = NewAxis();
  EXPECT_VECTOR(Direction(axis), 0, 0, 0);
  ZOVISpecObject_var element;
  EXPECT_FALSE(axis->GetDirectionElement(element));
  EXPECT_VECTOR(Origin(axis), 0, 0, 0);
  ZOVIMove_var move(_axisObject.get());
  ASSERT_TRUE(move != NULL_var);
  ZOVListValZOVBaseUnknown_var objects;
  move->GetObjectsToMove(objects);
  ASSERT_EQ(1, objects.Size());
  EXPECT_TRUE(objects[1] == _axisObject);
  // A quarter turn about Z: (1, 0, 0) becomes (0, 1, 0), held by a new Direction sub-feature.
  ZOVMathTransformation turn = ZOVMathTransformation::Rotation(ZOVMathLine(ZOVMathPoint(), ZOVMathVector(0, 0, 1)), 3.14159265358979323846 / 2);
  ASSERT_EQ(S_OK, move->Move(turn));
  EXPECT_VECTOR(Direction(axis), 0, 1, 0);
  ZOVISpecObject_var direction = Held();
  ASSERT_TRUE(direction);
  EXPECT_EQ(ZOVUnicodeString(strDirection), direction->GetType());
  EXPECT_GT(PositionOf(direction), 0);
  EXPECT_FALSE(axis->GetDirectionElement(element)) << "a Direction sub-feature is no direction element";
  EXPECT_EQ(0, axis->IsReversed());
  EXPECT_VECTOR(Origin(axis), 0, 0, 0);
}

// A profile (a sketch used as one): the normal of its plane, reversed by the flag.
TEST_F(AxisTest, DirectionFromASketch) {
  ZOVIPrtAxis1_var axis = NewAxis();
  // H = X, V = Z: the sketch's normal is H ^ V = -Y.
  ZOVISpecObject_var sketch = RectangleSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
  NotificationLog log(_axisObject);
  ASSERT_EQ(S_OK, axis->SetDirectionElement(sketch));
  EXPECT_EQ(1, log.Count("ZOVPrtModifyDirectionNotification"));
  EXPECT_VECTOR(Direction(axis), 0, -1, 0);
  EXPECT_EQ(0, PositionOf(sketch)) << "a sketch is only referenced";
  ZOVISpecObject_var element;
  EXPECT_TRUE(axis->GetDirectionElement(element) == sketch);
  ASSERT_EQ(S_OK, axis->Reverse());
  EXPECT_EQ(1, axis->IsReversed());
  EXPECT_EQ(1, log.Count("ZOVPrtModifyRevNotification"));
  EXPECT_VECTOR(Direction(axis), 0, 1, 0);
  // A profile moves with the axis itself.
  ZOVListValZOVBaseUnknown_var objects;
  ZOVIMove_var(_axisObject.get())->GetObjectsToMove(objects);
  ASSERT_EQ(1, objects.Size());
  EXPECT_TRUE(objects[1] == _axisObject);
}

// A line: its direction; its origin until an origin is set; the flag's factor 1 - 2r as stored.
TEST_F(AxisTest, DirectionAndOriginFromALine) {
  ZOVIPrtAxis1_var axis = NewAxis();
  ZOVLine* line = _factory->CreateLine(ZOVMathPoint(1, 2, 3), ZOVMathDirection(0, 0, 1));
  ZOVISpecObject_var element = GeometricElement(line);
  axis->SetDirectionElement(element);
  EXPECT_VECTOR(Direction(axis), 0, 0, 1);
  EXPECT_VECTOR(Origin(axis), 1, 2, 3);
  NotificationLog log(_axisObject);
  ASSERT_EQ(S_OK, axis->SetOrigin(ZOVMathPoint(7, 8, 9)));
  EXPECT_EQ(1, log.Count("ZOVPrtModifyOriginNotification"));
  EXPECT_VECTOR(Origin(axis), 7, 8, 9);
  log.Clear();
  axis->SetReverseFlag(5);
  EXPECT_EQ(0, log.Total());
  EXPECT_EQ(5, axis->GetReverseFlag());
  EXPECT_EQ(5, axis->IsReversed());
  EXPECT_VECTOR(Direction(axis), 0, 0, -9);
  // The line moves, not the axis.
  ZOVListValZOVBaseUnknown_var objects;
  ZOVIMove_var move(_axisObject.get());
  move->GetObjectsToMove(objects);
  ASSERT_EQ(1, objects.Size());
  EXPECT_TRUE(objects[1] == element);
  move->Move(ZOVMathTransformation::Rotation(ZOVMathLine(ZOVMathPoint(), ZOVMathVector(0, 0, 1)), 1.0));
  EXPECT_TRUE(Held() == element);
}

// Edge references: a straight edge gives its line's direction; a functional edge is taken in its
// orientation, so that an edge against its face, reversed, keeps the line's direction.
TEST_F(AxisTest, DirectionFromEdgeReferences) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 10, 20, 0, 5);
  ZOVIPrtAxis1_var axis = NewAxis();
  ZOVISpecObject_var edge = Select(block, 10, 10, 0, 1);  // the bottom edge along Y at x = 10
  ASSERT_TRUE(edge);
  axis->SetDirectionElement(edge);
  ZOVMathVector d = Direction(axis);
  EXPECT_NEAR(1.0, std::abs(d.GetY()), kTol);
  EXPECT_NEAR(0.0, d.GetX(), kTol);
  EXPECT_GT(PositionOf(edge), 0) << "a B-rep element is aggregated under the axis";

  // Find a functional edge whose orientation in its first face is -1.
  const double points[][3] = {{5, 0, 0}, {10, 10, 0}, {5, 20, 0}, {0, 10, 0}, {5, 0, 5}, {10, 10, 5},
                              {5, 20, 5}, {0, 10, 5}, {0, 0, 2.5}, {10, 0, 2.5}, {10, 20, 2.5}, {0, 20, 2.5}};
  ZOVISpecObject_var against;
  for (const auto& p : points) {
    ZOVISpecObject_var f = ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(p[0], p[1], p[2]), 1, MfFunctionalBRep);
    if (f && GetFEdgeOrientation(f) == -1) {
      against = f;
      break;
    }
  }
  ASSERT_TRUE(against) << "no edge runs against its first face";
  ZOVListPtrZOVCell cells;
  ZOVBRepDecode(against, nullptr, cells);
  ASSERT_EQ(1, cells.Size());
  ZOVMathVector lineDirection = dynamic_cast<ZOVLine*>(dynamic_cast<ZOVEdge*>(cells[1])->GetCurve())->GetDirection();
  for (ZOVCell* c : cells) c->Release();
  axis->SetDirectionElement(against);
  EXPECT_VECTOR(Direction(axis), -lineDirection.GetX(), -lineDirection.GetY(), -lineDirection.GetZ());
  axis->SetReverseFlag(1);
  EXPECT_VECTOR(Direction(axis), lineDirection.GetX(), lineDirection.GetY(), lineDirection.GetZ());
}

// A curved edge: the tangent at the start of its curve, whatever the flag.
TEST_F(AxisTest, DirectionFromACurvedEdgeIsItsStartTangent) {
  ZOVISpecObject_var cylinder = Block("Cylinder", 0, 0, 0, 0, 0, 4, 3.0);
  ZOVISpecObject_var circle = Select(cylinder, 0, 3, 4, 1);  // the top circle, away from the seam
  ASSERT_TRUE(circle);
  ZOVListPtrZOVCell cells;
  ZOVBRepDecode(circle, nullptr, cells);
  ASSERT_EQ(1, cells.Size());
  ZOVCurve* curve = dynamic_cast<ZOVEdge*>(cells[1])->GetCurve();
  ASSERT_FALSE(dynamic_cast<ZOVLine*>(curve));
  ZOVCrvParam start;
  curve->GetStartParam(start);
  ZOVMathVector tangent = curve->GetDerivative(start);
  for (ZOVCell* c : cells) c->Release();
  ASSERT_NEAR(3.0, tangent.Norm(), 1e-6) << "a circle's derivative has the radius as length";

  ZOVIPrtAxis1_var axis = NewAxis();
  axis->SetDirectionElement(circle);
  EXPECT_VECTOR(Direction(axis), tangent.GetX(), tangent.GetY(), tangent.GetZ());
  axis->SetReverseFlag(1);
  EXPECT_VECTOR(Direction(axis), tangent.GetX(), tangent.GetY(), tangent.GetZ());
}

// A plane: its normal. A face reference of a plane: the plane's normal, in the face's orientation
// for a functional face.
TEST_F(AxisTest, DirectionFromPlanesAndFaces) {
  ZOVIPrtAxis1_var axis = NewAxis();
  axis->SetDirectionElement(GeometricElement(_factory->CreatePlane(ZOVMathPoint(), ZOVMathVector(0, 3, 0))));
  EXPECT_VECTOR(Direction(axis), 0, 1, 0);
  axis->Reverse();
  EXPECT_VECTOR(Direction(axis), 0, -1, 0);

  ZOVISpecObject_var block = Block("Block", 0, 0, 10, 20, 0, 5);
  ZOVISpecObject_var bottom = Select(block, 5, 10, 0, 2);
  axis->SetDirectionElement(bottom);
  EXPECT_EQ(0, axis->IsReversed()) << "a new element resets the flag";
  ZOVListPtrZOVCell cells;
  ZOVBRepDecode(bottom, nullptr, cells);
  ASSERT_EQ(1, cells.Size());
  ZOVMathVector normal = dynamic_cast<ZOVPlane*>(dynamic_cast<ZOVFace*>(cells[1])->GetSurface())->GetNormal();
  for (ZOVCell* c : cells) c->Release();
  EXPECT_VECTOR(Direction(axis), normal.GetX(), normal.GetY(), normal.GetZ());

  ZOVISpecObject_var functional = ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(5, 10, 0), 2, MfFunctionalBRep);
  int orientation = GetFSurOrientation(functional);
  ASSERT_NE(0, orientation);
  axis->SetDirectionElement(functional);
  EXPECT_VECTOR(Direction(axis), orientation * normal.GetX(), orientation * normal.GetY(), orientation * normal.GetZ());
}

// Sketch-like 3D geometry: the normal of the plane its first wire lies on; a body of planar
// faces has no wire, so no plane.
TEST_F(AxisTest, DirectionFromSketchedGeometry) {
  ZOVIPrtAxis1_var axis = NewAxis();
  std::vector<std::vector<ZOVMathPoint>> two = {{{0, 0, 7}, {2, 0, 7}, {2, 2, 7}, {0, 2, 7}},
                                                {{5, 0, 7}, {7, 0, 7}, {7, 2, 7}, {5, 2, 7}}};
  axis->SetDirectionElement(GeometricElement(PlanarFaces(two)));
  EXPECT_VECTOR(Direction(axis), 0, 0, 0);
  axis->SetDirectionElement(GeometricElement(PlanarFaces(two), "TstLimSketched"));
  EXPECT_VECTOR(Direction(axis), 0, 0, 0);
  // The wires of a sketch in the plane z = 7, held by sketch-like geometry.
  ZOVISpecObject_var flat = RectangleSketch(ZOVMathPoint(0, 0, 7), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(flat->GetImplementationValue("ZOVBody"));
  ASSERT_TRUE(bodies && bodies->Size() > 0);
  axis->SetDirectionElement(GeometricElement((*bodies)[1].get(), "TstLimSketched"));
  ZOVMathVector d = Direction(axis);
  EXPECT_NEAR(1.0, std::abs(d.GetZ()), kTol);
  EXPECT_NEAR(0.0, d.GetX(), kTol);
  axis->Reverse();
  EXPECT_VECTOR(Direction(axis), 0, 0, -d.GetZ());
}

// A Direction sub-feature holds free components; reversing it makes a new one of negated
// components and leaves the flag at 0.
TEST_F(AxisTest, DirectionSubFeatureIsReversedByItsComponents) {
  ZOVIPrtAxis1_var axis = NewAxis();
  NotificationLog log(_axisObject);
  ASSERT_EQ(S_OK, axis->SetDirection(ZOVMathVector(1, 2, 2)));
  EXPECT_EQ(0, log.Total()) << "SetDirection sends nothing";
  ZOVISpecObject_var first = Held();
  ASSERT_TRUE(first);
  EXPECT_GT(PositionOf(first), 0);
  EXPECT_VECTOR(Direction(axis), 1, 2, 2);
  axis->SetReverseFlag(1);
  EXPECT_VECTOR(Direction(axis), 1, 2, 2);  // the flag does not apply to a Direction sub-feature
  axis->SetReverseFlag(0);

  ASSERT_EQ(S_OK, axis->Reverse());
  ZOVISpecObject_var second = Held();
  EXPECT_FALSE(second == first);
  EXPECT_EQ(0, PositionOf(first)) << "the replaced sub-feature leaves the axis";
  EXPECT_GT(PositionOf(second), 0);
  EXPECT_EQ(0, axis->IsReversed());
  EXPECT_VECTOR(Direction(axis), -1, -2, -2);
  ASSERT_EQ(S_OK, axis->Reverse());
  ZOVISpecObject_var third = Held();
  EXPECT_FALSE(third == second);
  EXPECT_FALSE(third == first);
  EXPECT_EQ(0, axis->IsReversed());
  EXPECT_VECTOR(Direction(axis), 1, 2, 2);
  EXPECT_EQ(2, log.Count("ZOVPrtModifyRevNotification"));
  EXPECT_EQ(1, ChildCount());
}

// Setting the element already held appends nothing, resets the flag and still notifies; a null
// element unsets the attribute.
TEST_F(AxisTest, SetDirectionElementAgainAndNull) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 10, 20, 0, 5);
  ZOVIPrtAxis1_var axis = NewAxis();
  ZOVISpecObject_var edge = Select(block, 10, 10, 0, 1);
  axis->SetDirectionElement(edge);
  axis->SetReverseFlag(1);
  int children = ChildCount();
  NotificationLog log(_axisObject);
  ASSERT_EQ(S_OK, axis->SetDirectionElement(edge));
  EXPECT_EQ(children, ChildCount());
  EXPECT_GT(PositionOf(edge), 0);
  EXPECT_EQ(0, axis->IsReversed());
  EXPECT_EQ(1, log.Count("ZOVPrtModifyDirectionNotification"));

  ASSERT_EQ(S_OK, axis->SetDirectionElement(NULL_var));
  EXPECT_EQ(0, PositionOf(edge)) << "the reference leaves the axis";
  EXPECT_FALSE(ZOVISpecAttrAccess_var(_axisObject.get())->TestAttributeValue(ZOVKeySetPym::GetKeyAxis1Direction()));
  EXPECT_EQ(2, log.Count("ZOVPrtModifyDirectionNotification"));
  EXPECT_VECTOR(Origin(axis), 0, 0, 0);
  EXPECT_VECTOR(Direction(axis), 0, 0, 0);
  // Without element, a reversal only changes the flag.
  log.Clear();
  axis->Reverse();
  EXPECT_EQ(1, axis->IsReversed());
  EXPECT_EQ(0, log.Total());
}

// An element that moves on its own: what it moves, when the switch says so.
TEST_F(AxisTest, ObjectsToMoveOfAnElementThatMoves) {
  ZOVIPrtAxis1_var inner = NewAxis();
  ZOVISpecObject_var innerObject = _axisObject;
  ZOVISpecObject_var line = GeometricElement(_factory->CreateLine(ZOVMathPoint(), ZOVMathDirection(1, 0, 0)));
  inner->SetDirectionElement(line);
  ZOVIPrtAxis1_var outer = NewAxis();
  outer->SetDirectionElement(innerObject);
  ZOVIMove_var move(_axisObject.get());
  ZOVListValZOVBaseUnknown_var objects;
  move->GetObjectsToMove(objects);
  ASSERT_EQ(1, objects.Size());
  EXPECT_TRUE(objects[1] == innerObject);
  ZOVPrtSwitchOverride on("analysis_mirror_as_spec", 1);
  move->GetObjectsToMove(objects);
  ASSERT_EQ(1, objects.Size());
  EXPECT_TRUE(objects[1] == line);
}

TEST_F(AxisTest, VisibleChildren) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 10, 20, 0, 5);
  ZOVIPrtAxis1_var axis = NewAxis();
  ZOVISpecVisibleChild_var visible(_axisObject.get());
  ASSERT_TRUE(visible != NULL_var);
  int code = -1;
  ZOVISpecObject_var edge = Select(block, 10, 10, 0, 1);
  axis->SetDirectionElement(edge);
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, edge, code));
  EXPECT_EQ(1, code);
  axis->SetDirection(ZOVMathVector(0, 0, 1));
  ZOVISpecObject_var direction = Held();
  code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, direction, code));
  EXPECT_EQ(0, code);
  code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, block, code));  // not under the key: any child's answer
  EXPECT_EQ(1, code);
  code = 7;
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, NULL_var, code));
  EXPECT_EQ(7, code);
}

}  // namespace
}  // namespace limits
