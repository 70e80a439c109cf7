#define ZOV_FRAMEWORK_NAME "MechModeler"
// The geometrical element of a feature's result-out: its body is the feature's result, its naming
// scope the names the feature gave that result.
#include <memory>

#include "ZOVBrpScope.h"
#include "ZOVClassMacros.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVMechModNames.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVMfModel.h"
#include "ZOVSpecObject.h"

class ZOVMfResultGeomElem : public ZOVMfGeometricalElement {
  ZOVDeclareClass;

 public:
  ZOVMfResultGeomElem() = default;
  ~ZOVMfResultGeomElem() override = default;

  ZOVBaseUnknown_var GetBodyResult() override {
    ZOVListValZOVBaseUnknown_var bodies;
    ZOVMfModel::ListBodies(GetNative(), "ZOVBody", bodies);
    return bodies.Size() ? bodies[1] : ZOVBaseUnknown_var();
  }
  // The producing feature's naming scope of its stored result, in the document's graph; null
  // before a result is stored.
  ZOVBrpScope* GetScope() override { return FindScope(Self()); }
};

ZOVImplementClass(ZOVMfResultGeomElem, DataExtension, ZOVMfGeometricalElement, "MfSolidGeom");
ZOVImplementTIE(ZOVIGeometricalElement, ZOVMfResultGeomElem);
