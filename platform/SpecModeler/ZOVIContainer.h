#ifndef ZOVIContainer_h
#define ZOVIContainer_h
// A container of spec objects (the part's feature container is one). Members are owned by
// their container until removed (LifeCycleObject::remove) or the container goes.
#include "ZOVSpecTypes.h"

#define ZOVIContainer_OPS(X)                                                                         \
  X(ZOVUnicodeString, GetContainerName, (), ())                                                      \
  X(int, GetMemberCount, (), ())                                                                     \
  /* Appends the members of that start-up type or a sub-type (all when iType is null or empty). */   \
  X(HRESULT, ListMembersHere, (const char* iType, ZOVListValZOVISpecObject_var& ioList), (iType, ioList)) \
  X(ZOVISpecObject_var, FindMember, (const ZOVUnicodeString& iName), (iName))                        \
  X(int, IsMember, (ZOVBaseUnknown* iObject), (iObject))
#define ZOVIContainer_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIContainer_OPS(X)
ZOVDeclareInterface(ZOVIContainer, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIContainer_OPS, "")

#endif
