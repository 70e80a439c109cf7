#ifndef ZOVIZarnActivable_h
#define ZOVIZarnActivable_h
// An object of the knowledge model that can be switched on and off (relations, checks, rules).
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIZarnActivable_OPS(X)  \
  X(HRESULT, Activate, (), ())   \
  X(HRESULT, Deactivate, (), ())
#define ZOVIZarnActivable_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIZarnActivable_OPS(X)
ZOVDeclareInterface(ZOVIZarnActivable, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIZarnActivable_OPS, "")

#endif
