// Start-up services shared by the creation classes.
#include "ZOVPrtFBase.h"

#include "ZOVICatalogManager.h"
#include "ZOVIMechanicalStartUpsFactory.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtSettingsReaders.h"

ZOVISpecObject_var ZOVPrtFBase::Instanciate(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                            const ZOVUnicodeString& iClientId, const ZOVUnicodeString& iCatalog) {
  ZOVITeskFeatureFactory_var factory(iContainer.get());
  // A container without feature factory gives NULL_var, which the creation classes test or let
  // fail at their next step.
  if (!factory) return NULL_var;
  ZOVICatalogManager_var catalogs(iContainer.get());
  // The catalog is opened only when one is named and it is not open yet; without a catalog manager
  // the instantiation is tried all the same.
  if (catalogs && !iCatalog.IsNull() && !catalogs->IsCatalogOpen(iCatalog)) catalogs->OpenCatalog(iCatalog, "");
  return factory->InstanciateStartUp(iType, iClientId);
}

ZOVISpecObject_var ZOVPrtFBase::LookUpStartUp(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                              const ZOVUnicodeString& iCatalog) {
  ZOVITeskFeatureFactory_var factory(iContainer.get());
  ZOVISpecObject_var startUp;
  // The status is not read: a start-up that is not found shows only as a null handle.
  if (factory) factory->GetStartUp(iType, iCatalog, startUp);
  return startUp;
}

ZOVISpecObject_var ZOVPrtFBase::MakeSureOfGenericStartUp(const ZOVIContainer_var& iContainer,
                                                         const ZOVUnicodeString& iGenericType) {
  // The lookup comes first, so the generic start-up is created only when it is missing and
  // repeated calls are harmless.
  ZOVISpecObject_var startUp = LookUpStartUp(iContainer, iGenericType, "MechMod.feat");
  if (startUp) return startUp;
  ZOVIMechanicalStartUpsFactory_var generic(iContainer.get());
  if (iGenericType == MfFormFeature) return generic->CreateFormFeatureStartUp(iContainer);
  if (iGenericType == MfContextualFeature) return generic->CreateContextualFeatureStartUp(iContainer);
  if (iGenericType == MfInternalFeature) return generic->CreateInternalFeatureStartUp(iContainer);
  if (iGenericType == MfShapeFeature) return generic->CreateShapeFeatureStartUp(iContainer);
  if (iGenericType == MfGeom3D) return generic->CreateGeom3DStartUp(iContainer);
  // A type outside the five names above is not created.
  return NULL_var;
}

void ZOVPrtFBase::SetSurfaceColorMode(const ZOVISpecObject_var& iFeature) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  // The key is a raw pointer owned by this method. Past the null test every path must reach the
  // Release below, even when the feature lacks the attribute.
  ZOVISpecAttrKey* key = access ? access->GetAttrKey("ColorMode") : nullptr;
  if (!key) return;
  if (access->HasAttribute(key)) {
    // Stays 0 if the setting reader leaves it unchanged.
    int option = 0;
    RetrieveSurfaceColorInheritanceOption(option);
    access->SetInteger(key, option);
  }
  key->Release();
}

// Ties the insertion operation to a C++ scope: the destructor closes it on a normal end, an early
// return or an exception alike.
ZOVPrtFBase::InsertionScope::InsertionScope(const ZOVISpecObject_var& iFeature)
    : _operation(ZOVPrtFRecipe::OpenInsertion(iFeature)) {}

ZOVPrtFBase::InsertionScope::~InsertionScope() { ZOVPrtFRecipe::CloseInsertion(_operation); }
