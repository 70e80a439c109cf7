#ifndef ZOVISpecObject_h
#define ZOVISpecObject_h
// A spec object of the feature modeler: a feature, a sub-feature, a result, a start-up.
//
// Objects returned as _var carry their own reference; lists returned by pointer are new and
// belong to the caller (delete them). The update domain is unused by the platform (pass NULL_var).
#include "ZOVIContainer.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVISpecAttribute.h"
#include "ZOVSpecTypes.h"

#define ZOVISpecObject_OPS(X)                                                                           \
  /* type and identity */                                                                               \
  X(ZOVUnicodeString, GetType, (), ())                                                                  \
  X(ZOVUnicodeString, GetSuperType, (), ())                                                             \
  X(int, IsSubTypeOf, (const ZOVUnicodeString& iType), (iType))                                         \
  X(ZOVUnicodeString, GetName, (), ())                                                                  \
  X(HRESULT, SetName, (const ZOVUnicodeString& iName), (iName))                                         \
  X(ZOVUnicodeString, GetDisplayName, (), ())                                                           \
  X(HRESULT, SetDisplayName, (const ZOVUnicodeString& iName), (iName))                                  \
  /* place in the model */                                                                              \
  X(ZOVISpecObject_var, GetFather, (), ())                                                              \
  X(ZOVIContainer_var, GetFeatContainer, (), ())                                                        \
  X(ZOVISpecObject_var, GetStartUp, (), ())                                                             \
  X(ZOVISpecObject_var, GetReference, (), ())                                                           \
  X(HRESULT, SetReference, (ZOVISpecObject* iOriginal), (iOriginal))                                    \
  /* attributes */                                                                                      \
  X(ZOVISpecAttribute_var, AddAttribute, (const ZOVUnicodeString& iName, int iKind, int iQuality),      \
    (iName, iKind, iQuality))                                                                           \
  X(ZOVISpecAttribute_var, AddAttribute,                                                                \
    (const ZOVUnicodeString& iName, int iKind, int iElementKind, int iQuality),                         \
    (iName, iKind, iElementKind, iQuality))                                                             \
  X(ZOVISpecAttribute_var, GetAttribute, (const ZOVUnicodeString& iName), (iName))                      \
  X(HRESULT, RemoveAttribute, (const ZOVUnicodeString& iName), (iName))                                 \
  X(HRESULT, ListAttributes, (ZOVListValZOVISpecAttribute_var& ioList), (ioList))                       \
  /* implementation objects: objects (not spec objects) held by the object's attributes and by the    \
     results it holds under output attributes, of that class or interface; attributes named with a   \
     leading '_' are left out. Inverse links: objects answering the interface (ZOVISpecObject when    \
     null) that hold this one under that attribute (any when null). */                               \
  X(ZOVListValZOVBaseUnknown_var*, GetImplementationValue, (const char* iClassName), (iClassName))      \
  X(ZOVListValZOVBaseUnknown_var*, InverseAttrLink, (const char* iInterfaceName, const char* iAttrName), \
    (iInterfaceName, iAttrName))                                                                        \
  X(HRESULT, ListPointingObjects, (ZOVListValZOVISpecObject_var& ioList), (ioList))                     \
  /* update: IsUpToDate is true when the object was built after its last edit and after every change  \
     of what it points to (recursively). Update brings its inputs up to date, then builds it when out  \
     of date (0 when up to date afterwards; a build error is thrown). SetUpToDate(0) forces the next   \
     update to build it. Build computes the object (native: nothing, 0). */                           \
  X(int, IsUpToDate, (const ZOVBaseUnknown_var& iDomain), (iDomain))                                    \
  X(void, SetUpToDate, (int iUpToDate), (iUpToDate))                                                    \
  X(int, Update, (const ZOVBaseUnknown_var& iDomain), (iDomain))                                        \
  X(int, Build, (), ())                                                                                 \
  X(int, BuildShape, (), ())                                                                            \
  X(int, Synchronize, (const ZOVBaseUnknown_var& iDomain), (iDomain))                                   \
  /* instantiation: a new object of this one's type with its attributes, in iContainer (or this        \
     one's container when null) */                                                                      \
  X(ZOVISpecObject_var, Instanciate, (const ZOVUnicodeString& iName, ZOVIContainer* iContainer, int iFlag), \
    (iName, iContainer, iFlag))
#define ZOVISpecObject_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISpecObject_OPS(X)
ZOVDeclareInterface(ZOVISpecObject, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISpecObject_OPS, "")

#endif
