#ifndef ZOVOccTopTools_h
#define ZOVOccTopTools_h
// Platform-private helpers of the operators (included by platform .cpp files only).

// The journal of a result made by an OpenCASCADE shape builder, from its history
// (Modified, Generated).
#include <string>
#include <utility>
#include <vector>

#include <BOPAlgo_Builder.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Vec.hxx>

#include "ZOVOccAccess.h"

// For every cell of the inputs: unchanged (still a sub-shape of the result) gets no item; replaced by
// result cells gives a 23 item (one image) or 24 (several); gone without image gives 26. Result cells
// generated from input cells are created (21, information iCreatedInfo) from them.
ZOV_EXPORT void ZOVOccJournalFromMakeShape(ZOVRoxJournalList* iJournal, ZOVBody* iResult,
                                           const std::vector<ZOVBody*>& iInputs, BRepBuilderAPI_MakeShape& iOperator,
                                           int iCreatedInfo);

// A limit of a fillet: the plane through the point normal to the direction, the side the direction
// points to kept; or, when the face is set, its surface (a cylinder, a sphere, a torus or the nappe of
// a cone, whatever part of it the face covers; another surface over its whole natural extent), the
// side the face's normal points to kept (the other when flipped); or, when the solid is set, the
// solid (its inside kept, or its outside), which must meet the edges the fillet rounds.
struct ZOVOccFilletLimit {
  ZOVOccFilletLimit(const gp_Pnt& iPoint, const gp_Dir& iDirection) : point(iPoint), direction(iDirection) {}
  ZOVOccFilletLimit(const TopoDS_Face& iFace, bool iFlip) : surface(iFace), flip(iFlip) {}
  static ZOVOccFilletLimit Solid(const TopoDS_Shape& iSolid, bool iInside) {
    ZOVOccFilletLimit limit{gp_Pnt(), gp_Dir(0, 0, 1)};
    limit.solid = iSolid;
    limit.inside = iInside;
    return limit;
  }
  gp_Pnt point;
  gp_Dir direction;
  TopoDS_Face surface;
  bool flip = false;
  TopoDS_Shape solid;
  bool inside = false;
};
#include "ZOVVebbDynAdvancedFillet.h"
// The body limits: one solid limit per body and side (its domains' solids united), a limit per domain
// of one face (its plane, or its curved surface). Any other domain (a wire, a point, an open shell of
// several faces) limits nothing: throws ZOVTopOpInError FilletNotMade naming the limiting or parting
// body, so that no limit is dropped unseen.
ZOV_EXPORT void ZOVOccBodyLimits(const std::vector<ZOVIVebbDynAdvancedFillet::BodyLimit>& iBodies,
                                 std::vector<ZOVOccFilletLimit>& ioLimits);
// The operator's point, surface and body limits for the modeller (throws as ZOVOccBodyLimits).
ZOV_EXPORT std::vector<ZOVOccFilletLimit> ZOVOccFilletLimits(const ZOVIVebbDynAdvancedFillet& iOperator);

// The origins of a general fuse's pieces: every cell of the bodies is the origin of its images (of
// itself when the fuse kept it whole).
ZOV_EXPORT void ZOVOccHistoryOfSplit(ZOVOccHistory& ioHistory, const ZOVListPtrZOVBody& iBodies, BOPAlgo_Builder& iSplit);
// Cells united by one multi-argument fuse (faces of one surface merged when iSimplify); the cell
// itself when there is one. Throws ZOVTopOpIntError ModellerFailure when the fuse fails; iWhat names
// the union in the error.
ZOV_EXPORT TopoDS_Shape ZOVOccUniteCells(const std::vector<TopoDS_Shape>& iCells, BRepAlgoAPI_Fuse& ioFuse, bool iSimplify,
                                         const char* iWhat);

// Constant-radius fillet of edges of the body (each with its radius; an edge given twice is filleted
// once) by the modeller, which follows each edge's tangent chain. On success the result body is made in
// the factory and the journal is filled from the modeller's history (fillet faces created, 21, from the
// edges they replace). Answers 0 on success, 1 when the modeller made no fillet (oMessage tells why),
// 2 when it raised, 3 when its result is no valid solid; nothing is made then. When the modeller
// failed at vertices where fillets meet (their corner could not be made), oFaultyVertices (when given)
// receives those vertices and the answer is 4, or 5 when a contour through them failed as well (the
// fillet could not be carried up to the corner).
//
// Variable contours (iVariable): the tangent chain of a seed edge, its radius given at points (an
// edge of the chain and the arc-length ratio along it from the edge's first vertex), constant before
// the first point and after the last. Linear: the radius varies linearly in arc length between
// consecutive points (the modeller's interpolating law through samples of that law, 16 per interval:
// the swept area is within 1e-5 of the linear one); smooth: the modeller's interpolating law through
// the points. A point on no edge of its chain makes no fillet (1).
struct ZOVOccFilletRadiusAt {
  TopoDS_Shape edge;
  double ratio = 0.0, radius = 0.0;
};
struct ZOVOccFilletContour {
  TopoDS_Shape seed;
  std::vector<ZOVOccFilletRadiusAt> radii;
  bool linear = true;
};
//
// Limits (iLimits: a plane through the point, normal to the direction): the fillet is kept on the side
// the direction points to of every limit, the input elsewhere (a limit that leaves the result no
// valid solid makes no fillet, 1).
ZOV_EXPORT int ZOVOccFilletEdges(ZOVGeoFactory* iFactory, ZOVBody* iBody,
                                 const std::vector<std::pair<TopoDS_Shape, double>>& iEdges,
                                 const std::vector<ZOVOccFilletContour>& iVariable,
                                 const std::vector<ZOVOccFilletLimit>& iLimits, ZOVRoxJournalList* iJournal,
                                 ZOVBody*& oResult, std::string& oMessage,
                                 std::vector<TopoDS_Shape>* oFaultyVertices = nullptr);
inline int ZOVOccFilletEdges(ZOVGeoFactory* iFactory, ZOVBody* iBody,
                             const std::vector<std::pair<TopoDS_Shape, double>>& iEdges, ZOVRoxJournalList* iJournal,
                             ZOVBody*& oResult, std::string& oMessage) {
  return ZOVOccFilletEdges(iFactory, iBody, iEdges, {}, {}, iJournal, oResult, oMessage);
}

// The radius of a circular section whose chord is iChord at a point of an edge of the shape (arc-length
// ratio from its first vertex): chord / (2 sin(a/2)), a the angle between the normals of the edge's
// two faces there. False when the edge has not two faces or they are tangent there.
ZOV_EXPORT bool ZOVOccChordToRadius(const TopoDS_Shape& iShape, const TopoDS_Shape& iEdge, double iRatio, double iChord,
                                    double& oRadius);

// The shape a local operation (chamfer, draft, corner cut) works on: a compound of one solid is that
// solid; any other shape is itself.
ZOV_EXPORT TopoDS_Shape ZOVOccSolidToModify(ZOVBody* iBody);
// A face of the plane covering the solid's box, with a margin; the face's normal is the plane's
// (null for an empty solid).
ZOV_EXPORT TopoDS_Face ZOVOccPlaneAcross(const gp_Pln& iPlane, const TopoDS_Shape& iSolid, double iTolerance);
// The end of a local operation: a valid solid result becomes a body of the factory with the journal
// from the modeller's history (answers 0); a null, solid-less or invalid result answers 3 and makes
// nothing.
ZOV_EXPORT int ZOVOccStoreModifiedSolid(ZOVGeoFactory* iFactory, ZOVBody* iBody, BRepBuilderAPI_MakeShape& iOperator,
                                        ZOVRoxJournalList* iJournal, ZOVBody*& oResult);
// Interior angle (radians, in (0, pi)) between the two faces of a body along an edge, at its middle;
// 0 when the edge does not have two faces or a normal cannot be taken.
ZOV_EXPORT double ZOVOccDihedralAngle(const TopoDS_Shape& iSolid, const TopoDS_Shape& iEdge);

// Faces grouped into shells of faces that share edges (connected groups, in the order of their first
// face), as a compound of shells; the faces are kept as they are (same sub-shapes).
ZOV_EXPORT TopoDS_Shape ZOVOccShellsOfFaces(const std::vector<TopoDS_Shape>& iFaces);

// A face on a surface between limits (its own limits when none are given); a null face when the
// modeller cannot make one.
ZOV_EXPORT TopoDS_Face ZOVOccFaceOfSurface(const ZOVSurface* iSurface, const ZOVSurLimits* iLimits, double iTolerance);

// A face's vertices, edges and the face itself, in that order.
ZOV_EXPORT TopTools_IndexedMapOfShape ZOVOccFaceAndBorders(const TopoDS_Shape& iFace);

// Splits the shape by the tools, non-destructively (the inputs kept as they are); the caller reads
// the splitter's errors.
ZOV_EXPORT void ZOVOccSplitBy(BRepAlgoAPI_Splitter& ioSplitter, const TopoDS_Shape& iShape,
                              const std::vector<TopoDS_Shape>& iTools);

// The tools as a split of iShape meets them: a solid tool (or a compound of solids) gives way to its
// faces whose boxes meet iShape's, enlarged by iGap (the others cannot cut it, and a splitter handed
// the whole solid would split that solid too); a tool with none near is kept whole.
ZOV_EXPORT std::vector<TopoDS_Shape> ZOVOccToolsNear(const TopoDS_Shape& iShape, const std::vector<TopoDS_Shape>& iTools,
                                                     double iGap);

// The signed volume a shape bounds (negative for a solid turned inside out).
ZOV_EXPORT double ZOVOccVolume(const TopoDS_Shape& iShape);
// True when the shape has shells and each is closed and consistently oriented.
ZOV_EXPORT bool ZOVOccIsClosedSolid(const TopoDS_Shape& iShape);

// The shape itself when there is one, else a compound of the shapes (an empty one for none).
ZOV_EXPORT TopoDS_Shape ZOVOccGather(const std::vector<TopoDS_Shape>& iShapes);
// Pieces that touch made one: the first fused with the others in one boolean (a single piece as it
// is), the history stepped through it. ZOVTopOpIntError ModellerFailure naming iWhat on failure.
ZOV_EXPORT TopoDS_Shape ZOVOccFusePieces(const std::vector<TopoDS_Shape>& iPieces, ZOVOccHistory& ioHistory,
                                         const char* iWhat);

// Stores on each edge of the shape's planar faces its curve on that plane when the edge has none
// there (the modeller would otherwise project it again on every query, in every later boolean and
// mass-properties run). The edges are updated in place, and shapes sharing them see the same
// geometry as before: the stored curve is the projection the modeller computes on the fly.
ZOV_EXPORT void ZOVOccStorePlanePCurves(const TopoDS_Shape& iShape);
// The same for a body's shape, leaving out the faces it shares with iFrom when iFrom's are stored
// already (the body then remembers its own are).
ZOV_EXPORT void ZOVOccStorePlanePCurves(ZOVBody* iBody, const ZOVBody* iFrom);

// A thin face around a planar wire (defined with the prism): thickness 1 on the right of the wire's
// travel seen along the plane's normal, thickness 2 on its left (a negative thickness moves its side
// across the wire, so the wall is t1 + t2 wide); a straight wire lies in the plane of
// normal iNormal's part orthogonal to it. The derived shapes go into ioPrep (from iProfile's cells).
// Throws ZOVTopOpInError for thicknesses the wire cannot take.
ZOV_EXPORT TopoDS_Shape ZOVOccThinFace(ZOVBody* iProfile, double iTolerance, const gp_Dir& iNormal, ZOVOccHistory& ioPrep,
                                       const TopoDS_Wire& iWire, double iThickness1, double iThickness2);
// Thin faces that overlap (their wires crossing or meeting) fused into one region of their common
// plane, the origins in ioPrep stepped through the fusion; faces apart or in different planes are
// left as they are.
ZOV_EXPORT void ZOVOccFuseThinBands(ZOVBody* iProfile, double iTolerance, ZOVOccHistory& ioPrep,
                                    std::vector<TopoDS_Shape>& ioFaces);
// The point in the middle of a face's parameter range and the face's outward unit normal there;
// false where the normal is undefined.
// The edges of the solid lying along the given edge (of an earlier shape of the same part): its pieces
// that are left; none when it has been cut or bevelled away.
ZOV_EXPORT std::vector<TopoDS_Edge> ZOVOccEdgePiecesAlong(const TopoDS_Shape& iSolid, const TopoDS_Edge& iEdge,
                                                          double iTolerance = 1e-6);
// Two faces on one surface: the same surface, or coincident planes.
ZOV_EXPORT bool ZOVOccSameSurface(const TopoDS_Face& iA, const TopoDS_Face& iB, double iTolerance = 1e-6);
ZOV_EXPORT bool ZOVOccFaceMiddle(const TopoDS_Face& iFace, gp_Pnt& oPoint, gp_Vec& oNormal);

#endif
