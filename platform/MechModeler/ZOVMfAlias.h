#ifndef ZOVMfAlias_h
#define ZOVMfAlias_h
// The mechanical modeler's naming of features: the persistent name a feature was given.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMfAlias {
 public:
  // The name given to the feature (its own alias): S_OK with the name, E_FAIL (name emptied) for a
  // feature named by default. A null feature or one that is no spec object raises the null-pointer error.
  static HRESULT GetPersistentName(ZOVBaseUnknown* iFeature, ZOVUnicodeString& oName);
};

#endif
