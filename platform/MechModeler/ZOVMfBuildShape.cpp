// Rebuilds a mechanical feature on request by marking it out of date, then handing back what its
// update returns; 1 means the object is no feature.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// The build on request kept with every mechanical feature.
#include "ZOVClassMacros.h"
#include "ZOVIBuildShape.h"
#include "ZOVISpecObject.h"

class ZOVMfBuildShapeExt : public virtual ZOVIBuildShape {
  ZOVDeclareClass;

 public:
  int BuildShape() override {
    ZOVISpecObject_var feature(GetImpl());
    if (!feature) return 1;
    feature->SetUpToDate(0);
    return feature->Update(NULL_var);
  }
};

ZOVImplementClass(ZOVMfBuildShapeExt, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIBuildShape, ZOVMfBuildShapeExt);
