#ifndef ZOVTopPrism_h
#define ZOVTopPrism_h
// Extrusion of a profile along a direction between a start limit (toward -direction) and an end limit.
//
// Profile: a face body (its faces are extruded), or a wire body: closed planar wires are first made
// into faces (outer and inner loops by containment); with the thin-solid mode the wires themselves are
// thickened. An open wire without the thin-solid mode needs the open-wire mode: the wire, its ends
// extended along their tangents, is closed against the current solid in its plane on the side
// SetSide chooses (1: N x tangent, N the direction, the tangent at the middle of the middle edge;
// 0: the other side); TopOpInOpenWireNotClosed when that region is not bounded.
//
// Limits (SetLimit, index 0 the start, 1 the end; the creation's extents are two length limits), by
// their modes (ZOVTopLimitMode):
//   mode 0  a length along the side's direction (negative values are allowed; start + end must be > 0)
//   mode 1  up to an element: a plane or surface geometry, faces (cells), or the faces of a body; the
//           extent is an offset beyond it; a plane parallel to the profile gives an exact length
//   mode 2  up to next: up to the first face of the current solid met from the profile
//   mode 3  up to last: up to the last face of the current solid met
//   mode 4  through all: through the whole current solid
// The current solid is the limit's body, else the operand body (SetOperandBody).
//
// Boolean: with SetBooleanFlag(1) and an operand body, the operator combines the prism with it
// (SetBooleanType: 1 union, 2 intersection, 3 removal); GetBooleanResult and GetBooleanJournal give that
// body and its journal, while GetResult stays the prism alone. For a removal, SetOuter(-1) removes what
// lies outside the prism instead (an intersection).
//
// Journal of the prism (in the ZOVTopData's journal): every cell of the prism is created (21) from the
// profile's cells, with the information number telling where it lies:
//   ZOVRoxInfoStart    the start cap (face, its edges and vertices), from the profile face (or the
//                      profile's edges for a wire profile) and the limiting cells of an up-to limit
//   ZOVRoxInfoEnd      the end cap, likewise
//   ZOVRoxInfoLateral  a lateral face from the profile edge it sweeps, a lateral edge from the profile
//                      vertex it sweeps
//   ZOVRoxInfoNone     the volume, from the profile face
// Thin solids: lateral faces from the profile edge they offset, the walls closing an open wire from the
// profile vertex at that end.
//
// Input errors (ZOVTopOpInError) that locate nothing else are located on the profile body.
//
// Not honoured, recorded in GetUnhonouredOptions: relimitation modes (one algorithm), the freeze,
// old-shape and twist-check options, domain lists of the thin mode, offsets on the current-solid modes,
// offsets of non-planar limits (applied as a translation along the direction), the orientation flag of
// a limit (an angle's, read by the revolution's angular limits only).
#include "ZOVDynBoolean.h"
#include "ZOVMathDirection.h"
#include "ZOVTopLimit.h"

class ZOV_EXPORT ZOVTopExtrude : public ZOVTopOperator {
 public:
  ~ZOVTopExtrude() override;

  void SetRelimitationMode(int iMode, int iFlag = 1);
  void SetReversePolarity(int iReverse) { _reversePolarity = iReverse; }
  int GetReversePolarity() const { return _reversePolarity; }
  // Thin solid: thickness 1 on the right of the wire's travel (seen along the profile's normal; outside
  // a counter-clockwise closed wire), thickness 2 on its left. With the neutral fibre the caller gives
  // the two halves.
  void SetThinSolidMode(int iThin, int iNeutralFiber, double iThickness1, double iThickness2,
                        ZOVListPtrZOVDomain* iDomains = nullptr);
  void SetOldShapeRequested(int iOn);
  void SetFreezeMode(int iMode);
  virtual void UnsetCheckTopoTwist(int iOn);

  // The body to combine with, and the combination.
  void SetOperandBody(ZOVBody* iBody);
  void SetBooleanFlag(int iFlag) { _booleanFlag = iFlag; }
  void SetBooleanType(ZOVDynBooleanType iType) { _booleanType = iType; }
  // Open-profile option: a non-thin open wire closed against the current solid (the operand body,
  // else a limit's body).
  void SetOpenWireMode() { _openWire = true; }
  // Side of an open profile (1 or 0), outer value of a closed one (1, or -1: keep what is inside).
  void SetSide(int iSide) { _side = iSide; }
  void SetOuter(int iOuter) { _outer = iOuter; }

  // The limit of the index (0 the start, 1 the end); other indexes are ignored.
  void SetLimit(int iIndex, const ZOVTopLimit& iLimit);

  // Input errors found before running (a new list of errors, one reference each, that the caller
  // deletes after throwing or flushing them); null when there are none.
  virtual ZOVListPtr<ZOVError>* GetListOfInputErrors() const;

  ZOVBody* GetBooleanResult() const { return _booleanResult; }
  // The boolean's journal; the caller takes it over (later calls give null).
  ZOVRoxJournalList* GetBooleanJournal();
  int IsResultInvariant() const { return _invariant ? 1 : 0; }

 protected:
  ZOVTopExtrude(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile);
  // The operator's own boolean of its result with the operand body, when asked for (a failed boolean
  // removes iTool from the factory and throws).
  void CombineWithOperand(ZOVBody* iTool);
  // Clears the last boolean and throws the first input error (the others flushed), if any.
  void StartRun();
  // The errors of the limits' modes and elements.
  void AppendLimitErrors(ZOVListPtr<ZOVError>& ioList) const;

  struct Limit {
    int mode = 0;
    double extent = 0.0;
    ZOVGeometry_var geometry;
    ZOVListVal<ZOVCell_var> cells;
    ZOVBody_var body;
    int supportType = 0;
    int hasOffset = 0;
    bool orientation = false;
  };
  // Keeps the limit's values (references of its own on the geometry, cells and body).
  static void AssignLimit(Limit& oLimit, const ZOVTopLimit& iLimit);
  ZOVBody_var _profile;
  Limit _limits[2];
  int _reversePolarity = 0;
  bool _thin = false;
  int _neutralFiber = 0;
  double _thickness[2] = {0.0, 0.0};
  ZOVBody_var _operand;
  int _booleanFlag = 0;
  ZOVDynBooleanType _booleanType = ZOVBooleanUnion;
  bool _openWire = false;
  int _side = 1;
  int _outer = 1;
  ZOVBody* _booleanResult = nullptr;
  ZOVRoxJournalList* _booleanJournal = nullptr;
  bool _invariant = false;
};

class ZOV_EXPORT ZOVTopPrism : public ZOVTopExtrude {
 public:
  ZOVTopPrism(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile, const ZOVMathDirection& iDirection,
              double iStartExtent, double iEndExtent);
  const ZOVMathDirection& GetDirection() const { return _direction; }
  // Prism runs in this process so far (every Run, whether it succeeds or not): lets callers that
  // reuse earlier results count the runs they saved.
  static unsigned long GetRunCount();

 protected:
  void RunOperator() override;

 private:
  // One run's steps and what they share.
  struct RunSteps;
  ZOVMathDirection _direction;
};

// Null when the factory, the profile or the direction is missing.
ZOV_EXPORT ZOVTopPrism* ZOVCreateTopPrism(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iProfile,
                                          const ZOVMathDirection* iDirection, double iStartExtent, double iEndExtent);

#endif
