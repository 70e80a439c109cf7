#ifndef ZOVIPrtHoleTypes_h
#define ZOVIPrtHoleTypes_h
// The type objects of the hole types: sub-features of a hole holding the dimensions only their type
// has ("HoleTaperedType", "HoleCounterBoredType", "HoleCounterSunkType", "HoleCounterDrilledType").
// Parameter getters give null when there is no parameter. Angles in degrees.
#include "ZOVIVogParm.h"

#define ZOVIPrtHoleTaperedType_OPS(X) X(HRESULT, GetAngle, (ZOVIVogParm_var & oAngle), (oAngle))
#define ZOVIPrtHoleTaperedType_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtHoleTaperedType_OPS(X)
ZOVDeclareInterface(ZOVIPrtHoleTaperedType, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtHoleTaperedType_OPS, "")

#define ZOVIPrtHoleCBType_OPS(X)                                    \
  X(HRESULT, GetDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter)) \
  X(HRESULT, GetDepth, (ZOVIVogParm_var & oDepth), (oDepth))
#define ZOVIPrtHoleCBType_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtHoleCBType_OPS(X)
ZOVDeclareInterface(ZOVIPrtHoleCBType, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtHoleCBType_OPS, "")

// Mode 0 depth and angle given, 1 depth and diameter, 2 angle and diameter; a mode never written
// reads 0.
#define ZOVIPrtHoleCSType_OPS(X)                                      \
  X(HRESULT, GetAngle, (ZOVIVogParm_var & oAngle), (oAngle))          \
  X(HRESULT, GetDepth, (ZOVIVogParm_var & oDepth), (oDepth))          \
  X(HRESULT, GetDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter)) \
  X(HRESULT, GetMode, (int& oMode), (oMode))                          \
  X(HRESULT, SetMode, (const int& iMode), (iMode))
#define ZOVIPrtHoleCSType_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtHoleCSType_OPS(X)
ZOVDeclareInterface(ZOVIPrtHoleCSType, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtHoleCSType_OPS, "")

// GetCounterSunkDiameter: E_FAIL when the type object has none (made when the mode is first set to 1).
#define ZOVIPrtHoleCDType_OPS(X)                                                  \
  X(HRESULT, GetDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))             \
  X(HRESULT, GetAngle, (ZOVIVogParm_var & oAngle), (oAngle))                      \
  X(HRESULT, GetDepth, (ZOVIVogParm_var & oDepth), (oDepth))                      \
  X(HRESULT, GetCounterSunkDiameter, (ZOVIVogParm_var & oDiameter), (oDiameter))  \
  X(HRESULT, GetMode, (int& oMode), (oMode))                                      \
  X(HRESULT, SetMode, (const int& iMode), (iMode))
#define ZOVIPrtHoleCDType_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtHoleCDType_OPS(X)
ZOVDeclareInterface(ZOVIPrtHoleCDType, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtHoleCDType_OPS, "")

#endif
