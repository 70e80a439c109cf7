#ifndef ZOVITeskFeatureFactory_h
#define ZOVITeskFeatureFactory_h
// Start-ups of the container's open catalogs: lookup and instantiation by type name.
#include "ZOVSpecTypes.h"

#define ZOVITeskFeatureFactory_OPS(X)                                                             \
  /* Start-up of that type in the named catalog (any open catalog when the name is empty);       \
     E_FAIL and oStartUp empty when none. The catalog is opened when needed. */                  \
  X(HRESULT, GetStartUp, (const ZOVUnicodeString& iType, const ZOVUnicodeString& iCatalog,        \
                          ZOVISpecObject_var& oStartUp), (iType, iCatalog, oStartUp))             \
  /* New feature of that start-up type in this container, with the start-up's attributes (those  \
     of its super start-ups first); named after its type; NULL_var for an unknown type. The      \
     instantiation goes through the start-up's ZOVISpecObject::Instanciate. */                   \
  X(ZOVISpecObject_var, InstanciateStartUp, (const ZOVUnicodeString& iType, const ZOVUnicodeString& iClientId), \
    (iType, iClientId))
#define ZOVITeskFeatureFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVITeskFeatureFactory_OPS(X)
ZOVDeclareInterface(ZOVITeskFeatureFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVITeskFeatureFactory_OPS, "")

#endif
