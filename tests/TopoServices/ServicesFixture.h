// A part with block features built through the procedural report (so that B-rep references of their
// faces and edges decode), and plain holder objects whose attributes hold bodies or cells.
#ifndef ServicesFixture_h
#define ServicesFixture_h
#include <gtest/gtest.h>

#include "TopoTestTools.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVNamedBlockFixture.h"

namespace topotest {

// A block [X0,X1] x [Y0,Y1] x [Z0,Z1]; with Radius > 0 its vertical edge at (X1, Y1) is filleted.
class TsBlockExt : public ZOVMfSolidGeom {
  ZOVDeclareClass;

 public:
  int Build() override;
};

class ServicesFixture : public partfix::NamedBlockFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  ZOVISpecObject_var Block(const char* iName, double x0, double y0, double z0, double x1, double y1, double z1,
                           double iRadius = 0.0);
  // A holder whose "Object" attribute holds the object (a body, a cell, ...).
  ZOVISpecObject_var Holder(ZOVBaseUnknown* iObject);
  ZOVIPrtContainer_var Container() const { return ZOVIPrtContainer_var(static_cast<ZOVBaseUnknown*>(_cont)); }
};

}  // namespace topotest

#endif
