#ifndef ZOVIPrtInvDirection_h
#define ZOVIPrtInvDirection_h
// A feature whose direction can be turned over, so that a reflected copy is its source's mirror
// image (a pad or pocket whose sketch a reflection turned over).
#include "ZOVSpecTypes.h"

#define ZOVIPrtInvDirection_OPS(X) X(HRESULT, InvertDirection, (), ())
#define ZOVIPrtInvDirection_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtInvDirection_OPS(X)
ZOVDeclareInterface(ZOVIPrtInvDirection, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtInvDirection_OPS, "")

#endif
