#ifndef ZOVSkmRestrictedServices_h
#define ZOVSkmRestrictedServices_h
// Services on sketches. Every service answers E_FAIL for an empty sketch handle.
#include "ZOVISketch.h"

class ZOVCell;

class ZOV_EXPORT ZOVSkmRestrictedServices {
 public:
  // Whether the sketch is a datum (made without history, ZOVISketchFactory flag 1): oIsDatum 1 or 0.
  static HRESULT IsADatum(const ZOVISketch_var& iSketch, int& oIsDatum);
  // Marks the sketch as a datum (1) or not (0).
  static HRESULT SetDatum(const ZOVISketch_var& iSketch, int iIsDatum);
  // Orientation of the sketch relative to its support: 1 when the sketch's normal (H ^ V) agrees
  // with the normal of the support's plane, -1 when it is opposite. E_FAIL without a support or
  // when the support has no plane.
  static HRESULT GetSupportOrientation(const ZOVISketch_var& iSketch, int& oOrientation);
  // Asks the sketch to keep the orientation of its curves in its result: every edge of the result
  // runs along its curve, and a chain starts with its first curve along that curve. The sketcher
  // always builds so; the request is recorded with the sketch.
  static HRESULT KeepCurveOrientations(const ZOVISketch_var& iSketch);
  static int AreCurveOrientationsKept(const ZOVISketch_var& iSketch);
  // Records whether the sketch was edited by the sketcher workshop (iFlag 1) or not (0).
  static HRESULT EditedByWorkshopSketcher(const ZOVISketch_var& iSketch, int iFlag);
  static int IsEditedByWorkshopSketcher(const ZOVISketch_var& iSketch);
  // The 2D element an edge or vertex of the sketch's current result comes from: an edge's curve;
  // a vertex's point element (at a curve end, or an isolated point), or the full circle whose seam
  // it is. E_FAIL for a cell of another body or of an older result.
  static HRESULT GetElementOfCell(const ZOVISketch_var& iSketch, const ZOVCell* iCell, ZOVISpecObject_var& oElement);
};

#endif
