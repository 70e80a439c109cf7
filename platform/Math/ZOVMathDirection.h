#ifndef ZOVMathDirection_h
#define ZOVMathDirection_h
// A unit vector. Made from a vector: kept when its squared norm is exactly 1, (1, 0, 0) when it is
// exactly null, else divided by its norm.
#include "ZOVMathVector.h"

class ZOV_EXPORT ZOVMathDirection : public ZOVMathVector {
 public:
  ZOVMathDirection() : ZOVMathVector(1.0, 0.0, 0.0) {}
  ZOVMathDirection(double iX, double iY, double iZ) { SetCoord(iX, iY, iZ); }
  ZOVMathDirection(const ZOVMathVector& iVector) { SetCoord(iVector.GetX(), iVector.GetY(), iVector.GetZ()); }
  explicit ZOVMathDirection(const double iCoord[3]) { SetCoord(iCoord[0], iCoord[1], iCoord[2]); }
  ZOVMathDirection& operator=(const ZOVMathVector& iVector) {
    SetCoord(iVector.GetX(), iVector.GetY(), iVector.GetZ());
    return *this;
  }

  void SetCoord(double iX, double iY, double iZ);
  void SetCoord(const double iCoord[3]) { SetCoord(iCoord[0], iCoord[1], iCoord[2]); }
  ZOVMathDirection operator-() const { return ZOVMathDirection(-_x, -_y, -_z); }
};

#endif
