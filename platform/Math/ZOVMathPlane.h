#ifndef ZOVMathPlane_h
#define ZOVMathPlane_h
// A plane: an origin and two orthonormal directions; the normal is first ^ second. Points are
// evaluated as origin + u * first + v * second.
#include "ZOVMathLine.h"

class ZOV_EXPORT ZOVMathPlane {
 public:
  // The plane (O, X, Y).
  ZOVMathPlane();
  // Through a point, normal to a vector; the directions are chosen.
  ZOVMathPlane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal);
  // Through a point along two vectors, made orthonormal (the second is made perpendicular to the first).
  ZOVMathPlane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond);

  const ZOVMathPoint& GetOrigin() const { return _origin; }
  void GetOrigin(ZOVMathPoint& oOrigin) const { oOrigin = _origin; }
  const ZOVMathDirection& GetNormal() const { return _normal; }
  void GetNormal(ZOVMathDirection& oNormal) const { oNormal = _normal; }
  const ZOVMathDirection& GetFirstDirection() const { return _first; }
  const ZOVMathDirection& GetSecondDirection() const { return _second; }
  void GetFirstDirection(ZOVMathDirection& o) const { o = _first; }
  void GetSecondDirection(ZOVMathDirection& o) const { o = _second; }
  void GetDirections(ZOVMathDirection& oFirst, ZOVMathDirection& oSecond) const { oFirst = _first; oSecond = _second; }
  void GetOriginAndNormal(ZOVMathPoint& oOrigin, ZOVMathDirection& oNormal) const { oOrigin = _origin; oNormal = _normal; }
  void SetOrigin(const ZOVMathPoint& iOrigin) { _origin = iOrigin; }
  void SetDirections(const ZOVMathVector& iFirst, const ZOVMathVector& iSecond);
  // Same plane with the opposite normal (the second direction is reversed).
  void Invert();

  ZOVMathPoint EvalPoint(double iU, double iV) const { return _origin + _first * iU + _second * iV; }
  void EvalPoint(double iU, double iV, ZOVMathPoint& oPoint) const { oPoint = EvalPoint(iU, iV); }
  void GetParams(const ZOVMathPoint& iPoint, double& oU, double& oV) const;
  ZOVMathPoint Project(const ZOVMathPoint& iPoint) const;
  // Signed distance along the normal, and its absolute value.
  double GetSignedDistance(const ZOVMathPoint& iPoint) const { return (iPoint - _origin) * _normal; }
  double DistanceTo(const ZOVMathPoint& iPoint) const;

  // Intersection with another plane: 0 parallel and distinct, 1 the same plane, 2 a line (written out).
  int Intersect(const ZOVMathPlane& iOther, ZOVMathLine& oLine) const;
  // Intersection with a line: 0 parallel, 1 one point (written out with its parameter on the line).
  int Intersect(const ZOVMathLine& iLine, ZOVMathPoint& oPoint, double* oParam = nullptr) const;

 private:
  ZOVMathPoint _origin;
  ZOVMathDirection _first, _second, _normal;
};

#endif
