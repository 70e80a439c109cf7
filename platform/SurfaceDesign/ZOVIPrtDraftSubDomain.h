#ifndef ZOVIPrtDraftSubDomain_h
#define ZOVIPrtDraftSubDomain_h
// A sub-domain of a draft: a group of its faces drafted about an element of their own, answered by
// the draft sub-domain start-ups ("DraftSubDomain", "LudDraftSubDomain" of "ZOVLudDraft.feat").
#include "ZOVSpecTypes.h"

#define ZOVIPrtDraftSubDomain_OPS(X)                                                          \
  /* The element the sub-domain is drafted about, or empty. */                                \
  X(ZOVISpecObject_var, GetElement, (), ())                                                   \
  X(HRESULT, SetElement, (const ZOVISpecObject_var& iElement), (iElement))                   \
  /* Its faces: a new list the caller deletes. */                                             \
  X(ZOVListValZOVISpecObject_var*, GetElements, (), ())                                       \
  X(HRESULT, AddElement, (const ZOVISpecObject_var& iElement), (iElement))
#define ZOVIPrtDraftSubDomain_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtDraftSubDomain_OPS(X)
ZOVDeclareInterface(ZOVIPrtDraftSubDomain, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtDraftSubDomain_OPS, "")

#endif
