#ifndef ZOVISpecAttribute_h
#define ZOVISpecAttribute_h
// One attribute of one spec object (AddAttribute, GetAttribute, out-plugs). It is also a key:
// anything that takes a ZOVISpecAttrKey* takes it. Value operations act on the owner.
#include "ZOVISpecAttrKey.h"
#include "ZOVSpecTypes.h"

#define ZOVISpecAttribute_OPS(X)                                                            \
  X(ZOVISpecObject_var, GetOwner, (), ())                                                   \
  X(int, GetKind, (), ())                                                                   \
  X(int, GetElementKind, (), ())                                                            \
  X(int, GetQuality, (), ())                                                                \
  X(int, HasValue, (), ())                                                                  \
  X(HRESULT, Unset, (), ())                                                                 \
  X(HRESULT, SetInteger, (int iValue), (iValue))                                            \
  X(HRESULT, SetDouble, (double iValue), (iValue))                                          \
  X(HRESULT, SetString, (const ZOVUnicodeString& iValue), (iValue))                         \
  X(HRESULT, SetBoolean, (int iValue), (iValue))                                            \
  X(HRESULT, SetSpecObject, (ZOVBaseUnknown* iValue), (iValue))                             \
  X(ZOVBaseUnknown_var, GetObject, (int iIndex = 0), (iIndex))                              \
  /* Updates the object the attribute holds (0 for success or nothing to update). */        \
  X(int, Update, (const ZOVBaseUnknown_var& iDomain), (iDomain))
#define ZOVISpecAttribute_ALLOPS(X) ZOVISpecAttrKey_ALLOPS(X) ZOVISpecAttribute_OPS(X)
ZOVDeclareInterface(ZOVISpecAttribute, ZOVISpecAttrKey, ZOVISpecAttrKey_ALLOPS, ZOVISpecAttribute_OPS, "")

#endif
