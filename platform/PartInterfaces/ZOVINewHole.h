#ifndef ZOVINewHole_h
#define ZOVINewHole_h
// The hole feature's interface: the build head of ZOVIShape, then the hole's own operations
// (type codes: 0 simple, 1 tapered, 2 counterbored, 3 countersunk, 4 counterdrilled; bottom types:
// 0 flat, 1 V-shaped, 2 trimmed by the limiting element; anchor types: 0 the origin at the top of the
// hole, 1 at the bottom of the counterbore or counterdrill). Lengths are stored values in model
// units. Value getters set their output to 0 first (GetDiameter leaves it when there is no
// parameter), parameter getters to null. Setters throw the hole family's input errors.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"

#define ZOVINewHole_OPS(X)                                                                                \
  /* Hole type: the stored value modulo 10. */                                                            \
  X(HRESULT, GetType, (int& oType), (oType))                                                              \
  X(HRESULT, GetAnchorType, (int& oType), (oType))                                                        \
  X(HRESULT, GetBottomType, (int& oType), (oType))                                                        \
  /* 1 threaded, 0 not. */                                                                                \
  X(HRESULT, GetThreadType, (int& oType), (oType))                                                        \
  /* The position point on the hole's sketch and the drilling direction (into the material). */          \
  X(HRESULT, GetOriginAndDirection, (ZOVMathPoint & oOrigin, ZOVMathVector & oDirection), (oOrigin, oDirection)) \
  X(HRESULT, GetDirection, (ZOVISpecObject_var & oElement), (oElement))                                   \
  /* The depth limit (a hole limit answering ZOVIHoleLimit). */                                           \
  X(HRESULT, GetLimit, (ZOVISpecObject_var & oLimit), (oLimit))                                           \
  X(HRESULT, GetDiameter, (double& oDiameter), (oDiameter))                                               \
  X(HRESULT, GetDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))                                     \
  /* A new type replaces the type object (none for a simple hole). E_INVALIDARG outside 0 to 4. */        \
  X(HRESULT, SetType, (int iType), (iType))                                                               \
  X(HRESULT, SetAnchorType, (int iType), (iType))                                                         \
  X(HRESULT, SetBottomType, (int iType), (iType))                                                         \
  X(HRESULT, SetThreadType, (int iType), (iType))                                                         \
  /* Moves the position point: projected on the sketch plane, the sketch's 2D point moved there. */      \
  X(HRESULT, SetOrigin, (const ZOVMathPoint& iOrigin), (iOrigin))                                         \
  /* A line or a plane (its normal) drives the direction; none: the sketch normal reversed. */           \
  X(HRESULT, SetDirection, (const ZOVISpecObject_var& iElement), (iElement))                              \
  X(HRESULT, ReverseDirection, (), ())                                                                    \
  /* Limit type 0 to 5 of the depth limit and its limiting element (none for types 0, 1, 2, 5). */        \
  X(HRESULT, SetLimit, (int iLimitType, const ZOVISpecObject_var& iElement), (iLimitType, iElement))      \
  X(HRESULT, SetDiameter, (double iDiameter), (iDiameter))                                                \
  X(HRESULT, GetSupport, (ZOVISpecObject_var & oSupport, ZOVISpecObject_var & oReferencePlane),           \
    (oSupport, oReferencePlane))                                                                          \
  X(HRESULT, SetSupport, (const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iReferencePlane), \
    (iSupport, iReferencePlane))                                                                          \
  /* Gets or creates the profile wire and writes the points of the current type into it. */              \
  X(HRESULT, GetProfile, (ZOVISpecObject_var & ioProfile), (ioProfile))                                   \
  X(HRESULT, CreateTypeChecks, (), ())                                                                    \
  X(HRESULT, ActivateDepthCheck, (int iOn), (iOn))                                                        \
  X(HRESULT, GetThreadDiameter, (double& oDiameter), (oDiameter))                                         \
  X(HRESULT, GetThreadDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))                               \
  X(HRESULT, SetThreadDiameter, (double iDiameter), (iDiameter))                                          \
  X(HRESULT, GetThreadPitch, (double& oPitch), (oPitch))                                                  \
  X(HRESULT, GetThreadPitch, (ZOVIVogParm_var & oPitch), (oPitch))                                        \
  X(HRESULT, SetThreadPitch, (double iPitch), (iPitch))                                                   \
  /* The attribute "SensThread"; 0 when missing. */                                                       \
  X(int, GetThreadSide, (), ())                                                                           \
  X(HRESULT, SetThreadSide, (int iSide), (iSide))                                                         \
  X(HRESULT, GetThreadDepth, (double& oDepth), (oDepth))                                                  \
  X(HRESULT, GetThreadDepth, (ZOVIVogParm_var & oDepth), (oDepth))                                        \
  /* Snapped to the length tolerance. */                                                                  \
  X(HRESULT, SetThreadDepth, (double iDepth), (iDepth))                                                   \
  X(HRESULT, GetHoleContext, (int& oContext), (oContext))                                                 \
  X(HRESULT, SetHoleContext, (int iContext), (iContext))                                                  \
  X(HRESULT, GetThreadBottomLimit, (ZOVISpecObject_var & oLimit), (oLimit))                               \
  X(HRESULT, SetThreadBottomLimit, (const ZOVISpecObject_var& iLimit), (iLimit))                          \
  X(HRESULT, GetThreadBottomType, (int& oType), (oType))                                                  \
  X(HRESULT, SetThreadBottomType, (int iType), (iType))
#define ZOVINewHole_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVINewHole_OPS(X)
ZOVDeclareInterface(ZOVINewHole, ZOVIShape, ZOVIShape_ALLOPS, ZOVINewHole_OPS, "")

#endif
