#ifndef ZOVEFbdImportShape_h
#define ZOVEFbdImportShape_h
// Import migration of surfaces, mirrors and patterns: fills "ColorMode" once.
#include "ZOVClassMacros.h"
#include "ZOVIFbdImportMigration.h"

class ZOVEFbdImportShape : public virtual ZOVIFbdImportMigration {
  ZOVDeclareClass;

 public:
  ZOVEFbdImportShape();
  ~ZOVEFbdImportShape() override;
  HRESULT MigrateBeforeImport() override;  // 0
  HRESULT MigrateAttributes() override;    // 0
  // A document backed from the newer generation: 1 when the feature's scope is marked; else 1 for
  // a mirror or pattern that passes the pattern test. Written only when "ColorMode" holds no value,
  // then the behaviour is told. E_FAIL without attribute access.
  HRESULT MigrateColorMode() override;
  HRESULT MigrateAfterImport() override;   // 0
};

#endif
