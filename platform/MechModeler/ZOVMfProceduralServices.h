#ifndef ZOVMfProceduralServices_h
#define ZOVMfProceduralServices_h
// Services of the mechanical modeler on the procedural order of features.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMfProceduralServices {
 public:
  // 1 when both features lie in the same tool (body or geometrical set), 0 otherwise (also when
  // either has no tool).
  static int IsSameTools(ZOVBaseUnknown* iFeature1, ZOVBaseUnknown* iFeature2);
  // The object holding a feature's current result: the result-out its "ResultOUT" attribute holds,
  // else the feature itself (a feature holding its result as its own values). iMode 0, the result
  // on the current context, the only one this modeler keeps; null for another mode or no feature.
  static ZOVISpecObject_var GetFeatResultOut(ZOVBaseUnknown* iFeature, int iMode);
  // The feature a sketch's automatic name follows: the feature aggregating the sketch (its father),
  // when that is a feature of a tool; null for a sketch held by a tool or the part itself, or for no
  // spec object.
  static ZOVISpecObject_var ComputeAutoNameFather(ZOVBaseUnknown* iSketch);
};

#endif
