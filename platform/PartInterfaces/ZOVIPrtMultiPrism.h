#ifndef ZOVIPrtMultiPrism_h
#define ZOVIPrtMultiPrism_h
// The part library's services of a multi-pad or multi-pocket, on its ZOVIMultiPrism operations:
// the direction related to the sketch's normal, and the extrusion domains kept in step with the
// closed regions of the sketch.
#include "ZOVSpecTypes.h"

#define ZOVIPrtMultiPrism_OPS(X)                                                                   \
  /* 1 when the direction element is a profile (the direction follows its normal), else 0. */       \
  X(int, IsDirectionFromProfile, (), ())                                                            \
  /* Unit normal of the profile's plane ((1, 0, 0) for a null one); E_FAIL without a profile. */    \
  X(HRESULT, GetSketchNormal, (double oNormal[3]), (oNormal))                                       \
  /* Writes the sketch normal into the argument and makes the profile the direction element,       \
     keeping the side of the former direction (reversed when it pointed against the normal).       \
     Returns the argument. */                                                                       \
  X(double*, SetDirectionNormalToSketch, (double ioNormal[3]), (ioNormal))                          \
  /* One domain per closed region of the sketch: domains kept for unchanged regions, removed for    \
     regions gone, added for new ones. The counters: domains kept, removed, added. */                \
  X(HRESULT, UpdateDomains, (int& oDomains, int& oRemoved, int& oAdded), (oDomains, oRemoved, oAdded)) \
  /* 0 (oOpposite 0) for a direction in the sketch plane; else 1, oOpposite 1 when it points        \
     against the current direction (or the sketch normal when that lies in the plane). */            \
  X(int, IsOppositeDirection, (const double iDirection[3], int& oOpposite), (iDirection, oOpposite))
#define ZOVIPrtMultiPrism_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtMultiPrism_OPS(X)
ZOVDeclareInterface(ZOVIPrtMultiPrism, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtMultiPrism_OPS, "")

#endif
