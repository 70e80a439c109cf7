/*
 * Settles the "ColorMode" integer of surface, mirror and pattern features during import; the other
 * migration steps only report success. The value comes from the document's origin or from the
 * tests shared with the copy behaviour, which is notified afterwards.
 */
#include "ZOVEFbdImportShape.h"

#include "ZOVEMmiGenerCopyBehaviorMirrorPattern.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmiGenerCopyBehavior.h"
#include "ZOVISpecObject.h"
#include "ZOVOmbDocumentServices.h"

ZOVImplementClassExtending(ZOVEFbdImportShape, DataExtension, ZOVIFbdImportMigration, "SewSurface", "CloseSurface",
                           "Split", "Mirror", "RectPattern", "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIFbdImportMigration, ZOVEFbdImportShape);

ZOVEFbdImportShape::ZOVEFbdImportShape() = default;
ZOVEFbdImportShape::~ZOVEFbdImportShape() = default;

HRESULT ZOVEFbdImportShape::MigrateBeforeImport() { return S_OK; }
HRESULT ZOVEFbdImportShape::MigrateAttributes() { return S_OK; }
HRESULT ZOVEFbdImportShape::MigrateAfterImport() { return S_OK; }

namespace {
// The feature's scope carries the host's node mark. The platform keeps no naming graph of scopes
// and nodes (GetScope answers null), so no scope is ever marked.
bool IsScopeMarked(ZOVBaseUnknown* iFeature) {
  ZOVIGeometricalElement_var element(iFeature);
  return element && element->GetScope() && false;
}
}  // namespace

HRESULT ZOVEFbdImportShape::MigrateColorMode() {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVISpecObject_var spec(feature);
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  int backed = container ? ZOVDwcProperty::IsZOVBackedFromJub(ZOVDocument::GetDocId(container), "") : 0;

  int value = 0;
  if (backed) {
    value = IsScopeMarked(feature) ? 1 : 0;
  } else {
    ZOVPrtGenerCopyKind kind = ZOVPrtGetGenerCopyKind(feature);
    // The kind check must come first: the pattern test also passes for a feature without a pattern
    // interface, so a "Split" would otherwise get 1 instead of 0.
    value = ((kind.mirror || kind.pattern) && ZOVPrtPassesPatternTest(feature)) ? 1 : 0;
  }

  ZOVISpecAttrAccess_var access(feature);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* key = access->GetAttrKey("ColorMode");
  if (key && access->HasAttribute(key)) {
    // A value already present is kept, so running the migration again changes nothing, yet the
    // behaviour is still notified.
    if (!access->TestAttributeValue(key)) access->SetInteger(key, value);
    ZOVIMmiGenerCopyBehavior_var behavior(feature);
    // The behaviour can be null here, since its condition refuses old mirrors and patterns.
    if (behavior) behavior->OnChangeBehavior();
  }
  return S_OK;
}
