#ifndef ZOVDynAdvancedChamfer_h
#define ZOVDynAdvancedChamfer_h
// Advanced chamfer operator: ribbons of edges of a solid bevelled in one run of the modeller, which
// follows every edge's tangent chain. Each edge is measured from its support face: the ribbon's face
// that bounds it, else the face along it nearest to the ribbon's faces through smooth edges of the
// body (a ribbon's face continued by its tangent faces, or the other pieces of its surface), else the
// first face of the body along it.
//   type 0: lengths d1 (on the support face) and d2;
//   type 2: length d on the support face, angle A between that face and the chamfer face: the other
//           leg is d·tan A on a right-angled edge;
//   type 6: chordal length c and that angle: the legs of the triangle the chord closes with the faces
//           at their dihedral angle (c·cos A and c·sin A on a right-angled edge);
//   types 8 and 9: hold edges on the planar support face (its edges, or edges of another body lying
//           on it), each a line at one distance d from the edge all along it: d on the support face
//           and the angle (8) or the length on the other face (9).
//
// Every setting is kept and can be read back. What the modeller cannot honour (minimal propagation,
// corner cap, segmentation, relimitation and maximum options, continuity) is listed by
// GetUnhonouredOptions. The bad-shape treatment asks for
// nothing more than the validity check every result passes.
//
// Journal: chamfer faces created (21) from the edges they replace, trimmed faces modified, bevelled
// edges deleted.
//
// An edge given several times is bevelled once when the requests agree: the same values on the same
// support face, or the same legs measured from its two faces (as a selection of both faces gives it).
//
// Errors: no ribbon, an edge that is no edge of the body, a value out of range, an edge given twice
// with conflicting values, hold types without a hold edge on the support face: ZOVTopOpInError 6113; a
// smooth edge, or a contour the modeller cannot bevel (a length too large, ...): ZOVTopOpInError 6111
// located on the ribbons' edges; a hold edge that is no line, lies on a curved face or at a varying
// distance, a modeller exception or an invalid result: ZOVTopOpIntError 9001 / 9002.
#include "ZOVDynChamferRibbon.h"
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVDynAdvancedChamfer : public ZOVTopOperator {
 public:
  // Test hooks: a run raising the error the function makes instead of running the modeller (null
  // restores it); 1 makes ZOVCreateDynAdvancedChamfer refuse every body.
  typedef ZOVError* (*RunFailure)();
  static void SetRunFailureForTests(RunFailure iFailure);
  static void SetInputRefusedForTests(int iRefused);
  // Test hook: called with the operator as each run starts, its settings and ribbons given (null: none).
  typedef void (*RunObserver)(const ZOVDynAdvancedChamfer&);
  static void SetRunObserverForTests(RunObserver iObserver);

  ZOVDynAdvancedChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVDynAdvancedChamfer() override;
  ZOVBody* GetInputBody() const { return _body; }

  // Ribbons are the caller's and must outlive the run.
  void Append(ZOVDynChamferRibbon* iRibbon);
  const ZOVListPtrZOVDynChamferRibbon& GetRibbons() const { return _ribbons; }
  void SetCallerBuildMode() { _callerBuild = 1; }
  int IsCallerBuildMode() const { return _callerBuild; }
  void SetBadShapeTreatmentOn() { _badShape = 1; }
  int IsBadShapeTreatmentOn() const { return _badShape; }
  void SetContinuityLevel(int iLevel, double) { _continuity = iLevel; }
  int GetContinuityLevel() const { return _continuity; }
  void SetCornerCap() { _cornerCap = 1; }
  int IsCornerCap() const { return _cornerCap; }
  // The ribbons' edges and faces may be cells of an earlier body of the same part (edges that earlier
  // operators of the same feature cut or bevelled in part): what is left of each edge along it is
  // bevelled, measured from the face along it on its face's surface; an edge left nowhere is passed
  // over, and when every edge is, the result is the operator's body itself. Off by default: such an
  // edge is refused.
  void SetEarlierEdgesAccepted() { _earlierEdges = 1; }

 protected:
  void RunOperator() override;

 private:
  void RecordSettings();
  ZOVBody_var _body;
  ZOVListPtrZOVDynChamferRibbon _ribbons;
  int _callerBuild = 0, _badShape = 0, _continuity = 0, _cornerCap = 0, _earlierEdges = 0;
};

// Null without factory or body, or when the body is not of exact topology.
ZOV_EXPORT ZOVDynAdvancedChamfer* ZOVCreateDynAdvancedChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                              ZOVBody* iBody);

#endif
