#ifndef ZOVIPattern_h
#define ZOVIPattern_h
// What a pattern answers about what it repeats and its grid (the patterns' own interfaces say the
// rest).
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIPattern_OPS(X)                                                                       \
  /* Appends the elements the pattern repeats, in order. */                                      \
  X(HRESULT, ListPatternedElements, (ZOVListValZOVISpecObject_var & ioElements), (ioElements))   \
  /* Its counts of instances along its first and second directions. */                           \
  X(HRESULT, GetNumberOfInstances, (int& oFirst, int& oSecond), (oFirst, oSecond))
#define ZOVIPattern_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPattern_OPS(X)
ZOVDeclareInterface(ZOVIPattern, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPattern_OPS, "")

#endif
