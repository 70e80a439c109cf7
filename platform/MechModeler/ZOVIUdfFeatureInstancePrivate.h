#ifndef ZOVIUdfFeatureInstancePrivate_h
#define ZOVIUdfFeatureInstancePrivate_h
// What the part library reads of a user-feature instance's contents: the features it is made of.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIUdfFeatureInstancePrivate_OPS(X)                                                           \
  /* The instance's components (its direct children, in order): a new list the caller deletes; null    \
     and E_FAIL when the instance holds no children. */                                                \
  X(HRESULT, GetComponents, (ZOVListValZOVISpecObject_var * &oComponents), (oComponents))
#define ZOVIUdfFeatureInstancePrivate_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIUdfFeatureInstancePrivate_OPS(X)
ZOVDeclareInterface(ZOVIUdfFeatureInstancePrivate, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIUdfFeatureInstancePrivate_OPS, "")

#endif
