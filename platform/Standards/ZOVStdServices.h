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
  // The standard files of a type below a ";"-separated directory list, appended with their paths
  // (directory, "/", name). Without ";" the list is one directory D and D/<type> is read. Else each
  // piece P in turn: P holding "standard" is a collection root and P/<type> is read, in mode 0 only
  // while no earlier piece gave an entry; other pieces are read as P in mode 0 and as P/<type> in
  // mode 1. A refused type reads nothing.
  static void SearchStandardDirectories(const ZOVUnicodeString& iType, const ZOVUnicodeString& iList, int iMode,
                                        ZOVListVal<ZOVUnicodeString>& ioFiles, ZOVListVal<ZOVUnicodeString>& ioPaths);
  // The shared standard manager (one reference for the caller), and a new one of its own.
  static ZOVIStandardManager_var GetStandardManager();
  static ZOVIStandardManager_var CreateStandardManager();
  // 1 when a type or file name may name a file below a directory (not empty, no "/", "\" or "..").
  static int IsSafeName(const ZOVUnicodeString& iName);
};

#endif
