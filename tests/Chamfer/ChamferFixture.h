// Chamfers made by the part's factory on pads, as the host makes them: edges and faces selected by a
// point near them on the pad's result, then the chamfer updated and measured.
#ifndef ChamferFixture_h
#define ChamferFixture_h
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIChamfer.h"
#include "ZOVDressUpScene.h"
#include "ZOVPadFixture.h"

namespace chamferfix {

const double kPi = 3.14159265358979323846;
inline double Tan(double iDegrees) { return std::tan(iDegrees * kPi / 180.0); }

using padfix::P;

// Chamfer modes and their values, as the factory takes them.
enum Mode { kLengths = 0, kLengthAngle = 1, kChordalAngle = 2, kHeightAngle = 3 };

// A pad of a line-arc profile 3 high: the lines (0,0)-(5,0), (5,10)-(0,10), (0,10)-(0,0) and the
// half circle round (5,5); its vertical edge at (5,0) is smooth, its top edges from (0,0) round the
// arc to (0,10) one tangent chain.
inline ZOVISpecObject_var LineArcPad(padfix::PadPart& ioPart) {
  ZOVISketch_var sketch = ioPart.Sketch();
  padfix::Line(sketch, 0, 0, 5, 0);
  double centre[2] = {5, 5};
  padfix::Draw(sketch)->CreateCircle(centre, 5, -90, 90);
  padfix::Line(sketch, 5, 10, 0, 10);
  padfix::Line(sketch, 0, 10, 0, 0);
  ZOVISpecObject_var pad = ioPart.Pad(sketch, 3);
  EXPECT_EQ("", padfix::UpdateFailure(pad).key);
  return pad;
}

class ChamferScene : public padfix::DressUpScene {
 public:
  ZOVISpecObject_var Chamfer(const ZOVListValZOVISpecObject_var& iElements, int iMode, double iFirst, double iSecond,
                             int iReferenceFace = 0, int iPropagation = 0) {
    return _part.PartFactory()->CreateChamfer(&iElements, iPropagation, iMode, iFirst, iSecond, iReferenceFace,
                                              ZOVISpecObject_var(), 0);
  }
  static ZOVIChamfer_var Edit(const ZOVISpecObject_var& iChamfer) { return ZOVIChamfer_var(iChamfer.get()); }
  // The volume of the updated feature's valid result; -1 on failure.
  static double Volume(const ZOVISpecObject_var& iFeature) {
    if (!padfix::UpdateFailure(iFeature).key.empty()) return -1;
    ZOVBody* body = padfix::BodyOut(iFeature);
    EXPECT_TRUE(padfix::IsValidSolid(body));
    return padfix::Volume(body);
  }
};

class ChamferPart : public ::testing::Test, public ChamferScene {};

}  // namespace chamferfix

#endif
