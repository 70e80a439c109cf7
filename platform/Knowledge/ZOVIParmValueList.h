#ifndef ZOVIParmValueList_h
#define ZOVIParmValueList_h
// The value list of a string parameter: the texts proposed to the user for it, kept with the
// parameter and replaced as a whole. The list restricts nothing: any text can still be valuated.
#include "ZOVVogTypes.h"

#define ZOVIParmValueList_OPS(X)                                                              \
  /* S_OK; E_FAIL for a parameter that is not a string one (nothing changes). */              \
  X(HRESULT, SetValueList, (const ZOVListValZOVUnicodeString& iValues), (iValues))           \
  /* The list, empty until one is set; E_FAIL (and an emptied list) for other kinds. */       \
  X(HRESULT, GetValueList, (ZOVListValZOVUnicodeString & oValues), (oValues))
#define ZOVIParmValueList_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIParmValueList_OPS(X)
ZOVDeclareInterface(ZOVIParmValueList, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIParmValueList_OPS, "")

#endif
