#ifndef ZOVISketch_h
#define ZOVISketch_h
// A sketch: 2D geometry on a plane, whose result is a wire body (see ZOVISketchFactory to make
// one, ZOVI2DWFFactory to draw in it).
//
// The plane is the sketch's absolute axis: an origin and two orthonormal directions H and V; the
// normal is H ^ V. A 2D point (u, v) lies at origin + u * H + v * V.
//
// Result. Updating the sketch (ZOVISpecObject::Update) builds its result body: one wire per set of
// standard curves connected by their end points (end points within the distance tolerance of the
// part's geometry factory are one vertex; a closed chain is closed exactly), one isolated vertex per
// standard point that is no end point of a standard curve. The body is held by the sketch's result
// (GetImplementationValue("ZOVBody") of the sketch, or its result-out). A degenerate element (a line
// shorter than the tolerance, a radius or an arc span not above it) fails the build with a
// ZOVMfErrUpdate set on the sketch; the previous result stays.
//
// Every change of the axis, the support or an element makes the sketch out of date.
#include "ZOVInterface.h"
#include "ZOVMathPlane.h"
#include "ZOVSketcherTypes.h"

#define ZOVISketch_OPS(X)                                                                           \
  /* Absolute axis: origin, H, V. SetAbsoluteAxis makes V orthogonal to H and both unit;         \
     E_INVALIDARG when H or V is null or they are parallel. */                                     \
  X(HRESULT, GetAbsoluteAxis, (ZOVMathPoint & oOrigin, ZOVMathDirection & oH, ZOVMathDirection & oV), \
    (oOrigin, oH, oV))                                                                              \
  X(HRESULT, SetAbsoluteAxis, (const ZOVMathPoint& iOrigin, const ZOVMathVector& iH, const ZOVMathVector& iV), \
    (iOrigin, iH, iV))                                                                              \
  /* The plane of the absolute axis (origin, H, V). */                                              \
  X(HRESULT, GetMathPlane, (ZOVMathPlane & oPlane), (oPlane))                                       \
  /* The sketch's own plane element: a spec object whose geometry is a ZOVPlane of the axis (made  \
     in the part's geometry factory, a new plane each time the axis changes). */                    \
  X(HRESULT, GetPlaneElement, (ZOVISpecObject_var & oPlaneElement), (oPlaneElement))                \
  /* The support element (empty when none; S_OK in both cases). */                                 \
  X(HRESULT, GetSupport, (ZOVISpecObject_var & oSupport), (oSupport))                               \
  /* Sets the support element (an empty one removes it). iMode 0 keeps the axis as it is and      \
     carries it along when the support's plane moves (its offset, side and directions relative to  \
     the plane kept; the axis untouched while the plane stays); 1 puts it on the support's plane    \
     (origin projected, H projected, V = normal ^ H) and keeps it there. iOrientation 1 makes the   \
     sketch's normal agree with the support's (V reversed when opposite); any other value (-1:     \
     the sketch's own) keeps the normal. E_FAIL for mode 1 or orientation 1 when the support has    \
     no plane; a support without plane carries no sketch in mode 0. */                             \
  X(HRESULT, SetPlanarSupport, (const ZOVISpecObject_var& iSupport, int iMode, int iOrientation),   \
    (iSupport, iMode, iOrientation))                                                                \
  /* Edition: a bracket around changes of the geometry (nested brackets count). Closing the last   \
     brings derived data in line (as Evaluate, without making an unchanged sketch out of date).     \
     CloseEdition without an open edition: E_FAIL. */                                               \
  X(HRESULT, OpenEdition, (int iMode), (iMode))                                                     \
  X(HRESULT, CloseEdition, (int iMode, int iOption), (iMode, iOption))                              \
  X(int, IsEditionOpen, (), ())                                                                     \
  /* The sketch's own axis: a 2D line of the sketch (a revolution axis); E_FAIL without one.       \
     SetAxis takes a line of this sketch (E_INVALIDARG otherwise) or an empty handle. */           \
  X(HRESULT, GetAxis, (ZOVISpecObject_var & oAxis), (oAxis))                                        \
  X(HRESULT, SetAxis, (const ZOVISpecObject_var& iAxis), (iAxis))                                   \
  /* The 2D axis element of the absolute axis (answers ZOVI2DAxis and ZOVISketchPositioning). */   \
  X(HRESULT, Get2DAxis, (ZOVI2DAxis_var & oAxis), (oAxis))                                          \
  /* Tells the sketch its geometry changed: derived data (arc end points, projections of 3D        \
     elements) is brought in line and the sketch is made out of date. */                           \
  X(HRESULT, Evaluate, (), ())                                                                     \
  /* Automatic naming: the feature whose name the sketch's automatic name follows (see          \
     ZOVMfProceduralServices::ComputeAutoNameFather); an empty handle removes it. Not an input   \
     of the build. GetAutoNameFather gives an empty handle when none was set (S_OK both ways). */ \
  X(HRESULT, SetAutoNameFather, (const ZOVISpecObject_var& iFather), (iFather))                      \
  X(HRESULT, GetAutoNameFather, (ZOVISpecObject_var & oFather), (oFather))
#define ZOVISketch_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISketch_OPS(X)
ZOVDeclareInterface(ZOVISketch, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISketch_OPS, "")

#endif
