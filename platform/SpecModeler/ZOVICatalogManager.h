#ifndef ZOVICatalogManager_h
#define ZOVICatalogManager_h
// Start-up catalogs of a container: opened by file name from resources/catalogs/.
#include "ZOVSpecTypes.h"

#define ZOVICatalogManager_OPS(X)                                                                    \
  /* Opens the catalog (idempotent). E_INVALIDARG for a name leaving the catalog directory, E_FAIL \
     when the file is missing or unreadable (the diagnostic is kept: GetLastDiagnostic). */        \
  X(HRESULT, OpenCatalog, (const ZOVUnicodeString& iCatalogName, const ZOVUnicodeString& iClientId), \
    (iCatalogName, iClientId))                                                                       \
  X(int, IsCatalogOpen, (const ZOVUnicodeString& iCatalogName), (iCatalogName))                      \
  X(HRESULT, ListStartUps, (const ZOVUnicodeString& iCatalogName, ZOVListValZOVUnicodeString& ioTypes), \
    (iCatalogName, ioTypes))                                                                         \
  X(ZOVUnicodeString, GetLastDiagnostic, (), ())
#define ZOVICatalogManager_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVICatalogManager_OPS(X)
ZOVDeclareInterface(ZOVICatalogManager, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVICatalogManager_OPS, "")

#endif
