#ifndef ZOVJubQelLevelServices_h
#define ZOVJubQelLevelServices_h
// The session's compatibility with the JubQel Wyx generation. While it is on, features keep to what
// that generation reads back: no staggered circular patterns, no mirror as result. Off until the
// host (or a test) turns it on: the newest behaviour.
//
//   if (ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx()) return E_FAIL;
//   ZOVJubQelCompatibilityOverride on(1);   // on for a scope (tests)
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVJubQelLevelServices {
 public:
  // 1 while the session is compatible with JubQel Wyx, else 0.
  static int IsCompatibleWithJubQelWyx();
  // Turns the compatibility on (any value but 0) or off.
  static void SetCompatibleWithJubQelWyx(int iOn);
};

// Sets the compatibility for the life of the object and puts the previous one back afterwards.
class ZOV_EXPORT ZOVJubQelCompatibilityOverride {
 public:
  explicit ZOVJubQelCompatibilityOverride(int iOn);
  ~ZOVJubQelCompatibilityOverride();
  ZOVJubQelCompatibilityOverride(const ZOVJubQelCompatibilityOverride&) = delete;
  ZOVJubQelCompatibilityOverride& operator=(const ZOVJubQelCompatibilityOverride&) = delete;

 private:
  int _previous;
};

#endif
