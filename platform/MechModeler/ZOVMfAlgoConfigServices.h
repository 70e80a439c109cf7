#ifndef ZOVMfAlgoConfigServices_h
#define ZOVMfAlgoConfigServices_h
// A feature's stored software configuration (held under the output attribute "_SoftConfig").
#include "ZOVISpecObject.h"
#include "ZOVSoftwareConfiguration.h"

class ZOV_EXPORT ZOVMfAlgoConfigServices {
 public:
  // Stamps the feature with the current level of every modification (replacing what it had).
  // E_INVALIDARG for a null feature, E_FAIL when it is no spec object.
  static HRESULT CreateConfigurationData(ZOVBaseUnknown* iFeature);
  // The feature's configuration (a new object the caller releases: a copy, changes to it are kept
  // only through StoreConfiguration), or null when it has none. oStore is 1 when the
  // configuration may be stored back after the build (a configuration was found), 0 otherwise.
  static ZOVSoftwareConfiguration* GetConfiguration(ZOVBaseUnknown* iFeature, int* oStore = nullptr);
  // Stores the configuration as the feature's (a copy). Nothing happens when iStore is 0.
  static HRESULT StoreConfiguration(ZOVBaseUnknown* iFeature, ZOVSoftwareConfiguration* iConfiguration,
                                    int iStore = 1);
  // Level of a modification in the feature's configuration; 0 without one.
  static int GetLevel(ZOVBaseUnknown* iFeature, ZOVSoftwareModification iModification);
};

#endif
