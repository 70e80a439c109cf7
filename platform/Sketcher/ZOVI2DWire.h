#ifndef ZOVI2DWire_h
#define ZOVI2DWire_h
// A planar polyline feature: a plane (origin and two directions) and 2D points (u along the first
// direction, v along the second, from the origin). Answered by the feature library's 2D wire
// feature; the platform declares it.
#include "ZOVInterface.h"

#define ZOVI2DWire_OPS(X)                                                                          \
  /* iCount points as pairs (u, v); iMode a byte stored with them. */                             \
  X(HRESULT, SetPoints, (int iCount, const double* iPoints, unsigned char iMode), (iCount, iPoints, iMode)) \
  /* The points in a new array (2 * oCount reals) that the caller frees with delete[]. */         \
  X(HRESULT, GetPoints, (int& oCount, double** oPoints, unsigned char& oMode), (oCount, oPoints, oMode)) \
  /* Three reals each. */                                                                         \
  X(HRESULT, SetPlane, (const double* iOrigin, const double* iFirstDirection, const double* iSecondDirection), \
    (iOrigin, iFirstDirection, iSecondDirection))
#define ZOVI2DWire_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVI2DWire_OPS(X)
ZOVDeclareInterface(ZOVI2DWire, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVI2DWire_OPS, "")

#endif
