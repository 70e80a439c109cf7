#ifndef ZOVIPrtPatternObj_h
#define ZOVIPrtPatternObj_h
// The replication object of a pattern or mirror (its instances, its item and list).
#include "ZOVSpecTypes.h"

#define ZOVIPrtPatternObj_OPS(X)                                                                          \
  /* 1 when the pattern keeps its instances as results of their own (no shared specification). */       \
  X(int, IsInstanceAsResult, (), ())                                                                      \
  /* 1 when the pattern copies the current shape of the body (mode of the naming of instances). */     \
  X(int, CheckPatternMode, (), ())                                                                        \
  X(HRESULT, GetItemAttribute, (ZOVISpecObject_var & oItem), (oItem))                                     \
  X(HRESULT, SetItemAttribute, (const ZOVISpecObject_var& iItem), (iItem))                                \
  /* The listed features (emptied first); E_FAIL for an empty list. */                                   \
  X(HRESULT, GetListSpec, (ZOVListValZOVISpecObject_var & ioList), (ioList))                              \
  /* Lists the features in tree order, each once, the first becoming the item. */                        \
  X(HRESULT, SetListSpec, (const ZOVListValZOVISpecObject_var& iFeatures), (iFeatures))                   \
  X(HRESULT, GetGenerTool, (ZOVISpecObject_var & oTool), (oTool))                                       \
  /* The pattern's kind: 20 with design intent (21 of a list); else of the current solid 12, of a body \
     11, any other 10, each plus 3 when one pattern operator builds it. */                              \
  X(HRESULT, GetPatternKind, (int& oCode), (oCode))                                                       \
  /* The feature no longer the item (the second: nor in the list); E_FAIL for a null feature. */        \
  X(HRESULT, RemoveItem, (const ZOVISpecObject_var& iFeature), (iFeature))                                \
  X(HRESULT, RemoveItemAndListSpec, (const ZOVISpecObject_var& iFeature), (iFeature))                    \
  /* The features of the instance spacings (emptied first); E_NOTIMPL for a type without spacings. */  \
  X(HRESULT, GetInstanceSpacingList, (ZOVListValZOVISpecObject_var & ioList), (ioList))
#define ZOVIPrtPatternObj_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPatternObj_OPS(X)
ZOVDeclareInterface(ZOVIPrtPatternObj, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPatternObj_OPS, "")

#endif
