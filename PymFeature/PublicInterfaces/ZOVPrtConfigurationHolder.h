#ifndef ZOVPrtConfigurationHolder_h
#define ZOVPrtConfigurationHolder_h
// One reference of a software configuration, released at the end of its scope:
//
//   ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec));
//   if (config && config->GetModificationLevel(...) ...)
#include "ZOVTypes.h"

class ZOVSoftwareConfiguration;

struct ZOV_EXPORT ZOVPrtConfigurationHolder {
  ZOVSoftwareConfiguration* config = nullptr;
  ZOVPrtConfigurationHolder() = default;
  // Takes over one reference.
  explicit ZOVPrtConfigurationHolder(ZOVSoftwareConfiguration* iConfiguration) : config(iConfiguration) {}
  ZOVPrtConfigurationHolder(const ZOVPrtConfigurationHolder&) = delete;
  ZOVPrtConfigurationHolder& operator=(const ZOVPrtConfigurationHolder&) = delete;
  ~ZOVPrtConfigurationHolder() { Reset(); }
  // Takes over one reference (the previous one released).
  void Adopt(ZOVSoftwareConfiguration* iConfiguration);
  void Reset();
  // The configuration held (null when none).
  operator ZOVSoftwareConfiguration*() const { return config; }
  ZOVSoftwareConfiguration* operator->() const { return config; }
};

#endif
