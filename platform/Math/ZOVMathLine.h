#ifndef ZOVMathLine_h
#define ZOVMathLine_h
// An infinite line: an origin and a unit direction; parameter t is the signed distance from the origin.
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"

class ZOV_EXPORT ZOVMathLine {
 public:
  ZOVMathLine() = default;
  ZOVMathLine(const ZOVMathPoint& iOrigin, const ZOVMathVector& iDirection) : _origin(iOrigin), _direction(iDirection) {}

  const ZOVMathPoint& GetOrigin() const { return _origin; }
  void GetOrigin(ZOVMathPoint& oOrigin) const { oOrigin = _origin; }
  const ZOVMathDirection& GetDirection() const { return _direction; }
  void GetDirection(ZOVMathDirection& oDirection) const { oDirection = _direction; }
  void SetOrigin(const ZOVMathPoint& iOrigin) { _origin = iOrigin; }
  void SetDirection(const ZOVMathVector& iDirection) { _direction = iDirection; }

  ZOVMathPoint EvalPoint(double iParam) const { return _origin + _direction * iParam; }
  double GetParam(const ZOVMathPoint& iPoint) const { return (iPoint - _origin) * _direction; }
  ZOVMathPoint Project(const ZOVMathPoint& iPoint) const { return EvalPoint(GetParam(iPoint)); }
  double DistanceTo(const ZOVMathPoint& iPoint) const;
  // A length that goes with the line (the extent of what it stands for, as a cylinder's height); 1 by
  // default. It takes no part in the line's geometry.
  void SetLineScale(double iScale) { _scale = iScale; }
  double GetLineScale() const { return _scale; }

 private:
  ZOVMathPoint _origin;
  ZOVMathDirection _direction;
  double _scale = 1.0;
};

// Orthogonal projection of a point on a line, and the distance from the point to the line.
ZOV_EXPORT ZOVMathPoint Projection(const ZOVMathPoint& iPoint, const ZOVMathLine& iLine);
ZOV_EXPORT double Distance(const ZOVMathPoint& iPoint, const ZOVMathLine& iLine);

#endif
