#ifndef ZOVPrtManipulationHandleServices_h
#define ZOVPrtManipulationHandleServices_h
// Drag handles of dress-up features for the host's direct-manipulation commands: an origin and a
// direction (not normalised) placed on a selected face.
#include "ZOVISpecObject.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVIMfBRep.h"
#include "ZOVTopology.h"

// The edge's middle point (at the halfway parameter between its vertices) and, when it has both,
// its start and end points (left as they were otherwise). E_FAIL when the cell is no edge.
ZOV_EXPORT HRESULT ComputeCharacteristicPointOfAnEdge(const ZOVCell_var& iCell, ZOVMathPoint& oMiddle,
                                                      ZOVMathPoint& oStart, ZOVMathPoint& oEnd);
// The handle of a constant fillet of the edge of the body: from the edge's middle M toward the
// centre C of the rolling ball there (C - M); C is the origin when the section has no circle.
// E_FAIL when the edge is no edge or the part's geometry cannot be reached.
ZOV_EXPORT HRESULT ComputeArrowOriginDirection(const ZOVISpecObject_var& iFeature, const ZOVBody_var& iBody,
                                               const ZOVEdge_var& iEdge, double iRadius, ZOVMathPoint& oOrigin,
                                               ZOVMathVector& oDirection);
// The handle of an edge fillet on one of its faces: the arrow of the filleted edge (of the fillet's
// input, its objects propagated along their tangent chains) whose middle is nearest a point inside
// the face (the first edge on a tie). E_FAIL for a feature that is no edge fillet, or no edge.
ZOV_EXPORT HRESULT RetrieveManipulationDirectionForEdgeFillet(const ZOVISpecObject_var& iFillet, const ZOVFace_var& iFace,
                                                              ZOVMathVector& oDirection, ZOVMathPoint& oPoint);

// The edge appended to oEdges once for every face of iFaces it lies on (an edge bounding the face;
// the face-face fillet's contact lines bound its supports). E_FAIL for a feature that is no face-face
// fillet or no edge.
ZOV_EXPORT HRESULT ComputeFaceFilletEdgeProjection(const ZOVISpecObject_var& iFillet, const ZOVEdge_var& iEdge,
                                                   const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVEdge& oEdges);
// The point's projection on the edges' curves within each edge's vertices; the last qualifying
// foot wins. E_FAIL when none qualifies or the part's geometry cannot be reached.
ZOV_EXPORT HRESULT ComputeFaceFilletProjectedPoint(const ZOVISpecObject_var& iFillet, const ZOVMathPoint& iPoint,
                                                   const ZOVListPtrZOVEdge& iEdges, ZOVMathPoint& oPoint);
// The handle of a face-face fillet on one of its faces: from the point P at the middle of the face's
// parameter box toward the chord between its two contact lines: oPoint is the foot Q on the line through P's projections on
// the edges bounding the first and the second support, oDirection Q - P. E_FAIL for a feature that
// is no face-face fillet, a support without face on the result or a projection that fails.
ZOV_EXPORT HRESULT RetrieveManipulationDirectionForFaceFaceFillet(const ZOVISpecObject_var& iFillet,
                                                                  const ZOVFace_var& iFace, ZOVMathVector& oDirection,
                                                                  ZOVMathPoint& oPoint);

// The two drag directions of a chamfer: the outward normals of its two support faces, A and B,
// found through the selected element's faces (a face selected, or the faces beside a selected
// edge), matched by tag with the faces beside the chamfer's elements: for an edge element, both
// faces beside it must be among them (A on side 1, B on side 2); for a face element, A is that face
// and B the first selected face of another tag. The chamfer's orientation (its reference face)
// orders them: 0 gives B then A, 1 A then B, any other value writes nothing. E_FAIL for a feature
// that is no chamfer, no element, or a support face not found.
ZOV_EXPORT HRESULT RetrieveChamferParameterDirection(const ZOVISpecObject_var& iChamfer, ZOVIBRepAccess* iSelected,
                                                     ZOVMathVector& oFirst, ZOVMathVector& oSecond);
// oAnswer 1 when the face picked on the fillet's result descends from one of its limiting elements
// (has ancestors in the naming scope of the element, or of the feature a B-rep element selects),
// else 0. E_FAIL for a feature that is no fillet or a face that selects no single node.
ZOV_EXPORT HRESULT CheckSelectedFaceBelongToPartingElement(const ZOVISpecObject_var& iFillet, ZOVIBRepAccess* iSelected,
                                                           int& oAnswer);
// The feature a selected element designates, and its context: 4 for a volume, 1 for a shape, 0 for
// a solid (or nothing designated). S_OK.
ZOV_EXPORT HRESULT RetrieveContextOfSelectedObject(const ZOVIBRepAccess_var& iSelected, ZOVISpecObject_var& oFeature,
                                                   int& oContext);

#endif
