#ifndef ZOVMfProceduralServices_h
#define ZOVMfProceduralServices_h
// Services of the mechanical modeler on the procedural order of features.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMfProceduralServices {
 public:
  // 1 when both features lie in the same tool (body or geometrical set), 0 otherwise (also when
  // either has no tool).
  static int IsSameTools(ZOVBaseUnknown* iFeature1, ZOVBaseUnknown* iFeature2);
};

#endif
