#ifndef ZOVIContainerOfDocument_h
#define ZOVIContainerOfDocument_h
// The container of a document: the containers the document is made of (its feature container, its
// geometric container when one is set, its B-rep container holding the naming graph) and its
// geometric container.
#include "ZOVSpecTypes.h"

#define ZOVIContainerOfDocument_OPS(X)                                                                    \
  /* Appends the document's containers: feature container, geometric container (when set), B-rep     \
     container. */                                                                                   \
  X(HRESULT, ListContainers, (ZOVListValZOVBaseUnknown_var & ioContainers), (ioContainers))           \
  /* The geometric container (the geometry factory), or empty. */                                     \
  X(ZOVBaseUnknown_var, GetGeometricContainer, (), ())
#define ZOVIContainerOfDocument_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIContainerOfDocument_OPS(X)
ZOVDeclareInterface(ZOVIContainerOfDocument, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIContainerOfDocument_OPS, "")

#endif
