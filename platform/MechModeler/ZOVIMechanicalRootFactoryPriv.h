#ifndef ZOVIMechanicalRootFactoryPriv_h
#define ZOVIMechanicalRootFactoryPriv_h
// The part's tools created by kind: a geometrical set plain or ordered, a body solid or hybrid.
// Answered by feature containers ("ZOVFeatCont") beside ZOVIMechanicalRootFactory.
#include "ZOVSpecTypes.h"
#include "ZOVUnicodeString.h"

#define ZOVIMechanicalRootFactoryPriv_OPS(X)                                                        \
  /* A new geometrical set under iPart (the container's part), ordered when iOrdered is 1, named   \
     iName when not empty, last among the part's children. 0, or E_FAIL and a null set when iPart  \
     is not the container's part. */                                                                \
  X(HRESULT, CreateGeometricalSet,                                                                  \
    (const ZOVUnicodeString& iName, ZOVBaseUnknown* iPart, int iOrdered, ZOVISpecObject_var& oSet),  \
    (iName, iPart, iOrdered, oSet))                                                                 \
  /* A new body under iPart, hybrid when iHybrid is 1 (else a solid body), named and placed as      \
     above. */                                                                                       \
  X(HRESULT, CreateBody,                                                                            \
    (const ZOVUnicodeString& iName, ZOVBaseUnknown* iPart, int iHybrid, ZOVISpecObject_var& oBody),  \
    (iName, iPart, iHybrid, oBody))
#define ZOVIMechanicalRootFactoryPriv_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalRootFactoryPriv_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalRootFactoryPriv, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIMechanicalRootFactoryPriv_OPS, "")

#endif
