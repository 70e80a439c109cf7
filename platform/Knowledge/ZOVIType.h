#ifndef ZOVIType_h
#define ZOVIType_h
// A knowledge type of objects: the type of a feature kind (its late type, "Pad", "Hole"...), with the
// type it specialises. Types are the type dictionary's (ZOVIVogTypeDictionary::FindType).
#include "ZOVSpecTypes.h"

class ZOVIType;
#define ZOVIType_OPS(X)                                                              \
  X(ZOVUnicodeString, GetName, (), ())                                               \
  /* The type it specialises; null at the root. */                                   \
  X(ZOVVar<ZOVIType>, GetSuperType, (), ())                                          \
  /* 1 when it is the type or specialises it (through any number of steps). */       \
  X(int, IsSubTypeOf, (ZOVIType * iType), (iType))
#define ZOVIType_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIType_OPS(X)
ZOVDeclareInterface(ZOVIType, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIType_OPS, "")

#endif
