#ifndef ZOVPrtHybridTopoServices_h
#define ZOVPrtHybridTopoServices_h
// Topology services of the part library on the part's results.
//
// Lists returned by pointer are new and belong to the caller; their cells and points belong to their
// bodies (no reference added).
#include "ZOVIMfBRep.h"
#include "ZOVIPrtContainer.h"
#include "ZOVPrtPropagationTypes.h"
#include "ZOVTopology.h"

typedef ZOVListPtr<ZOVIBRepAccess> ZOVListPtrZOVIBRepAccess;

class ZOV_EXPORT ZOVPrtHybridTopoServices {
 public:
  // The part's solid: the result body of the main body's current shape feature; empty when none.
  static ZOVBody_var GetSolid(const ZOVIPrtContainer_var& iContainer);
  // The result-out of the main body's current shape feature; empty when none.
  static ZOVISpecObject_var GetPartResultOut(const ZOVIPrtContainer_var& iContainer);
  // The feature's result-out; empty for a feature without one.
  static ZOVISpecObject_var GetFeatureResultOut(const ZOVISpecObject_var& iFeature);

  // Draft propagation: the faces of a face reference (or of face accesses) in the body (the part's
  // solid when empty), and in smooth propagation mode the faces reached from them through smooth
  // edges. A new list of faces; empty for what does not decode into faces of the body.
  static ZOVListPtrZOVCell* GetDraftPropagation(const ZOVIPrtContainer_var& iContainer,
                                                const ZOVISpecObject_var& iSelection, ZOVPrtDraftPropagation iMode,
                                                const ZOVBody_var& iBody);
  static ZOVListPtrZOVCell* GetDraftPropagation(const ZOVIPrtContainer_var& iContainer,
                                                ZOVListPtrZOVIBRepAccess* iAccesses, ZOVPrtDraftPropagation iMode,
                                                const ZOVBody_var& iBody);
  // Faces of the part's solid that share an edge with the faces of the accesses (not those faces).
  static ZOVListPtrZOVCell* GetRSurNeighbours(const ZOVIPrtContainer_var& iContainer, ZOVListPtrZOVIBRepAccess* iFaces,
                                              const ZOVISpecObject_var& iFeature);

  // Limits of edge chains: the points of the vertices that end the chains the edges form (a vertex
  // bounding exactly one of the edges), in edge order; a chain closing on itself has one, where its first
  // edge starts. Options are accepted for compatibility.
  static ZOVListPtrZOVPoint* GetEdgesLimits(ZOVListPtrZOVCell* iCells, int iOption1, int iOption2);
  // The same; the edges among the cells are appended to oEdges.
  static ZOVListPtrZOVPoint* GetEdgesLimits(ZOVListPtrZOVCell* iCells, ZOVListPtrZOVEdge& oEdges, int iFlag,
                                            const ZOVIPrtContainer_var& iContainer, int iOption1, int iOption2);
  // Limits of the edges' chains that are not among the given points (by position, within the length
  // tolerance); the edges are appended to oEdges. Options are accepted for compatibility.
  static ZOVListPtrZOVPoint* GetSALimits(ZOVListPtrZOVEdge* iEdges, ZOVListPtrZOVPoint* iPoints, ZOVListPtrZOVEdge& oEdges,
                                         int iFlag, int iOption1, int iOption2);
};

#endif
