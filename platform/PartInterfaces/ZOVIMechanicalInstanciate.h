#ifndef ZOVIMechanicalInstanciate_h
#define ZOVIMechanicalInstanciate_h
// Called on a feature once it was instantiated (copied), possibly into another part.
#include "ZOVClassMacros.h"

#define ZOVIMechanicalInstanciate_OPS(X) X(void, PostInstanciate, (ZOVBaseUnknown * iSource), (iSource))
#define ZOVIMechanicalInstanciate_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMechanicalInstanciate_OPS(X)
ZOVDeclareInterface(ZOVIMechanicalInstanciate, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMechanicalInstanciate_OPS, "")

#endif
