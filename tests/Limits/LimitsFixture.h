// A part with a geometry factory, blocks built with the real operators and named through the
// procedural report (so that B-rep references select their faces and edges), and the limits and
// axes made from their start-ups the way the factory makes them.
#ifndef LimitsFixture_h
#define LimitsFixture_h
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVIVogParm.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVNamedBlockFixture.h"
#include "ZOVPrtErrors.h"

namespace limits {

inline ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// A block: the prism of the rectangle [X0,X1] x [Y0,Y1] (or of the circle of Radius about (X0, Y0))
// at Z0 along +z by Length, united with the body before it. Its limit, when it has one, is held under "EndLimit" and aggregated under it.
class LimBlockExt : public ZOVMfSolidGeom {
  ZOVDeclareClass;

 public:
  int Build() override;
};

using partfix::NotificationLog;

// Enumerations of the limit types: position 6 is "UpThruNext" in the first, "Until" in the second.
enum { kPrismTypes = 0, kUntilTypes = 1 };

// Start-up "TstLimVersioned": a block whose owner follows release behaviour 1
// (ZOVIPrtVersionManagement).
class LimitsFixture : public partfix::NamedBlockFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A block inserted at the end of the current body, built; with a radius, the cylinder of that
  // radius about (X0, Y0) instead.
  ZOVISpecObject_var Block(const char* iName, double iX0, double iY0, double iX1, double iY1, double iZ0,
                           double iLength, double iRadius = 0, const char* iType = "TstLimBlock");
  // A limit of that start-up type with a type parameter of the enumeration at that position
  // (none for position 0) and, for "Limit" and "HoleLimit", a length parameter of that value.
  ZOVISpecObject_var MakeLimit(const char* iType, int iPosition, int iEnumeration = kPrismTypes,
                               double iLength = 20.0);
  // The limit becomes the end limit of the feature (attribute and child).
  static void Own(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iLimit);
  // An element holding that geometry (a plane, a line, a body); "TstLimSketched" answers
  // ZOVI3DSketchedGeometry.
  ZOVISpecObject_var GeometricElement(ZOVBaseUnknown* iGeometry, const char* iType = "TstLimGeom");
  // A body of the faces bounded by closed planar polygons (each a face of its own).
  ZOVBody* PlanarFaces(const std::vector<std::vector<ZOVMathPoint>>& iPolygons);
  // Message key and identifier of the limit error the call throws ("" when it throws none).
  template <class F>
  static std::string LimitErrorOf(F&& iCall, long* oId = nullptr);

  static ZOVIVogParm_var TypeParm(const ZOVISpecObject_var& iLimit);
};

template <class F>
std::string LimitsFixture::LimitErrorOf(F&& iCall, long* oId) {
  std::string key;
  try {
    iCall();
  } catch (ZOVPrtLimitInputError* e) {
    key = e->GetNLSMessageId();
    if (oId) *oId = e->GetId();
    e->Flush();
  }
  return key;
}
}  // namespace limits

#endif
