#ifndef ZOVIInstance_h
#define ZOVIInstance_h
// An object as an instance of knowledge types: every mechanical feature answers it.
#include "ZOVIType.h"

#define ZOVIInstance_OPS(X)                                                                    \
  /* Its types, the most specific first: the type of its late type, then the types that one   \
     specialises (appended). E_FAIL for an object without type. */                             \
  X(HRESULT, GetTypes, (ZOVListValZOVIType_var & ioTypes), (ioTypes))                          \
  /* The type the dictionary declared it an instance of (ZOVIVogTypeDictionary::             \
     DeclareInstance), or null. */                                                             \
  X(ZOVIType_var, GetDeclaredType, (), ())
#define ZOVIInstance_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIInstance_OPS(X)
ZOVDeclareInterface(ZOVIInstance, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIInstance_OPS, "")

#endif
