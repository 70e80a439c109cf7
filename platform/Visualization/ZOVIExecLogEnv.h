#ifndef ZOVIExecLogEnv_h
#define ZOVIExecLogEnv_h
// The host's execution log (the journal of user commands): code that edits the model on its own
// behalf forbids the log around the edit and authorises it again afterwards. Brackets nest; the log
// records while no bracket is open.
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVIExecLogEnv {
 public:
  static void LogForbidden();
  // Closes one bracket (nothing when none is open).
  static void LogAuthorized();
  static int IsLogForbidden();
  // Brackets opened since the start (tests).
  static int GetNbForbidden();
};

#endif
