#ifndef ZOVILudPlaneOnSurface_h
#define ZOVILudPlaneOnSurface_h
// A plane feature touching a surface ("LudPlaneOnSurface"): at each build, the plane through the
// point of its support face nearest its element's point (or its own point when it has no element),
// normal to the face there and facing out of it. Its geometry is a planar face held under "Skin".
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

#define ZOVILudPlaneOnSurface_OPS(X)                                                              \
  /* The point the plane is sought from when the feature has no element; the feature goes out of \
     date. With a point on a surface as element, that element starts from the point instead     \
     (ZOVILudPointOnSurface::SetStartPoint); another element keeps the plane where it places it.  \
     E_INVALIDARG for a point that is not finite. */                                              \
  X(HRESULT, SetPoint, (const ZOVMathPoint& iPoint), (iPoint))                                    \
  X(HRESULT, GetPoint, (ZOVMathPoint & oPoint), (oPoint))                                         \
  X(ZOVISpecObject_var, GetSupport, (), ())                                                       \
  X(ZOVISpecObject_var, GetElement, (), ())
#define ZOVILudPlaneOnSurface_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudPlaneOnSurface_OPS(X)
ZOVDeclareInterface(ZOVILudPlaneOnSurface, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudPlaneOnSurface_OPS, "")

#endif
