// Patterns by context, as the factory makes and places them: of surfaces (1) the element and its
// copies side by side in a geometrical set, of a volume (4) united with it, and in a geometrical set
// (2, 3) combined with the body they take in, as in the part body (0).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZOVDynMassProperties3D.h"
#include "ZOVI3DGeometricalElement.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVGmoInsertProceduralView.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

struct ContextPart : pattfix::WithPlanes<padfix::PadPart> {
  ZOVIPrtPart_var Part() { return ZOVIPrtPart_var(ZOVIPrtContainer_var(static_cast<ZOVIContainer*>(Container()))->GetPart().get()); }
  // A geometrical set, made the part's current tool, receiving the element.
  ZOVISpecObject_var set;
  ZOVISpecObject_var InSet(const ZOVISpecObject_var& iElement) {
    if (!set) {
      set = ZOVGmoInsertProceduralView::CreateLudTool(Container(), 0, ZOVUnicodeString(), 0);
      Part()->SetCurrentTool(set.get());
    }
    ZOVIDescendants_var(set.get())->AddChild(iElement.get());
    return iElement;
  }
  // A sheet 10 wide and 40 high standing on the line (0, 0)-(10, 0).
  ZOVISpecObject_var Sheet() {
    ZOVISketch_var s = Sketch();
    padfix::Line(s, 0, 0, 10, 0);
    ZOVISpecObject_var(s.get())->Update(NULL_var);
    return InSet(ZOVLudDatumElements::CreateExtrudedSurface(Container(), Factory(), BodyOut(ZOVISpecObject_var(s.get())),
                                                            ZOVMathVector(0, 0, 1), 40, 0));
  }
  // n x 1 copies along X, s apart, in that context.
  ZOVISpecObject_var Row(const ZOVISpecObject_var& iItem, int n, double s, int iContext) {
    ZOVISpecObject_var xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    return PartFactory()->CreateRectPatt(iItem, xy, xy, true, true, n, 1, s, 0, 1, 1, 0, iContext);
  }
};

ZOVISpecObject_var FatherOf(const ZOVISpecObject_var& iFeature) { return iFeature ? iFeature->GetFather() : ZOVISpecObject_var(); }

double Area(const ZOVBody* iBody) { return iBody ? ZOVDynMassProperties3D(iBody).GetWetArea() : -1.0; }

// Context 1: three sheets side by side, one body of three faces, in the sheet's set; the surface form
// of the factory chooses context 1 for a surface.
TEST(PatternContexts, SurfacesAreReplicatedBesideTheElement) {
  for (bool surfaceForm : {false, true}) {
    SCOPED_TRACE(surfaceForm ? "surface form" : "context 1");
    ContextPart part;
    part.Pad(part.RectangleSketch(0, 0, 100, 60), 10);
    ZOVISpecObject_var sheet = part.Sheet();
    ASSERT_TRUE(sheet);
    ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    ZOVISpecObject_var row = surfaceForm
                                 ? part.PartFactory()->CreateSurfacicRectPatt(sheet, xy, xy, true, true, 3, 1, 20, 0, 1, 1, 0)
                                 : part.Row(sheet, 3, 20, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(ZOVIPrtPattern_var(row.get())->GetContext(), 1);
    EXPECT_TRUE(FatherOf(row) && FatherOf(row)->IsEqual(part.set.get()));
    ASSERT_EQ(0, row->Update(NULL_var));
    ZOVBody* result = BodyOut(row);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetNbCells(2), 3);
    EXPECT_EQ(result->GetNbCells(3), 0);
    EXPECT_NEAR(Area(result), 3 * 400, 1e-6);
    EXPECT_NEAR(padfix::Box(result)[1], 50, 1e-6);
  }
}

// Context 4: a volume united with its copies, overlapping or apart.
TEST(PatternContexts, AVolumeIsUnitedWithItsCopies) {
  for (double step : {20.0, 5.0}) {
    SCOPED_TRACE(step);
    ContextPart part;
    ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
    ASSERT_EQ(0, pad->Update(NULL_var));
    ZOVISpecObject_var cube = part.InSet(ZOVLudDatumElements::CreateDatum(part.Container(), BodyOut(pad)));
    ZOVISpecObject_var row = part.Row(cube, 3, step, 4);
    ASSERT_TRUE(row);
    EXPECT_EQ(ZOVIPrtPattern_var(row.get())->GetContext(), 4);
    ASSERT_EQ(0, row->Update(NULL_var));
    EXPECT_NEAR(Volume(BodyOut(row)), step > 10 ? 3000 : 2000, 1e-6);
    EXPECT_EQ(BodyOut(row)->GetNbCells(3), step > 10 ? 3 : 1);
  }
}

// Contexts 2 and 3: the pattern goes into a geometrical set (made for it when no set is at hand)
// and replicates the pocket it takes in, as the pattern of the part body does.
TEST(PatternContexts, InAGeometricalSetTheCopiesMeetTheBodyTakenIn) {
  for (int context : {0, 2, 3}) {
    SCOPED_TRACE(context);
    ContextPart part;
    part.Pad(part.RectangleSketch(0, 0, 100, 20), 10);
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Rectangle(s, 5, 5, 15, 15);
    ZOVISpecObject_var pocket = part.Pocket(s, 4);
    ZOVISpecObject_var row = part.Row(pocket, 4, 20, context);
    ASSERT_TRUE(row);
    EXPECT_EQ(ZOVIPrtPattern_var(row.get())->GetContext(), context);
    ZOVISpecObject_var father = FatherOf(row);
    ASSERT_TRUE(father);
    EXPECT_EQ(father->IsSubTypeOf("GeometricalSet") != 0, context != 0);
    const padfix::Failure failure = padfix::UpdateFailure(row);
    ASSERT_EQ(failure.key, "") << failure.diagnostic;
    EXPECT_NEAR(Volume(BodyOut(row)), 20000 - 4 * 400, 1e-6);
    EXPECT_TRUE(padfix::IsValidSolid(BodyOut(row)));
  }
}

}  // namespace

namespace {

// Where a pattern of context 2 goes: in an ordered set right after the current feature, which it
// becomes; at the end of the set the user works in; in the element's set when the current feature
// lies in a body.
TEST(PatternContexts, PlacedInTheGeometricalSetAtHand) {
  enum Current { SheetInOrderedSet, TheSet, FeatureInBody };
  for (Current current : {SheetInOrderedSet, TheSet, FeatureInBody}) {
    SCOPED_TRACE(current);
    ContextPart part;
    ZOVISpecObject_var pocket = part.Pad(part.RectangleSketch(0, 0, 100, 20), 10);
    part.set = ZOVGmoInsertProceduralView::CreateLudTool(part.Container(), current == SheetInOrderedSet ? 1 : 0,
                                                         ZOVUnicodeString(), 0);
    ZOVISpecObject_var first = part.Sheet(), second = part.Sheet();
    ZOVIPrtPart_var owner = part.Part();
    ZOVISpecObject_var element = current == FeatureInBody ? first : pocket;
    if (current == SheetInOrderedSet) owner->SetCurrentFeature(first.get());
    if (current == TheSet) owner->SetCurrentFeature(part.set.get());
    if (current == FeatureInBody) owner->SetCurrentFeature(pocket.get());
    ZOVISpecObject_var row = part.Row(element, 2, 20, 2);
    ASSERT_TRUE(row);
    ASSERT_TRUE(FatherOf(row) && FatherOf(row)->IsEqual(part.set.get()));
    ZOVIDescendants_var children(part.set.get());
    EXPECT_EQ(children->GetPosition(row.get()), current == SheetInOrderedSet ? 2 : 3);
    if (current == SheetInOrderedSet) {
      ZOVISpecObject_var now = owner->GetCurrentFeature();
      EXPECT_TRUE(now && now->IsEqual(row.get()));
    }
  }
}

}  // namespace

namespace {

// The user pattern's surface form: a sheet repeated at two points beside it in context 1; a pattern
// of volumes (itself a volume) in context 4, united with its copies.
TEST(PatternContexts, TheUserSurfaceFormChoosesItsContextFromTheElement) {
  for (bool volume : {false, true}) {
    SCOPED_TRACE(volume ? "volume" : "surface");
    ContextPart part;
    ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
    ASSERT_EQ(0, pad->Update(NULL_var));
    ZOVISpecObject_var element = part.Sheet();
    if (volume) {
      element = part.Row(part.InSet(ZOVLudDatumElements::CreateDatum(part.Container(), BodyOut(pad))), 2, 20, 4);
      ASSERT_EQ(0, element->Update(NULL_var));
    }
    ZOVISketch_var points = part.Sketch();
    points->OpenEdition(0);
    for (double u : {45.0, volume ? 95.0 : 65.0}) {
      const double uv[2] = {u, volume ? 5.0 : 0.0};
      padfix::Draw(points)->CreatePoint(uv);
    }
    points->CloseEdition(0, 0);
    ZOVListValZOVISpecObject_var positions;
    positions.Append(ZOVISpecObject_var(points.get()));
    ZOVISpecObject_var pattern = part.PartFactory()->CreateSurfacicUserPatt(element, 1, positions, ZOVISpecObject_var());
    ASSERT_TRUE(pattern);
    EXPECT_EQ(ZOVIPrtPattern_var(pattern.get())->GetContext(), volume ? 4 : 1);
    EXPECT_TRUE(FatherOf(pattern) && FatherOf(pattern)->IsEqual(part.set.get()));
    const padfix::Failure failure = padfix::UpdateFailure(pattern);
    ASSERT_EQ(failure.key, "") << failure.diagnostic;
    ZOVBody* result = BodyOut(pattern);
    ASSERT_TRUE(result);
    if (volume) {
      EXPECT_NEAR(Volume(result), 6000, 1e-6);
      EXPECT_EQ(result->GetNbCells(3), 6);
    } else {
      EXPECT_EQ(result->GetNbCells(2), 3);
      EXPECT_EQ(result->GetNbCells(3), 0);
      EXPECT_NEAR(Area(result), 3 * 400, 1e-6);
    }
    EXPECT_NEAR(padfix::Box(result)[1], volume ? 125 : 75, 1e-6);
  }
}

}  // namespace

// Plugged on its item: in context 4 on the last feature of the chain modifying the item, in context 1
// on the item itself; no other context.
TEST(PatternContexts, APatternOfAVolumeIsPluggedOnTheLastModifierOfItsItem) {
  ContextPart part;
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVISpecObject_var cube = part.InSet(ZOVLudDatumElements::CreateDatum(part.Container(), BodyOut(pad)));
  ZOVISpecObject_var first = part.Row(cube, 2, 20, 4), second = part.Row(cube, 2, 30, 4), row = part.Row(cube, 3, 20, 4);
  ASSERT_TRUE(first && second && row);
  ASSERT_EQ(S_OK, ZOVIShapeFeatureBodyPro_var(first.get())->SetBodyIN(ZOVBaseUnknown_var(cube.get())));
  ASSERT_EQ(S_OK, ZOVIShapeFeatureBodyPro_var(second.get())->SetBodyIN(ZOVBaseUnknown_var(first.get())));
  auto in = [](const ZOVISpecObject_var& iPattern) {
    return ZOVIShapeInOutAccess_var(iPattern.get())->GetFeatureInOnCurrentContext();
  };
  auto engine = [](const ZOVISpecObject_var& iPattern) {
    ZOVIShape_var shape(iPattern.get());
    return dynamic_cast<ZOVPrtPatternBase*>(iPattern->GetBaseObject()->FindExtension("ZOVPrtRectPatt"));
  };
  ASSERT_TRUE(engine(row));
  EXPECT_EQ(engine(row)->UpdateResultIn(cube), S_OK);
  EXPECT_TRUE(in(row) && in(row)->IsEqual(second.get())) << "the second modifier, through the first";
  EXPECT_EQ(engine(row)->UpdateResultIn(pad), E_FAIL) << "a feature of the body is no element of a set";
  // Context 1 takes the item itself; context 2 is refused.
  ZOVISpecObject_var sheets = part.Row(cube, 3, 20, 1), other = part.Row(cube, 3, 20, 2);
  ASSERT_TRUE(engine(sheets) && engine(other));
  EXPECT_EQ(engine(sheets)->UpdateResultIn(cube), S_OK);
  EXPECT_TRUE(in(sheets) && in(sheets)->IsEqual(cube.get()));
  EXPECT_EQ(engine(other)->UpdateResultIn(cube), E_FAIL);
  // In a set but no 3D geometrical element: refused, the body-in left as it was.
  ZOVISpecObject_var sketch = part.InSet(ZOVISpecObject_var(part.Sketch(ZOVMathPoint(0, 0, 0)).get()));
  ASSERT_TRUE(sketch);
  ASSERT_FALSE(ZOVI3DGeometricalElement_var(sketch.get()));
  ASSERT_TRUE(ZOVI3DGeometricalElement_var(cube.get()));
  EXPECT_EQ(engine(sheets)->UpdateResultIn(sketch), E_FAIL);
  EXPECT_TRUE(in(sheets) && in(sheets)->IsEqual(cube.get()));
}
