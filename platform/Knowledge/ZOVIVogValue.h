#ifndef ZOVIVogValue_h
#define ZOVIVogValue_h
// Object values of the knowledge engine: what a Feature or List parameter holds.
//   ZOVIVogValue  the value object of a parameter: the object it stands for (a feature, a list);
//   ZOVIVogList   a list of objects, made by a parameter factory (CreateList), held as the value
//                 of a List parameter.
#include "ZOVVogTypes.h"

#define ZOVIVogValue_OPS(X) X(ZOVBaseUnknown_var, GetObject, (), ())
#define ZOVIVogValue_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogValue_OPS(X)
ZOVDeclareInterface(ZOVIVogValue, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogValue_OPS, "")

#define ZOVIVogList_OPS(X)                                                       \
  X(ZOVUnicodeString, GetName, (), ())                                           \
  /* Appends an object (a reference is kept); E_INVALIDARG for null. */          \
  X(HRESULT, Add, (ZOVBaseUnknown * iObject), (iObject))                         \
  X(int, Size, (), ())                                                           \
  /* Object at a 1-based position; NULL_var outside 1..Size. */                  \
  X(ZOVBaseUnknown_var, GetItem, (int iPosition), (iPosition))
#define ZOVIVogList_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogList_OPS(X)
ZOVDeclareInterface(ZOVIVogList, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogList_OPS, "")

#endif
