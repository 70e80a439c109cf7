/*
 * Keeps positions distinct from vectors by operator types: subtracting two points gives a vector,
 * and adding or subtracting a vector moves a point. This matters when transforming, where a point
 * receives the translation and a vector does not. Sums and scalings of points also yield points,
 * but they depend on the choice of origin unless the weights add up to 1. Coordinates start at
 * zero.
 */
#ifndef ZOVMathPoint_h
#define ZOVMathPoint_h
// A point of space (model units).
#include "ZOVMathVector.h"

class ZOV_EXPORT ZOVMathPoint {
 public:
  ZOVMathPoint() = default;
  ZOVMathPoint(double iX, double iY, double iZ) : _x(iX), _y(iY), _z(iZ) {}
  explicit ZOVMathPoint(const double iCoord[3]) : _x(iCoord[0]), _y(iCoord[1]), _z(iCoord[2]) {}

  void SetCoord(double iX, double iY, double iZ) { _x = iX; _y = iY; _z = iZ; }
  void SetCoord(const double iCoord[3]) { SetCoord(iCoord[0], iCoord[1], iCoord[2]); }
  void GetCoord(double& oX, double& oY, double& oZ) const { oX = _x; oY = _y; oZ = _z; }
  void GetCoord(double oCoord[3]) const { oCoord[0] = _x; oCoord[1] = _y; oCoord[2] = _z; }
  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double GetZ() const { return _z; }
  void SetX(double v) { _x = v; }
  void SetY(double v) { _y = v; }
  void SetZ(double v) { _z = v; }

  double DistanceTo(const ZOVMathPoint& iOther) const;
  // Stays in squared units; enough for comparing distances, and spares the square root that
  // DistanceTo takes.
  double SquareDistanceTo(const ZOVMathPoint& iOther) const {
    double dx = _x - iOther._x, dy = _y - iOther._y, dz = _z - iOther._z;
    return dx * dx + dy * dy + dz * dz;
  }

  friend ZOVMathVector operator-(const ZOVMathPoint& a, const ZOVMathPoint& b) {
    return ZOVMathVector(a._x - b._x, a._y - b._y, a._z - b._z);
  }
  friend ZOVMathPoint operator+(const ZOVMathPoint& a, const ZOVMathVector& v) {
    return ZOVMathPoint(a._x + v.GetX(), a._y + v.GetY(), a._z + v.GetZ());
  }
  friend ZOVMathPoint operator-(const ZOVMathPoint& a, const ZOVMathVector& v) {
    return ZOVMathPoint(a._x - v.GetX(), a._y - v.GetY(), a._z - v.GetZ());
  }
  // Coordinate-wise arithmetic, for barycentres such as (low + high) * 0.5.
  friend ZOVMathPoint operator+(const ZOVMathPoint& a, const ZOVMathPoint& b) {
    // With (0, 0, 0) and (4, 2, 0) the sum is (4, 2, 0), a meaningful position only after scaling
    // by 0.5 to (2, 1, 0).
    return ZOVMathPoint(a._x + b._x, a._y + b._y, a._z + b._z);
  }
  friend ZOVMathPoint operator*(const ZOVMathPoint& a, double s) { return ZOVMathPoint(a._x * s, a._y * s, a._z * s); }
  friend ZOVMathPoint operator*(double s, const ZOVMathPoint& a) { return a * s; }
  ZOVMathPoint& operator+=(const ZOVMathVector& v) { _x += v.GetX(); _y += v.GetY(); _z += v.GetZ(); return *this; }
  // Exact comparison without tolerance; computed points are better compared by distance.
  bool operator==(const ZOVMathPoint& o) const { return _x == o._x && _y == o._y && _z == o._z; }
  bool operator!=(const ZOVMathPoint& o) const { return !(*this == o); }

 private:
  double _x = 0.0, _y = 0.0, _z = 0.0;
};

#endif
