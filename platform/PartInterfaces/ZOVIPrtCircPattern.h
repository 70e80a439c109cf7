#ifndef ZOVIPrtCircPattern_h
#define ZOVIPrtCircPattern_h
// A circular pattern's list of instance angular spacings (angular spacing mode 4): entries numbered
// from 1, each a spacing feature holding its angle (degrees) and its instance number.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtCircPattern_OPS(X)                                                                      \
  /* The stored angle of entry k; oAngle unchanged without entry or parameter. */                      \
  X(HRESULT, GetInstanceSpacing, (int k, double& oAngle), (k, oAngle))                                 \
  /* The spacing parameter of entry k; null without. */                                                \
  X(ZOVISpecObject_var, GetInstanceSpacingParm, (int k), (k))                                          \
  X(HRESULT, SetInstanceSpacing, (int k, double iAngle), (k, iAngle))                                  \
  /* Makes the entries up to n (numbered from 1); those there are kept. */                             \
  X(HRESULT, AddInstanceSpacing, (int n), (n))                                                         \
  /* The place of the entry holding the parameter, from the last; E_FAIL and -1 when none does. */     \
  X(HRESULT, FindInstanceSpacing, (const ZOVISpecObject_var& iParm, int& oK), (iParm, oK))             \
  X(HRESULT, GetInstanceSpacingCount, (int& oCount), (oCount))                                         \
  /* Removes entry k from the list and from the pattern's children. */                                 \
  X(HRESULT, RemoveInstanceSpacing, (int k), (k))
#define ZOVIPrtCircPattern_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtCircPattern_OPS(X)
ZOVDeclareInterface(ZOVIPrtCircPattern, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtCircPattern_OPS, "")

#endif
