#ifndef ZOVIReplace_h
#define ZOVIReplace_h
// Replacement of a value of a spec object's attribute by another object.
#include "ZOVSpecTypes.h"

#define ZOVIReplace_OPS(X)                                                                        \
  /* Puts iNew in place of every occurrence of iOld among the values of the attribute: S_OK;      \
     E_FAIL when the attribute is missing or does not hold iOld; E_INVALIDARG for a null object. */ \
  X(HRESULT, Replace, (const ZOVUnicodeString& iAttrName, ZOVBaseUnknown* iOld, ZOVBaseUnknown* iNew), \
    (iAttrName, iOld, iNew))
#define ZOVIReplace_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIReplace_OPS(X)
ZOVDeclareInterface(ZOVIReplace, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIReplace_OPS, "")

#endif
