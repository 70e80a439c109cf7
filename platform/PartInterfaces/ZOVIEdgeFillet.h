#ifndef ZOVIEdgeFillet_h
#define ZOVIEdgeFillet_h
// An edge fillet: its objects to fillet (edges, faces) held in ribbons, its radius, propagation and
// kept edges. None of the operations builds.
#include "ZOVIFillet.h"
#include "ZOVIVogParm.h"
#include "ZOVTopology.h"

class ZOVIVebbDynAdvancedFillet;
class ZOVDynFilletRibbon;

#define ZOVIEdgeFillet_OPS(X)                                                                          \
  /* Radius of every ribbon; values not above 0 are ignored. */                                        \
  X(HRESULT, SetRadius, (double iRadius), (iRadius))                                                   \
  /* Values the radius objects at the point of every variable ribbon. */                               \
  X(void, SetRadiusValueAtPoint, (const ZOVISpecObject_var& iPoint, double iValue), (iPoint, iValue))  \
  /* Propagation mode 0 to 9 of every ribbon (0 tangency, 1 minimal); larger values are ignored. */    \
  X(HRESULT, SetPropagation, (int iPropagation), (iPropagation))                                       \
  /* Variation of every variable ribbon: 1 linear, 0 smooth (other values ignored). */                 \
  X(void, SetVariation, (int iVariation), (iVariation))                                                \
  /* Files the objects into ribbons: faces and edges of a tangent chain already filleted are refused   \
     ("PrtFilletInp12"), a kept edge too ("PrtFilletInp17"). */                                        \
  X(HRESULT, AddObjectsToFillet, (const ZOVListValZOVISpecObject_var& iObjects), (iObjects))           \
  /* S_OK when an object to fillet, a kept edge or a radius point is selected on the feature, S_FALSE  \
     when none is, E_INVALIDARG without feature. */                                                    \
  X(HRESULT, UpdateObjectsOnFeature, (const ZOVISpecObject_var& iFeature), (iFeature))                 \
  /* A radius point at a vertex, or a point on an edge (ZOVIMfPointOnEdge), of a variable ribbon's     \
     tangent chain ("PrtFilletInp10" when the point is on no ribbon's chain). */                       \
  X(void, AddRadiusPoint, (const ZOVBaseUnknown_var& iPoint, double iValue, ZOVISpecObject_var& ioFormer), \
    (iPoint, iValue, ioFormer))                                                                        \
  /* The first variable ribbon holding the radius point; empty when none does. */                      \
  X(ZOVISpecObject_var, GetVariableRibbonOfPoint, (const ZOVISpecObject_var& iPoint), (iPoint))        \
  /* Kept edges, through the first ribbon. */                                                          \
  X(HRESULT, AddKeepEdges, (const ZOVListValZOVISpecObject_var& iEdges), (iEdges))                     \
  /* Kept edges replaced, through the first ribbon. */                                                 \
  X(HRESULT, SetKeepEdges, (const ZOVListValZOVISpecObject_var& iEdges), (iEdges))                     \
  /* 0 constant radius, 1 variable radius, 2 other. */                                                 \
  X(int, GetFilletType, (), ())                                                                        \
  /* The radius value and parameter of the first constant ribbon. */                                   \
  X(double, GetRadiusValue, (), ())                                                                    \
  X(ZOVISpecObject_var, GetRadiusParameter, (), ())                                                    \
  /* The stored radius at one of the fillet's radius points (its parameter in the last variable        \
     ribbon holding one); 0 when none does. */                                                         \
  X(double, GetRadiusValueAtPoint, (const ZOVISpecObject_var& iPoint), (iPoint))                       \
  /* The radius parameter at one of the fillet's radius points (as GetRadiusValueAtPoint finds it). */ \
  X(ZOVIVogParm_var, GetRadiusParameterAtPoint, (const ZOVISpecObject_var& iPoint), (iPoint))          \
  /* The propagation of every ribbon, 0 when they differ. */                                           \
  X(int, GetCommonPropagation, (), ())                                                                 \
  /* 1 when every variable ribbon varies linearly, else 0. */                                          \
  X(int, GetCommonVariation, (), ())                                                                   \
  /* A new list of the objects of all ribbons, in order (the caller deletes it). */                    \
  X(ZOVListValZOVISpecObject_var*, GetObjectsToFillet, (), ())                                         \
  /* The radius points of a variable fillet: a new list the caller deletes, or null. */                \
  X(ZOVListValZOVISpecObject_var*, GetRadiusPoints, (), ())                                            \
  X(ZOVListValZOVISpecObject_var*, GetKeepEdges, (), ())                                               \
  /* The edge of the input carrying a point specification (a point on an edge as its version reads     \
     it; another point or a plane on the edges iEdge propagates to), the point on its curve (held by   \
     the part's factory: remove it when done) and the curve; empty when none. */                       \
  X(ZOVEdge_var, GetPointOnFilletEdge,                                                                 \
    (ZOVISpecObject_var iPoint, ZOVISpecObject_var iEdge, ZOVPointOnCurve_var& oPoint, ZOVCurve_var& oCurve), \
    (iPoint, iEdge, oPoint, oCurve))                                                                   \
  /* The spine, through the first ribbon (empty when none). */                                         \
  X(HRESULT, SetSpine, (const ZOVISpecObject_var& iSpine), (iSpine))                                   \
  X(HRESULT, GetSpine, (ZOVISpecObject_var & oSpine), (oSpine))                                        \
  /* Bitangency type: 1 a fillet along a spine, else 0. */                                             \
  X(HRESULT, SetBitangencyType, (int iType), (iType))                                                  \
  X(HRESULT, GetBitangencyType, (int& oType), (oType))                                                 \
  /* Trim-ribbon mode, 0 or 1 (read 0 unless 1 is stored). */                                         \
  X(HRESULT, SetTrimRibbonMode, (int iMode), (iMode))                                                  \
  X(HRESULT, GetTrimRibbonMode, (int& oMode), (oMode))                                                 \
  /* A blend vertex at every clean corner where three or more filleted edges meet, with one setback of \
     the length per edge; E_FAIL when none is made or a setback cannot be set up. */                   \
  X(HRESULT, AddBlendVerticesAtCorners, (double* iSetback), (iSetback))                                \
  /* Blend vertices at the fillet's corners: one removed (with its child) when the fillet holds it,   \
     counted, appended to the list. */                                                                 \
  X(HRESULT, RemoveBlendVertex, (const ZOVISpecObject_var& iVertex), (iVertex))                        \
  X(int, GetBlendVertexCount, (), ())                                                                  \
  X(HRESULT, GetBlendVertices, (ZOVListValZOVISpecObject_var & ioVertices), (ioVertices))              \
  /* Cliff-edge mode, 0 or 1 (read 0 unless 1 is stored). */                                           \
  X(HRESULT, SetCliffEdgeMode, (int iMode), (iMode))                                                   \
  X(HRESULT, GetCliffEdgeMode, (int& oMode), (oMode))                                                  \
  /* The edges of the ribbons, appended to the list. */                                                \
  X(HRESULT, GetEdges, (ZOVListValZOVISpecObject_var & ioEdges), (ioEdges))                            \
  /* The first edge specification, or empty. */                                                        \
  X(ZOVISpecObject_var, GetFirstEdge, (), ())                                                          \
  /* The constant radius (or chord length in chordal mode). */                                         \
  X(double, GetRadius, (), ())                                                                         \
  /* Removes the objects that designate the same cells as the given ones; a ribbon left empty goes. */ \
  X(HRESULT, RemoveEdges, (const ZOVListValZOVISpecObject_var& iObjects), (iObjects))                  \
  /* The ribbons' propagation read in turn: a differing value makes it mixed, and a ribbon after a     \
     mix sets it again; 0 when mixed or without ribbon, else the last ribbon's propagation. */         \
  X(int, GetPropagationType, (), ())                                                                   \
  /* 1 when every ribbon rounds at one constant radius. */                                             \
  X(int, IsRadiusConstant, (), ())                                                                     \
  /* The advanced fillet operator on the input body with one operator ribbon per ribbon, configured    \
     as the build does and not run: stored in *ioOperator (the caller's; it owns its ribbons), the     \
     ribbons appended in order. Nothing without an exact input body; a failure stops the ribbons made  \
     so far. */                                                                                        \
  X(HRESULT, ComputePreviewRibbons, (ZOVIVebbDynAdvancedFillet * *ioOperator, ZOVListPtr<ZOVDynFilletRibbon>& ioRibbons), \
    (ioOperator, ioRibbons))                                                                           \
  /* Where a radius point (a vertex reference) lies on the edges a ribbon's edge reference propagates  \
     to: the edge of the input (empty when none), the point on its curve (held by the part's factory:  \
     remove it when done) and the curve; "PrtFilletInp10" thrown when it lies on none. */              \
  X(ZOVEdge_var, LocateRadiusPoint,                                                                    \
    (const ZOVISpecObject_var& iPoint, const ZOVISpecObject_var& iEdge, ZOVPointOnCurve_var& oPoint,   \
     ZOVCurve_var& oCurve),                                                                            \
    (iPoint, iEdge, oPoint, oCurve))                                                                   \
  /* Removes a radius point from the first variable ribbon that holds it. */                            \
  X(void, RemoveRadiusPoint, (const ZOVISpecObject_var& iPoint), (iPoint))                              \
  /* The objects become the fillet's elements: the ribbons' objects go, the new ones are added as      \
     AddObjectsToFillet adds them; refused with its errors, the former objects are put back. */        \
  X(HRESULT, SetObjectsToFillet, (ZOVListValZOVISpecObject_var iObjects), (iObjects))                 \
  /* Removes kept edges from the first ribbon (the first entry matching each). */                      \
  X(void, RemoveKeepEdges, (const ZOVListValZOVISpecObject_var& iEdges), (iEdges))
#define ZOVIEdgeFillet_ALLOPS(X) ZOVIFillet_ALLOPS(X) ZOVIEdgeFillet_OPS(X)
ZOVDeclareInterface(ZOVIEdgeFillet, ZOVIFillet, ZOVIFillet_ALLOPS, ZOVIEdgeFillet_OPS, "")

#endif
