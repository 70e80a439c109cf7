/*
 * Treats a null name like a variable that is not set, and lets the caller decide about an empty
 * one.
 */
#include "ZOVSrmEnvValueManager.h"

#include "ZOVEnvironment.h"

int ZOVSrmEnvValueManager::IsSurfacicVariableSet(const char* iName, int iEmptyCounts) {
  ZOVUnicodeString value;
  if (!iName || !ZOVGetEnvValue(iName, value)) return 0;
  return iEmptyCounts || value.GetLengthInChar() > 0 ? 1 : 0;
}
