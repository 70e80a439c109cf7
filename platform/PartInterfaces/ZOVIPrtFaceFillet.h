#ifndef ZOVIPrtFaceFillet_h
#define ZOVIPrtFaceFillet_h
// The part library's face-face fillet data: conic section, kept edges, near point, and the part-level
// settings the face fillets start from.
#include "ZOVIVogParm.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtFaceFillet_OPS(X)                                                                     \
  /* The part's default radius (5 mm at the model's scale when unset). */                            \
  X(double, GetRadiusSetting, (), ())                                                                \
  X(void, SetRadiusSetting, (double iRadius), (iRadius))                                             \
  /* Kept edges: edge references; removal by the element designated. */                             \
  X(void, RemoveKeepEdges, (const ZOVListValZOVISpecObject_var& iEdges), (iEdges))                   \
  X(void, AddKeepEdges, (const ZOVListValZOVISpecObject_var& iEdges), (iEdges))                      \
  /* A new list the caller deletes. */                                                               \
  X(ZOVListValZOVISpecObject_var*, GetKeepEdges, (), ())                                             \
  /* Conic mode 0 (circular) or 1 (conic of the ratio); other modes E_FAIL. */                        \
  X(HRESULT, GetConicMode, (int& oMode), (oMode))                                                    \
  X(HRESULT, SetConicMode, (int iMode), (iMode))                                                     \
  X(HRESULT, GetConicRatioParameter, (ZOVIVogParm_var & oParameter), (oParameter))                   \
  /* E_FAIL (0.0) without ratio parameter. */                                                        \
  X(HRESULT, GetConicRatio, (double& oRatio), (oRatio))                                              \
  X(HRESULT, SetConicRatio, (double iRatio), (iRatio))                                               \
  /* The conic attributes and ratio parameter (0.5, 0 to 1) of an older feature, once. */            \
  X(HRESULT, CreateConicParameters, (), ())                                                          \
  X(HRESULT, GetConicModeSetting, (int& oMode), (oMode))                                             \
  X(HRESULT, SetConicModeSetting, (int iMode), (iMode))                                              \
  X(HRESULT, GetConicParameterSetting, (double& oParameter), (oParameter))                           \
  X(HRESULT, SetConicParameterSetting, (double iParameter), (iParameter))                            \
  /* The point near the wanted round where several are possible; an empty one unsets it. */          \
  X(HRESULT, GetNearPoint, (ZOVISpecObject_var & oPoint), (oPoint))                                  \
  X(HRESULT, SetNearPoint, (const ZOVISpecObject_var& iPoint), (iPoint))                             \
  /* The coordinates of a point object, the origin for any other object. */                          \
  X(ZOVMathPoint, GetPointCoordinates, (const ZOVBaseUnknown_var& iObject), (iObject))
#define ZOVIPrtFaceFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtFaceFillet_OPS(X)
ZOVDeclareInterface(ZOVIPrtFaceFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtFaceFillet_OPS, "")

#endif
