#ifndef TstEdgeFilletNeutralAnswers_h
#define TstEdgeFilletNeutralAnswers_h
// Neutral answers to the edge fillet interfaces' defaults, failure state, radius-parameter and
// point-location queries, for a test class implementing ZOVIPrtEdgeFillet and ZOVIEdgeFillet that
// does not use them: write TstEdgeFilletNeutralAnswers in the class body.
#include "ZOVIPrtEdgeFillet.h"

#define TstEdgeFilletNeutralAnswers                                                                   \
  ZOVEdge_var GetPointOnFilletEdge(ZOVISpecObject_var, ZOVISpecObject_var, ZOVPointOnCurve_var&, ZOVCurve_var&) { \
    return ZOVEdge_var();                                                                             \
  }                                                                                                   \
  double GetDefaultRadius() { return 0.0; }                                                           \
  void SetDefaultRadius(double) {}                                                                    \
  double GetDefaultRadiusWithMargin() { return 0.0; }                                                 \
  int GetFailureGeometryState(int& oState) { return oState = 0; }                                     \
  int SetFailureGeometryState(int*) { return 0; }                                                     \
  ZOVListValZOVISpecObject_var GetRadiusParameters() { return ZOVListValZOVISpecObject_var(); }       \
  void RemoveRadiusParameters() {}                                                                    \
  ZOVListValZOVISpecObject_var* GetVariableRadiusObjects(ZOVListValZOVISpecObject_var&) {             \
    return new ZOVListValZOVISpecObject_var;                                                          \
  }                                                                                                   \
  HRESULT FindEdgeOnElement(ZOVBaseUnknown_var, ZOVEdge*&, ZOVTopData*) { return 0; }             \
  int HasDifferingRadiiOnChain(ZOVBody_var) { return 0; }

#endif
