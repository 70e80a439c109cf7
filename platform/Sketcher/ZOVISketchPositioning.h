#ifndef ZOVISketchPositioning_h
#define ZOVISketchPositioning_h
// Positioning of a sketch: its type (ZOVSkmPositioning) and its positioning support elements.
// Answered by the sketch and by its 2D axis element (both the same data). A new sketch is of type
// ZOVSkmAbsoluteAxis, ZOVSkmSlidingOnSupport once it has a support. The support elements of type
// ZOVSkmPositionedOnSupports are recorded with the sketch; they do not move its axis.
#include "ZOVInterface.h"
#include "ZOVSketcherTypes.h"

#define ZOVISketchPositioning_OPS(X)                                                               \
  X(HRESULT, GetPositioningType, (int& oType), (oType))                                           \
  /* E_INVALIDARG for a type that is not one of ZOVSkmPositioning. */                             \
  X(HRESULT, SetPositioningType, (int iType), (iType))                                            \
  /* Appends the positioning support elements, in order. */                                       \
  X(HRESULT, GetPositioningSupports, (ZOVListValZOVISpecObject_var & ioSupports), (ioSupports))   \
  /* Replaces them (empty handles are skipped). */                                                \
  X(HRESULT, SetPositioningSupports, (const ZOVListValZOVISpecObject_var& iSupports), (iSupports))
#define ZOVISketchPositioning_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISketchPositioning_OPS(X)
ZOVDeclareInterface(ZOVISketchPositioning, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISketchPositioning_OPS, "")

#endif
