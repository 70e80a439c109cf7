/*
 * Holds nine coefficients row major in one array, filled from columns, so the constructor and
 * GetColumn step by three while the product with a vector walks rows. Nothing checks that the
 * columns are independent or of unit length.
 */
#ifndef ZOVMath3x3Matrix_h
#define ZOVMath3x3Matrix_h
// A 3 x 3 real matrix; made from its three column vectors, or the identity.
#include "ZOVMathVector.h"

class ZOVMath3x3Matrix {
 public:
  ZOVMath3x3Matrix() : _m{1, 0, 0, 0, 1, 0, 0, 0, 1} {}
  ZOVMath3x3Matrix(const ZOVMathVector& iColumn1, const ZOVMathVector& iColumn2, const ZOVMathVector& iColumn3) {
    const ZOVMathVector* c[3] = {&iColumn1, &iColumn2, &iColumn3};
    for (int j = 0; j < 3; ++j) {
      // Column j goes to indices j, 3 + j and 6 + j, so the product with (1, 0, 0) gives back
      // iColumn1.
      _m[j] = c[j]->GetX();
      _m[3 + j] = c[j]->GetY();
      _m[6 + j] = c[j]->GetZ();
    }
  }
  // The nine coefficients, row major (as ZOVMathTransformation takes them).
  void GetCoef(double oMatrix[9]) const {
    for (int i = 0; i < 9; ++i) oMatrix[i] = _m[i];
  }
  // Row and column count from 1 and are not range checked: GetCoef(2, 3) reads _m[5].
  double GetCoef(int iRow, int iColumn) const { return _m[3 * (iRow - 1) + (iColumn - 1)]; }
  ZOVMathVector GetColumn(int iColumn) const {
    const int j = iColumn - 1;
    return ZOVMathVector(_m[j], _m[3 + j], _m[6 + j]);
  }
  // Expanded along the first row; 0 means the columns are linearly dependent.
  double GetDeterminant() const {
    return _m[0] * (_m[4] * _m[8] - _m[5] * _m[7]) - _m[1] * (_m[3] * _m[8] - _m[5] * _m[6]) +
           _m[2] * (_m[3] * _m[7] - _m[4] * _m[6]);
  }
  ZOVMath3x3Matrix Transpose() const {
    ZOVMath3x3Matrix t;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) t._m[3 * i + j] = _m[3 * j + i];
    return t;
  }
  ZOVMathVector operator*(const ZOVMathVector& iV) const {
    return ZOVMathVector(_m[0] * iV.GetX() + _m[1] * iV.GetY() + _m[2] * iV.GetZ(),
                         _m[3] * iV.GetX() + _m[4] * iV.GetY() + _m[5] * iV.GetZ(),
                         _m[6] * iV.GetX() + _m[7] * iV.GetY() + _m[8] * iV.GetZ());
  }

 private:
  double _m[9];
};

#endif
