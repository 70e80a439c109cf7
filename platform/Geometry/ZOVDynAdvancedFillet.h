#ifndef ZOVDynAdvancedFillet_h
#define ZOVDynAdvancedFillet_h
// Advanced fillet replacing faces: a remove-face ribbon's round is tangent to its first and second faces
// and to the face it removes. Three planar faces with a common direction (in a solid also cylinders
// along it): the circle tangent to their three traces (in the section through the removed face's
// centre), the region between it and the removed face swept over the three faces' common extent and cut
// from the body; the removed face is gone.
//
// Journal: from the boolean (round faces created, 21; trimmed faces modified; the removed face deleted).
// Errors: no ribbon, a face that is no face of the body: ZOVTopOpInError 6103; faces that are not three
// planes (or cylinders, in a solid) with a common direction, no circle inside the material, a modeller
// failure: ZOVTopOpIntError 28.
// Not honoured (listed): continuity levels, further faces of a set (the first of each is used), body
// domains that bound no solid and hold more than one face.
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"
#include "ZOVVebbDynAdvancedFillet.h"

class ZOV_EXPORT ZOVDynRemoveFaceFilletRibbon : public ZOVDynFilletRibbon {
 public:
  ZOVDynRemoveFaceFilletRibbon(const ZOVListPtrZOVCell& iFirst, const ZOVListPtrZOVCell& iSecond,
                               const ZOVListPtrZOVCell& iRemoved);
  ~ZOVDynRemoveFaceFilletRibbon() override;
  const ZOVListPtrZOVCell& GetFirstFaces() const { return _first; }
  const ZOVListPtrZOVCell& GetSecondFaces() const { return _second; }
  const ZOVListPtrZOVCell& GetRemovedFaces() const { return _removed; }

 private:
  ZOVListPtrZOVCell _first, _second, _removed;
};

class ZOV_EXPORT ZOVDynAdvancedFillet : public ZOVTopOperator {
 public:
  ZOVDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVDynAdvancedFillet() override;
  ZOVBody* GetInputBody() const { return _body; }
  // Before the run: the context of a run set up for a fast update (its input body), null otherwise or
  // without iWithInputs. The caller releases it.
  ZOVContextForFastRun* GetContextForFastRun(bool iWithInputs) const {
    return iWithInputs && IsFastUpdatePrepared() && _body ? new ZOVContextForFastRun(_body.get()) : nullptr;
  }
  // The ribbon is the caller's and must outlive the run.
  void Append(ZOVDynRemoveFaceFilletRibbon* iRibbon);
  // Limits, as the edge fillet takes them: the round made on the kept side of each, the removed face
  // kept beyond. A plane: the side the direction points to.
  void AddPointLimit(const ZOVMathPoint& iPoint, const ZOVMathDirection& iDirection);
  // A curved face: the side its normal points to (the other when flipped).
  void AddLimitingSurface(ZOVFace* iFace, int iFlip);
  // A domain of a body: a solid's outside (orientation 1) or inside (0), which must meet the faces;
  // a domain of one face as that face. Any other domain (a wire, a point, an open shell of several
  // faces) fails the run (6101).
  void AddLimitingBody(ZOVBody* iBody, ZOVDomain* iDomain, short iOrientation);
  void SetPreviewOption(int iPreview) { _preview = iPreview; }
  // The round follows the faces' whole extent (what it does).
  void SetFilletLongPropagation() { _longPropagation = 1; }
  int IsFilletLongPropagation() const { return _longPropagation; }
  // Not honoured beyond the round's own tangency (listed).
  void SetContinuityLevel(int iLevel, double) { _continuity = iLevel; }
  int GetPreviewOption() const { return _preview; }
  // After a run: 1 when a face had to be drafted to make the round (never with this modeller).
  int HasDraftedFaces() const { return 0; }
  // The radius of the round (after a run).
  double GetRadius() const { return _radius; }
  // The ribbon of the run (null before one is appended).
  const ZOVDynRemoveFaceFilletRibbon* GetRibbon() const {
    return _ribbons.Size() ? static_cast<const ZOVDynRemoveFaceFilletRibbon*>(_ribbons[1]) : nullptr;
  }

  // Tests: called with the operator at the start of each run (null: none).
  typedef void (*RunObserver)(const ZOVDynAdvancedFillet& iOperator);
  static void SetRunObserverForTests(RunObserver iObserver);

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVListPtrZOVDynFilletRibbon _ribbons;
  std::vector<std::pair<ZOVMathPoint, ZOVMathDirection>> _pointLimits;
  std::vector<std::pair<ZOVBaseUnknown_var, int>> _surfaceLimits;
  std::vector<ZOVIVebbDynAdvancedFillet::BodyLimit> _bodyLimits;
  int _preview = 0, _longPropagation = 0, _continuity = 0;
  double _radius = 0.0;
};

// Null without factory or body.
ZOV_EXPORT ZOVDynAdvancedFillet* ZOVCreateDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                            ZOVBody* iBody);

#endif
