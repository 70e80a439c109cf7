#ifndef ZOVMsgCatalog_h
#define ZOVMsgCatalog_h
// Message catalogs: texts by key, read from "<resources>/msgcatalog/<Catalog>.nls".
// A line reads   Key = "Text with /p1 and /p2 parameters";   ("//" starts a comment line).
#include <string>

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

  // A catalog object: loaded once, then asked for its texts by key.
  // 1 when the catalog's file was read and holds texts (they are then answered), else 0.
  int LoadMsgCatalog(const char* iCatalog);
  // The text of the key in the loaded catalog, its parameters not substituted; the key itself when
  // no catalog is loaded or the key is missing.
  ZOVUnicodeString GetCatalogMsg(const char* iKey) const;

 private:
  std::string _catalog;
};

// Directory of run-time data: the environment variable ZOV_RESOURCE_PATH, else the build's default.
ZOV_EXPORT std::string ZOVResourceDirectory();
ZOV_EXPORT void ZOVSetResourceDirectory(const char* iDirectory);
// Joins a file name below a directory; refuses (returns "") names that would leave it.
ZOV_EXPORT std::string ZOVJoinPathInside(const std::string& iDirectory, const std::string& iName);

#endif
