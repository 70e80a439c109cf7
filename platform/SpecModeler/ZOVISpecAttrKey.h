#ifndef ZOVISpecAttrKey_h
#define ZOVISpecAttrKey_h
// Attribute key: names an attribute of any spec object. Keys are shared by name: the key of
// "EndLimit" is one object whatever the feature; kinds and values live on the spec objects.
#include "ZOVSpecTypes.h"

#define ZOVISpecAttrKey_OPS(X)                                   \
  X(ZOVUnicodeString, GetName, (), ())                           \
  X(const char*, GetNameAsChar, (), ())                          \
  X(HRESULT, SetOptions, (int iOption1, int iOption2), (iOption1, iOption2)) \
  X(HRESULT, GetOptions, (int& oOption1, int& oOption2), (oOption1, oOption2))
#define ZOVISpecAttrKey_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISpecAttrKey_OPS(X)
ZOVDeclareInterface(ZOVISpecAttrKey, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISpecAttrKey_OPS, "")

// The shared key of an attribute name. Keys live as long as the process and ignore AddRef and
// Release: releasing one (as after GetAttrKey) or not (key sets) is equally right. Null for an
// empty name.
ZOV_EXPORT ZOVISpecAttrKey* ZOVSpecAttrKeyOf(const char* iAttributeName);

// Defines the accessor Set::GetKey<acc> of a key set, answering the key of the attribute name.
#define ZOV_DEFINE_KEY_ACCESSOR(Set, acc, name)              \
  ZOVISpecAttrKey* Set::GetKey##acc(ZOVISpecAttrAccess*) {   \
    static ZOVISpecAttrKey* const key = ZOVSpecAttrKeyOf(name); \
    return key;                                              \
  }

#endif
