/*
 * Works out the two step transformations, the instance counts and a reference plane of a pattern,
 * then hands the grid to a topological operator. The constructor does all the computing in a fixed
 * order: directions, counts, steps, plane. The steps come from the grid of vectors when it has at
 * least two rows and two columns, otherwise from the list of transformations. The plane is sought
 * from the pattern's directions, then from a sketch, then from one direction and an arbitrary
 * second one. Apply only reads these results, and the destructor takes the plane out of the
 * factory.
 */
#include "ZOVPrtPatternOperatorGrid.h"

#include <cmath>

#include "ZOVCloneManager.h"
#include "ZOVError.h"
#include "ZOVGeoFactory.h"
#include "ZOVICircPatt.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIRectPatt.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISketch.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIUserPatt.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathLine.h"
#include "ZOVMathPlane.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopPattern.h"

namespace {

// Levels 0 to 7, 100 and 101 number the entries of the transformation list differently from the
// others, so ComputeStepsFromList matches them by another rule.
bool OlderLevel(int iLevel) { return (iLevel >= 0 && iLevel <= 7) || iLevel == 100 || iLevel == 101; }

}  // namespace

ZOVPrtPatternOperatorGrid::ZOVPrtPatternOperatorGrid(ZOVPrtPatternBase& iPattern, int iMode, int iContext,
                                                     const ZOVMathPoint& iAnchor, const ZOVISpecObject_var& iInnermost,
                                                     ZOVGeoFactory* iFactory)
    : _pattern(iPattern), _mode(iMode), _context(iContext), _level(iPattern.GetLevel()), _anchor(iAnchor),
      _factory(iFactory) {
  ZOVISpecObject_var spec = iPattern.GetSpecObject();
  // A pattern that is neither rectangular nor circular keeps X for both directions.
  _directions[0] = _directions[1] = ZOVMathVector(1, 0, 0);
  _user = ZOVIUserPatt_var(spec.get()) != nullptr;
  if (ZOVIRectPatt_var rect = ZOVIRectPatt_var(spec.get())) {
    _rect = true;
    _directions[0] = rect->GetFirstDirection();
    _directions[1] = rect->GetSecondDirection();
    ZOVISpecObject_var line1, line2;
    rect->GetLine1(line1);
    rect->GetLine2(line2);
    // A direction can have a value without a line behind it. ComputePlane trusts a rectangular
    // pattern's own two directions only when both lines exist.
    _references[0] = line1 != nullptr;
    _references[1] = line2 != nullptr;
  } else if (ZOVICircPatt_var circ = ZOVICircPatt_var(spec.get())) {
    // The pattern's own two directions in the plane normal to its axis.
    _circ = true;
    _directions[0] = circ->GetFirstDirection();
    _directions[1] = circ->GetSecondDirection();
  }
  // ComputeStepsFromGrid sets both steps or neither, so the list is read only when the grid gave
  // nothing.
  if ((_mode == 1 || _context == 4) && !_user) {
    ComputeCounts();
    ComputeStepsFromGrid();
    if (!step1 && !step2) ComputeStepsFromList();
  }
  // Comes after the counts, because the last resort in ComputePlane chooses its direction by
  // count1.
  ComputePlane(iInnermost);
}

ZOVPrtPatternOperatorGrid::~ZOVPrtPatternOperatorGrid() {
  // The plane is always one created or cloned for this object, so removing it leaves the sketch's
  // own support in place.
  if (_plane && _factory) _factory->Remove(_plane);
}

void ZOVPrtPatternOperatorGrid::ComputeCounts() {
  ZOVIPrtPattern_var pattern(_pattern.GetSpecObject().get());
  std::unique_ptr<ZOVMathGridOfVectors> grid(pattern ? pattern->GetTransfo() : nullptr);
  // Levels 8 to 99 and from 102 count from the grid itself; the others, or a pattern without a
  // grid, ask for the number of instances.
  if (((_level >= 8 && _level <= 99) || _level >= 102) && grid) {
    count1 = grid->GetFirstSize();
    count2 = grid->GetSecondSize();
  } else {
    _pattern.GetNumberOfInstances(count1, count2);
  }
  // A direction with one instance is no direction.
  if (count1 == 1) count1 = 0;
  // A 5 by 1 pattern therefore ends with count1 = 5 and count2 = 0, and ComputeStepsFromList then
  // stops as soon as it has step1.
  if (count2 == 1) count2 = 0;
}

void ZOVPrtPatternOperatorGrid::ComputeStepsFromGrid() {
  ZOVIRectPatt_var rect(_pattern.GetSpecObject().get());
  ZOVIPrtPattern_var pattern(rect.get());
  std::unique_ptr<ZOVMathGridOfVectors> grid(pattern ? pattern->GetTransfo() : nullptr);
  if (!rect || !grid || _level < 7) return;
  const int rows = grid->GetFirstSize(), columns = grid->GetSecondSize();
  const int i = rect->GetNu() - 1, j = rect->GetNv() - 1;
  // A single row or column has no neighbour in one direction, so both steps stay null and the list
  // takes over.
  if (rows <= 1 || columns <= 1 || i < 0 || i >= rows || j < 0 || j >= columns) return;
  // Each step to the neighbour of its direction, backward from the last instance.
  ZOVMathVector first = grid->GetVector(i == rows - 1 ? i - 1 : i + 1, j);
  // With 4 rows, 3 columns, Nu = 1 and Nv = 1, the position is (0,0) and the vectors come from
  // (1,0) and (0,1). With Nu = 4 the row is the last one, so the first vector comes from (2,0).
  ZOVMathVector second = grid->GetVector(i, j == columns - 1 ? j - 1 : j + 1);
  // At these three levels the two steps change places, except when the item lies in the last row.
  if ((_level == 7 || _level == 100 || _level == 101) && i != rows - 1) std::swap(first, second);
  step1.reset(new ZOVMathTransformation(first));
  step2.reset(new ZOVMathTransformation(second));
}

void ZOVPrtPatternOperatorGrid::ComputeStepsFromList() {
  ZOVListPtrZOVMathTransformation transformations;
  ZOVRawCollint firsts, seconds;
  _pattern.GetListOfTransformationsWithRef(transformations, firsts, seconds);
  const bool older = OlderLevel(_level);
  for (int k = 1; k <= transformations.Size() && k <= firsts.Size() && k <= seconds.Size(); ++k) {
    // Only directions with a count need a step. With both counts at 0 the loop ends before reading
    // an entry.
    const bool done = count1 && count2 ? step1 && step2 : count2 ? step2 != nullptr : count1 ? step1 != nullptr : true;
    if (done) break;
    const int f = firsts[k], s = seconds[k];
    if (!transformations[k]) continue;
    // An older level looks for the index pair (1,0) at whatever rank; the others want the first
    // index to equal the rank itself, as in (3,0) at rank 3. The step is a copy because the list's
    // transformations are deleted below.
    if (older ? f == 1 && s == 0 : f == k && s == 0) step1.reset(new ZOVMathTransformation(*transformations[k]));
    if (older ? f == 0 && s == 1 : f == 0 && s == k) step2.reset(new ZOVMathTransformation(*transformations[k]));
  }
  for (ZOVMathTransformation* t : transformations) delete t;
}

ZOVPlane* ZOVPrtPatternOperatorGrid::ThreePointPlane(const ZOVMathPoint& iA, const ZOVMathPoint& iB,
                                                     const ZOVMathPoint& iC) const {
  if (!_factory) return nullptr;
  ZOVMathVector u = iB - iA, v = iC - iA;
  // Collinear or coincident points give a null cross product, as u = (1,0,0) and v = (2,0,0) do,
  // and define no plane.
  if ((u ^ v).SquareNorm() <= 0.0) return nullptr;
  return _factory->CreatePlane(ZOVMathPlane(iA, u, v));
}

ZOVPlane* ZOVPrtPatternOperatorGrid::SketchPlane(const ZOVISpecObject_var& iSketch, const ZOVMathVector& iD) const {
  ZOVISketch_var sketch(iSketch.get());
  if (!sketch || !_factory) return nullptr;
  const ZOVToleranceServices tolerances(_factory);
  ZOVISpecObject_var element;
  sketch->GetPlaneElement(element);
  if (ZOVPlane_var support = ZOVPrtGetElementPlane(element.get())) {
    // A plane contains the direction when its normal is orthogonal to it. A support that fails
    // this ends the search, without trying the sketch's axis.
    if (!tolerances.AreDirectionsOrthogonal(iD, support->GetNormal(), 1)) return nullptr;
    // The support belongs to the sketch, so a clone is returned that the destructor can remove.
    ZOVCloneManager clones(_factory);
    clones.Add(support.get());
    clones.Run();
    return dynamic_cast<ZOVPlane*>(clones.ReadImage(support.get()));
  }
  ZOVMathPoint origin;
  ZOVMathDirection h, v;
  if (FAILED(sketch->GetAbsoluteAxis(origin, h, v))) return nullptr;
  ZOVPlane* plane = _factory->CreatePlane(ZOVMathPlane(origin, h, v));
  // The plane already exists in the factory at this point, so a rejected one has to be removed
  // before leaving.
  if (plane && !tolerances.AreDirectionsOrthogonal(iD, plane->GetNormal(), 1)) {
    _factory->Remove(plane);
    return nullptr;
  }
  return plane;
}

void ZOVPrtPatternOperatorGrid::ComputePlane(const ZOVISpecObject_var& iInnermost) {
  const ZOVMathPoint& p = _anchor;
  // The pattern's own directions.
  if ((_mode == 1 || _context == 4) && !_user && _factory && (!_rect || (_references[0] && _references[1]))) {
    // An error here is flushed and leaves the plane null, which lets the following attempts run.
    ZOVTry { _plane = ThreePointPlane(p, p + _directions[0], p + _directions[1]); }
    ZOVCatch(ZOVError, error) { error->Flush(); }
    ZOVEndTry;
  }
  if (_plane) return;
  if (!_pattern.GetIfPatternOfBody()) {
    // A sketch to which the reference direction is parallel.
    const ZOVMathVector d = _rect && !_references[0] && _references[1] ? _directions[1] : _directions[0];
    ZOVISpecObject_var item = _pattern.GetItem();
    // Goes down through nested patterns to the first user pattern and stops there, whether or not
    // its first positioning element is a sketch that fits. The guard bounds the descent at 100.
    for (int guard = 0; item && ZOVIPrtPattern_var(item.get()) && guard < 100; ++guard) {
      if (ZOVIUserPatt_var user = ZOVIUserPatt_var(item.get())) {
        std::unique_ptr<ZOVListValZOVISpecObject_var> elements(user->GetPositioningElements());
        if (elements && elements->Size() && ZOVISketch_var((*elements)[1].get())) _plane = SketchPlane((*elements)[1], d);
        break;
      }
      item = ZOVIPrtPattern_var(item.get())->GetItem();
    }
    if (!_plane && iInnermost && ZOVIShapeFeatureProperties_var(iInnermost.get())) {
      ZOVListValZOVISpecObject_var sketches;
      _pattern.GetSketchesOfFeature(iInnermost, sketches);
      if (sketches.Size()) _plane = SketchPlane(sketches[1], d);
    }
  }
  if (_plane) return;
  // Through the anchor along a direction and another one off it.
  auto offside = [](const ZOVMathVector& iD) {
    ZOVMathVector w = iD + ZOVMathVector(1, 2, 3);
    const double square = w.SquareNorm();
    if (square == 0.0) return ZOVMathVector(1, 0, 0);
    if (square != 1.0) w.Normalize();
    return w;
  };
  // With no first direction to follow, the second one carries the plane. If that one is null too,
  // the points coincide and the next attempt runs.
  if (count1 == 0 || _directions[0].IsNull()) {
    const ZOVMathVector& d = _directions[1];
    _plane = ThreePointPlane(p, p + offside(d), p + d);
  }
  if (!_plane) {
    const ZOVMathVector& d = _directions[0];
    _plane = ThreePointPlane(p, p + d, p + offside(d));
  }
}

void ZOVPrtPatternOperatorGrid::Apply(ZOVTopPattern& ioOperator) const {
  ZOVISpecObject_var spec = _pattern.GetSpecObject();
  // A user pattern has no steps, so it sets no grid. The steps remain owned by this object.
  if ((_mode == 1 || _context == 4) && (step1 || step2)) {
    if (_circ)
      ioOperator.SetCircularGrid(count1, step1.get(), count2, step2.get());
    else if (_rect)
      ioOperator.SetRectangularGrid(count1, step1.get(), count2, step2.get());
  }
  ZOVISpecAttrAccess_var access(spec.get());
  // Gives -1 for a missing or unvalued attribute, which matches none of the values tested below.
  auto mode = [&](ZOVISpecAttrKey* iKey) {
    return access && iKey && access->HasAttribute(iKey) && access->TestAttributeValue(iKey) ? access->GetInteger(iKey) : -1;
  };
  if (_rect && (mode(ZOVKeySetPym::GetKeyRectPatternCombo1()) == 3 || mode(ZOVKeySetPym::GetKeyRectPatternCombo2()) == 3))
    ioOperator.SetSpacingList(1);
  if (_circ && mode(ZOVKeySetPym::GetKeyCircPatternCombo1()) == 4) ioOperator.SetSpacingList(1);
  if (_context != 1 && !_pattern.GetIfPatternOfBody()) ioOperator.SetPartialBody(1);
}
