#ifndef ZOVIColMergeContextTable_h
#define ZOVIColMergeContextTable_h
// The values a feature hands from one copy of a document to another when copies are merged: named
// strings, set by the shared copy and read by the merged one.
#include "ZOVSpecTypes.h"
#include "ZOVUnicodeString.h"

#define ZOVIColMergeContextTable_OPS(X)                                                                \
  /* Replaces a value of the same name. */                                                            \
  X(HRESULT, SetStringValue, (const ZOVUnicodeString& iName, const ZOVUnicodeString& iValue), (iName, iValue)) \
  /* E_FAIL (value untouched) when the table holds none of that name. */                              \
  X(HRESULT, GetStringValue, (const ZOVUnicodeString& iName, ZOVUnicodeString& oValue), (iName, oValue))
#define ZOVIColMergeContextTable_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIColMergeContextTable_OPS(X)
ZOVDeclareInterface(ZOVIColMergeContextTable, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIColMergeContextTable_OPS, "")

// A new empty table.
ZOV_EXPORT ZOVIColMergeContextTable_var ZOVCreateColMergeContextTable();

#endif
