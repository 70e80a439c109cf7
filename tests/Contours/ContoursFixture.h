// A part with a geometry factory, real sketches, real solids (prisms named through the procedural
// report, so that B-rep references select their cells) and wireframe elements whose results are
// wire bodies made by the platform's operators.
#ifndef ContoursFixture_h
#define ContoursFixture_h
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ZOVIPrtContour.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVNamedBlockFixture.h"

namespace contours {

inline ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }
typedef std::vector<ZOVMathPoint> Points;

// A named box: the prism of the rectangle [X0,X1] x [Y0,Y1] at Z0 along +z by Length.
class TstBoxExt : public ZOVMfSolidGeom {
  ZOVDeclareClass;

 public:
  int Build() override;
};

using partfix::NotificationLog;

class ContoursFixture : public partfix::PartFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void Line(const ZOVISketch_var& iSketch, double u0, double v0, double u1, double v1);
  // Lines joining the points in order (closed: back to the first).
  static void Polyline(const ZOVISketch_var& iSketch, const std::vector<std::pair<double, double>>& iPoints,
                       bool iClosed = false);
  static void Point(const ZOVISketch_var& iSketch, double u, double v);
  // Contour i of an updated sketch, the sketch being its profile.
  static ZOVIPrtContour_var SketchContour(const ZOVISketch_var& iSketch, int iIndex = 1);

  // A wire body of lines through the points (each list one chain; closed chains back to their start).
  ZOVBody* WireBody(const std::vector<Points>& iChains, bool iClosed = false);
  // A wire body of one arc of circle (angles in radians) about the axis.
  ZOVBody* ArcBody(const ZOVMathAxis& iAxis, double iRadius, double iStart, double iEnd);
  // A wireframe element ("TstWire3D", with a one-dimensional result) whose result is the body.
  ZOVISpecObject_var Wireframe(ZOVBody* iBody, const char* iType = "TstWire3D");
  // Replaces the element's result.
  static void SetResult(const ZOVISpecObject_var& iElement, ZOVBody* iBody);
  // A box inserted in the part's body and built.
  ZOVISpecObject_var Box(const char* iName, double iX0, double iY0, double iX1, double iY1, double iZ0, double iLength);
  // A solid body of the boxes (each [x0, x1] x [y0, y1] x [z0, z1]), not named, in the part's factory.
  ZOVBody* Boxes(const std::vector<std::vector<double>>& iBoxes);
  static ZOVBody* Result(const ZOVISpecObject_var& iFeature);
};

}  // namespace contours

#endif
