/*
 * Holds the limits and hints attached to a parameter: two bounds, a step, a list of values and a
 * default. Each setter validates its input before storing it, so a refused call leaves the earlier
 * settings untouched. ZOVVogParmImpl::CheckValue passes numbers here in stored units, so bounds
 * must be given in those units too.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "ZOVVogImpl.h"

namespace {

bool ValidKind(int iKind) { return iKind >= ZOVVogBoundNone && iKind <= ZOVVogBoundInclusiveSoft; }
bool Strict(int iKind) { return iKind == ZOVVogBoundStrict || iKind == ZOVVogBoundStrictSoft; }

class VogManipulator : public ZOVIParmManipulator {
 public:
  // Both limits must be finite even where the kind is none. Two active bounds must leave something
  // between them: 5 to 5 is accepted when both are inclusive, and refused when either is strict.
  HRESULT SetBounds(double iLower, int iLowerKind, double iUpper, int iUpperKind) override {
    if (!ValidKind(iLowerKind) || !ValidKind(iUpperKind) || !std::isfinite(iLower) || !std::isfinite(iUpper))
      return E_INVALIDARG;
    if (iLowerKind != ZOVVogBoundNone && iUpperKind != ZOVVogBoundNone) {
      bool empty = iLower > iUpper || (iLower == iUpper && (Strict(iLowerKind) || Strict(iUpperKind)));
      if (empty) return E_INVALIDARG;
    }
    _lower = iLower;
    _lowerKind = iLowerKind;
    _upper = iUpper;
    _upperKind = iUpperKind;
    return S_OK;
  }
  void GetBounds(double& oLower, int& oLowerKind, double& oUpper, int& oUpperKind) override {
    oLower = _lower;
    oLowerKind = _lowerKind;
    oUpper = _upper;
    oUpperKind = _upperKind;
  }
  HRESULT SetRange(double iLower, ZOVVog::Boolean iLowerOn, double iUpper, ZOVVog::Boolean iUpperOn) override {
    return SetBounds(iLower, iLowerOn ? ZOVVogBoundInclusive : ZOVVogBoundNone, iUpper,
                     iUpperOn ? ZOVVogBoundInclusive : ZOVVogBoundNone);
  }
  HRESULT SetStep(double iStep) override {
    if (!std::isfinite(iStep) || iStep <= 0.0) return E_INVALIDARG;
    _step = iStep;
    return S_OK;
  }
  double GetStep() override { return _step; }
  HRESULT AddValue(double iValue) override {
    if (!std::isfinite(iValue)) return E_INVALIDARG;
    _values.Append(iValue);
    return S_OK;
  }
  void GetValues(ZOVRawColldouble& oValues) override { oValues = _values; }
  HRESULT SetDefaultValue(double iValue) override {
    if (!std::isfinite(iValue)) return E_INVALIDARG;
    _default = iValue;
    _hasDefault = true;
    return S_OK;
  }
  HRESULT GetDefaultValue(double& oValue) override {
    if (!_hasDefault) return E_FAIL;
    oValue = _default;
    return S_OK;
  }
  // Tests the bounds alone; step, value list and default play no part. Soft kinds are tested
  // exactly like their hard counterparts.
  int CheckValue(double iValue) override {
    if (!std::isfinite(iValue)) return ZOVVogCheckBadValue;
    // An inclusive bound lets through values within a few ulps of it (stored values come back
    // from unit conversions).
    auto slack = [](double b) { return 1e-12 * std::max(1.0, std::fabs(b)); };
    if (_lowerKind != ZOVVogBoundNone) {
      if (Strict(_lowerKind) ? iValue <= _lower : iValue < _lower - slack(_lower))
        return Strict(_lowerKind) ? ZOVVogCheckBelowStrict : ZOVVogCheckBelowInclusive;
    }
    if (_upperKind != ZOVVogBoundNone) {
      if (Strict(_upperKind) ? iValue >= _upper : iValue > _upper + slack(_upper))
        return Strict(_upperKind) ? ZOVVogCheckAboveStrict : ZOVVogCheckAboveInclusive;
    }
    return ZOVVogCheckOK;
  }

 private:
  double _lower = 0.0, _upper = 0.0;
  int _lowerKind = ZOVVogBoundNone, _upperKind = ZOVVogBoundNone;
  // Zero means no step was set, since SetStep refuses zero and negative steps.
  double _step = 0.0;
  ZOVRawColldouble _values;
  double _default = 0.0;
  bool _hasDefault = false;
};

}  // namespace

ZOVIParmManipulator* ZOVVogNewManipulator() { return new VogManipulator; }
