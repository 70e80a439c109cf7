#ifndef ZOVGeoParams_h
#define ZOVGeoParams_h
// Parameters and limits on curves and surfaces: plain values of the curve's or surface's own
// parametrisation.
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVCrvParam {
 public:
  ZOVCrvParam() = default;
  explicit ZOVCrvParam(double iParam) : _p(iParam) {}
  double GetParam() const { return _p; }
  void SetParam(double iParam) { _p = iParam; }
  // The parameter at ratio iRatio between two parameters: p1 + iRatio (p2 - p1).
  void SetParam(double iRatio, const ZOVCrvParam& iP1, const ZOVCrvParam& iP2) { _p = iP1._p + iRatio * (iP2._p - iP1._p); }
  ZOVCrvParam operator+(double d) const { return ZOVCrvParam(_p + d); }
  ZOVCrvParam operator-(double d) const { return ZOVCrvParam(_p - d); }
  double operator-(const ZOVCrvParam& o) const { return _p - o._p; }
  bool operator<(const ZOVCrvParam& o) const { return _p < o._p; }
  bool operator==(const ZOVCrvParam& o) const { return _p == o._p; }

 private:
  double _p = 0.0;
};

class ZOV_EXPORT ZOVCrvLimits {
 public:
  ZOVCrvLimits() = default;
  ZOVCrvLimits(double iStart, double iEnd) : _start(iStart), _end(iEnd) {}
  void GetStartParam(ZOVCrvParam& o) const { o.SetParam(_start); }
  void GetEndParam(ZOVCrvParam& o) const { o.SetParam(_end); }
  void SetStartParam(const ZOVCrvParam& i) { _start = i.GetParam(); }
  void SetEndParam(const ZOVCrvParam& i) { _end = i.GetParam(); }
  double GetStart() const { return _start; }
  double GetEnd() const { return _end; }

 private:
  double _start = 0.0, _end = 0.0;
};

class ZOV_EXPORT ZOVSurParam {
 public:
  ZOVSurParam() = default;
  ZOVSurParam(double iU, double iV) : _u(iU), _v(iV) {}
  void GetParams(double& oU, double& oV) const { oU = _u; oV = _v; }
  void SetParams(double iU, double iV) { _u = iU; _v = iV; }
  double GetU() const { return _u; }
  double GetV() const { return _v; }

 private:
  double _u = 0.0, _v = 0.0;
};

class ZOV_EXPORT ZOVSurLimits {
 public:
  ZOVSurLimits() = default;
  ZOVSurLimits(double iU0, double iU1, double iV0, double iV1) : _u0(iU0), _u1(iU1), _v0(iV0), _v1(iV1) {}
  void GetExtremities(double& oU0, double& oU1, double& oV0, double& oV1) const {
    oU0 = _u0; oU1 = _u1; oV0 = _v0; oV1 = _v1;
  }
  void SetExtremities(double iU0, double iU1, double iV0, double iV1) { _u0 = iU0; _u1 = iU1; _v0 = iV0; _v1 = iV1; }
  // The parameter at local ratios (0..1, 0..1) of the limits.
  ZOVSurParam GetLocalParam(double iRatioU, double iRatioV) const {
    return ZOVSurParam(_u0 + iRatioU * (_u1 - _u0), _v0 + iRatioV * (_v1 - _v0));
  }

 private:
  double _u0 = 0.0, _u1 = 0.0, _v0 = 0.0, _v1 = 0.0;
};

#endif
