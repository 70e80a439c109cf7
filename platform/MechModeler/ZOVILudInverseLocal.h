#ifndef ZOVILudInverseLocal_h
#define ZOVILudInverseLocal_h
// A local inversion of the surface-design library: an element standing for another one with its
// orientation reversed.
#include "ZOVSpecTypes.h"

#define ZOVILudInverseLocal_OPS(X) X(ZOVISpecObject_var, GetInvertedElement, (), ())
#define ZOVILudInverseLocal_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudInverseLocal_OPS(X)
ZOVDeclareInterface(ZOVILudInverseLocal, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudInverseLocal_OPS, "")

#endif
