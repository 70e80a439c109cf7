#ifndef ZOVPrtTopologyServices_h
#define ZOVPrtTopologyServices_h
#include <memory>
// Topology queries on B-rep selections (spec objects answering ZOVIMfBRep): ends of edge chains,
// corners where chains meet, clean corners, faces of edges, orientations and length ratios.
//
// Cells come from the selections' listings: in a context (always the empty one here) and by option.
// Lists handed out by pointer are new and belong to the caller; their cells belong to their body.
#include "ZOVIContainer.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIDraft.h"
#include "ZOVTopology.h"

// The two free ends of the edges of one selection; outputs unchanged when the edges do not form one
// chain (or the selection does not decode). A closed chain gives one vertex as both.
ZOV_EXPORT void GetExtremities(ZOVVertex*& oStart, ZOVVertex*& oEnd, const ZOVISpecObject_var& iEdgeSelection,
                               double iTolerance);
// The selections one of whose ends lies within the tolerance of the vertex: a new list, or null when
// fewer than two (no corner) or the vertex is null.
ZOV_EXPORT void GetConnectedEdges(ZOVVertex* iVertex, const ZOVListValZOVISpecObject_var* iEdgeSelections,
                                  ZOVListValZOVISpecObject_var*& oSelections, double iTolerance);
// Corners shared by several chains, as consecutive groups: vertex k, counts[k] selections. Both lists
// are new (empty with no input).
ZOV_EXPORT void GetConnectedEdges(const ZOVListValZOVISpecObject_var* iEdgeSelections, ZOVListPtrZOVVertex*& oVertices,
                                  ZOVListValZOVISpecObject_var*& oSelections, ZOVRawCollint& oCounts, int iUnused,
                                  const ZOVBody_var& iUnusedBody, double iTolerance);
// 1 when the vertex is a clean corner of the selected edges: at least three selections, and no sharp
// edge of the body other than theirs arrives at the vertex.
ZOV_EXPORT int VerifyVertex(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var* iEdgeSelections, ZOVBody_var& iBody,
                            ZOVIPrtContainer_var iContainer, ZOVISpecObject_var iFeature, double iTolerance);
ZOV_EXPORT void GetEdgesFromListOfFaces(const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVCell& ioEdges);
ZOV_EXPORT void GetFacesFromListOfSpecs(const ZOVListValZOVISpecObject_var* iSelections, ZOVListPtrZOVCell& ioFaces);
// Faces beside an edge selection: side 0 both sides, 1 or 2 one side.
ZOV_EXPORT ZOVListPtrZOVCell GetFaces(ZOVISpecObject_var& iFeature, ZOVISpecObject_var& iEdgeSelection, int iSide);
// The candidate faces on one side of an intersection edge (side 1: from its second operands, side 2:
// from its first): those that are faces of the result of one of that side's features.
ZOV_EXPORT ZOVListPtrZOVCell GetFaces(ZOVISpecObject_var& iFeature, ZOVIMfIntersectionEdge_var& iIntersectionEdge,
                                      ZOVEdge_var& iEdge, ZOVListPtrZOVCell& iCandidates, int iSide);
ZOV_EXPORT int GetFEdgeOrientation(const ZOVISpecObject_var& iEdgeSelection);
ZOV_EXPORT int GetFSurOrientation(const ZOVISpecObject_var& iFaceSelection);
// The length as a fraction of the selection's total edge length (from the other end when the
// orientation is -1), clamped to [0, 1]. E_INVALIDARG when the edges are shorter than the length or
// have no length (the ratio is then left as it was, clamped).
ZOV_EXPORT HRESULT ComputeRatio(double& ioRatio, double iLength, ZOVISpecObject_var& iEdgeSelection, int iOrientation);
// 1 for a selection of exactly two edges closing on themselves whose first decodes, in the body, to
// an access of two cells.
ZOV_EXPORT unsigned char IsClosedEdge(ZOVIMfBRepFeature_var iBRepFeature, ZOVBody_var iBody, ZOVIContainer_var iContainer);

// The faces of the feature's result that the feature created itself, appended in the result's
// order. E_FAIL for a null feature or one without naming scope.
ZOV_EXPORT HRESULT GetCreatedFacesInCreatingScope(ZOVISpecObject_var& iFeature, ZOVListPtrZOVCell& ioFaces);
// The face of the draft's result that the draft modified (the last one); left as it was when there
// is none. Always S_OK.
ZOV_EXPORT HRESULT GetDraftedFace(ZOVIDraft_var& iDraft, ZOVFace_var& oFace);
// What became of a decoded cell in the feature's result: the first access of the result's cells that
// name what it names and that the feature made (iReportType: created, modified or drafted), else the
// access itself. E_FAIL for a null access.
ZOV_EXPORT HRESULT GetModifiedBRep(ZOVIBRepAccess_var& iAccess, ZOVISpecObject* iFeature, int iReportType,
                                   ZOVIBRepAccess_var& oAccess);

// The edge a setback (ZOVIPrtSetBack) is measured along: its fillet constraint's input edge, or the
// edge selection a chamfer's corner setback holds (only with its length parameter when iWithValue).
ZOV_EXPORT ZOVISpecObject_var ZOVPrtSetbackEdge(const ZOVISpecObject_var& iSetback, bool iWithValue = true);
// The edges of setbacks and the vertices those edges meet at, each with the number of edges reaching
// it, at the container's distance tolerance.
struct ZOVPrtSetbackCorners {
  ZOVListValZOVISpecObject_var selections;
  std::unique_ptr<ZOVListPtrZOVVertex> vertices;
  ZOVRawCollint counts;
};
ZOV_EXPORT void ZOVPrtConnectSetbackEdges(const ZOVListValZOVISpecObject_var& iSetbacks,
                                          const ZOVIPrtContainer_var& iContainer, ZOVPrtSetbackCorners& oCorners,
                                          bool iWithValue = true);
// The vertex where the edges of corner setbacks (ZOVIPrtSetBack) meet, among the corners their edges
// share: the only one, else the first that every edge touches; null when none.
ZOV_EXPORT ZOVVertex* ZOVPrtCornerOfSetbacks(const ZOVListValZOVISpecObject_var& iSetbacks,
                                             const ZOVIPrtContainer_var& iContainer);

#endif
