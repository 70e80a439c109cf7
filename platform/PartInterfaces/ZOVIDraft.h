#ifndef ZOVIDraft_h
#define ZOVIDraft_h
// A draft feature: its drafted faces, its first pulling direction (a vector, or an element that
// carries it) and angle, and its context (0 the part's solid, 1 and 4 a geometrical set, 5 under a
// functional feature).
#include "ZOVMathDirection.h"
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"

#define ZOVIDraft_OPS(X)                                                                                \
  X(HRESULT, GetPullingDirection, (ZOVMathDirection & oDirection), (oDirection))                       \
  X(HRESULT, GetAngle, (double& oAngle), (oAngle))                                                     \
  X(HRESULT, SetContext, (int iContext), (iContext))                                                   \
  X(int, GetContext, (), ())                                                                           \
  /* Appended. */                                                                                      \
  X(HRESULT, GetFaces, (ZOVListValZOVISpecObject_var & ioFaces), (ioFaces))                            \
  /* The element that gives the side's direction, or empty. */                                         \
  X(ZOVISpecObject_var, GetDirectionElement, (int iSide), (iSide))                                     \
  /* The side's direction vector as stored (unused while an element gives it). */                      \
  X(HRESULT, GetDirectionVector, (int iSide, ZOVMathVector& oVector), (iSide, oVector))                \
  X(HRESULT, SetDirectionVector, (int iSide, const ZOVMathVector& iVector), (iSide, iVector))
#define ZOVIDraft_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIDraft_OPS(X)
ZOVDeclareInterface(ZOVIDraft, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIDraft_OPS, "")

#endif
