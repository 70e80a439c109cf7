#ifndef ZOVIFbdImportMigration_h
#define ZOVIFbdImportMigration_h
// Migration of a feature of a part brought in from another product generation, called once per
// feature of the migrated part.
#include "ZOVSpecTypes.h"

#define ZOVIFbdImportMigration_OPS(X)                            \
  X(HRESULT, MigrateBeforeImport, (), ())                        \
  X(HRESULT, MigrateAttributes, (), ())                          \
  /* Fills the feature's "ColorMode" when it holds no value. */  \
  X(HRESULT, MigrateColorMode, (), ())                           \
  X(HRESULT, MigrateAfterImport, (), ())
#define ZOVIFbdImportMigration_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIFbdImportMigration_OPS(X)
ZOVDeclareInterface(ZOVIFbdImportMigration, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIFbdImportMigration_OPS, "")

#endif
