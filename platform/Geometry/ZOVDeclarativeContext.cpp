/*
 * Keeps a process-wide table of twelve numbers per industry, and builds the context and behaviour
 * objects that carry an industry and an application to operators. A lookup starts from built-in
 * defaults and replaces them with the industry's table entry if there is one. Ownership runs one
 * way: a behaviour deletes its context, and the context gives back the configuration reference it
 * took.
 */
#include "ZOVDeclarativeContext.h"

#include <array>
#include <cmath>
#include <map>

#include "ZOVSoftwareConfiguration.h"

namespace {

std::map<ZOVDeclarativeContextIndustry, std::array<double, 12>>& DeclaredValues() {
  // Built on the first call, so the table is ready whenever it is first used, even during static
  // initialisation.
  static std::map<ZOVDeclarativeContextIndustry, std::array<double, 12>> values;
  return values;
}

}  // namespace

HRESULT ZOVDeclarativeContext::GetContextIndustryValues(ZOVDeclarativeContextIndustry iIndustry, ZOVSoftwareConfiguration*,
                                                        ZOVGeoFactory* iFactory, double oValues[12]) {
  if (!iFactory || !oValues) return E_FAIL;
  const double degree = M_PI / 180.0;
  // Angles are stored in radians: 0.5 degrees is about 0.0087 and 45 degrees about 0.785.
  std::array<double, 12> values = {0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.5 * degree, 45.0 * degree, 0.0};
  auto found = DeclaredValues().find(iIndustry);
  // An entry replaces all twelve defaults at once; nothing is merged value by value.
  if (found != DeclaredValues().end()) values = found->second;
  for (int i = 0; i < 12; ++i) oValues[i] = values[i];
  return S_OK;
}

void ZOVDeclarativeContext::SetContextIndustryValues(ZOVDeclarativeContextIndustry iIndustry, const double* iValues) {
  if (!iValues) {
    DeclaredValues().erase(iIndustry);
    return;
  }
  // Creates the entry on first use, otherwise overwrites it. The caller's array must hold at least
  // twelve numbers.
  std::array<double, 12>& values = DeclaredValues()[iIndustry];
  for (int i = 0; i < 12; ++i) values[i] = iValues[i];
}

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

// Since the context goes too, it must come from new, belong to one behaviour only and not be
// deleted elsewhere.
ZOVVebbDRepBehavior::~ZOVVebbDRepBehavior() { delete _context; }

ZOVVebbDRepBehavior* ZOVVebbCreateDRepBehavior(ZOVDeclarativeContext* iContext, ZOVDeclarativeApplication iApplication) {
  return iContext ? new ZOVVebbDRepBehavior(iContext, iApplication) : nullptr;
}
