#ifndef ZOVILinkableObject_h
#define ZOVILinkableObject_h
// An object another feature can link to: a mechanical feature, or in a feature's result a B-rep
// reference (ZOVIMfBRep.h), a decoded access, or the axis of one (ZOVIBRepAxis).
#include "ZOVIContainerOfDocument.h"
#include "ZOVIStandardManager.h"
#include "ZOVSpecTypes.h"

#define ZOVILinkableObject_OPS(X)                                                                   \
  /* The feature whose result the object selects in (empty when none). */                          \
  X(ZOVISpecObject_var, GetLinkedFeature, (), ())                                                   \
  /* The container of the document the object lives in (that of its linked feature), or empty. */  \
  X(ZOVIContainerOfDocument_var, GetContainerOfDocument, (), ())
#define ZOVILinkableObject_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILinkableObject_OPS(X)
ZOVDeclareInterface(ZOVILinkableObject, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILinkableObject_OPS, "")

// The container of the document of an object (a feature container itself, or the feature container
// of a spec object; the same container as ZOVMfGetNamingContext's), or empty.
ZOV_EXPORT ZOVIContainerOfDocument_var ZOVMfContainerOfDocument(ZOVBaseUnknown* iObject);

// The standard manager of the document an object lives in: the object's ZOVILinkableObject gives
// the container of its document, queried for ZOVIStandardManager; empty at any missing link.
ZOV_EXPORT ZOVIStandardManager_var ZOVMfGetStandardManager(ZOVBaseUnknown* iObject);

#endif
