#ifndef ZOVDeclarativeContext_h
#define ZOVDeclarativeContext_h
// Declarative contexts of the geometric modeler: the industry a body's design follows and the
// application asking, handed to operators that adapt their behaviour to them. Values are the
// host's numbers; the platform gives them no meaning of its own.
#include "ZOVGeoFactory.h"

typedef int ZOVDeclarativeContextIndustry;
typedef int ZOVDeclarativeApplication;
class ZOVSoftwareConfiguration;

class ZOV_EXPORT ZOVDeclarativeContext {
 public:
  // Made with new; the caller (or the behaviour given it) deletes it.
  static ZOVDeclarativeContext* ZOVCreateDeclarativeContext(ZOVDeclarativeContextIndustry iIndustry,
                                                            ZOVSoftwareConfiguration* iConfiguration,
                                                            ZOVGeoFactory* iFactory);
  ~ZOVDeclarativeContext();
  // The twelve values an industry declares, in their order: fillet minimum and maximum radius,
  // three values, chamfer minimum and maximum chordal length, two values, draft minimum and maximum
  // angle (radians), one value. E_FAIL, values untouched, without a factory. An industry no test set
  // declares the platform's defaults: radii and lengths 0 to 100, draft angles 0.5 to 45 degrees,
  // the rest 0.
  static HRESULT GetContextIndustryValues(ZOVDeclarativeContextIndustry iIndustry, ZOVSoftwareConfiguration* iConfiguration,
                                          ZOVGeoFactory* iFactory, double oValues[12]);
  // Test hook: the values an industry declares from now on (null: the defaults again).
  static void SetContextIndustryValues(ZOVDeclarativeContextIndustry iIndustry, const double* iValues);
  ZOVDeclarativeContextIndustry GetIndustry() const { return _industry; }
  ZOVGeoFactory* GetFactory() const { return _factory.get(); }
  ZOVSoftwareConfiguration* GetSoftwareConfiguration() const { return _configuration; }

 private:
  ZOVDeclarativeContext(ZOVDeclarativeContextIndustry iIndustry, ZOVSoftwareConfiguration* iConfiguration,
                        ZOVGeoFactory* iFactory);
  ZOVDeclarativeContextIndustry _industry;
  ZOVSoftwareConfiguration* _configuration;  // held with a reference
  ZOVGeoFactory_var _factory;
};

// An operator's behaviour for one application under a declarative context.
class ZOV_EXPORT ZOVVebbDRepBehavior {
 public:
  ZOVVebbDRepBehavior(ZOVDeclarativeContext* iContext, ZOVDeclarativeApplication iApplication);
  ~ZOVVebbDRepBehavior();
  ZOVVebbDRepBehavior(const ZOVVebbDRepBehavior&) = delete;
  ZOVVebbDRepBehavior& operator=(const ZOVVebbDRepBehavior&) = delete;
  const ZOVDeclarativeContext* GetContext() const { return _context; }
  ZOVDeclarativeApplication GetApplication() const { return _application; }
  // Deletes the behaviour and the context it took.
  void Release() { delete this; }

 private:
  ZOVDeclarativeContext* _context;
  ZOVDeclarativeApplication _application;
};

// Takes the context over; null without one.
ZOV_EXPORT ZOVVebbDRepBehavior* ZOVVebbCreateDRepBehavior(ZOVDeclarativeContext* iContext,
                                                          ZOVDeclarativeApplication iApplication);

#endif
