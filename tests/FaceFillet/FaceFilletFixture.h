// Face-face and tritangent fillets made by the part's factory on pads, their supports selected by a
// point near them on a pad's result, then updated and measured.
#ifndef FaceFilletFixture_h
#define FaceFilletFixture_h
#include <gtest/gtest.h>

#include <cmath>

#include "ZOVBRepDecode.h"
#include "ZOVIFaceFillet.h"
#include "ZOVIPad.h"
#include "ZOVIPrtFaceFillet.h"
#include "ZOVITritangentFillet.h"
#include "ZOVPadFixture.h"

namespace facefilletfix {

const double kPi = 3.14159265358979323846;

class Scene {
 public:
  padfix::PadPart _part;

  // A pad of the rectangle [x0,x1] x [y0,y1] at z = iZ, iHeight high.
  ZOVISpecObject_var Box(double x0, double y0, double x1, double y1, double iHeight, double iZ = 0.0) {
    ZOVISpecObject_var pad = _part.Pad(_part.RectangleSketch(x0, y0, x1, y1, iZ), iHeight);
    EXPECT_EQ("", padfix::UpdateFailure(pad).key);
    return pad;
  }
  // A 20 x 20 x 10 block with a groove along y, 8 wide at the top, 2 at its bottom, 3 deep.
  ZOVISpecObject_var GroovedBlock() {
    ZOVISketch_var s = _part.Sketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 0, 1));
    padfix::Polygon(s, {{0, 0}, {20, 0}, {20, 10}, {14, 10}, {11, 7}, {9, 7}, {6, 10}, {0, 10}});
    ZOVISpecObject_var pad = _part.Pad(s, 20, 0, ZOVMathVector(0, 1, 0));
    EXPECT_EQ("", padfix::UpdateFailure(pad).key);
    return pad;
  }
  static ZOVIMfBRepFeature_var Face(const ZOVISpecObject_var& iFeature, double x, double y, double z) {
    ZOVISpecObject_var r = ZOVMfCreateBRepNearPoint(iFeature, ZOVMathPoint(x, y, z), 2);
    EXPECT_TRUE(r != NULL_var);
    return ZOVIMfBRepFeature_var(r.get());
  }
  ZOVISpecObject_var FaceFillet(const ZOVIMfBRepFeature_var& iFirst, const ZOVIMfBRepFeature_var& iSecond,
                                double iRadius) {
    return _part.PartFactory()->CreateSolidFillet(iFirst, iSecond, iRadius, ZOVISpecObject_var());
  }
  ZOVISpecObject_var Tritangent(const ZOVIMfBRepFeature_var& iFirst, const ZOVIMfBRepFeature_var& iSecond,
                                const ZOVIMfBRepFeature_var& iRemoved) {
    return _part.PartFactory()->CreateSolidFillet(iFirst, iSecond, iRemoved, ZOVISpecObject_var());
  }
};

class FaceFilletPart : public ::testing::Test, public Scene {};

}  // namespace facefilletfix

#endif
