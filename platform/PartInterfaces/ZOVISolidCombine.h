#ifndef ZOVISolidCombine_h
#define ZOVISolidCombine_h
// A solid combine: the common volume of two profiles, each extruded along its own direction (an axis
// sub-feature whose element is a direction, or the component's own profile for its normal), added to
// the solid. The ZOVIShape head, then the components' profile and direction sub-features. Getters
// always set their out-argument; setters change the sub-features' content (a profile's elements, an
// axis's element), never the sub-features themselves.
#include "ZOVISpecObject.h"
#include "ZOVIShape.h"

#define ZOVISolidCombine_OPS(X)                                                                  \
  X(HRESULT, GetFirstComponentProfile, (ZOVISpecObject_var & oProfile), (oProfile))              \
  X(HRESULT, SetFirstComponentProfile, (const ZOVISpecObject_var& iElement), (iElement))         \
  X(HRESULT, GetFirstComponentDirection, (ZOVISpecObject_var & oDirection), (oDirection))        \
  X(HRESULT, SetFirstComponentDirection, (const ZOVISpecObject_var& iElement), (iElement))       \
  X(HRESULT, GetSecondComponentProfile, (ZOVISpecObject_var & oProfile), (oProfile))             \
  X(HRESULT, SetSecondComponentProfile, (const ZOVISpecObject_var& iElement), (iElement))        \
  X(HRESULT, GetSecondComponentDirection, (ZOVISpecObject_var & oDirection), (oDirection))       \
  X(HRESULT, SetSecondComponentDirection, (const ZOVISpecObject_var& iElement), (iElement))
#define ZOVISolidCombine_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVISolidCombine_OPS(X)
ZOVDeclareInterface(ZOVISolidCombine, ZOVIShape, ZOVIShape_ALLOPS, ZOVISolidCombine_OPS, "")

#endif
