#ifndef ZOVSysLog_h
#define ZOVSysLog_h
// The host's log of abnormal ends: texts a library logs where it cannot go on, kept in order for
// the process.
#include <string>
#include <vector>

#include "ZOVTypes.h"

ZOV_EXPORT void ZOVSysLogAbend(const char* iText);
// The texts logged so far, the first first.
ZOV_EXPORT std::vector<std::string> ZOVSysGetAbends();

#endif
