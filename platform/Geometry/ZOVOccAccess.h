#ifndef ZOVOccAccess_h
#define ZOVOccAccess_h
// Platform-private access to the OpenCASCADE objects behind bodies, cells and geometry. Included by
// platform .cpp files only (sketcher, mechanical modeler, ...), never by the feature library: it pulls
// in OpenCASCADE headers.
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <BRepBuilderAPI_MakeShape.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Map.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "ZOVGeoFactory.h"
#include "ZOVUDAForRoxAttribute.h"
#include "ZOVMathTransformation.h"
#include "ZOVRoxJournal.h"

// --- data behind the public objects ---

struct ZOVGeometryData {
  virtual ~ZOVGeometryData() = default;
  ZOVGeoFactory* factory = nullptr;    // null once the factory is destroyed
  ZOVGeometry* self = nullptr;
  ZOVBaseUnknown* lifeOwner = nullptr;  // the body, for objects that belong to one
  unsigned int tag = 0;
  bool retired = false;  // the factory lets go of it once it is the last holder (ZOVGeoFactory::Retire)
};

struct ZOVPointData : ZOVGeometryData {
  gp_Pnt point;
};

struct ZOVPointOnCurveData : ZOVPointData {
  ZOVVar<ZOVCurve> curve;
  double param = 0.0;
};

class ZOVPCurve;
struct ZOVCurveData : ZOVGeometryData {
  Handle(Geom_Curve) curve;
  double first = 0.0, last = 0.0;
  // For an edge's curve: the edge, and its p-curves once listed (owned by the edge's body).
  TopoDS_Edge edge;
  bool pcurvesListed = false;
  std::vector<ZOVPCurve*> pcurves;
};

// A p-curve: its curve in space (the ZOVCurveData part, same parameter) and its parameter curve. A
// p-curve of an edge borrows its surface from the edge's body.
struct ZOVPCurveData : ZOVCurveData {
  Handle(Geom2d_Curve) pcurve;
  ZOVVar<ZOVSurface> surface;
  ZOVSurface* borrowedSurface = nullptr;
};

struct ZOVSurfaceData : ZOVGeometryData {
  Handle(Geom_Surface) surface;
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
};

struct ZOVCellData;
class ZOVOccDeferredShape;

// The cells of a body, shared with the bodies made from it by adding solids (each sees the first
// cells of every dimension up to its own counts).
struct ZOVBodyIndex {
  TopTools_IndexedMapOfShape maps[4];  // vertices, edges, faces, solids
  unsigned long long tip = 0;          // serial of the body whose cells are all of the maps
};

struct ZOVBodyData : ZOVGeometryData {
  TopoDS_Shape shape;
  // What makes the shape on first access, while it is not made (see ZOVOccDeferredShape).
  std::shared_ptr<ZOVOccDeferredShape> deferred;
  bool boxKnown = false;
  ZOVMathBox box;
  unsigned long long serial = 0;  // unique for the factory's life
  bool indexed = false;
  std::shared_ptr<ZOVBodyIndex> index;
  // In the factory's list of indexes a body may drop (its own, not shared), while it holds one.
  bool inIndexList = false;
  std::list<ZOVBodyData*>::iterator indexListAt;
  int counts[4] = {0, 0, 0, 0};              // this body's cells: the first counts[k] of index->maps[k]
  unsigned long long baseSerial = 0;         // the body it extends (0: none)
  int baseCounts[4] = {0, 0, 0, 0};          // its cells, the first of this body's
  // Cells made on first use: those after the base's by position (0-based from the first after them),
  // the base's ones (rarely asked for) by position.
  std::vector<ZOVCell*> cells[4];
  std::unordered_map<int, ZOVCell*> baseCells[4];
  bool sound = false;                          // every solid known sound (once known, stays)
  bool planePCurves = false;                   // curves of edges on plane faces stored
  bool solidBoxesKnown = false;
  std::vector<Bnd_Box> solidBoxes;             // of its solids in exploration order, tolerances included
  bool domainsBuilt = false;
  std::vector<ZOVDomain*> domains;
  std::vector<ZOVGeometry*> owned;  // other objects of the body (loops, shells of volumes, cell geometry)
  bool ancestorsBuilt = false;
  TopTools_IndexedDataMapOfShapeListOfShape ancestors[3];  // vertex->edges, edge->faces, face->solids
  bool open = false;  // made empty to take domains (ZOVBody::AddDomain)
  std::vector<ZOVShell*> madeShells;  // open shells it made (ZOVBody::CreateShell), owned
};

struct ZOVCellData : ZOVGeometryData {
  ZOVBody* body = nullptr;
  TopoDS_Shape shape;  // oriented FORWARD
  bool boxKnown = false;
  ZOVMathBox box;
  int dimension = 0;
  int index = 0;  // 1-based position in the body's map
  ZOVGeometry* geometry = nullptr;  // point, curve or surface (owned by the body)
  bool domainsBuilt = false;
  std::vector<ZOVDomain*> domains;  // loops of a face, shells of a volume
};

struct ZOVDomainData : ZOVGeometryData {
  ZOVBody* body = nullptr;
  TopoDS_Shape shape;  // wire, shell, solid or vertex
  int lowDimension = 0;
  std::vector<std::pair<ZOVCell*, short>> cells;
  const ZOVCell* face = nullptr;  // for a loop
  bool made = false;   // an open shell its body made (ZOVBody::CreateShell), faces added one by one
  bool added = false;  // that shell is one of its body's domains (ZOVBody::AddDomain)
};

struct ZOVGeoFactoryData {
  unsigned int nextTag = 1;
  NCollection_DataMap<TopoDS_Shape, unsigned int, TopTools_ShapeMapHasher> shapeTags;
  NCollection_Map<TopoDS_Shape, TopTools_OrientedShapeMapHasher> soundSolids;  // known not inverted
  NCollection_DataMap<TopoDS_Shape, Bnd_Box, TopTools_ShapeMapHasher> solidBoxes;  // with tolerances
  int solidBoxesSweepAt = 256;  // the size at which boxes of solids nothing else holds are dropped
  NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> polyhedral;  // shapes made of mesh triangles
  // User attributes (ZOVUDAForRoxAttribute) by the shape they are on (owned).
  NCollection_DataMap<TopoDS_Shape, std::shared_ptr<ZOVUDAForRoxAttribute>, TopTools_ShapeMapHasher> userAttributes;
  // Bodies holding an index of their own, the least recently used first, and the cells those
  // indexes hold: past the budget the oldest are dropped, rebuilt when next asked for.
  std::list<ZOVBodyData*> indexList;
  size_t indexedCells = 0;
  std::vector<ZOVGeometry*> held;  // one reference each, creation order
  std::unordered_set<ZOVGeometryData*> live;
  double lengthTol[2] = {1e-3, 1e-3};
  double distanceTol[2] = {1e-3, 1e-3};
  double angleTolDeg[2] = {0.5, 0.1};
};

// --- bodies and cells from shapes ---

// A new body of the factory on a shape (held by the factory; no reference added for the caller).
ZOV_EXPORT ZOVBody* ZOVOccCreateBody(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape);
ZOV_EXPORT const TopoDS_Shape& ZOVOccShape(const ZOVBody* iBody);
ZOV_EXPORT const TopoDS_Shape& ZOVOccShape(const ZOVCell* iCell);
ZOV_EXPORT const TopoDS_Shape& ZOVOccShape(const ZOVDomain* iDomain);
// The cell of the body on that sub-shape (vertex, edge, face or solid), or null.
ZOV_EXPORT ZOVCell* ZOVOccFindCell(const ZOVBody* iBody, const TopoDS_Shape& iSubShape);
// A new body on iShape whose cells are iBase's cells, at the same positions, followed by the cells of
// iAdded not already among them: iShape must be a compound whose exploration meets iBase's shape's
// cells first, then iAdded's (iBase's solids, then the added ones). iBase's index is shared, not
// copied, while no other body extends it.
ZOV_EXPORT ZOVBody* ZOVOccCreateBodyExtending(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape, const ZOVBody* iBase,
                                              const std::vector<TopoDS_Shape>& iAdded);
// The shape of a body being made on first access (its maker's Make), with nothing of it known yet;
// the same with its cells iBase's first, as ZOVOccCreateBodyExtending gives them. The body is returned.
ZOV_EXPORT void ZOVOccFillBody(ZOVBody* iBody, const TopoDS_Shape& iShape);
ZOV_EXPORT ZOVBody* ZOVOccFillBodyExtending(ZOVGeoFactory* iFactory, ZOVBody* iBody, const TopoDS_Shape& iShape,
                                            const ZOVBody* iBase, const std::vector<TopoDS_Shape>& iAdded);
// True when iBody was made extending iBase: oBaseCounts receives, by dimension, how many of iBody's
// first cells are iBase's.
ZOV_EXPORT bool ZOVOccBodyExtends(const ZOVBody* iBody, const ZOVBody* iBase, int oBaseCounts[4]);
// Dimension and position of the body's cell on that sub-shape (false when it has none).
ZOV_EXPORT bool ZOVOccCellPosition(const ZOVBody* iBody, const TopoDS_Shape& iSubShape, int& oDimension, int& oPosition);
// The sub-shape of the body's cell of that dimension at that position (1 to GetNbCells), as the body
// holds it, without making the cell object.
ZOV_EXPORT TopoDS_Shape ZOVOccCellShapeAt(const ZOVBody* iBody, int iDimension, int iPosition);
// The persistent tag the body's cell of that dimension at that position has, without making the
// cell object.
ZOV_EXPORT unsigned int ZOVOccCellTag(const ZOVBody* iBody, int iDimension, int iPosition);
// True when a cell of iOther's shape is one of iBody's first iCounts[k] cells of dimension k.
ZOV_EXPORT bool ZOVOccSharesFirstCells(const ZOVBody* iBody, const int iCounts[4], const TopoDS_Shape& iOther);
// The factory's tag of a sub-shape (a new tag on first request).
ZOV_EXPORT unsigned int ZOVOccTagOfShape(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape);
// Solids known to bound their inside (none inverted): the operators that make them so mark them, so
// that later booleans need not classify them again. A shape without solids counts as sound.
ZOV_EXPORT void ZOVOccMarkSolidsSound(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape);
ZOV_EXPORT bool ZOVOccAreSolidsSound(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape);
// The box of a solid, its tolerances included, computed once and kept by the factory.
ZOV_EXPORT const Bnd_Box& ZOVOccSolidBox(ZOVGeoFactory* iFactory, const TopoDS_Shape& iSolid);
// ZOVOccAreSolidsSound for a body's shape, remembered by the body once true.
ZOV_EXPORT bool ZOVOccIsBodySound(const ZOVBody* iBody);
// The boxes of a body's solids in exploration order (ZOVOccSolidBox), kept by the body.
ZOV_EXPORT const std::vector<Bnd_Box>& ZOVOccBodySolidBoxes(const ZOVBody* iBody);
// Whether no two of the boxes meet (false when one is void), by a sweep along x.
ZOV_EXPORT bool ZOVOccBoxesApart(const std::vector<Bnd_Box>& iBoxes);

// --- bodies made on first access ---

// The maker of a deferred body's shape. Every reader of a body (its shape, cells, domains, counts,
// box) goes through one access, which makes a deferred shape first: Make gives the shape, then
// AfterShape and the finishers other layers added (the names of a feature's result) run with the
// body complete, in that order. Made once; a maker that throws leaves the body deferred and the
// error goes to the reader.
class ZOV_EXPORT ZOVOccDeferredShape {
 public:
  virtual ~ZOVOccDeferredShape();
  // Gives the body its shape (ZOVOccFillBody).
  virtual void Make(ZOVBody* iBody) = 0;
  virtual void AfterShape(ZOVBody*) {}
  void AddFinisher(std::function<void(ZOVBody*)> iFinisher) { _finishers.push_back(std::move(iFinisher)); }
  // What the layer above keeps with the maker (a weak owner: the maker never keeps it alive).
  void SetOwner(std::weak_ptr<void> iOwner) { _owner = std::move(iOwner); }
  std::shared_ptr<void> GetOwner() const { return _owner.lock(); }
  void Finish(ZOVBody* iBody);

 private:
  std::vector<std::function<void(ZOVBody*)>> _finishers;
  std::weak_ptr<void> _owner;
};

// A new body of the factory whose shape iMaker makes on first access (held as ZOVOccCreateBody's).
ZOV_EXPORT ZOVBody* ZOVOccCreateDeferredBody(ZOVGeoFactory* iFactory, std::shared_ptr<ZOVOccDeferredShape> iMaker);
// The maker of a body whose shape is not made yet, else null. Makes nothing.
ZOV_EXPORT ZOVOccDeferredShape* ZOVOccDeferredOf(const ZOVBody* iBody);
// Makes the body's shape when it is deferred (what any reader does first).
ZOV_EXPORT void ZOVOccMakeDeferred(const ZOVBody* iBody);

// Geometry behind curves and surfaces (null for other objects).
ZOV_EXPORT Handle(Geom_Curve) ZOVOccCurve(const ZOVCurve* iCurve, double* oFirst = nullptr, double* oLast = nullptr);
ZOV_EXPORT Handle(Geom_Surface) ZOVOccSurface(const ZOVSurface* iSurface);
// Objects of the factory on OpenCASCADE geometry.
ZOV_EXPORT ZOVCurve* ZOVOccCreateCurve(ZOVGeoFactory* iFactory, const Handle(Geom_Curve)& iCurve, double iFirst, double iLast);
// A p-curve of the factory: the parameter curve on the surface between iFirst and iLast, with its
// curve in space (the same parametrisation). Null without factory, surface or curves.
ZOV_EXPORT ZOVPCurve* ZOVOccCreatePCurve(ZOVGeoFactory* iFactory, const Handle(Geom2d_Curve)& iPCurve,
                                         const Handle(Geom_Curve)& iCurve, double iFirst, double iLast,
                                         ZOVSurface* iSurface);
ZOV_EXPORT ZOVSurface* ZOVOccCreateSurface(ZOVGeoFactory* iFactory, const Handle(Geom_Surface)& iSurface,
                                           double iU0, double iU1, double iV0, double iV1);

// --- conversions ---
inline gp_Pnt ZOVOccPnt(const ZOVMathPoint& p) { return gp_Pnt(p.GetX(), p.GetY(), p.GetZ()); }
inline gp_Vec ZOVOccVec(const ZOVMathVector& v) { return gp_Vec(v.GetX(), v.GetY(), v.GetZ()); }
inline gp_Dir ZOVOccDir(const ZOVMathVector& v) { return gp_Dir(v.GetX(), v.GetY(), v.GetZ()); }
inline ZOVMathPoint ZOVMathOf(const gp_Pnt& p) { return ZOVMathPoint(p.X(), p.Y(), p.Z()); }
inline ZOVMathVector ZOVMathOf(const gp_Vec& v) { return ZOVMathVector(v.X(), v.Y(), v.Z()); }
inline ZOVMathDirection ZOVMathOf(const gp_Dir& d) { return ZOVMathDirection(d.X(), d.Y(), d.Z()); }
ZOV_EXPORT gp_Pln ZOVOccPln(const ZOVMathPlane& iPlane);
ZOV_EXPORT ZOVMathPlane ZOVMathOf(const gp_Pln& iPlane);
// Affine transformations with a uniform scale or a symmetry; others fail (E_FAIL) and need gp_GTrsf.
ZOV_EXPORT HRESULT ZOVOccTrsf(const ZOVMathTransformation& iTransformation, gp_Trsf& oTrsf);

// --- journal of an operator from the modeller's history ---

// Origins of the sub-shapes of a result through the steps of an operator: each result sub-shape knows
// the input sub-shapes it comes from and how (created with an information number, or modified).
class ZOV_EXPORT ZOVOccHistory {
 public:
  struct Origin {
    TopoDS_Shape source;
    int info = 0;
    bool created = true;
  };
  // The sub-shape iNew (of the current result) comes from iSource.
  void Add(const TopoDS_Shape& iNew, const TopoDS_Shape& iSource, int iInfo, bool iCreated);
  void Add(const TopoDS_Shape& iNew, const std::vector<Origin>& iOrigins);
  // A further step made iResult from the current sub-shapes: iImages gives the images of one of them
  // (an empty list keeps the sub-shape itself when iResult still holds it, else drops it).
  void Step(const TopoDS_Shape& iResult,
            const std::function<void(const TopoDS_Shape&, TopTools_ListOfShape&)>& iImages);
  // The same, the images being what the operator says it modified each sub-shape into.
  void Step(const TopoDS_Shape& iResult, BRepBuilderAPI_MakeShape& iOperator) {
    Step(iResult, [&](const TopoDS_Shape& iShape, TopTools_ListOfShape& oImages) { oImages = iOperator.Modified(iShape); });
  }
  // Sub-shapes of iResult (vertices to volumes) without origins get iOrigins.
  void AddMissing(const TopoDS_Shape& iResult, const std::vector<Origin>& iOrigins);
  const std::vector<Origin>* Find(const TopoDS_Shape& iShape) const;
  // The faces of iResult without origins (the faces the last step made), in the order of its map.
  std::vector<TopoDS_Shape> FacesWithoutOrigins(const TopoDS_Shape& iResult) const;
  void Clear() { _map.Clear(); }
  NCollection_DataMap<TopoDS_Shape, std::vector<Origin>, TopTools_ShapeMapHasher>& Map() { return _map; }

 private:
  NCollection_DataMap<TopoDS_Shape, std::vector<Origin>, TopTools_ShapeMapHasher> _map;
};

// Writes the journal items of a result body from its history: for every vertex, edge, face and volume of
// the result that has origins, one creation item per information number (construction objects: the
// cells of the input bodies for the sources) or one modification item per modified input cell. Cells
// that are the sub-shape of an input cell get no item. Sources are looked up in iInputs.
ZOV_EXPORT void ZOVOccWriteJournal(ZOVRoxJournalList* iJournal, ZOVBody* iResult, const ZOVListPtrZOVBody& iInputs,
                                   ZOVOccHistory& iHistory);

// --- faces from planar wires ---

// The wires of a shape: its wires, and its free edges chained into wires by shared vertices.
ZOV_EXPORT void ZOVOccCollectWires(const TopoDS_Shape& iShape, std::vector<TopoDS_Shape>& oWires);
// The plane of wires (iSupport when given, else found through them); false when they are not planar.
ZOV_EXPORT bool ZOVOccWiresPlane(const std::vector<TopoDS_Shape>& iWires, const gp_Pln* iSupport, double iTolerance,
                                 gp_Pln& oPlane);
// 1 when edges of the wires cross each other or themselves (touching at a shared vertex is no crossing).
// oTouching, when given, tells whether two curves were let touch along one tangent at a shared vertex.
ZOV_EXPORT int ZOVOccWiresCross(const std::vector<TopoDS_Shape>& iWires, const gp_Pln& iPlane, double iTolerance,
                                bool* oTouching = nullptr);
// Faces on the plane bounded by closed wires: outer wires and their holes by containment. Throws
// ZOVTopOpInError for open wires, wires off the plane, crossing wires (oCrossing set).
ZOV_EXPORT void ZOVOccFacesFromWires(const std::vector<TopoDS_Shape>& iWires, const gp_Pln& iPlane, double iTolerance,
                                     std::vector<TopoDS_Shape>& oFaces, bool& oCrossing);
// The faces of closed wires in their own plane (ZOVTopOpInError WireNotPlanar when they have none),
// appended, each recorded in ioPrep as made (ZOVRoxInfoFace) from its edges.
ZOV_EXPORT void ZOVOccFacesOfPlanarWires(const std::vector<TopoDS_Shape>& iWires, double iTolerance,
                                         std::vector<TopoDS_Shape>& ioFaces, ZOVOccHistory& ioPrep);

#endif
