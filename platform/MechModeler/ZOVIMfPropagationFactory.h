#ifndef ZOVIMfPropagationFactory_h
#define ZOVIMfPropagationFactory_h
// Factories of edge propagation objects (ZOVIMfPropagation) and the container's manager of them.
// A library registers its factory once per feature container with the container's manager
// (ZOVIMfPropagFactManager, answered by "ZOVFeatCont"); the modeler's propagation code asks the
// manager for a factory by name and the factory for a propagation by type name.
#include "ZOVIMfPropagation.h"

#define ZOVIMfPropagationFactory_OPS(X)                                                            \
  /* A new propagation of that type for the container; NULL_var for a type the factory does not    \
     make. */                                                                                      \
  X(ZOVIMfPropagation_var, CreatePropagation, (const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType), \
    (iContainer, iType))                                                                           \
  /* Empties the list, appends the type names the factory makes and returns their number. */      \
  X(int, ListPropagationTypes, (ZOVListValZOVUnicodeString & ioTypes), (ioTypes))                  \
  X(void, GetFactoryName, (ZOVUnicodeString & oName), (oName))
#define ZOVIMfPropagationFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfPropagationFactory_OPS(X)
ZOVDeclareInterface(ZOVIMfPropagationFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfPropagationFactory_OPS, "")

#define ZOVIMfPropagFactManager_OPS(X)                                                             \
  /* The factory registered under that name, or NULL_var. */                                      \
  X(ZOVIMfPropagationFactory_var, GetFactory, (const ZOVUnicodeString& iName), (iName))            \
  /* Keeps a reference on the factory under its name (GetFactoryName): S_OK; E_INVALIDARG for a    \
     null factory or an empty name; E_FAIL when a factory of that name is registered already. */  \
  X(HRESULT, RegisterFactory, (ZOVIMfPropagationFactory * iFactory), (iFactory))                   \
  X(int, GetFactoryCount, (), ())                                                                  \
  /* A propagated selection: a new propagation of that type, made by the first registered factory  \
     that lists the type, whose start-up is a super B-rep (ZOVIMfSuperBRep.h): the initial reference \
     becomes its first element and its selection, it keeps the flags (MfSB...) and is initialised   \
     on itself. NULL_var (nothing left in the container) when the initial object is no reference,   \
     no factory makes the type, or the propagation is no super B-rep. */                            \
  X(ZOVISpecObject_var, CreatePropagatedBRep,                                                      \
    (const ZOVUnicodeString& iType, const ZOVISpecObject_var& iInitial, int iFlags), (iType, iInitial, iFlags))
#define ZOVIMfPropagFactManager_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfPropagFactManager_OPS(X)
ZOVDeclareInterface(ZOVIMfPropagFactManager, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfPropagFactManager_OPS, "")

#endif
