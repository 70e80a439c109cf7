#ifndef ZOVVebbDefeatureOpe_h
#define ZOVVebbDefeatureOpe_h
// The defeaturing operator: small features of a solid found by selection filters and removed in one
// face-removal run (see ZOVRemoveFaceOperatorBase), the shape closed around them.
//
// What the filters recognise (lengths in model units, angles in radians, bounds inclusive):
//   fillet   a cylindrical or toroidal face tangent to at least two neighbouring faces, by radius
//            (a torus by its tube radius); a hole's cylinder is no fillet
//   chamfer  a planar face whose two longest edges each meet a neighbour at an angle strictly
//            between 0 and 90 degrees, by width (its area over its longest edge)
//   hole     a whole cylinder, concave (the material outside), one of whose circles is an inner loop
//            of a neighbouring face, by radius and by depth (its length along the axis); a bottom face
//            bounded by the hole's faces alone goes with it
// Not honoured, recorded in GetUnhonouredOptions: draft and logo filters (they select nothing), the
// fillet's ribbon length and angle ranges, the maximum wall thickness, the pulling direction.
//
// Run options: per kind (fillet, chamfer, hole, draft, logo) a pair of switches, recognise and
// remove; a kind is looked for when either is on. Without a filter of its kind, a fillet or hole kind
// switched on uses the options' radius range (none: any radius). Recognition only: the faces are
// found (GetFoundFaces), nothing is removed and the result is the body unchanged.
// The faces to check, when given with the check on, bound the search: only they can be found.
//
// Industrial context detection (the options' detection switch or the operator's setting, with the
// candidate contexts and a behaviour): the modeller recognises no industrial context, so a detection
// run records the request (GetUnhonouredOptions), answers 2 (none detected), removes nothing and
// gives the body unchanged.
#include <memory>
#include <vector>

#include "ZOVDeclarativeContext.h"
#include "ZOVMathVector.h"
#include "ZOVRemoveFaceOperatorBase.h"

class ZOV_EXPORT ZOVVebbDefeatureRunOptions {
 public:
  enum Kind { Fillet, Chamfer, Hole, Draft, Logo, KindCount };
  void SetFilletSwitches(bool iRecognise, bool iRemove) { Set(Fillet, iRecognise, iRemove); }
  void SetChamferSwitches(bool iRecognise, bool iRemove) { Set(Chamfer, iRecognise, iRemove); }
  void SetHoleSwitches(bool iRecognise, bool iRemove) { Set(Hole, iRecognise, iRemove); }
  void SetDraftSwitches(bool iRecognise, bool iRemove) { Set(Draft, iRecognise, iRemove); }
  void SetLogoSwitches(bool iRecognise, bool iRemove) { Set(Logo, iRecognise, iRemove); }
  void SetFilletRadiusRange(double iMin, double iMax) { _filletRange = {true, iMin, iMax}; }
  void SetHoleRadiusRange(double iMin, double iMax) { _holeRange = {true, iMin, iMax}; }
  void SetRecognitionOnly(bool iOn) { _recognitionOnly = iOn; }
  void SetAutoDetectIndustrialContext(bool iOn) { _detectContext = iOn; }
  void SetIndustrialContextCandidates(const ZOVRawCollint& iCandidates) { _candidates = iCandidates; }
  bool IsAutoDetectIndustrialContext() const { return _detectContext; }
  const ZOVRawCollint& GetIndustrialContextCandidates() const { return _candidates; }

  bool IsOn(Kind iKind) const { return _switches[iKind][0] || _switches[iKind][1]; }
  bool GetSwitch(Kind iKind, int iWhich) const { return _switches[iKind][iWhich ? 1 : 0]; }
  struct Range {
    bool set = false;
    double min = 0.0, max = 0.0;
  };
  const Range& GetFilletRadiusRange() const { return _filletRange; }
  const Range& GetHoleRadiusRange() const { return _holeRange; }
  bool IsRecognitionOnly() const { return _recognitionOnly; }

 private:
  void Set(Kind iKind, bool iRecognise, bool iRemove) {
    _switches[iKind][0] = iRecognise;
    _switches[iKind][1] = iRemove;
  }
  bool _switches[KindCount][2] = {};
  Range _filletRange, _holeRange;
  bool _recognitionOnly = false;
  bool _detectContext = false;
  ZOVRawCollint _candidates;
};

// A selection filter: its ranges (an unset range takes any value).
class ZOV_EXPORT ZOVVebbDefeatureSelectionFilter {
 public:
  virtual ~ZOVVebbDefeatureSelectionFilter();
  ZOVVebbDefeatureRunOptions::Kind GetKind() const { return _kind; }
  struct Range {
    bool set = false;
    double min = 0.0, max = 0.0;
    bool Holds(double iValue, double iTol) const { return !set || (iValue >= min - iTol && iValue <= max + iTol); }
  };
  const Range& GetRange(int iPosition) const { return _ranges[iPosition]; }
  const double* GetMaxWallThickness() const { return _hasWall ? &_wall : nullptr; }

 protected:
  explicit ZOVVebbDefeatureSelectionFilter(ZOVVebbDefeatureRunOptions::Kind iKind) : _kind(iKind) {}
  void SetRangeAt(int iPosition, double iMin, double iMax) { _ranges[iPosition] = {true, iMin, iMax}; }
  void SetWall(const double* iThickness) {
    _hasWall = iThickness != nullptr;
    _wall = iThickness ? *iThickness : 0.0;
  }

 private:
  ZOVVebbDefeatureRunOptions::Kind _kind;
  Range _ranges[3];
  bool _hasWall = false;
  double _wall = 0.0;
};

class ZOV_EXPORT ZOVVebbDefeatureFilletSelectionFilter : public ZOVVebbDefeatureSelectionFilter {
 public:
  ZOVVebbDefeatureFilletSelectionFilter() : ZOVVebbDefeatureSelectionFilter(ZOVVebbDefeatureRunOptions::Fillet) {}
  void SetRadiusRange(double iMin, double iMax) { SetRangeAt(0, iMin, iMax); }
  void SetRibbonLengthRange(double iMin, double iMax) { SetRangeAt(1, iMin, iMax); }
  void SetRibbonAngleRange(double iMin, double iMax) { SetRangeAt(2, iMin, iMax); }
  void SetMaxWallThickness(const double* iThickness) { SetWall(iThickness); }
};
class ZOV_EXPORT ZOVVebbDefeatureChamferSelectionFilter : public ZOVVebbDefeatureSelectionFilter {
 public:
  ZOVVebbDefeatureChamferSelectionFilter() : ZOVVebbDefeatureSelectionFilter(ZOVVebbDefeatureRunOptions::Chamfer) {}
  void SetWidthRange(double iMin, double iMax) { SetRangeAt(0, iMin, iMax); }
};
class ZOV_EXPORT ZOVVebbDefeatureHoleSelectionFilter : public ZOVVebbDefeatureSelectionFilter {
 public:
  ZOVVebbDefeatureHoleSelectionFilter() : ZOVVebbDefeatureSelectionFilter(ZOVVebbDefeatureRunOptions::Hole) {}
  void SetRadiusRange(double iMin, double iMax) { SetRangeAt(0, iMin, iMax); }
  void SetDepthRange(double iMin, double iMax) { SetRangeAt(1, iMin, iMax); }
};
class ZOV_EXPORT ZOVVebbDefeatureDraftSelectionFilter : public ZOVVebbDefeatureSelectionFilter {
 public:
  ZOVVebbDefeatureDraftSelectionFilter() : ZOVVebbDefeatureSelectionFilter(ZOVVebbDefeatureRunOptions::Draft) {}
  void SetAngleRange(double iMin, double iMax) { SetRangeAt(0, iMin, iMax); }
  void SetPullingDirection(const ZOVMathVector& iDirection, double iToleranceAngle) {
    _direction = iDirection;
    _tolerance = iToleranceAngle;
  }
  void SetMaxWallThickness(const double* iThickness) { SetWall(iThickness); }
  const ZOVMathVector& GetPullingDirection() const { return _direction; }
  double GetPullingToleranceAngle() const { return _tolerance; }

 private:
  ZOVMathVector _direction{1, 0, 0};
  double _tolerance = 0.0;
};
class ZOV_EXPORT ZOVVebbDefeatureLogoSelectionFilter : public ZOVVebbDefeatureSelectionFilter {
 public:
  ZOVVebbDefeatureLogoSelectionFilter() : ZOVVebbDefeatureSelectionFilter(ZOVVebbDefeatureRunOptions::Logo) {}
  void SetHeightRange(double iMin, double iMax) { SetRangeAt(0, iMin, iMax); }
  void SetSizeRange(double iMin, double iMax) { SetRangeAt(1, iMin, iMax); }
};

class ZOV_EXPORT ZOVIVebbDefeatureOpe : public ZOVRemoveFaceOperatorBase {
 public:
  // The options are read when the operator runs (the caller keeps them until then).
  ZOVIVebbDefeatureOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                      const ZOVVebbDefeatureRunOptions* iOptions);
  ~ZOVIVebbDefeatureOpe() override;

  // Takes the filter over.
  void AddSelectionFilter(ZOVVebbDefeatureSelectionFilter* iFilter);
  int GetNbSelectionFilters() const { return static_cast<int>(_filters.size()); }
  const ZOVVebbDefeatureSelectionFilter* GetSelectionFilter(int iPosition) const { return _filters[iPosition].get(); }
  const ZOVVebbDefeatureRunOptions& GetRunOptions() const { return *_options; }
  void SetFacesToCheck(const ZOVListPtrZOVFace& iFaces);
  void SetCheckFaces(int iOn) { _check = iOn != 0; }
  // The faces the last run found (and removed, unless recognition only).
  void GetFoundFaces(ZOVListPtrZOVFace& oFaces) const;

  // Not owned: the caller keeps the behaviour until the run.
  void SetDRepBehavior(ZOVVebbDRepBehavior* iBehavior) { _behavior = iBehavior; }
  void SetIndustrialContextDetection(int iOn) { _detect = iOn != 0; }
  // The context the last detection run found: 2 (none) on this modeller.
  ZOVDeclarativeContextIndustry GetIndustrialContext() const { return _industry; }
  // What the last detection run was asked: the behaviour's industry and application (-1 without a
  // behaviour) and the candidates.
  ZOVDeclarativeContextIndustry GetRequestedIndustry() const { return _requestedIndustry; }
  ZOVDeclarativeApplication GetRequestedApplication() const { return _requestedApplication; }

 protected:
  void RunOperator() override;

 private:
  void DetectIndustrialContext(const ZOVVebbDefeatureRunOptions& iOptions);
  ZOVBody_var _body;
  const ZOVVebbDefeatureRunOptions* _options;
  std::vector<std::unique_ptr<ZOVVebbDefeatureSelectionFilter>> _filters;
  std::vector<ZOVCell_var> _toCheck, _found;
  bool _check = false;
  ZOVVebbDRepBehavior* _behavior = nullptr;
  bool _detect = false;
  ZOVDeclarativeContextIndustry _industry = 2, _requestedIndustry = -1;
  ZOVDeclarativeApplication _requestedApplication = -1;
};

// Null without the options; the caller deletes them.
ZOV_EXPORT ZOVVebbDefeatureRunOptions* ZOVVebbCreateDefeatureRunOptions();
// Null without factory, body or options.
ZOV_EXPORT ZOVIVebbDefeatureOpe* ZOVVebbCreateDefeatureOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                          ZOVVebbDefeatureRunOptions* iOptions);
ZOV_EXPORT ZOVVebbDefeatureFilletSelectionFilter* ZOVVebbCreateDefeatureFilletSelectionFilter();
ZOV_EXPORT ZOVVebbDefeatureChamferSelectionFilter* ZOVVebbCreateDefeatureChamferSelectionFilter();
ZOV_EXPORT ZOVVebbDefeatureHoleSelectionFilter* ZOVVebbCreateDefeatureHoleSelectionFilter();
ZOV_EXPORT ZOVVebbDefeatureDraftSelectionFilter* ZOVVebbCreateDefeatureDraftSelectionFilter();
ZOV_EXPORT ZOVVebbDefeatureLogoSelectionFilter* ZOVVebbCreateDefeatureLogoSelectionFilter();

// How a face of the body stands to its removal alone: 0 the modeller removes it and closes the
// shape, 1 it cannot, -1 not a face of the body.
ZOV_EXPORT int ZOVTopClassifyFaceForRemoval(ZOVBody* iBody, ZOVFace* iFace);

#endif
