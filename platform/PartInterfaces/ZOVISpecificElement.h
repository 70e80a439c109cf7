#ifndef ZOVISpecificElement_h
#define ZOVISpecificElement_h
// The input elements that stand behind the named faces of a feature's result, by naming key of its
// procedural report (ZOVIMfProcReport.h).
#include "ZOVSpecTypes.h"

#define ZOVISpecificElement_OPS(X)                                                                 \
  /* Appends the elements behind the key; oManaged is 1 when the feature names cells with it. */   \
  X(void, GetSpecificElements,                                                                     \
    (const ZOVUnicodeString& iKey, ZOVListValZOVBaseUnknown_var& ioElements, int& oManaged),       \
    (iKey, ioElements, oManaged))                                                                   \
  /* Appends the keys under which the element names cells. */                                      \
  X(void, GetKeysOfElement, (const ZOVBaseUnknown_var& iElement, ZOVListValZOVUnicodeString& ioKeys), \
    (iElement, ioKeys))                                                                             \
  X(int, IsValidSpecificElement, (const ZOVBaseUnknown_var& iElement, const ZOVUnicodeString& iKey), \
    (iElement, iKey))                                                                               \
  X(int, IsSpecificElementManaged, (), ())
#define ZOVISpecificElement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISpecificElement_OPS(X)
ZOVDeclareInterface(ZOVISpecificElement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISpecificElement_OPS, "")

#endif
