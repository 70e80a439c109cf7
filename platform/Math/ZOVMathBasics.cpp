// Vectors, directions, points, lines, planes, axes, grids and boxes.
#include <algorithm>
#include <cmath>

#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>

#include "ZOVMathAxis.h"
#include "ZOVMathBox.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathPlane.h"

namespace {
// A unit vector perpendicular to a unit vector.
ZOVMathDirection AnyPerpendicular(const ZOVMathDirection& n) {
  // A gp_Ax3 given only a point and a main direction picks its own X direction perpendicular to
  // it; the point has no influence on the result.
  gp_Ax3 ax(gp_Pnt(0, 0, 0), gp_Dir(n.GetX(), n.GetY(), n.GetZ()));
  return ZOVMathDirection(ax.XDirection().X(), ax.XDirection().Y(), ax.XDirection().Z());
}
}  // namespace

// --- vector, direction, point ---

double ZOVMathVector::Norm() const { return std::sqrt(SquareNorm()); }

int ZOVMathVector::Normalize() {
  double n = Norm();
  // A null vector is left untouched and reported with -1, which avoids dividing by zero.
  if (n == 0.0) return -1;
  _x /= n;
  _y /= n;
  _z /= n;
  return 0;
}

// Unsigned angle in radians, from 0 to pi. A null vector on either side gives 0, so callers that
// must tell this from parallel vectors have to test for null first, as IsParallel does.
double ZOVMathVector::GetAngleTo(const ZOVMathVector& iOther) const {
  double n = Norm() * iOther.Norm();
  if (n == 0.0) return 0.0;
  // atan2 of |a^b| and a.b keeps the precision near 0 and pi.
  return std::atan2((*this ^ iOther).Norm(), *this * iOther);
}

double ZOVMathVector::AngleTo(const ZOVMathVector& iOther) const { return GetAngleTo(iOther) * 180.0 / M_PI; }

double ZOVMathVector::GetAngleTo(const ZOVMathVector& iOther, const ZOVMathVector& iReference) const {
  double a = GetAngleTo(iOther);
  // The sign of the triple product tells on which side of the reference the turn runs. From (1, 0,
  // 0) to (0, -1, 0) about (0, 0, 1) it is -1, so pi/2 becomes 3 pi/2.
  if ((((*this) ^ iOther) * iReference) < 0.0) a = 2.0 * M_PI - a;
  // For a tiny negative turn, 2 pi - a can round to 2 pi itself; this brings it back to 0 so that
  // the result stays below 2 pi.
  if (a >= 2.0 * M_PI) a -= 2.0 * M_PI;
  return a;
}

int ZOVMathVector::IsParallel(const ZOVMathVector& iOther, double iAngularTolerance) const {
  if (IsNull() || iOther.IsNull()) return 0;
  double a = GetAngleTo(iOther);
  // Opposite vectors count as parallel too, hence the second test against pi. The tolerance is in
  // radians.
  return (a <= iAngularTolerance || M_PI - a <= iAngularTolerance) ? 1 : 0;
}

void ZOVMathDirection::SetCoord(double iX, double iY, double iZ) {
  double sq = iX * iX + iY * iY + iZ * iZ;
  // Coordinates whose squared norm is exactly 1 are stored unchanged, so copying such a direction
  // through a vector does not alter its digits. Otherwise (0, 3, 4) has sq = 25 and becomes (0,
  // 0.6, 0.8).
  if (sq == 1.0) {
    ZOVMathVector::SetCoord(iX, iY, iZ);
  } else if (sq == 0.0) {
    ZOVMathVector::SetCoord(1.0, 0.0, 0.0);
  } else {
    double n = std::sqrt(sq);
    ZOVMathVector::SetCoord(iX / n, iY / n, iZ / n);
  }
}

double ZOVMathPoint::DistanceTo(const ZOVMathPoint& iOther) const { return std::sqrt(SquareDistanceTo(iOther)); }

// --- line ---

double ZOVMathLine::DistanceTo(const ZOVMathPoint& iPoint) const { return iPoint.DistanceTo(Project(iPoint)); }

ZOVMathPoint Projection(const ZOVMathPoint& iPoint, const ZOVMathLine& iLine) { return iLine.Project(iPoint); }
double Distance(const ZOVMathPoint& iPoint, const ZOVMathLine& iLine) { return iLine.DistanceTo(iPoint); }

// --- plane ---

ZOVMathPlane::ZOVMathPlane()
    : _first(1.0, 0.0, 0.0), _second(0.0, 1.0, 0.0), _normal(0.0, 0.0, 1.0) {}

ZOVMathPlane::ZOVMathPlane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal) : _origin(iOrigin) {
  // The assignment normalizes iNormal, and a null one becomes (1, 0, 0). It must come first, as
  // both directions are derived from the unit normal; normal ^ first then makes first ^ second
  // equal the normal.
  _normal = iNormal;
  _first = AnyPerpendicular(_normal);
  _second = _normal ^ _first;
}

ZOVMathPlane::ZOVMathPlane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond)
    : _origin(iOrigin) {
  SetDirections(iFirst, iSecond);
}

void ZOVMathPlane::SetDirections(const ZOVMathVector& iFirst, const ZOVMathVector& iSecond) {
  _first = iFirst;
  // Only the side on which iSecond lies matters, not its length or its exact angle. With first (1,
  // 0, 0) and iSecond (1, 1, 0), n is (0, 0, 1) and the stored second direction becomes (0, 1, 0).
  ZOVMathVector n = _first ^ iSecond;
  if (n.SquareNorm() == 0.0) {
    // Parallel directions: keep the first, choose the rest.
    _normal = AnyPerpendicular(_first);
  } else {
    _normal = n;
  }
  _second = _normal ^ _first;
}

void ZOVMathPlane::Invert() {
  // Both signs must change together to keep normal = first ^ second; the U parameter of a point
  // stays the same and V changes sign.
  _second = -_second;
  _normal = -_normal;
}

// For a point off the plane these are the parameters of its projection, since the part along the
// normal drops out of both products.
void ZOVMathPlane::GetParams(const ZOVMathPoint& iPoint, double& oU, double& oV) const {
  ZOVMathVector d = iPoint - _origin;
  oU = d * _first;
  oV = d * _second;
}

ZOVMathPoint ZOVMathPlane::Project(const ZOVMathPoint& iPoint) const {
  return iPoint - _normal * GetSignedDistance(iPoint);
}

double ZOVMathPlane::DistanceTo(const ZOVMathPoint& iPoint) const { return std::fabs(GetSignedDistance(iPoint)); }

int ZOVMathPlane::Intersect(const ZOVMathPlane& iOther, ZOVMathLine& oLine) const {
  ZOVMathVector u = _normal ^ iOther._normal;
  // Both normals are unit vectors, so s is the sine of the angle between the planes. Below the
  // threshold they count as parallel, the distance of one origin to the other plane decides
  // between 0 and 1, and oLine is not written.
  double s = u.Norm();
  if (s < 1e-12) return std::fabs(iOther.GetSignedDistance(_origin)) < 1e-12 ? 1 : 0;
  // Point of both planes nearest to this origin: solve n1.p = d1, n2.p = d2 in span(n1, n2).
  double d1 = _normal * ZOVMathVector(_origin.GetX(), _origin.GetY(), _origin.GetZ());
  ZOVMathPoint o2 = iOther._origin;
  double d2 = iOther._normal * ZOVMathVector(o2.GetX(), o2.GetY(), o2.GetZ());
  // Example: the planes z = 2 and x = 3, with normals (0, 0, 1) and (1, 0, 0), give d1 = 2, d2 =
  // 3, c = 0, so a = 2, b = 3 and p = (3, 0, 2), with the line along (0, 1, 0).
  double c = _normal * iOther._normal;
  double det = 1.0 - c * c;
  double a = (d1 - d2 * c) / det, b = (d2 - d1 * c) / det;
  ZOVMathVector p = _normal * a + iOther._normal * b;
  oLine = ZOVMathLine(ZOVMathPoint(p.GetX(), p.GetY(), p.GetZ()), u);
  return 2;
}

int ZOVMathPlane::Intersect(const ZOVMathLine& iLine, ZOVMathPoint& oPoint, double* oParam) const {
  double dn = iLine.GetDirection() * _normal;
  // dn is the cosine between the line and the normal. A line lying in the plane also returns 0,
  // and the outputs keep their values.
  if (std::fabs(dn) < 1e-12) return 0;
  // Moving by t changes the signed distance by t * dn. From (0, 0, 5) along (0, 0, -1) to the
  // plane z = 0, dn is -1 and t is 5.
  double t = -GetSignedDistance(iLine.GetOrigin()) / dn;
  oPoint = iLine.EvalPoint(t);
  if (oParam) *oParam = t;
  return 1;
}

// --- axis ---

ZOVMathAxis::ZOVMathAxis() {
  _dir[0] = ZOVMathDirection(1, 0, 0);
  _dir[1] = ZOVMathDirection(0, 1, 0);
  _dir[2] = ZOVMathDirection(0, 0, 1);
}

ZOVMathAxis::ZOVMathAxis(const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond)
    : _origin(iOrigin) {
  SetDirections(iFirst, iSecond);
}

ZOVMathAxis::ZOVMathAxis(const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond,
                         const ZOVMathVector& iThird)
    : _origin(iOrigin) {
  // Each direction is normalized on its own but not made perpendicular to the others, so a
  // left-handed or skewed triple is kept as given.
  _dir[0] = iFirst;
  _dir[1] = iSecond;
  _dir[2] = iThird;
}

void ZOVMathAxis::SetDirections(const ZOVMathVector& iFirst, const ZOVMathVector& iSecond) {
  // A temporary plane does the orthonormalization, including its fallback for parallel vectors, so
  // axes and planes follow the same rule.
  ZOVMathPlane p(_origin, iFirst, iSecond);
  _dir[0] = p.GetFirstDirection();
  _dir[1] = p.GetSecondDirection();
  _dir[2] = p.GetNormal();
}

// --- grid ---

void ZOVMathGridOfVectors::SetNumberOfElements(int iNb1, int iNb2) {
  _nb1 = std::max(iNb1, 0);
  _nb2 = std::max(iNb2, 0);
  // The sizes are widened before multiplying so that the product is not computed in int.
  _v.assign((size_t)_nb1 * (size_t)_nb2, ZOVMathVector());
}

HRESULT ZOVMathGridOfVectors::SetVector(int i, int j, const ZOVMathVector& iVector) {
  if (i < 0 || j < 0 || i >= _nb1 || j >= _nb2) return E_INVALIDARG;
  // The first index varies fastest: with _nb1 = 4, element (1, 2) is stored at 2 * 4 + 1 = 9. The
  // readers use the same formula.
  _v[(size_t)j * _nb1 + i] = iVector;
  return S_OK;
}

ZOVMathVector ZOVMathGridOfVectors::GetVector(int i, int j) const {
  if (i < 0 || j < 0 || i >= _nb1 || j >= _nb2) return ZOVMathVector();
  return _v[(size_t)j * _nb1 + i];
}

HRESULT ZOVMathGridOfVectors::GetVector(int i, int j, ZOVMathVector& oVector) const {
  // Outside the grid oVector keeps its value, unlike the overload that returns a null vector.
  if (i < 0 || j < 0 || i >= _nb1 || j >= _nb2) return E_INVALIDARG;
  oVector = _v[(size_t)j * _nb1 + i];
  return S_OK;
}

// --- box ---

ZOVMathBox::ZOVMathBox(const ZOVMathPoint& iLow, const ZOVMathPoint& iHigh) {
  // The corners may come in any order, since AddInside sorts each coordinate: (5, 0, 0) and (1, 2,
  // 0) give low (1, 0, 0) and high (5, 2, 0).
  AddInside(iLow);
  AddInside(iHigh);
}

ZOVMathBox::ZOVMathBox(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax) {
  AddInside(ZOVMathPoint(xMin, yMin, zMin));
  AddInside(ZOVMathPoint(xMax, yMax, zMax));
}

void ZOVMathBox::AddInside(const ZOVMathPoint& p) {
  // The first point sets both corners. Taking the minimum with the placeholder corners of an empty
  // box would wrongly include the origin.
  if (_empty) {
    _low = _high = p;
    _empty = false;
    return;
  }
  _low.SetCoord(std::min(_low.GetX(), p.GetX()), std::min(_low.GetY(), p.GetY()), std::min(_low.GetZ(), p.GetZ()));
  _high.SetCoord(std::max(_high.GetX(), p.GetX()), std::max(_high.GetY(), p.GetY()), std::max(_high.GetZ(), p.GetZ()));
}

void ZOVMathBox::AddInside(const ZOVMathBox& iBox) {
  // An empty box still has corners at the origin, which must not be added as if they were content.
  if (iBox._empty) return;
  AddInside(iBox._low);
  AddInside(iBox._high);
}

void ZOVMathBox::Enlarge(double iGap) {
  if (_empty) return;
  ZOVMathVector g(iGap, iGap, iGap);
  _low = _low - g;
  _high = _high + g;
}

void ZOVMathBox::GetLimits(double& xMin, double& xMax, double& yMin, double& yMax, double& zMin, double& zMax) const {
  xMin = _low.GetX();
  yMin = _low.GetY();
  zMin = _low.GetZ();
  xMax = _high.GetX();
  yMax = _high.GetY();
  zMax = _high.GetZ();
}

int ZOVMathBox::IsContaining(const ZOVMathPoint& p, double t) const {
  if (_empty) return 0;
  return p.GetX() >= _low.GetX() - t && p.GetX() <= _high.GetX() + t && p.GetY() >= _low.GetY() - t &&
                 p.GetY() <= _high.GetY() + t && p.GetZ() >= _low.GetZ() - t && p.GetZ() <= _high.GetZ() + t
             ? 1
             : 0;
}

int ZOVMathBox::IsIntersecting(const ZOVMathBox& o, double t) const {
  // Boxes that merely touch do intersect, as the comparisons include equality; a gap wider than t
  // along one axis is enough to separate them.
  if (_empty || o._empty) return 0;
  return o._high.GetX() >= _low.GetX() - t && o._low.GetX() <= _high.GetX() + t &&
                 o._high.GetY() >= _low.GetY() - t && o._low.GetY() <= _high.GetY() + t &&
                 o._high.GetZ() >= _low.GetZ() - t && o._low.GetZ() <= _high.GetZ() + t
             ? 1
             : 0;
}

// Slab test of the points o + s d, s in [ioMin, ioMax], against the box grown by t; narrows the range.
bool ZOVMathBox::ClipRange(const double o[3], const double d[3], double t, double& ioMin, double& ioMax) const {
  if (_empty) return false;
  const double lo[3] = {_low.GetX() - t, _low.GetY() - t, _low.GetZ() - t};
  const double hi[3] = {_high.GetX() + t, _high.GetY() + t, _high.GetZ() + t};
  for (int k = 0; k < 3; ++k) {
    // The points run practically parallel to this pair of faces, so dividing by d[k] is useless:
    // either the origin lies between the faces and the range is unchanged, or nothing can meet the
    // box.
    if (std::fabs(d[k]) < 1e-15) {
      if (o[k] < lo[k] || o[k] > hi[k]) return false;
      continue;
    }
    // Parameters at which the points cross the two faces. With faces at 0 and 1, o = 3 and d = -2
    // they are 1.5 and 1, swapped so that the entry comes first.
    double t1 = (lo[k] - o[k]) / d[k], t2 = (hi[k] - o[k]) / d[k];
    if (t1 > t2) std::swap(t1, t2);
    ioMin = std::max(ioMin, t1);
    ioMax = std::min(ioMax, t2);
    // The range left is common to the axes handled so far; once it is empty, no later axis can
    // restore it.
    if (ioMin > ioMax) return false;
  }
  return true;
}

int ZOVMathBox::IsIntersecting(const ZOVMathLine& iLine, double t) const {
  double o[3], d[3];
  iLine.GetOrigin().GetCoord(o);
  iLine.GetDirection().GetCoord(d);
  // Practically unbounded limits stand for the infinite line.
  double tMin = -1e300, tMax = 1e300;
  return ClipRange(o, d, t, tMin, tMax) ? 1 : 0;
}

int ZOVMathBox::IsSegmentIntersecting(const ZOVMathPoint& iFrom, const ZOVMathPoint& iTo, double t) const {
  double o[3], e[3];
  iFrom.GetCoord(o);
  iTo.GetCoord(e);
  // Not normalized, so that parameter 0 is iFrom and 1 is iTo. When both points coincide every
  // component is 0, and the test becomes whether that point lies in the grown box.
  const double d[3] = {e[0] - o[0], e[1] - o[1], e[2] - o[2]};
  double tMin = 0.0, tMax = 1.0;
  return ClipRange(o, d, t, tMin, tMax) ? 1 : 0;
}
