#ifndef ZOVJubQelFeatureCompatibility_h
#define ZOVJubQelFeatureCompatibility_h
// The mark of a feature that the JubQel Wyx generation cannot read back (made while the session
// was not compatible with it): the integer attribute "JubQelWyxIncompatible", stored with the part.
#include "ZOVBaseUnknown.h"

class ZOV_EXPORT ZOVJubQelFeatureCompatibility {
 public:
  // Marks the feature. E_INVALIDARG for a null feature, E_FAIL when it is no spec object.
  static HRESULT MakeQelJubWyxIncompatible(ZOVBaseUnknown* iFeature);
  // 1 for a marked feature, else 0.
  static int IsQelJubWyxIncompatible(ZOVBaseUnknown* iFeature);
};

#endif
