#ifndef ZOVIParmPublisher_h
#define ZOVIParmPublisher_h
// A publisher of knowledge objects: what a feature shows to the knowledge engine (its parameters,
// relations and published sub-features). Children are filtered by interface name (null or empty:
// all); lists are appended to.
#include "ZOVIVisitor.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVSpecTypes.h"

#define ZOVIParmPublisher_OPS(X)                                                                  \
  /* Publishes an element more (Append). */                                                       \
  X(HRESULT, AppendElement, (ZOVBaseUnknown * iElement), (iElement))                              \
  /* Stops publishing an element appended before (RemoveChild). */                               \
  X(HRESULT, RemoveElement, (ZOVBaseUnknown * iElement), (iElement))                              \
  /* 1 when the user may append elements to the publisher. */                                     \
  X(ZOVBoolean, AllowUserAppend, (), ())                                                          \
  /* The factory of the knowledge parameters of the feature's container (null without one). */    \
  X(ZOVIVogParmFactory_var, GetFactory, (), ())                                                   \
  /* Presents the direct children to the visitor, each followed by its own when iRecursive is set \
     (each once); stops at the visitor's first failure and returns it. E_INVALIDARG for null. */   \
  X(HRESULT, VisitChildren, (ZOVIVisitor * iVisitor, int iRecursive), (iVisitor, iRecursive))    \
  /* The knowledge engine's operations, which derived publishers override. */                     \
  /* Publishes an object more (S_OK; E_INVALIDARG for null; S_FALSE when already published). */   \
  X(HRESULT, Append, (ZOVBaseUnknown * iChild), (iChild))                                         \
  /* Stops publishing an object appended before (S_OK; E_FAIL when it was not). */                \
  X(HRESULT, RemoveChild, (ZOVBaseUnknown * iChild), (iChild))                                   \
  /* The objects this one publishes directly. */                                                  \
  X(HRESULT, GetDirectChildren, (const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList), \
    (iInterfaceName, ioList))                                                                     \
  /* The same, down the published objects that publish in turn (each once, depth first). */      \
  X(HRESULT, GetAllChildren, (const char* iInterfaceName, ZOVListValZOVBaseUnknown_var& ioList),  \
    (iInterfaceName, ioList))
#define ZOVIParmPublisher_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParmPublisher_OPS(X)
ZOVDeclareInterface(ZOVIParmPublisher, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParmPublisher_OPS, "")

#endif
