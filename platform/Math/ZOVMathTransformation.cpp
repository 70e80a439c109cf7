/*
 * Applies and combines affine maps p -> M p + t, with M kept row major in _m and t in _t. The
 * builders reduce rotations, scalings and mirrors to these twelve numbers, after which nothing
 * remembers how a map was made. The predicates therefore recover its kind from the coefficients,
 * within tolerances. Products apply the right operand first, and only points receive the
 * translation.
 */
#include "ZOVMathTransformation.h"

#include <cmath>
#include <cstring>

namespace {
// Constant initialized, so it is ready even for transformations constructed during static
// initialization elsewhere.
const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
}

ZOVMathTransformation::ZOVMathTransformation() {
  std::memcpy(_m, kIdentity, sizeof _m);
  _t[0] = _t[1] = _t[2] = 0.0;
}

// Delegating first sets the identity matrix; only the translation is then replaced.
ZOVMathTransformation::ZOVMathTransformation(const ZOVMathVector& iTranslation) : ZOVMathTransformation() {
  iTranslation.GetCoord(_t);
}

ZOVMathTransformation::ZOVMathTransformation(const ZOVMathLine& iAxis, double iAngle) {
  // Rodrigues' formula about the unit direction k through the origin of the line.
  double k[3];
  // The formula needs a unit k, which the line's direction type provides. The angle is in radians
  // and counterclockwise when looking against k.
  iAxis.GetDirection().GetCoord(k);
  double c = std::cos(iAngle), s = std::sin(iAngle), v = 1.0 - c;
  _m[0] = c + k[0] * k[0] * v;
  _m[1] = k[0] * k[1] * v - k[2] * s;
  _m[2] = k[0] * k[2] * v + k[1] * s;
  _m[3] = k[1] * k[0] * v + k[2] * s;
  _m[4] = c + k[1] * k[1] * v;
  _m[5] = k[1] * k[2] * v - k[0] * s;
  _m[6] = k[2] * k[0] * v - k[1] * s;
  _m[7] = k[2] * k[1] * v + k[0] * s;
  _m[8] = c + k[2] * k[2] * v;
  // p -> M (p - o) + o
  double o[3];
  iAxis.GetOrigin().GetCoord(o);
  // Choosing t = o - M o keeps the axis fixed. A quarter turn about z through (1, 0, 0) has M o =
  // (0, 1, 0), so t = (1, -1, 0), and (1, 0, 0) maps to itself.
  for (int r = 0; r < 3; ++r) _t[r] = o[r] - (_m[3 * r] * o[0] + _m[3 * r + 1] * o[1] + _m[3 * r + 2] * o[2]);
}

// The matrix is taken as it is, so scaled, skewed or singular ones are accepted.
ZOVMathTransformation::ZOVMathTransformation(const double iMatrix[9], const ZOVMathVector& iTranslation) {
  std::memcpy(_m, iMatrix, sizeof _m);
  iTranslation.GetCoord(_t);
}

// Scales distances to the plane by iFactor and leaves points of the plane in place: 1 gives the
// identity, 0 flattens onto the plane and -1 reflects.
ZOVMathTransformation ZOVMathTransformation::Affinity(const ZOVMathPlane& iPlane, double iFactor) {
  // p -> p + (f - 1) ((p - o).n) n
  double n[3], o[3];
  iPlane.GetNormal().GetCoord(n);
  iPlane.GetOrigin().GetCoord(o);
  double m[9];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m[3 * r + c] = (r == c ? 1.0 : 0.0) + (iFactor - 1.0) * n[r] * n[c];
  // Offset of the plane along its normal. For the plane z = 2 and factor -1, on = 2 and t = (0, 0,
  // 4), so z = 5 goes to -5 + 4 = -1, as far below the plane as it was above.
  double on = o[0] * n[0] + o[1] * n[1] + o[2] * n[2];
  ZOVMathVector t(-(iFactor - 1.0) * on * n[0], -(iFactor - 1.0) * on * n[1], -(iFactor - 1.0) * on * n[2]);
  return ZOVMathTransformation(m, t);
}

ZOVMathTransformation ZOVMathTransformation::Mirror(const ZOVMathPlane& iPlane) { return Affinity(iPlane, -1.0); }

ZOVMathTransformation ZOVMathTransformation::Mirror(const ZOVMathPoint& iCenter) { return Scaling(iCenter, -1.0); }

ZOVMathTransformation ZOVMathTransformation::Scaling(const ZOVMathPoint& iCenter, double iFactor) {
  double m[9] = {iFactor, 0, 0, 0, iFactor, 0, 0, 0, iFactor};
  ZOVMathVector c(iCenter.GetX(), iCenter.GetY(), iCenter.GetZ());
  // This translation holds the centre still: with centre (1, 0, 0) and factor 3 it is (-2, 0, 0),
  // and x = 1 gives 3 - 2 = 1.
  return ZOVMathTransformation(m, c * (1.0 - iFactor));
}

void ZOVMathTransformation::GetMatrix(double oMatrix[9]) const { std::memcpy(oMatrix, _m, sizeof _m); }
void ZOVMathTransformation::SetMatrix(const double iMatrix[9]) { std::memcpy(_m, iMatrix, sizeof _m); }

// Signed volume factor: negative when the map reverses orientation, as a mirror does, and 0 when
// it flattens space.
double ZOVMathTransformation::GetDeterminant() const {
  return _m[0] * (_m[4] * _m[8] - _m[5] * _m[7]) - _m[1] * (_m[3] * _m[8] - _m[5] * _m[6]) +
         _m[2] * (_m[3] * _m[7] - _m[4] * _m[6]);
}

int ZOVMathTransformation::IsIdentity() const {
  for (int i = 0; i < 9; ++i)
    if (std::fabs(_m[i] - kIdentity[i]) > 1e-12) return 0;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(_t[i]) > 1e-12) return 0;
  return 1;
}

int ZOVMathTransformation::IsTranslation(ZOVMathVector* oVector) const {
  for (int i = 0; i < 9; ++i)
    if (std::fabs(_m[i] - kIdentity[i]) > 1e-12) return 0;
  // The identity passes as well, with a null vector. When the answer is 0, oVector is not written.
  if (oVector) *oVector = GetVector();
  return 1;
}

int ZOVMathTransformation::IsOrthogonal() const {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Dot product of columns r and c, which must be 1 on the diagonal and 0 elsewhere. Mirrors
      // pass this test, so IsRotation also looks at the determinant.
      double d = _m[r] * _m[c] + _m[3 + r] * _m[3 + c] + _m[6 + r] * _m[6 + c];
      if (std::fabs(d - (r == c ? 1.0 : 0.0)) > 1e-9) return 0;
    }
  return 1;
}

int ZOVMathTransformation::IsRotation() const {
  ZOVMathLine axis;
  double angle = 0.0;
  return IsRotation(axis, angle);
}

int ZOVMathTransformation::IsRotation(double& oAngle) const {
  ZOVMathLine axis;
  double angle = 0.0;
  if (!IsRotation(axis, angle)) return 0;
  oAngle = angle;
  return 1;
}

// Accepts only turns about a fixed line: the identity, mirrors and screw motions give 0 and leave
// the outputs alone. The angle returned is never negative; the sense is carried by the axis, so a
// turn of -90 degrees about z comes back as pi/2 about -z.
int ZOVMathTransformation::IsRotation(ZOVMathLine& oAxis, double& oAngle) const {
  if (!IsOrthogonal() || GetDeterminant() < 0.0) return 0;
  double trace = _m[0] + _m[4] + _m[8];
  // Axis: the skew part gives 2 sin(a) k; near pi use the symmetric part. The angle from both the
  // cosine and the sine (the cosine alone loses half the digits near 0 and pi).
  double k[3] = {_m[7] - _m[5], _m[2] - _m[6], _m[3] - _m[1]};
  double n = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
  // n is 2 sin(a) and trace - 1 is 2 cos(a). For a quarter turn about z, n = 2 and trace = 1,
  // giving atan2(1, 0) = pi/2.
  double angle = std::atan2(0.5 * n, 0.5 * (trace - 1.0));
  if (angle < 1e-12) return 0;
  if (n < 1e-9) {
    // a = pi: M = 2 k k^T - I; take the largest diagonal column.
    int best = 0;
    for (int i = 1; i < 3; ++i)
      if (_m[4 * i] > _m[4 * best]) best = i;
    // In a half turn the diagonal holds 2 k[i]^2 - 1, and the largest entry keeps the divisor
    // below away from 0. About z the diagonal is (-1, -1, 1), so best = 2, kb = 1 and k = (0, 0,
    // 1).
    double kb = std::sqrt(std::max(0.0, 0.5 * (_m[4 * best] + 1.0)));
    for (int i = 0; i < 3; ++i) k[i] = (i == best) ? kb : _m[3 * i + best] / (2.0 * kb);
    n = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
  }
  for (double& x : k) x /= n;
  // No slide along the axis.
  double along = _t[0] * k[0] + _t[1] * k[1] + _t[2] * k[2];
  double tn = std::sqrt(_t[0] * _t[0] + _t[1] * _t[1] + _t[2] * _t[2]);
  // The tolerance grows with the translation once that is longer than 1, since rounding in its
  // components grows too.
  if (std::fabs(along) > 1e-9 * std::max(1.0, tn)) return 0;
  // The axis' point nearest the origin: with t = (I - M) c for a point c of the axis, that point
  // is (t + cot(a / 2) k x t) / 2 (well conditioned for small and half turns alike).
  const double cot = 1.0 / std::tan(0.5 * angle);
  const double kt[3] = {k[1] * _t[2] - k[2] * _t[1], k[2] * _t[0] - k[0] * _t[2], k[0] * _t[1] - k[1] * _t[0]};
  double p[3];
  // Continuing the quarter turn with t = (1, -1, 0): cot = 1 and k x t = (1, 1, 0), so p = (1, 0,
  // 0), the point the axis was built through.
  for (int i = 0; i < 3; ++i) p[i] = 0.5 * (_t[i] + cot * kt[i]);
  oAxis = ZOVMathLine(ZOVMathPoint(p[0], p[1], p[2]), ZOVMathVector(k[0], k[1], k[2]));
  oAngle = angle;
  return 1;
}

HRESULT ZOVMathTransformation::GetInverse(ZOVMathTransformation& oInverse) const {
  double det = GetDeterminant();
  if (std::fabs(det) < 1e-300) {
    // A singular map yields the identity along with E_FAIL, so oInverse is defined either way.
    oInverse = ZOVMathTransformation();
    return E_FAIL;
  }
  double inv[9];
  // Transposed cofactors over the determinant. They go to local arrays, so oInverse may be this
  // same object.
  inv[0] = (_m[4] * _m[8] - _m[5] * _m[7]) / det;
  inv[1] = (_m[2] * _m[7] - _m[1] * _m[8]) / det;
  inv[2] = (_m[1] * _m[5] - _m[2] * _m[4]) / det;
  inv[3] = (_m[5] * _m[6] - _m[3] * _m[8]) / det;
  inv[4] = (_m[0] * _m[8] - _m[2] * _m[6]) / det;
  inv[5] = (_m[2] * _m[3] - _m[0] * _m[5]) / det;
  inv[6] = (_m[3] * _m[7] - _m[4] * _m[6]) / det;
  inv[7] = (_m[1] * _m[6] - _m[0] * _m[7]) / det;
  inv[8] = (_m[0] * _m[4] - _m[1] * _m[3]) / det;
  double t[3];
  // Solving q = M p + t for p gives M^-1 q - M^-1 t, hence the sign.
  for (int r = 0; r < 3; ++r) t[r] = -(inv[3 * r] * _t[0] + inv[3 * r + 1] * _t[1] + inv[3 * r + 2] * _t[2]);
  oInverse = ZOVMathTransformation(inv, ZOVMathVector(t));
  return S_OK;
}

ZOVMathTransformation ZOVMathTransformation::Inverse() const {
  ZOVMathTransformation r;
  // The status is dropped here, so a singular map silently gives the identity; call GetInverse to
  // tell the cases apart.
  GetInverse(r);
  return r;
}

ZOVMathTransformation operator*(const ZOVMathTransformation& a, const ZOVMathTransformation& b) {
  double m[9], t[3];
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      m[3 * r + c] = a._m[3 * r] * b._m[c] + a._m[3 * r + 1] * b._m[3 + c] + a._m[3 * r + 2] * b._m[6 + c];
    // a(b(p)) = Ma (Mb p + tb) + ta, so the translation of b goes through the matrix of a.
    // Swapping the operands generally gives another map.
    t[r] = a._m[3 * r] * b._t[0] + a._m[3 * r + 1] * b._t[1] + a._m[3 * r + 2] * b._t[2] + a._t[r];
  }
  return ZOVMathTransformation(m, ZOVMathVector(t));
}

ZOVMathVector operator*(const ZOVMathTransformation& a, const ZOVMathVector& v) {
  double x = v.GetX(), y = v.GetY(), z = v.GetZ();
  return ZOVMathVector(a._m[0] * x + a._m[1] * y + a._m[2] * z, a._m[3] * x + a._m[4] * y + a._m[5] * z,
                       a._m[6] * x + a._m[7] * y + a._m[8] * z);
}

ZOVMathPoint operator*(const ZOVMathTransformation& a, const ZOVMathPoint& p) {
  ZOVMathVector v = a * ZOVMathVector(p.GetX(), p.GetY(), p.GetZ());
  return ZOVMathPoint(v.GetX() + a._t[0], v.GetY() + a._t[1], v.GetZ() + a._t[2]);
}

ZOVMathDirection operator*(const ZOVMathTransformation& a, const ZOVMathDirection& d) {
  // The cast selects the vector overload; without it this operator would call itself. The result
  // is normalized again, so scaling does not change its length.
  return ZOVMathDirection(a * static_cast<const ZOVMathVector&>(d));
}

ZOVMathLine operator*(const ZOVMathTransformation& a, const ZOVMathLine& l) {
  return ZOVMathLine(a * l.GetOrigin(), a * static_cast<const ZOVMathVector&>(l.GetDirection()));
}

ZOVMathPlane operator*(const ZOVMathTransformation& a, const ZOVMathPlane& p) {
  // The normal is rebuilt from the images of the two directions rather than mapped itself, which
  // keeps it perpendicular under uneven scaling. Under a mirror it can thus point opposite to the
  // mapped normal.
  return ZOVMathPlane(a * p.GetOrigin(), a * static_cast<const ZOVMathVector&>(p.GetFirstDirection()),
                      a * static_cast<const ZOVMathVector&>(p.GetSecondDirection()));
}

bool ZOVMathTransformation::operator==(const ZOVMathTransformation& o) const {
  // Compares bits, with no tolerance: 0.0 and -0.0 count as different.
  return std::memcmp(_m, o._m, sizeof _m) == 0 && std::memcmp(_t, o._t, sizeof _t) == 0;
}
