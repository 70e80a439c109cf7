#ifndef ZOVPrtLimitServices_h
#define ZOVPrtLimitServices_h
// Where a dress-up stops and where its inputs come from: the limit cells of faces (their boundary
// edges, optionally only the sharp ones), the same limits as B-rep accesses or as featurized edge
// references, checks on a fillet's inputs, and entry points to the part library's topology services.
//
// Face references are the face B-rep references of the platform (ZOVIMfRsur); B-rep accesses are the
// decoded accesses (ZOVIBRepAccess), an edge access being one of dimension 1. Lists returned by
// pointer are new and belong to the caller; an access in them holds one reference for the caller.
#include "ZOVIMfBRep.h"
#include "ZOVIContainer.h"
#include "ZOVIPrtContainer.h"
#include "ZOVPrtHybridTopoServices.h"
#include "ZOVTopology.h"

class ZOVTopData;

// Boundary edges of the faces (the caller's faces, after the face reference's faces, decoded in the
// feature, are appended; with face propagation 1 the caller's list is first replaced by the faces
// smoothly propagated from the reference's faces), in the body: the feature's first body, else iBody,
// else the part's solid. With sharp-only 1, only the sharp edges. Host errors are passed on.
ZOV_EXPORT ZOVListPtrZOVCell GetLimitCells(ZOVTopData& iTopData, ZOVIPrtContainer_var iContainer, ZOVIMfRsur* iFaceRef,
                                           ZOVListPtrZOVFace& ioFaces, ZOVISpecObject_var iFeature,
                                           int iFacePropagation, int iSharpOnly, ZOVBody_var iBody);
// The sharp limit edges decoded as accesses in the feature (the part's result-out when null).
ZOV_EXPORT ZOVListPtrZOVIBRepAccess* GetLimits(ZOVTopData& iTopData, ZOVIPrtContainer_var iContainer,
                                               ZOVIMfRsur* iFaceRef, ZOVListPtrZOVFace& ioFaces,
                                               ZOVISpecObject_var iFeature, int iFacePropagation);
ZOV_EXPORT ZOVListPtrZOVIBRepAccess* GetLimits(ZOVTopData& iTopData, ZOVIPrtContainer_var iContainer,
                                               ZOVIMfRsur* iFaceRef, ZOVISpecObject_var iFeature, int iFacePropagation);
// The chamfer's limits: the sharp limit edges of the B-rep feature's face, featurized as edge
// references in the context of the feature's input (of the chamfer's reference element in modes 1 and
// 4). The scope of decoding: iScopeFeature, else the feature itself when it is no shape feature.
ZOV_EXPORT ZOVListValZOVISpecObject_var* GetLimits(ZOVTopData& iTopData, ZOVIMfBRepFeature_var iBRepFeature,
                                                   ZOVISpecObject_var iFeature, ZOVListPtrZOVFace& ioFaces,
                                                   ZOVISpecObject_var iScopeFeature, int iFacePropagation);
ZOV_EXPORT ZOVListValZOVISpecObject_var* GetLimits(ZOVTopData& iTopData, ZOVIMfBRepFeature_var iBRepFeature,
                                                   ZOVISpecObject_var iFeature, ZOVISpecObject_var iScopeFeature,
                                                   int iFacePropagation);
// The operand features of the fillet's first edge (an intersection edge) that do not lie in the
// fillet's body (appended to ioNotInBody), and those that come after the fillet in it (ioAfterFillet).
ZOV_EXPORT void CheckSameBodyAndLinearity(ZOVISpecObject_var& iFillet, ZOVListValZOVISpecObject_var& ioNotInBody,
                                          ZOVListValZOVISpecObject_var& ioAfterFillet);
// 1 when the limiting element is the very support object of the fillet.
ZOV_EXPORT int IsLimitingElementValid(ZOVISpecObject_var iFillet, ZOVISpecObject_var iLimitingElement);

ZOV_EXPORT ZOVBody_var GetSolid(ZOVIPrtContainer_var iContainer);
ZOV_EXPORT ZOVISpecObject_var GetPartResultOut(ZOVIPrtContainer_var iContainer);
ZOV_EXPORT ZOVISpecObject_var GetFeatureResultOut(ZOVISpecObject_var iFeature);
ZOV_EXPORT ZOVListPtrZOVPoint* GetEdgesLimits(ZOVListPtrZOVCell* iCells, int iOption1, int iOption2);
ZOV_EXPORT ZOVListPtrZOVPoint* GetEdgesLimits(ZOVListPtrZOVCell* iCells, ZOVListPtrZOVEdge& oEdges, int iFlag,
                                              ZOVIPrtContainer_var iContainer, int iOption1, int iOption2);
ZOV_EXPORT ZOVListPtrZOVPoint* GetSALimits(ZOVListPtrZOVEdge* iEdges, ZOVListPtrZOVPoint* iPoints, int iOption1,
                                           int iOption2);
ZOV_EXPORT ZOVListPtrZOVPoint* GetSALimits(ZOVListPtrZOVEdge* iEdges, ZOVListPtrZOVPoint* iPoints,
                                           ZOVListPtrZOVEdge& oEdges, int iFlag, int iOption1, int iOption2);
// Edge access: its sharpness; face access: 1 when its face has a sharp limit edge (errors swallowed).
ZOV_EXPORT unsigned char IsBrepSharp(ZOVIBRepAccess_var iAccess, ZOVISpecObject_var iFeature,
                                     ZOVIContainer_var iContainer, ZOVTopData& iTopData);

#endif
