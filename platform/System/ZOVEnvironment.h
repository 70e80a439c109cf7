#ifndef ZOVEnvironment_h
#define ZOVEnvironment_h
// Environment values: the process environment, with overrides that tests can set.
#include "ZOVUnicodeString.h"

// 1 when the variable is defined (overrides first); its value in oValue.
ZOV_EXPORT int ZOVGetEnvValue(const char* iName, ZOVUnicodeString& oValue);
ZOV_EXPORT int ZOVIsEnvDefined(const char* iName);
// The variable's value as the host's environment query gives it: null when undefined; the text
// stays valid for the life of the process.
ZOV_EXPORT const char* ZOVGetEnv(const char* iName);
// Overrides a variable for this process; iDefined 0 makes it undefined whatever the environment says.
ZOV_EXPORT void ZOVSetEnvOverride(const char* iName, const char* iValue, int iDefined = 1);
ZOV_EXPORT void ZOVClearEnvOverrides();
// The first regular file of that name in the directories of the path list (split at ";"), joined
// with "/"; E_FAIL when none has it or the name would leave its directory ("/", "\\" or "..").
ZOV_EXPORT HRESULT ZOVFindPath(const char* iName, const ZOVUnicodeString& iPathList, ZOVUnicodeString& oPath);
// Reading a directory's entries: ZOVOpenDirectory gives a handle (E_FAIL when the directory cannot
// be opened or its path climbs out with ".."); each ZOVReadDirectory gives the next entry's name,
// "." and ".." first and then the others in name order, and E_FAIL at the end; ZOVCloseDirectory
// releases the handle.
struct ZOVDirectory;
ZOV_EXPORT HRESULT ZOVOpenDirectory(const char* iPath, ZOVDirectory** oHandle);
ZOV_EXPORT HRESULT ZOVReadDirectory(ZOVDirectory* iHandle, ZOVUnicodeString& oName);
ZOV_EXPORT HRESULT ZOVCloseDirectory(ZOVDirectory* iHandle);
// 0 interactive; 2 when the process runs without display, as the recipe host and the tests do.
ZOV_EXPORT int ZOVSysGetBatchMode();
ZOV_EXPORT void ZOVSysSetBatchMode(int iMode);

#endif
