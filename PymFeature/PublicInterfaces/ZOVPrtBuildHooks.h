#ifndef ZOVPrtBuildHooks_h
#define ZOVPrtBuildHooks_h
// Work a family adds after every successful contour-based build, without the framework knowing
// the family: the family registers its hook once, at load, from a static initializer.
//
//   static const bool registered = ZOVPrtBuildHooks::AddAfterBuild(&MyRefresh);
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtBuildHooks {
 public:
  using AfterBuild = void (*)(const ZOVISpecObject_var& iFeature);

  // Adds the hook (once; a second registration of the same hook is ignored); always true.
  static bool AddAfterBuild(AfterBuild iHook);
  // Calls every registered hook with the feature just built, in registration order.
  static void RunAfterBuild(const ZOVISpecObject_var& iFeature);
};

#endif
