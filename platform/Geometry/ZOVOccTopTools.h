#ifndef ZOVOccTopTools_h
#define ZOVOccTopTools_h
// Platform-private helpers of the operators (included by platform .cpp files only).

// The journal of a result made by an OpenCASCADE shape builder, from its history
// (Modified, Generated).
#include <string>
#include <utility>
#include <vector>

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "ZOVOccAccess.h"

// For every cell of the inputs: unchanged (still a sub-shape of the result) gets no item; replaced by
// result cells gives a 23 item (one image) or 24 (several); gone without image gives 26. Result cells
// generated from input cells are created (21, information iCreatedInfo) from them.
ZOV_EXPORT void ZOVOccJournalFromMakeShape(ZOVRoxJournalList* iJournal, ZOVBody* iResult,
                                           const std::vector<ZOVBody*>& iInputs, BRepBuilderAPI_MakeShape& iOperator,
                                           int iCreatedInfo);

// Constant-radius fillet of edges of the body (each with its radius; an edge given twice is filleted
// once) by the modeller, which follows each edge's tangent chain. On success the result body is made in
// the factory and the journal is filled from the modeller's history (fillet faces created, 21, from the
// edges they replace). Answers 0 on success, 1 when the modeller made no fillet (oMessage tells why),
// 2 when it raised, 3 when its result is no valid solid; nothing is made then.
ZOV_EXPORT int ZOVOccFilletEdges(ZOVGeoFactory* iFactory, ZOVBody* iBody,
                                 const std::vector<std::pair<TopoDS_Shape, double>>& iEdges, ZOVRoxJournalList* iJournal,
                                 ZOVBody*& oResult, std::string& oMessage);

// Faces grouped into shells of faces that share edges (connected groups, in the order of their first
// face), as a compound of shells; the faces are kept as they are (same sub-shapes).
ZOV_EXPORT TopoDS_Shape ZOVOccShellsOfFaces(const std::vector<TopoDS_Shape>& iFaces);

// A face on a surface between limits (its own limits when none are given); a null face when the
// modeller cannot make one.
ZOV_EXPORT TopoDS_Face ZOVOccFaceOfSurface(const ZOVSurface* iSurface, const ZOVSurLimits* iLimits, double iTolerance);

// A face's vertices, edges and the face itself, in that order.
ZOV_EXPORT TopTools_IndexedMapOfShape ZOVOccFaceAndBorders(const TopoDS_Shape& iFace);

// The shape itself when there is one, else a compound of the shapes (an empty one for none).
ZOV_EXPORT TopoDS_Shape ZOVOccGather(const std::vector<TopoDS_Shape>& iShapes);

// Stores on each edge of the shape's planar faces its curve on that plane when the edge has none
// there (the modeller would otherwise project it again on every query, in every later boolean and
// mass-properties run). The edges are updated in place, and shapes sharing them see the same
// geometry as before: the stored curve is the projection the modeller computes on the fly.
ZOV_EXPORT void ZOVOccStorePlanePCurves(const TopoDS_Shape& iShape);

// The point in the middle of a face's parameter range and the face's outward unit normal there;
// false where the normal is undefined.
ZOV_EXPORT bool ZOVOccFaceMiddle(const TopoDS_Face& iFace, gp_Pnt& oPoint, gp_Vec& oNormal);

#endif
