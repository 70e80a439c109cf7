/*
 * Supplies ready-made method bodies that a test class takes in by expanding one macro inside its
 * own body. The bodies keep no state and call none of each other, so they can be called in any
 * order and a setter never changes what a getter later returns. Most results are built on the spot
 * from constants, nulls or empty lists. The exception in form is GetRadiusParameter, which returns
 * a small struct by value and leaves the final type to be settled at the call site by the struct's
 * conversion operators. That struct therefore has to be declared before the point where the macro
 * is expanded.
 */
#ifndef TstEdgeFilletNeutralAnswers_h
#define TstEdgeFilletNeutralAnswers_h
// Neutral answers to the edge fillet interfaces' defaults, failure state, radius-parameter and
// point-location queries, for a test class implementing ZOVIPrtEdgeFillet and ZOVIEdgeFillet that
// does not use them: write TstEdgeFilletNeutralAnswers in the class body.
#include "ZOVIPrtEdgeFillet.h"

// A null answer to GetRadiusParameter, which both edge fillet interfaces name, each with its own
// smart pointer.
struct TstNullRadiusParameter {
  // C++ cannot overload two methods on return type alone, so a single GetRadiusParameter serves
  // both pointer types through this pair of conversions. The type being initialized picks the
  // operator: a result stored in a ZOVISpecObject_var comes through here, as a newly built empty
  // pointer. The operator is const and reads no member, so it works on the temporary that the
  // method returns.
  operator ZOVISpecObject_var() const { return ZOVISpecObject_var(); }
  // Chosen when the caller stores the result in a ZOVIVogParm_var. A place that would accept
  // either pointer type equally, such as a call overloaded on both, is ambiguous and does not
  // compile. With auto no conversion runs and the caller holds the struct itself, which has no
  // arrow operator, so callers need to name the pointer type they want.
  operator ZOVIVogParm_var() const { return ZOVIVogParm_var(); }
};

// Void setters drop their argument: after SetDefaultRadius(2.5), GetDefaultRadius still gives 0.0.
// Most HRESULT methods return E_FAIL, but FindEdgeOnElement, SetFilletType and
// SetDefaultSharpEdgeRemoval return 0, which is S_OK. GetFailureGeometryState is the one method
// that writes an output argument, so elsewhere, even after S_OK, the caller's variable keeps its
// earlier value. GetVariableRadiusObjects allocates a new list on each call and keeps no pointer
// to it. Every line but the last must end in its backslash, and a line comment inside would
// swallow the rest of the macro. Members take the access level in force where it is expanded, and
// the class cannot declare the same signatures again.
#define TstEdgeFilletNeutralAnswers                                                                   \
  ZOVEdge_var GetPointOnFilletEdge(ZOVISpecObject_var, ZOVISpecObject_var, ZOVPointOnCurve_var&, ZOVCurve_var&) { \
    return ZOVEdge_var();                                                                             \
  }                                                                                                   \
  ZOVEdge_var LocateRadiusPoint(const ZOVISpecObject_var&, const ZOVISpecObject_var&, ZOVPointOnCurve_var&, \
                                ZOVCurve_var&) {                                                      \
    return ZOVEdge_var();                                                                             \
  }                                                                                                   \
  void RemoveRadiusPoint(const ZOVISpecObject_var&) {}                                                \
  HRESULT SetObjectsToFillet(ZOVListValZOVISpecObject_var) { return E_NOTIMPL; }                      \
  void RemoveKeepEdges(const ZOVListValZOVISpecObject_var&) {}                                        \
  void LocateLimitOnEdges(const ZOVBaseUnknown_var&, const ZOVBaseUnknown_var&, const ZOVListPtrZOVEdge&, \
                          ZOVCurve_var&, ZOVPointOnCurve_var&, ZOVEdge_var&, double&) {}                \
  void LocatePointOnEdges(const ZOVBaseUnknown_var&, const ZOVBaseUnknown_var&, const ZOVListPtrZOVEdge&, \
                          ZOVCurve_var&, ZOVPointOnCurve_var&, ZOVEdge_var&, double&) {}                \
  void LocatePlaneOnEdges(const ZOVBaseUnknown_var&, const ZOVBaseUnknown_var&, const ZOVListPtrZOVEdge&, \
                          ZOVCurve_var&, ZOVPointOnCurve_var&, ZOVEdge_var&, double&) {}                \
  double GetDefaultRadius() { return 0.0; }                                                           \
  int GetPropagationType() { return 0; }                                                              \
  void SetDefaultRadius(double) {}                                                                    \
  double GetDefaultRadiusWithMargin() { return 0.0; }                                                 \
  void NoOperation1() {}                                                                              \
  void NoOperation2() {}                                                                              \
  int GetFailureGeometryState(int& oState) { return oState = 0; }                                     \
  int SetFailureGeometryState(int*) { return 0; }                                                     \
  ZOVListValZOVISpecObject_var GetRadiusParameters() { return ZOVListValZOVISpecObject_var(); }       \
  void RemoveRadiusParameters() {}                                                                    \
  ZOVListValZOVISpecObject_var* GetVariableRadiusObjects(ZOVListValZOVISpecObject_var&) {             \
    return new ZOVListValZOVISpecObject_var;                                                          \
  }                                                                                                   \
  HRESULT FindEdgeOnElement(ZOVBaseUnknown_var, ZOVEdge*&, ZOVTopData*) { return 0; }             \
  int HasDifferingRadiiOnChain(ZOVBody_var) { return 0; }                                            \
  HRESULT GetConicRatio(ZOVIVogParm_var&) { return E_FAIL; }                                          \
  HRESULT GetConicRatioValue(double*) { return E_FAIL; }                                              \
  int IsFilletTypeUnset() { return 1; }                                                               \
  HRESULT SetFilletType(int*) { return 0; }                                                           \
  HRESULT SetDefaultSharpEdgeRemoval(int) { return 0; }                                               \
  void RemoveLimitingElementWithOrientation(const ZOVISpecObject_var&) {}                             \
  HRESULT GetBlendVertexSetbacks(const ZOVBaseUnknown_var&, ZOVListValZOVISpecObject_var&, int&) { return E_FAIL; } \
  HRESULT GetBlendVertexSetbackParameters(const ZOVBaseUnknown_var&, ZOVListValZOVISpecObject_var&) { return E_FAIL; } \
  HRESULT GetBlendVertexPoint(const ZOVBaseUnknown_var&, ZOVMathPoint&) { return E_FAIL; }            \
  HRESULT GetSetbackConstraintAndValue(const ZOVBaseUnknown_var&, ZOVISpecObject_var&, ZOVISpecObject_var&) { \
    return E_FAIL;                                                                                    \
  }                                                                                                   \
  HRESULT GetSetbackValue(const ZOVBaseUnknown_var&, double&) { return E_FAIL; }                      \
  HRESULT SetSetbackValue(const ZOVBaseUnknown_var&, double) { return E_FAIL; }                       \
  HRESULT GetFilletConstraintElements(const ZOVBaseUnknown_var&, ZOVISpecObject_var&, ZOVISpecObject_var&, \
                                      ZOVISpecObject_var&, ZOVISpecObject_var&) {                     \
    return E_FAIL;                                                                                    \
  }                                                                                                   \
  HRESULT GetIntersectionEdge(ZOVISpecObject_var&) { return E_FAIL; }                                 \
  HRESULT GetIntersectionFirstOperands(ZOVListValZOVISpecObject_var**) { return E_FAIL; }             \
  HRESULT GetIntersectionSecondOperands(ZOVListValZOVISpecObject_var**) { return E_FAIL; }            \
  HRESULT AddIntersectionFirstOperand(const ZOVISpecObject_var&) { return E_FAIL; }                   \
  HRESULT AddIntersectionSecondOperand(const ZOVISpecObject_var&) { return E_FAIL; }                  \
  HRESULT RemoveIntersectionFirstOperand(const ZOVISpecObject_var&) { return E_FAIL; }                \
  HRESULT RemoveIntersectionSecondOperand(const ZOVISpecObject_var&) { return E_FAIL; }               \
  HRESULT UpdateIntersectionResolveMode() { return E_FAIL; }                                          \
  HRESULT GetIntersectionFaces(ZOVListPtrZOVFace&, const ZOVISpecObject_var&) { return E_FAIL; }         \
  ZOVListPtrZOVDynFilletRibbon CreateDynRibbons(ZOVGeoFactory*, const ZOVISpecObject_var&, ZOVBody*, int) { \
    return ZOVListPtrZOVDynFilletRibbon();                                                            \
  }                                                                                                   \
  ZOVDynEdgeFilletRibbon* CreateConstantDynRibbon(const ZOVISpecObject_var&, const ZOVListPtrZOVEdge&) { \
    return nullptr;                                                                                   \
  }                                                                                                   \
  ZOVListPtrZOVDynFilletRibbon CreateVariableDynRibbons(ZOVGeoFactory*, const ZOVISpecObject_var&, ZOVBody*, int) { \
    return ZOVListPtrZOVDynFilletRibbon();                                                            \
  }                                                                                   \
  ZOVIVogParm_var GetSetbackParameter() { return ZOVIVogParm_var(); }                                                 \
  TstNullRadiusParameter GetRadiusParameter() { return {}; }                                                          \
  HRESULT CreateConicParameters() { return E_FAIL; }

#endif
