#ifndef ZOVStdServices_h
#define ZOVStdServices_h
// The standard-file lookup and the standard managers.
#include "ZOVIStandardManager.h"
#include "ZOVIStandardValue.h"

class ZOV_EXPORT ZOVStdServices {
 public:
  // The standard files of a type: the entries of the type's folder of the standard directory, by
  // name (sorted), as a new list the caller deletes; null when the type is refused or has no folder.
  static ZOVListVal<ZOVUnicodeString>* GetStandardFiles(const ZOVUnicodeString& iType);
  // The directory of the standard files: the one set by SetStandardDirectory, else
  // "<resources>/standards".
  static ZOVUnicodeString GetStandardDirectory();
  static void SetStandardDirectory(const char* iDirectory);
  // The entries of a directory other than "." and ".." (appended, sorted); E_FAIL when it cannot be
  // read.
  static HRESULT ReadDirectory(const ZOVUnicodeString& iDirectory, ZOVListVal<ZOVUnicodeString>& oEntries);
  // The shared standard manager (one reference for the caller), and a new one of its own.
  static ZOVIStandardManager_var GetStandardManager();
  static ZOVIStandardManager_var CreateStandardManager();
  // 1 when a type or file name may name a file below a directory (not empty, no "/", "\" or "..").
  static int IsSafeName(const ZOVUnicodeString& iName);
};

#endif
