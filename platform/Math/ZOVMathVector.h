#ifndef ZOVMathVector_h
#define ZOVMathVector_h
// A vector of three reals (model units).
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVMathVector {
 public:
  ZOVMathVector() = default;
  ZOVMathVector(double iX, double iY, double iZ) : _x(iX), _y(iY), _z(iZ) {}
  explicit ZOVMathVector(const double iCoord[3]) : _x(iCoord[0]), _y(iCoord[1]), _z(iCoord[2]) {}

  void SetCoord(double iX, double iY, double iZ) { _x = iX; _y = iY; _z = iZ; }
  void SetCoord(const double iCoord[3]) { SetCoord(iCoord[0], iCoord[1], iCoord[2]); }
  void GetCoord(double& oX, double& oY, double& oZ) const { oX = _x; oY = _y; oZ = _z; }
  void GetCoord(double oCoord[3]) const { oCoord[0] = _x; oCoord[1] = _y; oCoord[2] = _z; }
  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double GetZ() const { return _z; }

  double SquareNorm() const { return _x * _x + _y * _y + _z * _z; }
  double Norm() const;
  // Divides by the norm; a null vector is left unchanged and -1 is returned, else 0.
  int Normalize();
  int IsNull() const { return _x == 0.0 && _y == 0.0 && _z == 0.0; }

  // Angle in radians, in [0, pi]; 0 when either vector is null.
  double GetAngleTo(const ZOVMathVector& iOther) const;
  // The same angle in degrees, in [0, 180].
  double AngleTo(const ZOVMathVector& iOther) const;
  // Angle in radians from this to iOther turning about iReference, in [0, 2 pi).
  double GetAngleTo(const ZOVMathVector& iOther, const ZOVMathVector& iReference) const;
  // 1 when the two vectors are parallel (either sense) within iAngularTolerance radians; null vectors are
  // parallel to nothing.
  int IsParallel(const ZOVMathVector& iOther, double iAngularTolerance = 1e-10) const;

  ZOVMathVector operator-() const { return ZOVMathVector(-_x, -_y, -_z); }
  ZOVMathVector& operator+=(const ZOVMathVector& v) { _x += v._x; _y += v._y; _z += v._z; return *this; }
  ZOVMathVector& operator-=(const ZOVMathVector& v) { _x -= v._x; _y -= v._y; _z -= v._z; return *this; }
  ZOVMathVector& operator*=(double s) { _x *= s; _y *= s; _z *= s; return *this; }
  friend ZOVMathVector operator+(const ZOVMathVector& a, const ZOVMathVector& b) {
    return ZOVMathVector(a._x + b._x, a._y + b._y, a._z + b._z);
  }
  friend ZOVMathVector operator-(const ZOVMathVector& a, const ZOVMathVector& b) {
    return ZOVMathVector(a._x - b._x, a._y - b._y, a._z - b._z);
  }
  friend ZOVMathVector operator*(const ZOVMathVector& a, double s) { return ZOVMathVector(a._x * s, a._y * s, a._z * s); }
  friend ZOVMathVector operator*(double s, const ZOVMathVector& a) { return a * s; }
  friend ZOVMathVector operator/(const ZOVMathVector& a, double s) { return ZOVMathVector(a._x / s, a._y / s, a._z / s); }
  // Dot product.
  friend double operator*(const ZOVMathVector& a, const ZOVMathVector& b) { return a._x * b._x + a._y * b._y + a._z * b._z; }
  // Cross product.
  friend ZOVMathVector operator^(const ZOVMathVector& a, const ZOVMathVector& b) {
    return ZOVMathVector(a._y * b._z - a._z * b._y, a._z * b._x - a._x * b._z, a._x * b._y - a._y * b._x);
  }
  bool operator==(const ZOVMathVector& o) const { return _x == o._x && _y == o._y && _z == o._z; }
  bool operator!=(const ZOVMathVector& o) const { return !(*this == o); }

 protected:
  double _x = 0.0, _y = 0.0, _z = 0.0;
};

#endif
