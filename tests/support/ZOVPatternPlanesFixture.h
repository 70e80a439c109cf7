// Datum planes on a part and rectangular patterns along the plane XY's axes, for a part fixture:
//
//   struct MyPart : pattfix::WithPlanes<padfix::PadPart> {};
//   ZOVISpecObject_var pattern = part.Grid(pocket, 3, 2, 10, 10);   // 3 x 2, the item's place first
//
// and a pocketed bar with a pattern of the pocket of each type (PocketBar).
#ifndef ZOVPatternPlanesFixture_h
#define ZOVPatternPlanesFixture_h

#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVPadFixture.h"

namespace pattfix {

template <class Part>
struct WithPlanes : Part {
  using Part::Part;
  std::vector<ZOVISketch_var> datums;
  // The plane element of a datum sketch at the origin, its first axis iH.
  ZOVISpecObject_var Plane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iH, const ZOVMathVector& iV) {
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(this->Container()));
    datums.push_back(factory->CreateSketch(iOrigin, iH, iV, 1));
    ZOVISpecObject_var element;
    datums.back()->GetPlaneElement(element);
    return element;
  }
  // The plane XY, whose normal is the axis Z.
  ZOVISpecObject_var AxisZ() { return Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)); }
  // A disc r 40, 10 thick, a hole r 2 through it at (15, 0) repeated about Z on two crowns 12 apart:
  // n places s degrees apart, turned further by AngleXY.
  ZOVISpecObject_var HoleCrowns(int n, double s, double iAngle = 0) {
    ZOVISketch_var disc = this->Sketch();
    padfix::Circle(disc, 0, 0, 40);
    this->Pad(disc, 10);
    ZOVISketch_var round = this->Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(round, 15, 0, 2);
    ZOVISpecObject_var hole = this->Pocket(round, 10);
    return this->PartFactory()->CreateCircPatt(hole, AxisZ(), ZOVISpecObject_var(), true, 2, n, 12, s, 1, 1, iAngle,
                                               true);
  }
  // n1 x n2 copies along X and Y, s1 and s2 apart.
  ZOVISpecObject_var Grid(const ZOVISpecObject_var& iItem, int n1, int n2, double s1, double s2) {
    ZOVISpecObject_var xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
    return this->PartFactory()->CreateRectPatt(iItem, xy, xy, true, true, n1, n2, s1, s2, 1, 1, 0);
  }
};

// A 60 x 10 x 10 bar with a 10 x 10 pocket 5 deep at a corner, and patterns of the pocket: three
// copies along X iStep apart, four a quarter turn apart, and a user pattern without positions.
struct PocketBar : WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var bar, pocket, xy;
  double step;
  explicit PocketBar(double iStep = 10) : step(iStep) {
    bar = Pad(RectangleSketch(0, 0, 60, 10), 10);
    pocket = Pocket(RectangleSketch(0, 0, 10, 10, 10), 5);
    xy = Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  }
  ZOVISpecObject_var Rect() { return Grid(pocket, 3, 1, step, 10); }
  ZOVISpecObject_var Circ() {
    return PartFactory()->CreateCircPatt(pocket, xy, ZOVISpecObject_var(), true, 1, 4, 0, 90, 1, 1, 0, true);
  }
  ZOVISpecObject_var User() {
    ZOVListValZOVISpecObject_var positions;
    return PartFactory()->CreateUserPatt(pocket, 1, positions, ZOVISpecObject_var());
  }
};

// A 60 x 20 x 10 plate with a 4 x 4 pocket 4 deep at (2, 2), to pattern.
struct PocketPlate : WithPlanes<padfix::PadPart> {
  PocketPlate() {
    this->Pad(this->RectangleSketch(0, 0, 60, 20), 10);
    pocket = this->Pocket(this->RectangleSketch(2, 2, 6, 6, 10), 4);
  }
  ZOVISpecObject_var pocket;
};

// A plate 100 x 60 x 10 and a round pocket r 3, 4 deep, at (10, 10).
struct RoundPocketPlate : WithPlanes<padfix::PadPart> {
  ZOVISpecObject_var plate, pocket;
  ZOVISketch_var pocketSketch;
  RoundPocketPlate() {
    plate = Pad(RectangleSketch(0, 0, 100, 60), 10);
    pocketSketch = Sketch(ZOVMathPoint(0, 0, 10));
    padfix::Circle(pocketSketch, 10, 10, 3);
    pocket = Pocket(pocketSketch, 4);
  }
};

// The faces of a feature's result decoded as accesses, in the body's order.
inline ZOVListValZOVBaseUnknown_var DecodedFaces(const ZOVISpecObject_var& iFeature) {
  ZOVListValZOVBaseUnknown_var faces;
  ZOVBody* body = padfix::BodyOut(iFeature);
  for (int k = 1; body && k <= body->GetNbCells(2); ++k)
    if (ZOVIBRepAccess_var access = ZOVBRepDecode(body->GetCell(2, k), iFeature.get()))
      faces.Append(ZOVBaseUnknown_var(access.get()));
  return faces;
}

// The one cell a reference selects in a feature's result, or null (none, or several).
inline ZOVCell* SelectedCell(ZOVBaseUnknown* iReference, const ZOVISpecObject_var& iFeature) {
  ZOVListPtrZOVCell cells;
  if (!iReference || FAILED(ZOVBRepDecode(iReference, iFeature.get(), cells))) return nullptr;
  ZOVCell* one = cells.Size() == 1 ? cells[1] : nullptr;
  for (ZOVCell* c : cells) c->Release();
  return one;
}

}  // namespace pattfix

#endif
