#ifndef ZOVISpecAttrAccess_h
#define ZOVISpecAttrAccess_h
// Reading and writing the attributes of a spec object by key.
//
// An attribute exists (HasAttribute) once declared by the start-up or added with AddAttribute;
// it holds a value (TestAttributeValue) once written and until unset. Positions (iIndex) are
// 0 for a single-valued attribute; for a list, 1..size, and 0 on a write appends.
//
// Status and errors:
//  - setters return S_OK, E_INVALIDARG for a null key or a value of the wrong kind, E_FAIL for a
//    missing attribute or a position out of range;
//  - scalar getters (GetInteger, GetDouble, GetString, GetBoolean) throw ZOVSpecAttrError when
//    the attribute is missing ("SpecAttrMissing"), of another kind ("SpecAttrWrongKind"), has
//    no value ("SpecAttrNoValue") or the position is out of range ("SpecAttrBadIndex");
//  - object getters return NULL_var when the attribute has no value there, and throw only on a
//    missing attribute or a wrong kind;
//  - the status getter GetValue never throws: S_OK with the value, E_FAIL otherwise.
// Every successful write makes the owner out of date (its stamp moves on).
#include "ZOVISpecAttrKey.h"
#include "ZOVSpecTypes.h"

#define ZOVISpecAttrAccess_OPS(X)                                                                   \
  /* The key of the attribute of that name, or null when the object has none; the caller releases   \
     it. FindAttrKey and GetAttrKey are the same lookup. */                                        \
  X(ZOVISpecAttrKey*, GetAttrKey, (const char* iName), (iName))                                     \
  X(ZOVISpecAttrKey*, FindAttrKey, (const char* iName), (iName))                                    \
  X(int, HasAttribute, (ZOVISpecAttrKey* iKey), (iKey))                                             \
  X(int, TestAttributeValue, (ZOVISpecAttrKey* iKey), (iKey))                                       \
  X(int, GetAttrKind, (ZOVISpecAttrKey* iKey), (iKey))                                              \
  X(int, GetListElementKind, (ZOVISpecAttrKey* iKey), (iKey))                                       \
  X(int, GetAttrQuality, (ZOVISpecAttrKey* iKey), (iKey))                                           \
  X(int, GetListSize, (ZOVISpecAttrKey* iKey), (iKey))                                              \
  X(HRESULT, SetInteger, (ZOVISpecAttrKey* iKey, int iValue, int iIndex = 0), (iKey, iValue, iIndex))   \
  X(HRESULT, SetDouble, (ZOVISpecAttrKey* iKey, double iValue, int iIndex = 0), (iKey, iValue, iIndex)) \
  X(HRESULT, SetString, (ZOVISpecAttrKey* iKey, const ZOVUnicodeString& iValue, int iIndex = 0),        \
    (iKey, iValue, iIndex))                                                                         \
  X(HRESULT, SetBoolean, (ZOVISpecAttrKey* iKey, int iValue, int iIndex = 0), (iKey, iValue, iIndex))   \
  X(HRESULT, SetSpecObject, (ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iIndex, int iFlag = 0), \
    (iKey, iValue, iIndex, iFlag))                                                                  \
  X(int, GetInteger, (ZOVISpecAttrKey* iKey, int iIndex = 0), (iKey, iIndex))                           \
  X(double, GetDouble, (ZOVISpecAttrKey* iKey, int iIndex = 0), (iKey, iIndex))                         \
  X(ZOVUnicodeString, GetString, (ZOVISpecAttrKey* iKey, int iIndex = 0), (iKey, iIndex))               \
  X(int, GetBoolean, (ZOVISpecAttrKey* iKey, int iIndex = 0), (iKey, iIndex))                           \
  X(ZOVISpecObject_var, GetSpecObject, (ZOVISpecAttrKey* iKey, int iIndex = 0), (iKey, iIndex))         \
  X(ZOVBaseUnknown_var, GetObject, (ZOVISpecAttrKey* iKey, int iIndex = 0), (iKey, iIndex))             \
  X(HRESULT, ListObjects, (ZOVISpecAttrKey* iKey, ZOVListValZOVBaseUnknown_var& ioList),             \
    (iKey, ioList))                                                                                 \
  X(HRESULT, ListSpecObjects, (ZOVISpecAttrKey* iKey, ZOVListValZOVISpecObject_var& ioList),         \
    (iKey, ioList))                                                                                 \
  X(HRESULT, InsertSpecObject, (ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iPosition),      \
    (iKey, iValue, iPosition))                                                                      \
  X(HRESULT, RemovePosition, (ZOVISpecAttrKey* iKey, int iPosition), (iKey, iPosition))             \
  X(HRESULT, RemoveValue, (ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue), (iKey, iValue))          \
  X(HRESULT, UnsetAttributeValue, (ZOVISpecAttrKey* iKey), (iKey))                                  \
  X(HRESULT, GetIntegerValue, (ZOVISpecAttrKey* iKey, int& oValue, int iIndex = 0), (iKey, oValue, iIndex)) \
  X(HRESULT, GetDoubleValue, (ZOVISpecAttrKey* iKey, double& oValue, int iIndex = 0), (iKey, oValue, iIndex)) \
  X(HRESULT, GetStringValue, (ZOVISpecAttrKey* iKey, ZOVUnicodeString& oValue, int iIndex = 0),         \
    (iKey, oValue, iIndex))                                                                         \
  X(HRESULT, ListAttrKeys, (ZOVListValZOVUnicodeString& ioNames), (ioNames))                        \
  /* A flag the owner keeps with an attribute, whatever its value (0 until written): the part      \
     library writes 1 for a value the user gives, 0 for one its feature derives. S_OK; E_FAIL for   \
     a missing attribute (GetAttributeFlag then answers 0). */                                      \
  X(HRESULT, SetAttributeFlag, (ZOVISpecAttrKey* iKey, int iFlag), (iKey, iFlag))                   \
  X(int, GetAttributeFlag, (ZOVISpecAttrKey* iKey), (iKey))
#define ZOVISpecAttrAccess_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISpecAttrAccess_OPS(X)
ZOVDeclareInterface(ZOVISpecAttrAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISpecAttrAccess_OPS, "")

#endif
