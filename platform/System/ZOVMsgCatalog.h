#ifndef ZOVMsgCatalog_h
#define ZOVMsgCatalog_h
// Message catalogs: texts by key, read from "<resources>/msgcatalog/<Catalog>.nls".
// A line reads   Key = "Text with /p1 and /p2 parameters";   ("//" starts a comment line).
#include "ZOVLists.h"
#include "ZOVUnicodeString.h"

class ZOV_EXPORT ZOVMsgCatalog {
 public:
  // Message of the key with its parameters substituted; iDefault (or the key) when the catalog or
  // the key is missing.
  static ZOVUnicodeString BuildMessage(const char* iCatalog, const char* iKey,
                                       const ZOVListVal<ZOVUnicodeString>& iParams = ZOVListVal<ZOVUnicodeString>(),
                                       const char* iDefault = nullptr);
  // 1 when the catalog file exists and holds the key.
  static int HasKey(const char* iCatalog, const char* iKey);
  // Forgets catalogs read so far (after the resource directory changed).
  static void Reset();
};

// Directory of run-time data: the environment variable ZOV_RESOURCE_PATH, else the build's default.
ZOV_EXPORT std::string ZOVResourceDirectory();
ZOV_EXPORT void ZOVSetResourceDirectory(const char* iDirectory);
// Joins a file name below a directory; refuses (returns "") names that would leave it.
ZOV_EXPORT std::string ZOVJoinPathInside(const std::string& iDirectory, const std::string& iName);

#endif
