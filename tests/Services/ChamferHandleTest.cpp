// Drag directions of a chamfer (the normals of its two support faces, in the order its orientation
// gives), whether a face picked on a fillet comes from a limiting element, and the context of a
// selected element.
#include <cmath>
#include <memory>

#include "../Chamfer/ChamferFixture.h"
#include "ZOVIFillet.h"
#include "ZOVIPrtFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtExplodeServices.h"
#include "ZOVPrtManipulationHandleServices.h"
#include "ZOVPrtTopologyServices.h"

using chamferfix::P;

namespace {
class ChamferHandle : public chamferfix::ChamferPart {
 protected:
  // The access of the cell of the feature's result nearest to the point.
  static ZOVIBRepAccess_var Access(const ZOVISpecObject_var& iFeature, const P& p, int iDimension) {
    ZOVCell* cell = ZOVMfFindNearestCell(padfix::BodyOut(iFeature), ZOVMathPoint(p.x, p.y, p.z), iDimension);
    return cell ? ZOVBRepDecode(cell, iFeature.get()) : ZOVIBRepAccess_var();
  }
  static void ExpectVector(const ZOVMathVector& v, double x, double y, double z) {
    EXPECT_NEAR(x, v.GetX(), 1e-9);
    EXPECT_NEAR(y, v.GetY(), 1e-9);
    EXPECT_NEAR(z, v.GetZ(), 1e-9);
  }
};
}  // namespace

// A 20 x 10 x 5 block: its top front edge bevelled, its top face or the edge picked on the block.
TEST_F(ChamferHandle, TheDirectionsAreTheSupportNormalsInTheOrientationsOrder) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  const ZOVMathVector top(0, 0, 1), front(0, -1, 0);
  struct Case {
    const char* name;
    bool faceElement;  // the chamfer bevels the top face (all its edges) rather than the edge
    int orientation;
    P picked;
    int pickedDimension;
    HRESULT rc;
    ZOVMathVector first, second;
  } cases[] = {
      {"the edge, orientation 0", false, 0, {10, 0, 5}, 1, S_OK, {}, {}},
      {"the edge, orientation 1", false, 1, {10, 0, 5}, 1, S_OK, {}, {}},
      {"the top face alone", false, 0, {10, 5, 5}, 2, E_FAIL, {9, 9, 9}, {9, 9, 9}},
      {"a face element, orientation 0", true, 0, {10, 0, 5}, 1, S_OK, front, top},
      {"a face element, orientation 1", true, 1, {10, 0, 5}, 1, S_OK, top, front},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var chamfer =
        Chamfer(Select(pad, {c.faceElement ? P{10, 5, 5} : P{10, 0, 5}}, c.faceElement ? 2 : 1), chamferfix::kLengths, 1, 1);
    ASSERT_NE(-1, Volume(chamfer));
    Edit(chamfer)->SetReferenceFace(c.orientation);
    if (!c.faceElement && c.rc == S_OK) {
      // Side 1 and side 2 of the edge, as the chamfer's faces beside it give them.
      ZOVListValZOVISpecObject_var elements = Select(pad, {{10, 0, 5}});
      ZOVListPtrZOVCell side1 = GetFaces(chamfer, elements[1], 1);
      ASSERT_EQ(1, side1.Size());
      ZOVMathBox box;
      side1[1]->GetBoundingBox(box);
      double x0, x1, y0, y1, z0, z1;
      box.GetLimits(x0, x1, y0, y1, z0, z1);
      const bool topFirst = z0 > 4.999;
      const ZOVMathVector& a = topFirst ? top : front;
      const ZOVMathVector& b = topFirst ? front : top;
      c.first = c.orientation == 0 ? b : a;
      c.second = c.orientation == 0 ? a : b;
    }
    ZOVIBRepAccess_var picked = Access(pad, c.picked, c.pickedDimension);
    ASSERT_TRUE(picked);
    ZOVMathVector first(9, 9, 9), second(9, 9, 9);
    EXPECT_EQ(c.rc, RetrieveChamferParameterDirection(chamfer, picked.get(), first, second));
    ExpectVector(first, c.first.GetX(), c.first.GetY(), c.first.GetZ());
    ExpectVector(second, c.second.GetX(), c.second.GetY(), c.second.GetZ());
    ZOVPrtExplodeServices::RemoveFeature(chamfer, 0);
  }
  ZOVMathVector first, second;
  EXPECT_EQ(E_FAIL, RetrieveChamferParameterDirection(pad, Access(pad, {10, 0, 5}, 1).get(), first, second));
  EXPECT_EQ(E_FAIL, RetrieveChamferParameterDirection(pad, nullptr, first, second));
}

// A 10 mm cube with its top right edge filleted and its left face as limiting element.
TEST_F(ChamferHandle, AFacePickedOnAFilletComesFromALimitingElementOrNot) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var edge = Select(cube, {{10, 5, 10}});
  ZOVISpecObject_var fillet = _part.PartFactory()->CreateSolidFillet(&edge, 0, 2.0, nullptr, ZOVISpecObject_var());
  ASSERT_NE(-1, Volume(fillet));
  ZOVIFillet_var edit(fillet.get());
  struct Case {
    const char* name;
    bool limited;
    P picked;
    int answer;
  } cases[] = {
      {"no limiting element", false, {0, 5, 5}, 0},
      {"the cube's left face", true, {0, 5, 5}, 1},
      {"the round", true, {9.5, 5, 9.5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.limited && !std::unique_ptr<ZOVListValZOVISpecObject_var>(edit->GetLimitingElements())->Size()) {
      edit->AddLimitingElement(Select(cube, {{0, 5, 5}}, 2)[1]);
    }
    int answer = 7;
    ASSERT_EQ(S_OK, CheckSelectedFaceBelongToPartingElement(fillet, Access(fillet, c.picked, 2).get(), answer));
    EXPECT_EQ(c.answer, answer);
  }
  int answer = 7;
  EXPECT_EQ(E_FAIL, CheckSelectedFaceBelongToPartingElement(cube, Access(cube, {0, 5, 5}, 2).get(), answer));
  EXPECT_EQ(E_FAIL, CheckSelectedFaceBelongToPartingElement(fillet, nullptr, answer));
  EXPECT_EQ(7, answer);
}

TEST_F(ChamferHandle, ASelectionOnASolidHasContextZero) {
  ZOVISpecObject_var pad = Box(0, 0, 20, 10, 5);
  ZOVISpecObject_var feature;
  int context = 7;
  EXPECT_EQ(S_OK, RetrieveContextOfSelectedObject(Access(pad, {10, 5, 5}, 2), feature, context));
  EXPECT_TRUE(feature == pad);
  EXPECT_EQ(0, context);
  context = 7;
  EXPECT_EQ(S_OK, RetrieveContextOfSelectedObject(ZOVIBRepAccess_var(), feature, context));
  EXPECT_FALSE(feature);
  EXPECT_EQ(0, context);
}

// The middle of a closed edge is evaluated; its single vertex gives no start and no end.
TEST_F(ChamferHandle, AClosedEdgeHasAMiddleButNoEnds) {
  ZOVISketch_var sketch = _part.Sketch();
  padfix::Circle(sketch, 0, 0, 5);
  ZOVISpecObject_var cylinder = _part.Pad(sketch, 10);
  ASSERT_EQ(0, cylinder->Update(NULL_var));
  ZOVCell* rim = ZOVMfFindNearestCell(padfix::BodyOut(cylinder), ZOVMathPoint(-3.5, 3.5, 10), 1);
  ASSERT_NE(nullptr, rim);
  const ZOVMathPoint unset(-1, -1, -1);
  ZOVMathPoint middle, start = unset, end = unset;
  ASSERT_EQ(S_OK, ComputeCharacteristicPointOfAnEdge(ZOVCell_var(rim), middle, start, end));
  EXPECT_NEAR(10.0, middle.GetZ(), 1e-9);
  EXPECT_NEAR(5.0, std::hypot(middle.GetX(), middle.GetY()), 1e-9);
  EXPECT_EQ(0.0, start.DistanceTo(unset));
  EXPECT_EQ(0.0, end.DistanceTo(unset));
}
