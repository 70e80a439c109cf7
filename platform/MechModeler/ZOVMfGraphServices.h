#ifndef ZOVMfGraphServices_h
#define ZOVMfGraphServices_h
// Services of the mechanical modeler on the graph of features: the features made on the fly (by a
// command, for another feature), marked so by the integer attribute "_OnTheFly".
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMfGraphServices {
 public:
  // Marks the feature as made on the fly (iOnTheFly 1) or no longer (0). E_FAIL for an object that
  // is no spec object.
  static HRESULT SetOnTheFlyFeature(ZOVBaseUnknown* iFeature, int iOnTheFly = 1);
  // 1 when the feature is marked as made on the fly, else 0.
  static int IsAnOnTheFlyFeature(ZOVBaseUnknown* iFeature);
  // The features below iFeature (its children, theirs, ...) marked as made on the fly, appended in
  // depth-first order; 1 when it holds one at least, else 0 (also for a null object).
  static int ContainsOnTheFlyFeatures(ZOVBaseUnknown* iFeature, ZOVListValZOVISpecObject_var& ioFeatures);
};

#endif
