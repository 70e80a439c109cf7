#ifndef ZOVTopCleanCurve_h
#define ZOVTopCleanCurve_h
// The clean-curve operator: a wire body cleaned for use as a single curve. Each wire of the body,
// in its order: edges shorter than the length tolerance are dropped (their ends merged), then every
// run of consecutive edges meeting within the angle tolerance (tangent) becomes one edge. The result
// has one wire per input wire; each of its edges is reported modified from the edges it replaces.
//
// Settings, in the order callers give them: the merge mode (1 merges tangent runs, 0 keeps every
// edge), the length tolerance, the correction mode, the angle tolerance in degrees, the continuity
// wanted (1 tangency), the curvature-jump ratio and the small-edge removal flag. Not honoured (listed
// by GetUnhonouredOptions): a correction mode other than 0 (no edge is reshaped), continuity 2 (runs
// are merged at tangency, not at curvature continuity) and the curvature ratio with it.
//
// Run throws ZOVTopOpInError NullInput without a wire body (no edge); ZOVTopOpIntError
// ModellerFailure when the modeller cannot join a run.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopCleanCurve : public ZOVTopOperator {
 public:
  ZOVTopCleanCurve(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire);
  ~ZOVTopCleanCurve() override;
  void SetMergeMode(int iMode) { _merge = iMode; }
  void SetLengthTolerance(double iTolerance) { _lengthTolerance = iTolerance; }
  void SetCorrectionMode(int iMode) { _correction = iMode; }
  void SetAngleTolerance(double iDegrees) { _angleDegrees = iDegrees; }
  void SetContinuity(int iContinuity) { _continuity = iContinuity; }
  void SetCurvatureRatio(double iRatio) { _curvatureRatio = iRatio; }
  void SetSmallEdgeRemoval(bool iOn) { _removeSmall = iOn; }
  int GetMergeMode() const { return _merge; }
  double GetLengthTolerance() const { return _lengthTolerance; }
  double GetAngleTolerance() const { return _angleDegrees; }
  int GetContinuity() const { return _continuity; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _wire;
  int _merge = 1, _correction = 0, _continuity = 1;
  double _lengthTolerance = 1e-3, _angleDegrees = 0.5, _curvatureRatio = 0.0;
  bool _removeSmall = true;
};

// Null without factory or wire body.
ZOV_EXPORT ZOVTopCleanCurve* ZOVCreateTopCleanCrvOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire);

#endif
