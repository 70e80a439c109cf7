#ifndef ZOVOccTopTools_h
#define ZOVOccTopTools_h
// Platform-private helpers of the operators (included by platform .cpp files only).

// The journal of a result made by an OpenCASCADE shape builder, from its history
// (Modified, Generated).
#include <vector>

#include <BRepBuilderAPI_MakeShape.hxx>

#include "ZOVOccAccess.h"

// For every cell of the inputs: unchanged (still a sub-shape of the result) gets no item; replaced by
// result cells gives a 23 item (one image) or 24 (several); gone without image gives 26. Result cells
// generated from input cells are created (21, information iCreatedInfo) from them.
ZOV_EXPORT void ZOVOccJournalFromMakeShape(ZOVRoxJournalList* iJournal, ZOVBody* iResult,
                                           const std::vector<ZOVBody*>& iInputs, BRepBuilderAPI_MakeShape& iOperator,
                                           int iCreatedInfo);

// Faces grouped into shells of faces that share edges (connected groups, in the order of their first
// face), as a compound of shells; the faces are kept as they are (same sub-shapes).
ZOV_EXPORT TopoDS_Shape ZOVOccShellsOfFaces(const std::vector<TopoDS_Shape>& iFaces);

// The shape itself when there is one, else a compound of the shapes (an empty one for none).
ZOV_EXPORT TopoDS_Shape ZOVOccGather(const std::vector<TopoDS_Shape>& iShapes);

// Stores on each edge of the shape's planar faces its curve on that plane when the edge has none
// there (the modeller would otherwise project it again on every query, in every later boolean and
// mass-properties run). The edges are updated in place, and shapes sharing them see the same
// geometry as before: the stored curve is the projection the modeller computes on the fly.
ZOV_EXPORT void ZOVOccStorePlanePCurves(const TopoDS_Shape& iShape);

#endif
