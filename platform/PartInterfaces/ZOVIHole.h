#ifndef ZOVIHole_h
#define ZOVIHole_h
// The hole feature's older interface: the build head of ZOVIShape, then the hole's setters and
// getters in their older order, and its whole definition in one call. GetHoleValues gives the
// stored values (the bottom angle and the cone angle in radians), GetHoleParameters the
// parameters in the same places (null where the type has none). Secondary data by type: tapered,
// the angle; counterbored, diameter and depth; countersunk, angle and depth; counterdrilled,
// diameter, angle and depth (the long forms also its countersink diameter); simple, none: what
// the type lacks is left as the caller passed it.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"

#define ZOVIHole_PARMS(T)                                                                               \
  int &oType, int &oBottomType, int &oThreadType, int &oAnchorType, T &oDiameter, T &oLimitLength,       \
      T &oBottomAngle, T &oSecondaryDiameter, T &oSecondaryDepth, T &oAngle
#define ZOVIHole_ARGS                                                                                   \
  oType, oBottomType, oThreadType, oAnchorType, oDiameter, oLimitLength, oBottomAngle, oSecondaryDiameter, \
      oSecondaryDepth, oAngle

#define ZOVIHole_OPS(X)                                                                                  \
  X(HRESULT, SetDirection, (const ZOVISpecObject_var& iElement), (iElement))                             \
  X(HRESULT, SetOrigin, (const ZOVMathPoint& iOrigin), (iOrigin))                                        \
  X(HRESULT, SetLimit, (int iLimitType, const ZOVISpecObject_var& iElement), (iLimitType, iElement))     \
  X(HRESULT, SetType, (int iType), (iType))                                                              \
  X(HRESULT, SetBottomType, (int iType), (iType))                                                        \
  X(HRESULT, SetAnchorType, (int iType), (iType))                                                        \
  X(HRESULT, ReverseDirection, (), ())                                                                   \
  X(HRESULT, SetThreadType, (int iType), (iType))                                                        \
  X(HRESULT, GetLimit, (ZOVISpecObject_var & oLimit), (oLimit))                                          \
  X(HRESULT, GetDirection, (ZOVISpecObject_var & oElement), (oElement))                                  \
  X(HRESULT, GetHoleParameters,                                                                          \
    (ZOVIHole_PARMS(ZOVIVogParm_var), ZOVIVogParm_var & oSinkDiameter, ZOVIVogParm_var & oThreadDepth),  \
    (ZOVIHole_ARGS, oSinkDiameter, oThreadDepth))                                                        \
  X(HRESULT, GetHoleParameters, (ZOVIHole_PARMS(ZOVIVogParm_var), ZOVIVogParm_var & oThreadDepth),       \
    (ZOVIHole_ARGS, oThreadDepth))                                                                       \
  X(HRESULT, GetHoleValues, (ZOVIHole_PARMS(double), double& oSinkDiameter, double& oThreadDepth),       \
    (ZOVIHole_ARGS, oSinkDiameter, oThreadDepth))                                                        \
  X(HRESULT, GetHoleValues, (ZOVIHole_PARMS(double), double& oThreadDepth), (ZOVIHole_ARGS, oThreadDepth)) \
  X(HRESULT, GetOriginAndDirection, (ZOVMathPoint & oOrigin, ZOVMathVector & oDirection), (oOrigin, oDirection)) \
  X(HRESULT, GetSupport, (ZOVISpecObject_var & oSupport, ZOVISpecObject_var & oReferencePlane),          \
    (oSupport, oReferencePlane))                                                                         \
  X(HRESULT, SetSupport, (const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iReferencePlane), \
    (iSupport, iReferencePlane))
#define ZOVIHole_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIHole_OPS(X)
ZOVDeclareInterface(ZOVIHole, ZOVIShape, ZOVIShape_ALLOPS, ZOVIHole_OPS, "")

#endif
