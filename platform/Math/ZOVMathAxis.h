#ifndef ZOVMathAxis_h
#define ZOVMathAxis_h
// An axis system: an origin and three orthonormal directions (right-handed when made from two).
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"

class ZOV_EXPORT ZOVMathAxis {
 public:
  ZOVMathAxis();
  // Made orthonormal: the second is made perpendicular to the first, the third is first ^ second.
  ZOVMathAxis(const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond);
  ZOVMathAxis(const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond,
              const ZOVMathVector& iThird);

  const ZOVMathPoint& GetOrigin() const { return _origin; }
  void GetOrigin(ZOVMathPoint& o) const { o = _origin; }
  const ZOVMathDirection& GetFirstDirection() const { return _dir[0]; }
  const ZOVMathDirection& GetSecondDirection() const { return _dir[1]; }
  const ZOVMathDirection& GetThirdDirection() const { return _dir[2]; }
  void GetDirections(ZOVMathDirection& o1, ZOVMathDirection& o2, ZOVMathDirection& o3) const {
    o1 = _dir[0]; o2 = _dir[1]; o3 = _dir[2];
  }
  void SetOrigin(const ZOVMathPoint& iOrigin) { _origin = iOrigin; }
  void SetDirections(const ZOVMathVector& iFirst, const ZOVMathVector& iSecond);

 private:
  ZOVMathPoint _origin;
  ZOVMathDirection _dir[3];
};

#endif
