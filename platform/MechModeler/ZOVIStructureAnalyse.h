#ifndef ZOVIStructureAnalyse_h
#define ZOVIStructureAnalyse_h
// Structure of a feature in the part: what it is made from and what is made from it.
#include "ZOVSpecTypes.h"

#define ZOVIStructureAnalyse_OPS(X)                                                                  \
  /* The feature's mechanical father (null without one). */                                          \
  X(ZOVISpecObject_var, GetOwner, (), ())                                                            \
  /* 1 when some object points at the feature. */                                                   \
  X(int, IsReferenced, (), ())                                                                       \
  /* Appends the objects answering the interface that the feature or its aggregated sub-features    \
     take as inputs from outside the feature. */                                                     \
  X(HRESULT, ListReferences, (const char* iInterfaceName, ZOVListValZOVISpecObject_var& ioList),     \
    (iInterfaceName, ioList))                                                                        \
  /* Appends the objects answering the interface that point at the feature. */                       \
  X(HRESULT, ListChildren, (const char* iInterfaceName, ZOVListValZOVISpecObject_var& ioList),       \
    (iInterfaceName, ioList))
#define ZOVIStructureAnalyse_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIStructureAnalyse_OPS(X)
ZOVDeclareInterface(ZOVIStructureAnalyse, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIStructureAnalyse_OPS, "")

#endif
