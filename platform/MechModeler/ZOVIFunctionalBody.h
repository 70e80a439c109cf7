#ifndef ZOVIFunctionalBody_h
#define ZOVIFunctionalBody_h
// A functional body ("FunctionalBody", a body of the mechanical modeler): a body whose features are
// functional ones, each shown or hidden as its own component.
#include "ZOVSpecTypes.h"

#define ZOVIFunctionalBody_OPS(X)                                                          \
  /* Appends the body's direct features, in the body's order. */                          \
  X(HRESULT, GetFeatures, (ZOVListValZOVISpecObject_var & ioFeatures), (ioFeatures))
#define ZOVIFunctionalBody_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIFunctionalBody_OPS(X)
ZOVDeclareInterface(ZOVIFunctionalBody, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIFunctionalBody_OPS, "")

#endif
