#ifndef ZOVIPrtVersionManagement_h
#define ZOVIPrtVersionManagement_h
// Which release behaviour a stored feature follows: the level of the modification that governs
// it in the feature's software configuration (0 for a feature without configuration).
#include "ZOVISpecObject.h"

#define ZOVIPrtVersionManagement_OPS(X)                                        \
  X(HRESULT, GetVersion, (short& oLevel), (oLevel))                           \
  /* 1 when the feature follows the latest behaviour, else 0. */              \
  X(HRESULT, IsLatestVersion, (short& oLatest), (oLatest))                    \
  /* Brings the feature to the latest behaviour (E_FAIL where not offered). */ \
  X(HRESULT, UpgradeVersion, (), ())
#define ZOVIPrtVersionManagement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtVersionManagement_OPS(X)
ZOVDeclareInterface(ZOVIPrtVersionManagement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtVersionManagement_OPS, "")

#endif
