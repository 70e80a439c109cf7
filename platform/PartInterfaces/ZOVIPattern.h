#ifndef ZOVIPattern_h
#define ZOVIPattern_h
// The least a pattern answers about what it repeats (the patterns' own interfaces say the rest).
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIPattern_OPS(X)                                                                       \
  /* Appends the elements the pattern repeats, in order. */                                      \
  X(HRESULT, ListPatternedElements, (ZOVListValZOVISpecObject_var & ioElements), (ioElements))
#define ZOVIPattern_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPattern_OPS(X)
ZOVDeclareInterface(ZOVIPattern, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPattern_OPS, "")

#endif
