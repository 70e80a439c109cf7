// Solid features for the naming tests: a prism of a rectangle (or triangle) profile combined with the
// body before it, built with the real operators and stored through the procedural report the way
// the library's contour build does (own shape, then the result from the shape and result-in).
#ifndef NamingFixture_h
#define NamingFixture_h
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVDynBoolean.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVNamedBlockFixture.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"

namespace naming {

inline ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// A prism feature: profile [X0,X1] x [Y0,Y1] at Z0 (Sides 3: the triangle of the first three corners),
// extruded by Length along +z, combined with body-in by Boolean (1 union, 3 removal). Clean 1 treats
// the prism journal as the library's prism does (edge items switched off, caps without construction).
// Active 0: deactivated, result-in passes through. ListIn 0: the result's report lists only the
// feature itself (as a contextual build lists its own inputs, not result-in).
class NmSolidExt : public ZOVMfSolidGeom {
  ZOVDeclareClass;

 public:
  int Build() override;
};

// One part with its geometry factory; features made as a factory makes them.
class NamingFixture : public partfix::NamedBlockFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  ZOVISpecObject_var Solid(const char* iName, double iX0, double iY0, double iX1, double iY1, double iZ0,
                           double iLength, int iBoolean = 1, int iSides = 4);
  static void Set(const ZOVISpecObject_var& iFeature, const char* iAttr, double iValue);
  static void SetInt(const ZOVISpecObject_var& iFeature, const char* iAttr, int iValue);

  // Primary names of the cells of one dimension of a feature's result.
  static std::vector<std::string> Names(const ZOVISpecObject_var& iFeature, int iDimension);
  // The reference's cells in a context (null: its feature); releases them into boxes.
  static std::vector<ZOVMathBox> Decode(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iContext,
                                        int* oStatus = nullptr);
};

}  // namespace naming

#endif
