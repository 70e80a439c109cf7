#ifndef ZOVLudFeatureServices_h
#define ZOVLudFeatureServices_h
// Platform-private: what the builds of the surface-design features share.
#include "ZOVGeoFactory.h"
#include "ZOVIPrtContainer.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"

namespace ZOVLud {

// Throws the feature's update error of that key, the feature's name its parameter.
[[noreturn]] inline void Fail(const char* iKey, ZOVSpecObject* iFeature, const char* iCatalog = "ZOVMfNaming") {
  auto* error = new ZOVMfErrUpdate(iKey, iCatalog);
  error->AddNLSParameter(iFeature->GetNameAsChar());
  error->AddSickFeature(static_cast<ZOVISpecObject*>(iFeature));
  ZOVThrow(error);
}

// The object held under the attribute of that name, or null.
inline ZOVISpecObject_var Held(ZOVSpecObject* iFeature, const char* iName) {
  ZOVISpecAttrKey* key = iFeature->GetAttrKey(iName);
  if (!key || !iFeature->HasAttribute(key) || !iFeature->TestAttributeValue(key)) return ZOVISpecObject_var();
  return ZOVSpecObject::Dispatch(iFeature->GetObject(key, 0).get());
}

// The geometry factory of the feature's part, or null.
inline ZOVGeoFactory* FactoryOf(ZOVSpecObject* iFeature) {
  ZOVSpecContainer* c = iFeature->GetContainer();
  ZOVIPrtContainer_var part(c ? static_cast<ZOVIContainer*>(c) : nullptr);
  ZOVBaseUnknown_var g = part ? part->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(g.get());
}

}  // namespace ZOVLud

#endif
