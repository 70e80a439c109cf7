#ifndef ZOVIRSur_h
#define ZOVIRSur_h
// A face of a feature's result as a decoded access (ZOVIBRepAccess of dimension 2), seen as a face:
// the feature whose result carries it. Edge and vertex accesses do not answer it.
#include "ZOVSpecTypes.h"

#define ZOVIRSur_OPS(X) X(ZOVISpecObject_var, GetFeature, (), ())
#define ZOVIRSur_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIRSur_OPS(X)
ZOVDeclareInterface(ZOVIRSur, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIRSur_OPS, "")
// Faces handed out with a reference each: the receiver releases them.
typedef ZOVListPtr<ZOVIRSur> ZOVListPtrZOVIRSur;

#endif
