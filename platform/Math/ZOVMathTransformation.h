#ifndef ZOVMathTransformation_h
#define ZOVMathTransformation_h
// An affine transformation of space: p -> M p + T, M a 3 x 3 matrix (row major), T a vector.
#include "ZOVLists.h"
#include "ZOVMathLine.h"
#include "ZOVMathPlane.h"

class ZOV_EXPORT ZOVMathTransformation {
 public:
  // The identity.
  ZOVMathTransformation();
  // A translation.
  explicit ZOVMathTransformation(const ZOVMathVector& iTranslation);
  // A rotation of iAngle radians about a line (right hand rule about the line's direction).
  ZOVMathTransformation(const ZOVMathLine& iAxis, double iAngle);
  // Matrix (9 reals, row major) and translation.
  ZOVMathTransformation(const double iMatrix[9], const ZOVMathVector& iTranslation);

  static ZOVMathTransformation Translation(const ZOVMathVector& iVector) { return ZOVMathTransformation(iVector); }
  static ZOVMathTransformation Rotation(const ZOVMathLine& iAxis, double iAngle) { return ZOVMathTransformation(iAxis, iAngle); }
  // Symmetry through a plane, through a point, and a uniform scaling about a point.
  static ZOVMathTransformation Mirror(const ZOVMathPlane& iPlane);
  static ZOVMathTransformation Mirror(const ZOVMathPoint& iCenter);
  static ZOVMathTransformation Scaling(const ZOVMathPoint& iCenter, double iFactor);
  // Affinity of ratio iFactor along the plane's normal (a factor of -1 is the symmetry through the plane).
  static ZOVMathTransformation Affinity(const ZOVMathPlane& iPlane, double iFactor);

  void GetMatrix(double oMatrix[9]) const;
  void SetMatrix(const double iMatrix[9]);
  ZOVMathVector GetVector() const { return ZOVMathVector(_t[0], _t[1], _t[2]); }
  void GetVector(ZOVMathVector& oVector) const { oVector = GetVector(); }
  void SetVector(const ZOVMathVector& iVector) { iVector.GetCoord(_t); }
  double GetDeterminant() const;

  // 1 for the identity (within 1e-12 on every coefficient).
  int IsIdentity() const;
  // 1 for a pure translation (identity matrix), with its vector.
  int IsTranslation(ZOVMathVector* oVector = nullptr) const;
  // 1 for a rotation of non-zero angle about some line (a proper orthogonal matrix, no translation
  // along the axis). The angle (radians, in (0, pi]) and the axis are written only when it is one.
  int IsRotation() const;
  int IsRotation(double& oAngle) const;
  int IsRotation(ZOVMathLine& oAxis, double& oAngle) const;
  // 1 when the matrix is orthogonal (a rigid motion, possibly with a symmetry).
  int IsOrthogonal() const;

  // Inverse; E_FAIL (and the identity) for a singular matrix.
  HRESULT GetInverse(ZOVMathTransformation& oInverse) const;
  ZOVMathTransformation Inverse() const;

  // Composition: (A * B)(p) = A(B(p)).
  friend ZOV_EXPORT ZOVMathTransformation operator*(const ZOVMathTransformation& a, const ZOVMathTransformation& b);
  friend ZOV_EXPORT ZOVMathPoint operator*(const ZOVMathTransformation& a, const ZOVMathPoint& p);
  friend ZOV_EXPORT ZOVMathVector operator*(const ZOVMathTransformation& a, const ZOVMathVector& v);
  friend ZOV_EXPORT ZOVMathDirection operator*(const ZOVMathTransformation& a, const ZOVMathDirection& d);
  friend ZOV_EXPORT ZOVMathLine operator*(const ZOVMathTransformation& a, const ZOVMathLine& l);
  friend ZOV_EXPORT ZOVMathPlane operator*(const ZOVMathTransformation& a, const ZOVMathPlane& p);
  bool operator==(const ZOVMathTransformation& o) const;

 private:
  double _m[9];
  double _t[3];
};

typedef ZOVListPtr<ZOVMathTransformation> ZOVListPtrZOVMathTransformation;

#endif
