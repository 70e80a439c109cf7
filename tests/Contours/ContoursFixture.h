// A part with a geometry factory, real sketches, real solids (prisms named through the procedural
// report, so that B-rep references select their cells) and wireframe elements whose results are
// wire bodies made by the platform's operators.
#ifndef ContoursFixture_h
#define ContoursFixture_h
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ZOVCallbackManager.h"
#include "ZOVGeoFactory.h"
#include "ZOVIPrtContour.h"
#include "ZOVISketch.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPrtModifyNotification.h"

namespace contours {

inline ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }
typedef std::vector<ZOVMathPoint> Points;

// A named box: the prism of the rectangle [X0,X1] x [Y0,Y1] at Z0 along +z by Length.
class TstBoxExt : public ZOVMfSolidGeom {
  ZOVDeclareClass;

 public:
  int Build() override;
};

// Records the modification notifications sent by an object, by class name.
class NotificationLog : public ZOVEventSubscriber {
 public:
  explicit NotificationLog(ZOVBaseUnknown* iPublisher);
  int Count(const char* iClassName) const;

 private:
  std::vector<std::string> _names;
};

class ContoursFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ZOVISpecObject_var Instanciate(const char* iType);
  // A sketch on the plane (origin, H, V) of the part.
  ZOVISketch_var NewSketch(const ZOVMathPoint& iOrigin = ZOVMathPoint(), const ZOVMathVector& iH = ZOVMathVector(1, 0, 0),
                           const ZOVMathVector& iV = ZOVMathVector(0, 1, 0));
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

  ZOVMfPrtContainer* _cont = nullptr;
  ZOVGeoFactory_var _factory;
};

}  // namespace contours

#endif
