#ifndef ZOVIGeometricalElement_h
#define ZOVIGeometricalElement_h
// A geometrical element of the mechanical modeler: its result body, its scope in the naming graph
// and the B-rep features that reference its result.
#include "ZOVSpecTypes.h"

// A scope of the naming graph (opaque).
class ZOVBrpScope;

#define ZOVIGeometricalElement_OPS(X)                                                              \
  /* The first body of the element's result, or null. */                                          \
  X(ZOVBaseUnknown_var, GetBodyResult, (), ())                                                     \
  /* The element's scope in its naming graph (borrowed), or null. */                               \
  X(ZOVBrpScope*, GetScope, (), ())                                                                \
  X(HRESULT, SetScope, (ZOVBrpScope * iScope), (iScope))                                           \
  /* B-rep features answering the named interface (null: ZOVIMfBRep) that reference the element's  \
     result: a new list that the caller deletes. */                                                \
  X(ZOVListValZOVISpecObject_var*, GetBRepFeatures, (const char* iInterfaceName), (iInterfaceName))
#define ZOVIGeometricalElement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIGeometricalElement_OPS(X)
ZOVDeclareInterface(ZOVIGeometricalElement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIGeometricalElement_OPS, "")

#endif
