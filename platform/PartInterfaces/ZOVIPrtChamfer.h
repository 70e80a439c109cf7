#ifndef ZOVIPrtChamfer_h
#define ZOVIPrtChamfer_h
// The part library's side of a chamfer: the part-level chamfer settings (read with their defaults,
// written within their ranges), its corner vertices (where exactly three chamfered edges meet) with
// their setbacks, and its setback value parameter.
#include "ZOVIVogParm.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtChamfer_OPS(X)                                                                           \
  X(int, GetModeSetting, (), ())                                                                       \
  X(void, SetModeSetting, (int iMode), (iMode))                                                        \
  X(double, GetLength1Setting, (), ())                                                                 \
  X(void, SetLength1Setting, (double iValue), (iValue))                                                \
  X(double, GetLength2Setting, (), ())                                                                 \
  X(void, SetLength2Setting, (double iValue), (iValue))                                                \
  X(double, GetAngleSetting, (), ())                                                                   \
  X(void, SetAngleSetting, (double iValue), (iValue))                                                  \
  X(double, GetChordalLengthSetting, (), ())                                                           \
  X(void, SetChordalLengthSetting, (double iValue), (iValue))                                          \
  X(double, GetHeightSetting, (), ())                                                                  \
  X(void, SetHeightSetting, (double iValue), (iValue))                                                 \
  X(HRESULT, CompleteFirstRibbonParameters, (), ())                                                    \
  X(ZOVIVogParm_var, GetSetBackValueParameter, (), ())                                                 \
  X(HRESULT, GetCornerVertexSetbacks,                                                                  \
    (ZOVISpecObject_var iCornerVertex, ZOVListValZOVISpecObject_var& oSetbacks, int& oCount),          \
    (iCornerVertex, oSetbacks, oCount))                                                                \
  X(HRESULT, GetSetbackEdgeAndValue,                                                                   \
    (ZOVISpecObject_var iSetback, ZOVISpecObject_var& oEdge, ZOVISpecObject_var& oValue),              \
    (iSetback, oEdge, oValue))                                                                         \
  X(HRESULT, GetSetbackValue, (ZOVISpecObject_var iSetback, double& oValue), (iSetback, oValue))       \
  X(HRESULT, GetCornerVertexPoint, (ZOVISpecObject_var iCornerVertex, ZOVMathPoint& oPoint),           \
    (iCornerVertex, oPoint))                                                                           \
  X(HRESULT, SetSetbackValue, (ZOVISpecObject_var iSetback, double iValue), (iSetback, iValue))        \
  X(HRESULT, RemoveCornerVerticesOnEdge, (ZOVISpecObject_var iEdge), (iEdge))                          \
  /* A corner vertex at each new vertex where exactly three chamfered edges meet; "PrtChamferInp3"    \
     (after the others are made) for a vertex of more. E_FAIL when none was made. */                  \
  X(HRESULT, CreateCornerVertices, (double* iSetback), (iSetback))                                     \
  X(HRESULT, GetCornerVertices, (ZOVListValZOVISpecObject_var & ioVertices), (ioVertices))             \
  X(HRESULT, RemoveCornerVertex, (ZOVISpecObject_var iCornerVertex), (iCornerVertex))                  \
  X(int, GetCornerVertexCount, (), ())
#define ZOVIPrtChamfer_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtChamfer_OPS(X)
ZOVDeclareInterface(ZOVIPrtChamfer, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtChamfer_OPS, "")

#endif
