#ifndef ZOVIPrtEdgeFillet_h
#define ZOVIPrtEdgeFillet_h
// The part library's own view of an edge fillet: the level of its stored parameter naming, its
// options and the part's defaults, the supporting cell of a position on it, its failure reason,
// forwarders to its blend vertices, setbacks and fillet constraints, its intersection edge's
// operands, and the operator ribbons of one of its ribbons.
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"
#include "ZOVVebbDynAdvancedFillet.h"

class ZOVTopData;

#define ZOVIPrtEdgeFillet_OPS(X)                                                                      \
  /* The fillet's radius parameter: the first of GetRadiusParameters, else a new length "Radius" (or                        \
     "ChordalLength" in chordal mode) made with 5 (range from 0, step 1, default 5), aggregated under                       \
     the fillet and valued with its radius (the part's default radius when not above 0); empty                              \
     without parameter factory. */                                                                                          \
  X(ZOVIVogParm_var, GetRadiusParameter, (), ())                                                                            \
  X(void, RemoveRadiusParameters, (), ())                                                             \
  /* The knowledge-parameter children named "Radius" or "ChordalLength" (the listing reads the name   \
     up to its first "." after the start; the removal compares the whole name). */                     \
  X(ZOVListValZOVISpecObject_var, GetRadiusParameters, (), ())                                        \
  /* The part's default radius of new edge fillets: 5 times the model scale while the part holds     \
     none; with a margin, 1.2 times it. */                                                             \
  X(double, GetDefaultRadius, (), ())                                                                 \
  X(void, SetDefaultRadius, (double iRadius), (iRadius))                                              \
  /* The radius parameters of the radius points on the last edge of the last variable ribbon (else    \
     of its edges before, from the last), when they all hold one radius: a new list the caller        \
     deletes; null for a constant fillet, without such points or with two radii. */                   \
  X(ZOVListValZOVISpecObject_var*, GetRadiusParametersOnLastEdge, (), ())                           \
  /* The setback-value parameter: the first knowledge-parameter child named "SetBackValue" exactly,     \
     else a new length made with 6, valued 10 times the model scale (range from 0, step 1, default    \
     10), aggregated under the fillet; empty without parameter factory. */                              \
  X(ZOVIVogParm_var, GetSetbackParameter, (), ())                                                     \
  /* Empty slot: no effect. */                                                                                              \
  X(void, NoOperation1, (), ())                                                                                             \
  X(double, GetDefaultRadiusWithMargin, (), ())                                                       \
  /* Empty slot: no effect. */                                                                                              \
  X(void, NoOperation2, (), ())                                                                                             \
  /* Removes the limiting element at its first position with its orientation; nothing when it is none \
     of the fillet's. */                                                                                \
  X(void, RemoveLimitingElementWithOrientation, (const ZOVISpecObject_var& iElement), (iElement))     \
  /* The failure diagnostics' state between builds, kept with the extension, not with the part (0 when \
     it is made; 1 a corner not blended, 2 asks the next build failing at a corner for the geometry    \
     locating it, 3 the operator refused a constant radius): the getter copies it out and returns it,   \
     the setter returns the new value. */                                                              \
  X(int, GetFailureGeometryState, (int& oState), (oState))                                            \
  X(int, SetFailureGeometryState, (int* iState), (iState))                                            \
  /* The first edge the ribbons fillet (each ribbon's first element propagated) that lies on the      \
     geometric element's body, one reference added for the caller; left as it is when none. Always 0. */ \
  X(HRESULT, FindEdgeOnElement, (ZOVBaseUnknown_var iElement, ZOVEdge*& oEdge, ZOVTopData* iTopData),  \
    (iElement, oEdge, iTopData))                                                                      \
  /* This fillet's sharp-edge removal option (0 without attribute access); written unchecked. */      \
  X(int, GetSharpEdgeRemoval, (), ())                                                                 \
  X(void, SetSharpEdgeRemoval, (int* iValue), (iValue))                                               \
  /* Validation state of a variable fillet (-99 made without edges, 1 checked, 0 otherwise). */      \
  X(int, GetVarFilletValidation, (), ())                                                              \
  X(void, SetVarFilletValidation, (int* iState), (iState))                                            \
  /* An element located on an edge chain (searched from its first edge) with the geometry factory's     \
     operators: LocateLimitOnEdges takes a point, a plane, a plane feature (from level 9) or the first  \
     vertex of the element's body (else does nothing); LocatePointOnEdges a point (the nearest edge     \
     whose parameter range, widened by the tolerance, holds a foot of it; failing any, one just beyond, \
     moved to the nearer end); LocatePlaneOnEdges a plane (its last crossing, distance 0). The distance \
     is -1.0 until found; "PrtFilletInp10" thrown when the element lies on no edge. */                  \
  X(void, LocateLimitOnEdges,                                                                         \
    (const ZOVBaseUnknown_var& iFactory, const ZOVBaseUnknown_var& iElement, const ZOVListPtrZOVEdge& iEdges, \
     ZOVCurve_var& oCurve, ZOVPointOnCurve_var& oPoint, ZOVEdge_var& oEdge, double& oDistance),           \
    (iFactory, iElement, iEdges, oCurve, oPoint, oEdge, oDistance))                                   \
  X(void, LocatePointOnEdges,                                                                         \
    (const ZOVBaseUnknown_var& iFactory, const ZOVBaseUnknown_var& iPoint, const ZOVListPtrZOVEdge& iEdges, \
     ZOVCurve_var& oCurve, ZOVPointOnCurve_var& oPoint, ZOVEdge_var& oEdge, double& oDistance),           \
    (iFactory, iPoint, iEdges, oCurve, oPoint, oEdge, oDistance))                                     \
  X(void, LocatePlaneOnEdges,                                                                         \
    (const ZOVBaseUnknown_var& iFactory, const ZOVBaseUnknown_var& iPlane, const ZOVListPtrZOVEdge& iEdges, \
     ZOVCurve_var& oCurve, ZOVPointOnCurve_var& oPoint, ZOVEdge_var& oEdge, double& oDistance),           \
    (iFactory, iPlane, iEdges, oCurve, oPoint, oEdge, oDistance))                                     \
  /* The parting element (attribute "Parting", made on first write; empty removes it): a plane the     \
     fillet is kept on the normal side of, the input on the other. */                                   \
  X(HRESULT, SetParting, (const ZOVISpecObject_var& iElement), (iElement))                           \
  X(HRESULT, GetParting, (ZOVISpecObject_var & oElement), (oElement))                               \
  X(HRESULT, AddIntersectionFirstOperand, (const ZOVISpecObject_var& iFeature), (iFeature))           \
  X(HRESULT, GetIntersectionFirstOperands, (ZOVListValZOVISpecObject_var * *oOperands), (oOperands))  \
  X(HRESULT, RemoveIntersectionFirstOperand, (const ZOVISpecObject_var& iFeature), (iFeature))        \
  X(HRESULT, AddIntersectionSecondOperand, (const ZOVISpecObject_var& iFeature), (iFeature))          \
  X(HRESULT, GetIntersectionSecondOperands, (ZOVListValZOVISpecObject_var * *oOperands), (oOperands)) \
  X(HRESULT, RemoveIntersectionSecondOperand, (const ZOVISpecObject_var& iFeature), (iFeature))       \
  /* The resolve mode of the fillet's intersection edges from its propagation; S_OK once set. */       \
  X(HRESULT, UpdateIntersectionResolveMode, (), ())                                                   \
  /* The intersection edge featurized from a selected edge of the fillet's input (kind 8: exact,      \
     else smooth, its C1 mode set), aggregated under the fillet and held in "BrepIntersection" in     \
     place of the former one. Throws "PrtFilletInp39" when the selection gives none (the stored one   \
     kept); E_FAIL without attribute access. The two integers are not read. */                        \
  X(HRESULT, FeaturizeIntersectionEdge,                                                               \
    (int& iKind, int iUnused1, int iUnused2, const ZOVBaseUnknown_var& iSelection, ZOVISpecObject_var& oEdge), \
    (iKind, iUnused1, iUnused2, iSelection, oEdge))                                                    \
  /* Takes the held intersection edge out of "BrepIntersection" and of its father's children: S_OK,   \
     E_FAIL when none is held or it has no father (then it stays held). */                            \
  X(HRESULT, RemoveBrepIntersection, (), ())                                                          \
  /* The intersection edge held in "BrepIntersection" (E_FAIL without one) and its operands: the lists \
     handed out are new (the caller deletes them; the first always made, empty without edge). Adding  \
     makes the edge when it is missing (its resolve mode from the propagation, made the fillet's       \
     element) and appends a feature not yet listed; the first side then updates the resolve mode and   \
     answers that update. Removing writes the list back; E_FAIL without edge (first side: or without   \
     feature). */                                                                                       \
  X(HRESULT, GetIntersectionEdge, (ZOVISpecObject_var & oEdge), (oEdge))                              \
  /* The faces of the fillet's input that the first operands (iFirst alone when given) made along the  \
     held intersection edge, appended once each; E_FAIL without the operand lists or an input. */       \
  X(HRESULT, GetIntersectionFaces, (ZOVListPtrZOVFace & ioFaces, const ZOVISpecObject_var& iFirst),   \
    (ioFaces, iFirst))                                                                                \
  /* The part's defaults for new edge fillets (sharp-edge removal, conic mode and ratio): the out     \
     value is left as it is while the part holds none. */                                              \
  X(HRESULT, GetDefaultSharpEdgeRemoval, (int& oValue), (oValue))                                     \
  X(HRESULT, SetDefaultSharpEdgeRemoval, (int iValue), (iValue))                                      \
  /* The level of ModifFillet1 in the stored configuration (untouched without one); always 0. */     \
  X(HRESULT, GetFilletModificationLevel, (unsigned short& oLevel), (oLevel))                          \
  /* Options the operator ribbons read: the chordal mode (0 first; E_FAIL without attribute access),  \
     the conic ratio parameter (E_FAIL, the out value untouched, without one) and its stored value     \
     (0.0 first; E_FAIL without parameter). */                                                          \
  X(HRESULT, GetChordalMode, (int* oMode), (oMode))                                                   \
  /* Chordal mode 1: the radii are the chords of the sections. E_FAIL for a mode not 0 or 1. */         \
  X(HRESULT, SetChordalMode, (int* iMode), (iMode))                                                   \
  /* Conic mode (0 circular section): 0 first; E_FAIL without attribute access. */                     \
  X(HRESULT, GetConicMode, (int* oMode), (oMode))                                                     \
  /* Conic mode (1: a conic section of the ratio; E_FAIL for a mode not 0 or 1) and the ratio, stored   \
     in the conic ratio parameter (E_FAIL without one: CreateConicParameters makes it). */             \
  X(HRESULT, SetConicMode, (int* iMode), (iMode))                                                     \
  X(HRESULT, GetConicRatio, (ZOVIVogParm_var & oRatio), (oRatio))                                     \
  X(HRESULT, GetConicRatioValue, (double* oValue), (oValue))                                          \
  X(HRESULT, SetConicRatio, (double* iRatio), (iRatio))                                               \
  /* The conic ratio parameter, made once (0.5, 0 to 1, step 0.1, access level 0) and held under the   \
     conic ratio key; 0, E_FAIL without parameter factory. */                                          \
  X(HRESULT, CreateConicParameters, (), ())                                                           \
  X(HRESULT, GetDefaultConicMode, (int& oMode), (oMode))                                              \
  X(HRESULT, SetDefaultConicMode, (int* iMode), (iMode))                                              \
  X(HRESULT, GetDefaultConicParameter, (double& oRatio), (oRatio))                                    \
  X(HRESULT, SetDefaultConicParameter, (double* iRatio), (iRatio))                                    \
  /* The radius points of the variable ribbons, duplicates removed, in a new list the caller deletes;  \
     the ribbon of each point is appended to ioRibbons (one entry per point, duplicates kept). */      \
  X(ZOVListValZOVISpecObject_var*, GetVariableRadiusObjects, (ZOVListValZOVISpecObject_var & ioRibbons), \
    (ioRibbons))                                                                                      \
  /* Forwarders to blend vertices, setbacks and fillet constraints: E_FAIL when the object is not one,  \
     else 0 whatever it answered. The free setback parameters are those of setbacks whose constraint   \
     has no input element. */                                                                           \
  X(HRESULT, GetBlendVertexSetbacks,                                                                  \
    (const ZOVBaseUnknown_var& iVertex, ZOVListValZOVISpecObject_var& ioSetbacks, int& oCount),         \
    (iVertex, ioSetbacks, oCount))                                                                     \
  X(HRESULT, GetBlendVertexSetbackParameters,                                                         \
    (const ZOVBaseUnknown_var& iVertex, ZOVListValZOVISpecObject_var& ioParameters), (iVertex, ioParameters)) \
  X(HRESULT, GetBlendVertexPoint, (const ZOVBaseUnknown_var& iVertex, ZOVMathPoint& oPoint), (iVertex, oPoint)) \
  X(HRESULT, GetSetbackConstraintAndValue,                                                            \
    (const ZOVBaseUnknown_var& iSetback, ZOVISpecObject_var& oConstraint, ZOVISpecObject_var& oValue),   \
    (iSetback, oConstraint, oValue))                                                                   \
  X(HRESULT, GetSetbackValue, (const ZOVBaseUnknown_var& iSetback, double& oValue), (iSetback, oValue)) \
  X(HRESULT, SetSetbackValue, (const ZOVBaseUnknown_var& iSetback, double iValue), (iSetback, iValue))  \
  X(HRESULT, GetFilletConstraintElements,                                                             \
    (const ZOVBaseUnknown_var& iConstraint, ZOVISpecObject_var& oElement, ZOVISpecObject_var& oEdge,    \
     ZOVISpecObject_var& oPoint, ZOVISpecObject_var& oRadius),                                          \
    (iConstraint, oElement, oEdge, oPoint, oRadius))                                                   \
  /* Removes the blend vertices with a setback on the edge (an edge or intersection edge reference,   \
     or the same intersection result), each once; a comparison that fails is no match. Always S_OK. */ \
  X(HRESULT, RemoveBlendVerticesOnEdge, (const ZOVBaseUnknown_var& iEdge), (iEdge))                  \
  X(HRESULT, SetFilletType, (int* iType), (iType))                                                    \
  /* 1 when "FeatureKeep" is absent, holds no value or none of its flags 8, 16, 32 (no fillet type).   \
     SetFilletType records the types 0 to 2 in an existing "FeatureKeep", its bits 0-2 kept (another    \
     type, or no attribute, leaves it as it is), then hands the type unchanged to a constant first      \
     ribbon. 0. */                                                                                      \
  X(int, IsFilletTypeUnset, (), ())                                                                   \
  X(HRESULT, GetAutoKeepEdge, (unsigned char* oValue), (oValue))                                      \
  /* Options kept under their own names, made on their first write: automatic keep edges and zero     \
     setbacks (booleans), relative setbacks (an integer); an absent one reads false or 0. */           \
  X(HRESULT, SetAutoKeepEdge, (unsigned char* iValue), (iValue))                                      \
  X(HRESULT, GetZeroSetbackActivation, (unsigned char& oValue), (oValue))                             \
  X(HRESULT, SetZeroSetbackActivation, (unsigned char* iValue), (iValue))                             \
  /* The preview's operator and its ribbons (ZOVIEdgeFillet::ComputePreviewRibbons), the ribbons in a  \
     new list the caller deletes. */                                                                  \
  X(HRESULT, GetPreviewRibbons,                                                                       \
    (ZOVIVebbDynAdvancedFillet * *ioOperator, ZOVListPtr<ZOVDynEdgeFilletRibbon> * *oRibbons),         \
    (ioOperator, oRibbons))                                                                          \
  X(ZOVDynEdgeFilletRibbon*, CreateConstantDynRibbon, (const ZOVISpecObject_var& iRibbon, const ZOVListPtrZOVEdge& iEdges), \
    (iRibbon, iEdges))                                                                                 \
  /* Operator ribbons of one spec ribbon, owned by the caller: a constant ribbon's, its elements      \
     filtered by the propagation and laid out in edge sets (face borders sorted under iSortBorders); \
     a variable ribbon's one (none without radius); one over the given edges with a constant         \
     ribbon's settings. The variable flag is not read. */                                              \
  X(ZOVListPtrZOVDynFilletRibbon, CreateDynRibbons,                                                   \
    (ZOVGeoFactory * iFactory, const ZOVISpecObject_var& iRibbon, ZOVBody* iBody, int iSortBorders),   \
    (iFactory, iRibbon, iBody, iSortBorders))                                                          \
  X(ZOVListPtrZOVDynFilletRibbon, CreateVariableDynRibbons,                                           \
    (ZOVGeoFactory * iFactory, const ZOVISpecObject_var& iRibbon, ZOVBody* iBody, int iVariable),      \
    (iFactory, iRibbon, iBody, iVariable))                                                         \
  /* 1 when radius points of the variable ribbons, all points on edges, carry differing values on one  \
     tangent chain (propagated in iBody) across two ribbons while each edge holds one value; else 0. */ \
  X(int, HasDifferingRadiiOnChain, (ZOVBody_var iBody), (iBody))                                      \
  X(HRESULT, GetRelativeSetbackActivation, (int& oValue), (oValue))                                   \
  X(HRESULT, SetRelativeSetbackActivation, (int* iValue), (iValue))                                   \
  /* The cell of the fillet's input body carrying a position (a point), no reference added; E_FAIL    \
     when none. */                                                                                     \
  X(HRESULT, GetSupportCell, (const ZOVISpecObject_var& iPosition, ZOVCell*& oCell, ZOVTopData* iTopData), \
    (iPosition, oCell, iTopData))                                                                    \
  /* Ribbon tracks wanted (1) or not (0, the default): "TrackActivation". E_INVALIDARG for others. */ \
  X(HRESULT, SetTrackActivation, (int iActive), (iActive))                                          \
  X(int, GetTrackActivation, (), ())                                                                  \
  /* Where a radius position lies on the fillet's input: the edge (empty when none), the point on its  \
     curve (a new point of the part's factory, held by it: remove it when done) and the curve. A point \
     on an edge gives its own, read by its version; another position is located on the edges iElement \
     propagates to (the fillet's propagation), "PrtFilletInp10" thrown when it lies on none. */        \
  X(ZOVEdge_var, LocatePointOnEdge,                                                                   \
    (const ZOVBaseUnknown_var& iPosition, const ZOVISpecObject_var& iElement, ZOVPointOnCurve_var& oPoint, \
     ZOVCurve_var& oCurve),                                                                           \
    (iPosition, iElement, oPoint, oCurve))
#define ZOVIPrtEdgeFillet_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtEdgeFillet_OPS(X)
ZOVDeclareInterface(ZOVIPrtEdgeFillet, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtEdgeFillet_OPS, "")

#endif
