#ifndef ZOVPrtRecordServices_h
#define ZOVPrtRecordServices_h
// Record levels of the part library: version tags asked for by key while the host records (off by
// default). A level is granted when it is at most the level granted for the key (every level unless
// a test sets one).
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVPrtRecordServices {
 public:
  static int IsInRecordMode();
  static void SetRecordLevel(const char* iKey, int iLevel);
  static int IsLevelGranted(const char* iKey, int iLevel);
  // The level last asked for the key; 0 when none.
  static int GetRecordLevel(const char* iKey);

  // Test hooks: record mode, the highest level granted for a key (negative: every level), and a
  // reset of both and of the levels asked.
  static void SetRecordMode(int iOn);
  static void SetGrantedLevel(const char* iKey, int iLevel);
  static void Reset();
};

#endif
