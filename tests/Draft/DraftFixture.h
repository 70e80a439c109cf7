// A part holding a 10 mm cube whose four sides are drafted about its bottom face.
#ifndef DraftFixture_h
#define DraftFixture_h
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVBRepDecode.h"
#include "ZOVIPrtFactory.h"
#include "ZOVPadFixture.h"

namespace draftfix {
inline constexpr double kPi = 3.14159265358979323846;

// The frustum of a 10 mm square base whose sides lean by the angle over 10 mm.
inline double Frustum(double iDegrees) {
  const double t = 10 - 20 * std::tan(iDegrees * kPi / 180);
  return 10.0 / 3.0 * (100 + t * t + 10 * t);
}

// The same frustum drafted the other way: it widens upwards.
inline double Widened(double iDegrees) {
  const double t = 10 + 20 * std::tan(iDegrees * kPi / 180);
  return 10.0 / 3.0 * (100 + t * t + 10 * t);
}

// A part holding the cube.
class DraftScene {
 public:
  padfix::PadPart _part;
  ZOVISpecObject_var _cube;

  DraftScene() {
    _cube = _part.Pad(_part.RectangleSketch(0, 0, 10, 10), 10);
    EXPECT_EQ("", padfix::UpdateFailure(_cube).key);
  }
  ZOVISpecObject_var Pick(double x, double y, double z, int iDimension = 2) {
    return ZOVMfCreateBRepNearPoint(_cube, ZOVMathPoint(x, y, z), iDimension);
  }
  ZOVListValZOVISpecObject_var Sides() {
    ZOVListValZOVISpecObject_var sides;
    for (const ZOVMathPoint& p : {ZOVMathPoint(5, 0, 5), ZOVMathPoint(10, 5, 5), ZOVMathPoint(5, 10, 5), ZOVMathPoint(0, 5, 5)})
      sides.Append(ZOVMfCreateBRepNearPoint(_cube, p, 2));
    return sides;
  }
  // The draft a creation makes of the cube's four sides.
  template <class Make>
  ZOVISpecObject_var OnSides(const Make& iMake) {
    ZOVListValZOVISpecObject_var sides = Sides();
    return iMake(*this, &sides);
  }
  ZOVISpecObject_var Draft(double iAngle, const double* iPulling, const ZOVISpecObject_var& iNeutral) {
    ZOVListValZOVISpecObject_var sides = Sides();
    return _part.PartFactory()->CreateDraft(&sides, 0, ZOVISpecObject_var(), 0, ZOVISpecObject_var(), iPulling, iNeutral,
                                            0, iAngle, 0);
  }
  static double Volume(const ZOVISpecObject_var& iDraft) {
    if (!padfix::UpdateFailure(iDraft).key.empty()) return -1;
    ZOVBody* body = padfix::BodyOut(iDraft);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    return padfix::Volume(body);
  }
};

}  // namespace draftfix

#endif
