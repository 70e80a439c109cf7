#ifndef ZOVIVogLink_h
#define ZOVIVogLink_h
// Links of knowledge parameters: what drives a parameter from outside it. The link components
// of a parameter are the relations that drive it (a formula, a factor-and-offset relation, a
// design table), active or not; each answers ZOVIVogLink. A parameter lists them through
// ZOVIParmLinks; a parameter nothing drives has none.
#include "ZOVIVogRelation.h"
#include "ZOVSpecTypes.h"

#define ZOVIVogLink_OPS(X)                                                            \
  /* The relation behind the link. */                                                 \
  X(ZOVIVogRelation_var, GetLinkRelation, (), ())                                     \
  /* 1 while the link drives its parameters (its relation is active). */             \
  X(int, IsLinkActive, (), ())
#define ZOVIVogLink_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogLink_OPS(X)
ZOVDeclareInterface(ZOVIVogLink, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogLink_OPS,
                    "{75A60F7E-4006-11D3-A92C-006094B99C4B}")

#define ZOVIParmLinks_OPS(X)                                                                      \
  /* Appends the parameter's link components that answer the interface, first the one driving   \
     it; S_OK. */                                                                                 \
  X(HRESULT, ListLinkComponents, (const IID& iInterface, ZOVListValZOVBaseUnknown_var& ioList),  \
    (iInterface, ioList))
#define ZOVIParmLinks_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParmLinks_OPS(X)
ZOVDeclareInterface(ZOVIParmLinks, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParmLinks_OPS, "")

#endif
