#ifndef ZOVIOsmExtension_h
#define ZOVIOsmExtension_h
// A feature extension ("FeatExt"): an object that extends another one, its father in the tree.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIOsmExtension_OPS(X)                                               \
  /* The extended object as the interface asked; E_FAIL when there is none. */ \
  X(HRESULT, QueryExtendedObject, (const IID& iIID, void** oObject), (iIID, oObject))
#define ZOVIOsmExtension_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIOsmExtension_OPS(X)
ZOVDeclareInterface(ZOVIOsmExtension, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIOsmExtension_OPS, "")

#endif
