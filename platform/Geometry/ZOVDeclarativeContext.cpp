#include "ZOVDeclarativeContext.h"

#include "ZOVSoftwareConfiguration.h"

ZOVDeclarativeContext::ZOVDeclarativeContext(ZOVDeclarativeContextIndustry iIndustry,
                                             ZOVSoftwareConfiguration* iConfiguration, ZOVGeoFactory* iFactory)
    : _industry(iIndustry), _configuration(iConfiguration), _factory(iFactory) {
  if (_configuration) _configuration->AddRef();
}

ZOVDeclarativeContext::~ZOVDeclarativeContext() {
  if (_configuration) _configuration->Release();
}

ZOVDeclarativeContext* ZOVDeclarativeContext::ZOVCreateDeclarativeContext(ZOVDeclarativeContextIndustry iIndustry,
                                                                          ZOVSoftwareConfiguration* iConfiguration,
                                                                          ZOVGeoFactory* iFactory) {
  return new ZOVDeclarativeContext(iIndustry, iConfiguration, iFactory);
}

ZOVVebbDRepBehavior::ZOVVebbDRepBehavior(ZOVDeclarativeContext* iContext, ZOVDeclarativeApplication iApplication)
    : _context(iContext), _application(iApplication) {}

ZOVVebbDRepBehavior::~ZOVVebbDRepBehavior() { delete _context; }

ZOVVebbDRepBehavior* ZOVVebbCreateDRepBehavior(ZOVDeclarativeContext* iContext, ZOVDeclarativeApplication iApplication) {
  return iContext ? new ZOVVebbDRepBehavior(iContext, iApplication) : nullptr;
}
