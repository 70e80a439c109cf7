#ifndef ZOVPrtEdgePropagationServices_h
#define ZOVPrtEdgePropagationServices_h
// Edge propagation services of the dress-up features: the chain of edges a selection stands for,
// sharpness of an edge, the ribbon of a fillet holding an edge, the face a fillet produced, and the
// parameter-naming level of an edge fillet. They hold no state.
#include "ZOVIFillet.h"
#include "ZOVIPrtContainer.h"
#include "ZOVPrtPropagationTypes.h"
#include "ZOVTopology.h"

class ZOVTopData;

// Angle under which two faces meeting at an edge make it smooth (half a degree).
constexpr double ZOVPrtSharpnessTolerance = 0.0087266463;

// The edges a B-rep specification propagates to in the body (the part's solid when null): its
// objects of type "ZOVEdge", else its cells, propagated by the mode (minimal: the seeds alone; any
// other: tangency); with the operator flag 1 through the propagation-edge operator (run only on a
// body of exact topology, with the configuration of iConfigFeature), else through the body's own
// propagation. A new list the caller deletes (never null); host errors are passed on.
ZOV_EXPORT ZOVListPtrZOVEdge* GetPropagation(ZOVIPrtContainer_var iContainer, ZOVISpecObject_var iBRepSpec,
                                             ZOVPrtFilletPropagation iMode, ZOVBody_var iBody,
                                             unsigned char iOperatorFlag, ZOVISpecObject_var iConfigFeature);
// The tangent chain, in the feature's body-in, of an edge of its feature-in. ioList is always set to a
// new list (a list it held before is neither used nor deleted). Always 0.
ZOV_EXPORT HRESULT GetEdgesInPropagation(ZOVISpecObject_var iFeature, ZOVEdge_var iEdge, ZOVListPtrZOVEdge*& ioList);
// Position (from 1) of the fillet's ribbon whose edges hold an edge of the B-rep object (same two
// vertices in the same order); 0 when none.
ZOV_EXPORT int GetRibbonForBrep(ZOVBaseUnknown* iBRep, ZOVIFillet_var iFillet, ZOVPrtFilletPropagation& iMode);
// 1 when the edge bounds exactly two faces of the body that meet at more than half a degree.
ZOV_EXPORT int SearchForSharpness(ZOVEdge* iEdge, ZOVBody* iBody, ZOVTopData& iTopData);
// The face of the fillet's feature-in beside its first edge (every edge when iAllEdges): oCell is the
// edge's first cell, replaced by that face when one is found, which is appended to ioFaces.
ZOV_EXPORT void GiveResultFilletFace(ZOVISpecObject_var iFillet, unsigned char& iAllEdges, ZOVCell_var& oCell,
                                     ZOVListPtrZOVFace& ioFaces);
// 1 when the edge fillet's level (22 to 99, or 102 and above) calls for the newer parameter names and
// it has no "NewNLSParameter" attribute; 0 otherwise.
ZOV_EXPORT unsigned char IsRightLevelForNewParameters(ZOVISpecObject_var& iEdgeFillet);

#endif
