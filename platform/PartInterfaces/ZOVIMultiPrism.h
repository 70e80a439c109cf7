#ifndef ZOVIMultiPrism_h
#define ZOVIMultiPrism_h
// A multi-pad or multi-pocket: the ZOVIShape head, then the multi-prism operations on its
// specification: the sketch whose regions are extruded, the common direction (an axis sub-feature)
// and the extrusion domains, each a region of the sketch with its own two limits.
// ZOVIMultiPad and ZOVIMultiPocket have this layout.
//
// Errors raised while an operation runs pass on unchanged. The direction operations that need the
// direction sub-feature (SetDirectionElement, Reverse, GetDirection) raise the host's null-pointer
// error without one; the others then do nothing or answer their default.
#include "ZOVIShape.h"
#include "ZOVMathDirection.h"

#define ZOVIMultiPrism_OPS(X)                                                                       \
  /* The sketch (or planar result) whose regions are extruded; null when unset. */                  \
  X(HRESULT, GetProfile, (ZOVISpecObject_var & oProfile), (oProfile))                               \
  /* The element giving the direction (a profile: its normal); sends the direction notification. */ \
  X(HRESULT, SetDirectionElement, (const ZOVISpecObject_var& iElement), (iElement))                 \
  /* Free direction components; nothing without a direction sub-feature. */                        \
  X(HRESULT, SetDirection, (const ZOVMathDirection& iDirection), (iDirection))                      \
  X(HRESULT, Reverse, (), ())                                                                       \
  X(HRESULT, GetDirectionFeature, (ZOVISpecObject_var & oDirection), (oDirection))                  \
  /* Unit direction: (1, 0, 0) for a null vector. */                                                \
  X(HRESULT, GetDirection, (ZOVMathDirection & oDirection), (oDirection))                           \
  /* Null when the direction attribute is unset or the direction has no element. */                 \
  X(HRESULT, GetDirectionElement, (ZOVBaseUnknown_var & oElement), (oElement))                      \
  X(int, IsReversed, (), ())                                                                        \
  X(int, GetNbDomains, (), ())                                                                      \
  /* A new extrusion domain for a wire of the sketch (an edge reference answering ZOVIMfWireRedge); \
     anything else does nothing. E_FAIL when no domain could be made. */                            \
  X(HRESULT, AddDomain, (const ZOVBaseUnknown_var& iWire), (iWire))                                 \
  /* Domain i (from 1); null outside 1..GetNbDomains. */                                            \
  X(HRESULT, GetDomain, (int iIndex, ZOVISpecObject_var& oDomain), (iIndex, oDomain))               \
  /* Removes domain i from the list and from the feature's children; nothing outside the range. */  \
  X(HRESULT, RemoveDomain, (int iIndex), (iIndex))
#define ZOVIMultiPrism_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIMultiPrism_OPS(X)
ZOVDeclareInterface(ZOVIMultiPrism, ZOVIShape, ZOVIShape_ALLOPS, ZOVIMultiPrism_OPS, "")

#endif
