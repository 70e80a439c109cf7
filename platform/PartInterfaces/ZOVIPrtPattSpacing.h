#ifndef ZOVIPrtPattSpacing_h
#define ZOVIPrtPattSpacing_h
// A pattern's lists of instance spacings, one per direction (1 or 2; another direction names no list):
// entries numbered from 1, each a spacing feature holding its spacing and its instance number.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtPattSpacing_OPS(X)                                                                      \
  /* The stored spacing of entry k; oValue unchanged without entry or parameter. */                    \
  X(HRESULT, GetInstanceSpacing, (int k, double& oValue, int iDirection), (k, oValue, iDirection))     \
  /* The spacing parameter of entry k; null without. */                                                \
  X(HRESULT, GetInstanceSpacingParm, (ZOVISpecObject_var & oParm, int k, int iDirection), (oParm, k, iDirection)) \
  X(HRESULT, SetInstanceSpacing, (int k, double iValue, int iDirection), (k, iValue, iDirection))       \
  /* Makes the entries up to n (numbered from 1); those there are kept. */                             \
  X(HRESULT, AddInstanceSpacing, (int n, int iDirection), (n, iDirection))                             \
  /* The place of the entry holding the parameter, from the last; E_FAIL and -1 when none does. */     \
  X(HRESULT, FindInstanceSpacing, (const ZOVISpecObject_var& iParm, int& oK, int iDirection), (iParm, oK, iDirection)) \
  X(HRESULT, GetInstanceSpacingCount, (int& oCount, int iDirection), (oCount, iDirection))             \
  /* Removes entry k from the list and from the pattern's children. */                                 \
  X(HRESULT, RemoveInstanceSpacing, (int k, int iDirection), (k, iDirection))
#define ZOVIPrtPattSpacing_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPattSpacing_OPS(X)
ZOVDeclareInterface(ZOVIPrtPattSpacing, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPattSpacing_OPS, "")

#endif
