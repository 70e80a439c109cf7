// Creates a point on an edge for a feature container by passing the edge and the ratio to
// ZOVMfCreatePointOnEdge; the third argument is ignored.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// The B-rep objects a feature container creates.
#include "ZOVClassMacros.h"
#include "ZOVIMfBRepFactory.h"
#include "ZOVISpecObject.h"
#include "ZOVMfPointOnEdge.h"

class ZOVMfBRepFactory : public virtual ZOVIMfBRepFactory {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var CreatePointOnEdge(const ZOVISpecObject_var& iEdge, double iRatio,
                                       const ZOVISpecObject_var&) override {
    return ZOVMfCreatePointOnEdge(iEdge, iRatio);
  }
};
ZOVImplementClass(ZOVMfBRepFactory, DataExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementBOA(ZOVIMfBRepFactory, ZOVMfBRepFactory);
