#ifndef ZOVIPrtAxis1_h
#define ZOVIPrtAxis1_h
// An axis sub-feature ("Axis1"): an origin and a direction for the sketch-based features, computed
// on demand from its attributes. The direction comes from its direction element (a profile or
// sketch: the normal of its plane; a line or edge reference: its direction; a plane or face
// reference: its normal; a curved edge reference: the tangent at its start), or from a Direction
// sub-feature holding free components. The reversal flag r multiplies the direction by 1 - 2r,
// except for a Direction sub-feature (reversed by negating its components) and a curved edge.
// GetDirection answers (0, 0, 0) for a missing or unusable input and is not normalised.
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVISpecObject.h"

#define ZOVIPrtAxis1_OPS(X)                                                                      \
  X(ZOVMathPoint, GetOrigin, (ZOVMathPoint & oOrigin), (oOrigin))                               \
  X(HRESULT, SetOrigin, (const ZOVMathPoint& iOrigin), (iOrigin))                               \
  X(ZOVMathVector, GetDirection, (ZOVMathVector & oDirection), (oDirection))                    \
  /* The direction element; null when there is none or it is a Direction sub-feature. */        \
  X(ZOVISpecObject_var, GetDirectionElement, (ZOVISpecObject_var & oElement), (oElement))       \
  /* Replaces the direction element (null unsets it) and resets the reversal flag. */           \
  X(HRESULT, SetDirectionElement, (const ZOVISpecObject_var& iElement), (iElement))             \
  /* Replaces the direction element by a new Direction sub-feature of these components and      \
     resets the reversal flag; no notification. */                                              \
  X(HRESULT, SetDirection, (const ZOVMathVector& iDirection), (iDirection))                     \
  X(int, IsReversed, (), ())                                                                     \
  X(HRESULT, Reverse, (), ())                                                                    \
  X(int, GetReverseFlag, (), ())                                                                 \
  /* Writes the flag as given, with no check and no notification. */                            \
  X(HRESULT, SetReverseFlag, (int iFlag), (iFlag))
#define ZOVIPrtAxis1_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtAxis1_OPS(X)
ZOVDeclareInterface(ZOVIPrtAxis1, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtAxis1_OPS, "")

#endif
