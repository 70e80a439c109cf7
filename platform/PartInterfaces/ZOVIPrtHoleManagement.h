#ifndef ZOVIPrtHoleManagement_h
#define ZOVIPrtHoleManagement_h
// A hole's geometric standard: the standard's name (its file, without extension, in the folder of
// the hole's type) and the size the hole was valued from. E_FAIL from the setter when the hole
// has no such standard or size; the hole then keeps its standard, size and dimensions.
#include "ZOVClassMacros.h"
#include "ZOVUnicodeString.h"

#define ZOVIPrtHoleManagement_OPS(X)                                                                 \
  /* Empty texts when the hole has none. */                                                          \
  X(HRESULT, GetGeometricStandard, (ZOVUnicodeString & oStandard), (oStandard))                       \
  X(HRESULT, GetGeometricDescription, (ZOVUnicodeString & oDescription), (oDescription))              \
  /* Gives the hole the standard and the size and values its parameters from that size. */          \
  X(HRESULT, SetGeometricStandardAndDescription, (const ZOVUnicodeString& iStandard,                 \
                                                  const ZOVUnicodeString& iDescription),             \
    (iStandard, iDescription))
#define ZOVIPrtHoleManagement_ALLOPS(X) ZOVIPrtHoleManagement_OPS(X)
ZOVDeclareInterface(ZOVIPrtHoleManagement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtHoleManagement_OPS, "")

#endif
