#ifndef ZOVOccTopTools_h
#define ZOVOccTopTools_h
// Platform-private helpers of the operators (included by platform .cpp files only).

// The journal of a result made by an OpenCASCADE shape builder, from its history
// (Modified, Generated).
#include <vector>

#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopoDS_Face.hxx>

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

// A face on a surface between limits (its own limits when none are given); a null face when the
// modeller cannot make one.
ZOV_EXPORT TopoDS_Face ZOVOccFaceOfSurface(const ZOVSurface* iSurface, const ZOVSurLimits* iLimits, double iTolerance);

// A face's vertices, edges and the face itself, in that order.
ZOV_EXPORT TopTools_IndexedMapOfShape ZOVOccFaceAndBorders(const TopoDS_Shape& iFace);

// The shape itself when there is one, else a compound of the shapes (an empty one for none).
ZOV_EXPORT TopoDS_Shape ZOVOccGather(const std::vector<TopoDS_Shape>& iShapes);

#endif
