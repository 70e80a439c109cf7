#ifndef ZOVIStandardValue_h
#define ZOVIStandardValue_h
// Values of a loaded standard by item key (the name of a standard object, or a table's name, "." and
// a column's name). A table has one value per size (row); a column item one value per size; a leaf
// element its texts. Positions count from 1.
#include "ZOVInterface.h"
#include "ZOVUnicodeString.h"

// Value types of an item.
enum ZOVStdValueType { ZOVStdNoValue = 0, ZOVStdInteger = 3, ZOVStdReal = 7, ZOVStdText = 18 };

#define ZOVIStandardValue_OPS(X)                                                                  \
  /* 0 for an unknown key. */                                                                    \
  X(int, GetNbValues, (const ZOVUnicodeString& iKey), (iKey))                                    \
  /* ZOVStdValueType; ZOVStdNoValue for an unknown key or an object without values. */           \
  X(int, GetValueType, (const ZOVUnicodeString& iKey), (iKey))                                   \
  /* E_FAIL for an unknown key or a position outside; the real and integer forms also for a      \
     value that is no number of that kind (the output is then unchanged). */                     \
  X(HRESULT, GetTextValue, (const ZOVUnicodeString& iKey, int iPosition, ZOVUnicodeString& oValue), \
    (iKey, iPosition, oValue))                                                                   \
  X(HRESULT, GetRealValue, (const ZOVUnicodeString& iKey, int iPosition, double& oValue), (iKey, iPosition, oValue)) \
  X(HRESULT, GetIntegerValue, (const ZOVUnicodeString& iKey, int iPosition, int& oValue), (iKey, iPosition, oValue)) \
  /* The column names of a table, in their order (appended); E_FAIL for a key that is no table. */ \
  X(HRESULT, GetColumnNames, (const ZOVUnicodeString& iKey, ZOVListVal<ZOVUnicodeString>& oNames), (iKey, oNames))
#define ZOVIStandardValue_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIStandardValue_OPS(X)
ZOVDeclareInterface(ZOVIStandardValue, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIStandardValue_OPS, "")

#endif
