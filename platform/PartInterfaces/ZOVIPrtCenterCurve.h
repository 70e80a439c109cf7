#ifndef ZOVIPrtCenterCurve_h
#define ZOVIPrtCenterCurve_h
// The center curve of a swept feature ("CenterCurve", or a sketch used as one): the curve element
// (a sketch, a wireframe element with a one-dimensional result, or a B-rep reference to an edge,
// aggregated under the center curve), its plane when it is a sketch, its body, and its check.
// Outputs are emptied first.
#include "ZOVGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVTopology.h"

#define ZOVIPrtCenterCurve_OPS(X)                                                                    \
  /* Replaces the curve element; shows the previous one again, hides the new one, and notifies     \
     ZOVPrtModifyCenterCurveNotification. */                                                         \
  X(HRESULT, SetCenterCurve, (const ZOVISpecObject_var& iCurve), (iCurve))                           \
  X(HRESULT, GetCenterCurve, (ZOVISpecObject_var & oCurve), (oCurve))                                \
  /* The plane of a sketch curve; empty for any other element. */                                   \
  X(HRESULT, GetCenterCurvePlane, (ZOVGeometry_var & oGeometry), (oGeometry))                        \
  /* The first body of the curve element's results. */                                              \
  X(HRESULT, GetCenterCurveBody, (ZOVBody_var & oBody), (oBody))                                     \
  /* 1 when the body is one wire with at least one edge (iFlag is not read); else 0 with oErrorId:  \
     0x20006 an isolated point, 0x20001 anything else. Never throws. */                            \
  X(int, CheckCenterCurve, (int iFlag, int& oErrorId), (iFlag, oErrorId))
#define ZOVIPrtCenterCurve_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtCenterCurve_OPS(X)
ZOVDeclareInterface(ZOVIPrtCenterCurve, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtCenterCurve_OPS, "")

#endif
