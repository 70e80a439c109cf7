#ifndef ZOVSrmEnvValueManager_h
#define ZOVSrmEnvValueManager_h
// The surface-design library's resource variables: variables of the process environment
// (ZOVEnvironment.h, overrides included).
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVSrmEnvValueManager {
 public:
  // 1 when the variable is set (iEmptyCounts 0: a variable set to the empty text counts as unset).
  static int IsSurfacicVariableSet(const char* iName, int iEmptyCounts);
};

#endif
