#ifndef ZOVPrtOwnBuild_h
#define ZOVPrtOwnBuild_h
// The frame of a build that a feature object without builder runs itself (booleans between bodies,
// trim, close surface): the operator-run transaction on the feature object, the previous update
// error cleared; a deactivated feature keeps its result-in through its procedural report (the
// deactivated-solid steps given) and the build answers 1; otherwise the body runs and the build
// answers 0. A ZOVError the body throws drops the report being built and goes to iOnError, which
// releases what the body held and answers the error to report (the one given or a replacement),
// or null when it handled it; that error reaches the host as the feature's update error.
#include <functional>
#include <initializer_list>
#include <memory>

#include "ZOVError.h"
#include "ZOVISpecObject.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"

class ZOVBody;

// The configuration and topological data a build makes its operator with; the configuration is
// released with them.
struct ZOVPrtOwnBuildData {
  ZOVSoftwareConfiguration* config = nullptr;
  std::unique_ptr<ZOVTopData> topData;
  ~ZOVPrtOwnBuildData() {
    if (config) config->Release();
  }
};

class ZOV_EXPORT ZOVPrtOwnBuild {
 public:
  // The frame of a feature that changes the body before it in place (shell, thickness): inside Run,
  // the build's body-in and feature-in, a report listing the feature-in, then iMake's body (made
  // from the body-in; its topological data handed over) stored as result-out. No body-in, no
  // feature-in or no body made fails with "PrtInt4" and the previous result stays; with
  // kStoreEmpty, no body-in runs iMake with a null body, and no body made is stored through the
  // contextual build services (result-in passed on, none without result-in).
  // iOnError, when given, sees each error first, as in Run.
  enum NoBody { kFails, kStoreEmpty };
  static int RunOnBodyIn(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec,
                         const std::function<ZOVBody*(ZOVBody*, ZOVTopData**)>& iMake,
                         const std::function<ZOVError*(ZOVError*)>& iOnError = nullptr, NoBody iNoBody = kFails);
  static int Run(ZOVBaseUnknown* iOwner, const ZOVISpecObject_var& iSpec, std::initializer_list<int> iInactiveSteps,
                 const std::function<void()>& iBody, const std::function<ZOVError*(ZOVError*)>& iOnError);
};

#endif
