#ifndef ZOVIPrtSetBack_h
#define ZOVIPrtSetBack_h
// A setback of a corner: the edge selection along which it is measured from the corner and its length
// parameter.
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtSetBack_OPS(X)                                                                           \
  /* Stores the edge and the length, clamped to the edge's length (E_INVALIDARG when clamped). */     \
  X(HRESULT, Initialize, (ZOVVertex * &iVertex, ZOVISpecObject_var iEdge, double& iLength),            \
    (iVertex, iEdge, iLength))                                                                         \
  X(double, GetValue, (), ())                                                                          \
  X(HRESULT, SetValue, (double& iLength, int iFirst, int iSecond), (iLength, iFirst, iSecond))         \
  /* S_OK only when both are held. */                                                                  \
  X(HRESULT, GetEdgeAndParm, (ZOVISpecObject_var & oEdge, ZOVISpecObject_var & oParm), (oEdge, oParm)) \
  X(HRESULT, RemoveValueParm, (), ())                                                                  \
  X(int, GetOrientation, (), ())                                                                       \
  X(HRESULT, SetEdge, (ZOVISpecObject_var iEdge), (iEdge))                                           \
  /* The offset kept beside the length (the first argument is not read); the getter answers E_FAIL  \
     and leaves the value as it was when none was written. */                                        \
  X(HRESULT, SetOffsetValue, (void* iUnused, double& iValue), (iUnused, iValue))                     \
  X(HRESULT, GetOffsetValue, (void* iUnused, double& oValue), (iUnused, oValue))
#define ZOVIPrtSetBack_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtSetBack_OPS(X)
ZOVDeclareInterface(ZOVIPrtSetBack, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtSetBack_OPS, "")

#endif
