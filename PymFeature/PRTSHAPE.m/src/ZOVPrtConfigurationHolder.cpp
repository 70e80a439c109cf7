/*
 * Owns one reference on a software configuration; Adopt takes it over without adding another.
 */
#include "ZOVPrtConfigurationHolder.h"

#include "ZOVSoftwareConfiguration.h"

void ZOVPrtConfigurationHolder::Adopt(ZOVSoftwareConfiguration* iConfiguration) {
  Reset();
  config = iConfiguration;
}

void ZOVPrtConfigurationHolder::Reset() {
  if (config) config->Release();
  config = nullptr;
}
