#ifndef ZOVIMechanicalRootFactory_h
#define ZOVIMechanicalRootFactory_h
// Creation of the part's tools: geometrical sets and bodies. Answered by feature containers
// ("ZOVFeatCont"); the part is the container's.
#include "ZOVSpecTypes.h"
#include "ZOVUnicodeString.h"

#define ZOVIMechanicalRootFactory_OPS(X)                                                           \
  /* A new geometrical set under the part, named iName when not empty; iFather is the part        \
     (another object answers null). */                                                             \
  X(ZOVISpecObject_var, CreateGeometricalSet, (const ZOVUnicodeString& iName, ZOVBaseUnknown* iFather), \
    (iName, iFather))                                                                              \
  /* A new body under the part, named iName when not empty, at iPosition among the part's          \
     children when it is 1 or more (else last). iReference is kept for the host's use. 0, or       \
     E_FAIL and a null body when the container has no part. */                                     \
  X(HRESULT, CreatePartBody,                                                                       \
    (const ZOVUnicodeString& iName, ZOVBaseUnknown* iReference, ZOVISpecObject_var& oBody, int iPosition), \
    (iName, iReference, oBody, iPosition))                                                          \
  /* A new geometrical set under the part, named iName when not empty, at iPosition among the       \
     part's children when it is 1 or more (else last); iReference is kept for the host's use. 0, or \
     E_FAIL and a null set when the container has no part. */                                      \
  X(HRESULT, CreateGeometricalSet,                                                                 \
    (const ZOVUnicodeString& iName, ZOVBaseUnknown* iReference, ZOVISpecObject_var& oSet, int iPosition), \
    (iName, iReference, oSet, iPosition))                                                          \
  /* The same for a feature whose father orders its features (an ordered geometrical set or a     \
     hybrid body): the new set is an ordered geometrical set. */                                    \
  X(HRESULT, CreateOrderedGeometricalSet,                                                          \
    (const ZOVUnicodeString& iName, ZOVBaseUnknown* iReference, ZOVISpecObject_var& oSet, int iPosition), \
    (iName, iReference, oSet, iPosition))
#define ZOVIMechanicalRootFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalRootFactory_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalRootFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMechanicalRootFactory_OPS, "")

#endif
