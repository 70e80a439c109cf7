// Journals of results made by OpenCASCADE shape builders.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <Geom_Curve.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Iterator.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Face.hxx>
#include <GProp_GProps.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>

#include "ZOVOccFilletLaws.h"
#include "ZOVOccTopTools.h"

#include <Geom_Plane.hxx>

#include <ElSLib.hxx>
#include "ZOVRoxJournal.h"
#include "ZOVTopOperatorErrors.h"

// Gives the operators their shared steps around OpenCASCADE: splits, fuses and fillets,
// measurements and tests of shapes, and the record of what became of the input cells.
// ZOVOccFilletEdges and ZOVOccStoreModifiedSolid follow one path: check the builder's shape, make
// a body of it, then call this journal function, which looks cells up in the finished body.
// ZOVOccFusePieces and ZOVOccHistoryOfSplit record origins in a ZOVOccHistory instead. Failures
// reach callers in different ways: the fillet and store steps answer codes, the fuses throw, and
// ZOVOccSplitBy leaves the errors in the splitter.
void ZOVOccJournalFromMakeShape(ZOVRoxJournalList* iJournal, ZOVBody* iResult, const std::vector<ZOVBody*>& iInputs,
                                BRepBuilderAPI_MakeShape& iOperator, int iCreatedInfo) {
  if (!iJournal || !iResult) return;
  const TopoDS_Shape& r = ZOVOccShape(iResult);
  TopTools_IndexedMapOfShape inResult;
  TopExp::MapShapes(r, inResult);
  // Sources are collected per result shape over all inputs before anything is reported, so a face
  // generated by two edges gets one creation item naming both. The map's hasher ignores
  // orientation.
  NCollection_DataMap<TopoDS_Shape, ZOVListPtrZOVGeometry, TopTools_ShapeMapHasher> generated;
  std::vector<TopoDS_Shape> generatedOrder;
  for (ZOVBody* in : iInputs) {
    if (!in) continue;
    for (int dim = 0; dim <= 3; ++dim) {
      int n = in->GetNbCells(dim);
      for (int i = 1; i <= n; ++i) {
        ZOVCell* c = in->GetCell(dim, i);
        const TopoDS_Shape& s = ZOVOccShape(c);
        // Read before the test for unchanged cells, since a cell that survives in the result can
        // still have generated others. The loop ends before Modified is called, because a builder
        // may reuse the list behind this reference.
        const TopTools_ListOfShape& gen = iOperator.Generated(s);
        for (TopTools_ListIteratorOfListOfShape it(gen); it.More(); it.Next())
          if (inResult.Contains(it.Value())) {
            ZOVListPtrZOVGeometry* v = generated.ChangeSeek(it.Value());
            if (!v) v = generated.Bound(it.Value(), ZOVListPtrZOVGeometry());
            if (!v->Locate(c)) v->Append(c);
          }
        if (inResult.Contains(s)) continue;
        ZOVListPtrZOVGeometry images;
        const TopTools_ListOfShape& mod = iOperator.Modified(s);
        // Images that did not reach the result are passed over, and two images that are one cell
        // count once. With three images of which one is absent, two are reported; with none left,
        // the cell is reported as deleted.
        for (TopTools_ListIteratorOfListOfShape it(mod); it.More(); it.Next())
          if (inResult.Contains(it.Value()))
            if (ZOVCell* nc = ZOVOccFindCell(iResult, it.Value()))
              if (!images.Locate(nc)) images.Append(nc);
        if (images.Size())
          iJournal->ReportModification(c, images);
        else
          iJournal->ReportDeletion(c);
      }
    }
  }
  // Walking the result's cells instead of the map gives the creation items a fixed order, by
  // dimension and then by position. An iCreatedInfo of 0 attaches no information object.
  for (int dim = 0; dim <= 3; ++dim) {
    int n = iResult->GetNbCells(dim);
    for (int i = 1; i <= n; ++i) {
      ZOVCell* c = iResult->GetCell(dim, i);
      if (const ZOVListPtrZOVGeometry* src = generated.Seek(ZOVOccShape(c)))
        iJournal->ReportCreation(*src, c, iCreatedInfo ? new ZOVRoxJournalInfo(iCreatedInfo) : nullptr);
    }
  }
}

TopoDS_Shape ZOVOccShellsOfFaces(const std::vector<TopoDS_Shape>& iFaces) {
  // Union-find over the faces by their edges.
  std::vector<int> parent(iFaces.size());
  for (size_t i = 0; i < parent.size(); ++i) parent[i] = (int)i;
  // Finding a root also hooks the faces passed on the way directly to it, which keeps later
  // searches short.
  std::function<int(int)> root = [&](int i) { return parent[i] == i ? i : parent[i] = root(parent[i]); };
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  for (size_t i = 0; i < iFaces.size(); ++i)
    for (TopExp_Explorer ex(iFaces[i], TopAbs_EDGE); ex.More(); ex.Next()) {
      // Indices in the map start at 1, so 0 means that the edge has not been met yet.
      int k = edgeFaces.FindIndex(ex.Current());
      if (!k) k = edgeFaces.Add(ex.Current(), TopTools_ListOfShape());
      TopTools_ListOfShape& l = edgeFaces.ChangeFromIndex(k);
      // Joins this face's group with that of each earlier face on the edge. Say faces 0 and 1
      // share one edge, and 1 and 2 another: visiting face 1 sets parent[0] to 1, visiting face 2
      // sets parent[1] to 2, so all three have root 2 and end in one shell.
      for (TopTools_ListIteratorOfListOfShape it(l); it.More(); it.Next())
        for (size_t j = 0; j < iFaces.size(); ++j)
          if (iFaces[j].IsSame(it.Value())) parent[root((int)j)] = root((int)i);
      l.Append(iFaces[i]);
    }
  BRep_Builder b;
  TopoDS_Compound result;
  b.MakeCompound(result);
  std::vector<int> roots;
  std::vector<TopoDS_Shell> shells;
  for (size_t i = 0; i < iFaces.size(); ++i) {
    int r = root((int)i);
    auto it = std::find(roots.begin(), roots.end(), r);
    if (it == roots.end()) {
      roots.push_back(r);
      shells.emplace_back();
      b.MakeShell(shells.back());
      // The push_back may have moved the storage, so the iterator is taken again; its distance
      // from the beginning is the index of the shell.
      it = roots.end() - 1;
    }
    b.Add(shells[it - roots.begin()], iFaces[i]);
  }
  for (TopoDS_Shell& s : shells) b.Add(result, s);
  return result;
}

void ZOVOccSplitBy(BRepAlgoAPI_Splitter& ioSplitter, const TopoDS_Shape& iShape, const std::vector<TopoDS_Shape>& iTools) {
  TopTools_ListOfShape args, tools;
  args.Append(iShape);
  for (const TopoDS_Shape& t : iTools) tools.Append(t);
  ioSplitter.SetArguments(args);
  ioSplitter.SetTools(tools);
  // Has to be set before Build, which would otherwise be free to change the tolerances of the
  // input shapes in place.
  ioSplitter.SetNonDestructive(Standard_True);
  ioSplitter.Build();
}

namespace {
// True for a solid, or a compound or compsolid whose direct children are all solids. An empty
// compound, or one that holds another compound, gives false, and ZOVOccToolsNear then passes that
// tool on whole.
bool OfSolids(const TopoDS_Shape& iShape) {
  if (iShape.IsNull()) return false;
  if (iShape.ShapeType() == TopAbs_SOLID) return true;
  if (iShape.ShapeType() != TopAbs_COMPOUND && iShape.ShapeType() != TopAbs_COMPSOLID) return false;
  bool any = false;
  for (TopoDS_Iterator it(iShape); it.More(); it.Next()) {
    if (it.Value().ShapeType() != TopAbs_SOLID) return false;
    any = true;
  }
  return any;
}
}  // namespace

std::vector<TopoDS_Shape> ZOVOccToolsNear(const TopoDS_Shape& iShape, const std::vector<TopoDS_Shape>& iTools, double iGap) {
  Bnd_Box box;
  BRepBndLib::Add(iShape, box);
  // Without a box there is nothing to compare with, so the tools go back unfiltered.
  if (box.IsVoid()) return iTools;
  // With an iGap of 0.5, a box ending at x = 10 reaches about 10.5: a tool face at x = 10.3 is
  // kept, one at x = 11 is dropped.
  box.Enlarge(iGap);
  std::vector<TopoDS_Shape> near;
  for (const TopoDS_Shape& t : iTools) {
    if (!OfSolids(t)) {
      near.push_back(t);
      continue;
    }
    std::vector<TopoDS_Shape> faces;
    // The explorer meets a face shared by two solids twice; the map lets it through once.
    TopTools_IndexedMapOfShape seen;
    for (TopExp_Explorer ex(t, TopAbs_FACE); ex.More(); ex.Next()) {
      if (seen.Contains(ex.Current())) continue;
      seen.Add(ex.Current());
      Bnd_Box b;
      BRepBndLib::Add(ex.Current(), b);
      // A void box cannot show that the face is far away, so such a face is kept.
      if (b.IsVoid() || !b.IsOut(box)) faces.push_back(ex.Current());
    }
    if (faces.empty())
      near.push_back(t);
    else
      near.insert(near.end(), faces.begin(), faces.end());
  }
  return near;
}

double ZOVOccVolume(const TopoDS_Shape& iShape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(iShape, props);
  // No density is applied, so the mass is the volume. Its sign comes from the orientation of the
  // faces, and the number means a volume just when they close.
  return props.Mass();
}

// Looks at shells alone: a closed shell that belongs to no solid passes too, and so the answer
// says nothing of the validity of the faces' geometry.
bool ZOVOccIsClosedSolid(const TopoDS_Shape& iShape) {
  bool any = false;
  for (TopExp_Explorer ex(iShape, TopAbs_SHELL); ex.More(); ex.Next()) {
    BRepCheck_Shell check(TopoDS::Shell(ex.Current()));
    if (check.Closed() != BRepCheck_NoError || check.Orientation() != BRepCheck_NoError) return false;
    any = true;
  }
  return any;
}

TopoDS_Shape ZOVOccGather(const std::vector<TopoDS_Shape>& iShapes) {
  if (iShapes.size() == 1) return iShapes[0];
  BRep_Builder b;
  TopoDS_Compound c;
  b.MakeCompound(c);
  for (const TopoDS_Shape& s : iShapes) b.Add(c, s);
  return c;
}

TopoDS_Shape ZOVOccFusePieces(const std::vector<TopoDS_Shape>& iPieces, ZOVOccHistory& ioHistory, const char* iWhat) {
  // Fewer than two pieces leave ioHistory untouched; no piece at all gives an empty compound.
  if (iPieces.size() < 2) return ZOVOccGather(iPieces);
  TopTools_ListOfShape first, rest;
  first.Append(iPieces[0]);
  for (size_t i = 1; i < iPieces.size(); ++i) rest.Append(iPieces[i]);
  BRepAlgoAPI_Fuse fu;
  fu.SetArguments(first);
  fu.SetTools(rest);
  fu.Build();
  if (fu.HasErrors() || !fu.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, iWhat));
  const TopoDS_Shape fused = fu.Shape();
  // The builder is local, so its history has to be taken over before the return.
  ioHistory.Step(fused, fu);
  return fused;
}

int ZOVOccFilletEdges(ZOVGeoFactory* iFactory, ZOVBody* iBody, const std::vector<std::pair<TopoDS_Shape, double>>& iEdges,
                      const std::vector<ZOVOccFilletContour>& iVariable,
                      const std::vector<ZOVOccFilletLimit>& iLimits, ZOVRoxJournalList* iJournal,
                      ZOVBody*& oResult, std::string& oMessage, std::vector<TopoDS_Shape>* oFaultyVertices) {
  // Cleared first, so that a return before the body is made leaves no earlier pointer with the
  // caller.
  oResult = nullptr;
  try {
    // A compound of one solid is filleted as that solid (the modeller's corners need it).
    TopoDS_Shape shape = ZOVOccSolidToModify(iBody);
    BRepFilletAPI_MakeFillet fillet(shape);
    TopTools_IndexedMapOfShape given;
    for (const auto& e : iEdges) {
      int known = given.Extent();
      // Add answers the edge's index in the map. With two edges known, a new one gets 3, which is
      // above 2, and goes to the fillet; a repeated one gets 1 or 2 and is skipped, so the radius
      // given first holds.
      if (given.Add(e.first) > known) fillet.Add(e.second, TopoDS::Edge(e.first));
    }
    for (const ZOVOccFilletContour& c : iVariable)
      if (!ZOVOccAddVariableContour(fillet, c, oMessage)) return 1;
    fillet.Build();
    if (!fillet.IsDone()) {
      // This message serves the plain answer 1; it is replaced below when faulty vertices can be
      // handed to the caller.
      oMessage = fillet.NbFaultyContours() ? "the radius does not fit a contour" : "fillet not done";
      if (!oFaultyVertices || fillet.NbFaultyVertices() == 0) return 1;
      for (int i = 1; i <= fillet.NbFaultyVertices(); ++i) oFaultyVertices->push_back(fillet.FaultyVertex(i));
      oMessage = fillet.NbFaultyContours() ? "the fillet does not reach a corner" : "a corner cannot be blended";
      return fillet.NbFaultyContours() ? 5 : 4;
    }
    // Declared outside the branch because made refers to it until the journal is written.
    std::unique_ptr<ZOVOccLimitedFillet> limited;
    if (!iLimits.empty()) {
      limited.reset(new ZOVOccLimitedFillet(shape, fillet, iLimits, oMessage));
      if (!limited->IsDone()) return 1;
    }
    // Shape and history are taken from the same builder, so with limits the journal describes the
    // limited result and not the full fillet.
    BRepBuilderAPI_MakeShape& made = limited ? static_cast<BRepBuilderAPI_MakeShape&>(*limited) : fillet;
    TopoDS_Shape r = made.Shape();
    // A surface is filleted as a surface: its result is one or more shells.
    const bool volume = TopExp_Explorer(shape, TopAbs_SOLID).More();
    const TopAbs_ShapeEnum kind = volume ? TopAbs_SOLID : TopAbs_FACE;
    if (r.IsNull() || !TopExp_Explorer(r, kind).More() || !BRepCheck_Analyzer(r).IsValid()) {
      oMessage = volume ? "fillet result is no valid solid" : "fillet result is no valid surface";
      return limited ? 1 : 3;
    }
    oResult = ZOVOccCreateBody(iFactory, r);
    ZOVOccJournalFromMakeShape(iJournal, oResult, {iBody}, made, ZOVRoxInfoNone);
    return 0;
  } catch (const Standard_Failure& f) {
    oMessage = f.GetMessageString() ? f.GetMessageString() : "modeller failure";
    return 2;
  }
}

TopoDS_Face ZOVOccFaceOfSurface(const ZOVSurface* iSurface, const ZOVSurLimits* iLimits, double iTolerance) {
  Handle(Geom_Surface) s = ZOVOccSurface(iSurface);
  if (s.IsNull()) return TopoDS_Face();
  ZOVSurLimits lim;
  if (iLimits)
    lim = *iLimits;
  else
    iSurface->GetLimits(lim);
  double u0, u1, v0, v1;
  lim.GetExtremities(u0, u1, v0, v1);
  // The extremities are put in ascending order because the builder wants the lower bound first: 5
  // and 2 become 2 and 5.
  BRepBuilderAPI_MakeFace mf(s, std::min(u0, u1), std::max(u0, u1), std::min(v0, v1), std::max(v0, v1), iTolerance);
  return mf.IsDone() ? mf.Face() : TopoDS_Face();
}

// The map holds a shape once, even when edges share it. A rectangular face has its vertices at 1
// to 4, its edges at 5 to 8 and itself at 9.
TopTools_IndexedMapOfShape ZOVOccFaceAndBorders(const TopoDS_Shape& iFace) {
  TopTools_IndexedMapOfShape subs;
  TopExp::MapShapes(iFace, TopAbs_VERTEX, subs);
  TopExp::MapShapes(iFace, TopAbs_EDGE, subs);
  subs.Add(iFace);
  return subs;
}
void ZOVOccStorePlanePCurves(const TopoDS_Shape& iShape) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(iShape, TopAbs_FACE, faces);
  for (int i = 1; i <= faces.Extent(); ++i) {
    const TopoDS_Face& face = TopoDS::Face(faces(i));
    // No test is needed here: the call leaves alone an edge that already has a curve on the face,
    // and a face that is no plane.
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
      BRepLib::BuildPCurveForEdgeOnPlane(TopoDS::Edge(edge.Current()), face);
  }
}

void ZOVOccStorePlanePCurves(ZOVBody* iBody, const ZOVBody* iFrom) {
  ZOVOccMakeDeferred(iBody);
  ZOVOccMakeDeferred(iFrom);
  ZOVBodyData* d = static_cast<ZOVBodyData*>(iBody->GetData());
  // The flag of iFrom decides whether its faces may be skipped; the flag of iBody is not
  // consulted, so a second call walks the faces again.
  const bool fromStored = iFrom && static_cast<const ZOVBodyData*>(iFrom->GetData())->planePCurves;
  int dimension = 0, position = 0;
  const int n = iBody->GetNbCells(2);
  for (int i = 1; i <= n; ++i) {
    const TopoDS_Face face = TopoDS::Face(ZOVOccCellShapeAt(iBody, 2, i));
    // A face found in iFrom has the same edges, and the curves are stored on the edges, so the
    // work is already done.
    if (fromStored && ZOVOccCellPosition(iFrom, face, dimension, position)) continue;
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
      BRepLib::BuildPCurveForEdgeOnPlane(TopoDS::Edge(edge.Current()), face);
  }
  // Set after the loop, once the faces are finished, so that a body derived from this one can skip
  // those it shares.
  d->planePCurves = true;
}

TopoDS_Shape ZOVOccSolidToModify(ZOVBody* iBody) {
  TopoDS_Shape shape = ZOVOccShape(iBody);
  if (shape.IsNull() || shape.ShapeType() != TopAbs_COMPOUND) return shape;
  // Solids decide before shells do: a single solid is returned without any loose faces or shells
  // that lie beside it, while two or more keep the compound whole.
  TopExp_Explorer solids(shape, TopAbs_SOLID);
  if (solids.More()) {
    TopoDS_Shape first = solids.Current();
    solids.Next();
    if (!solids.More()) return first;
    return shape;
  }
  // A compound of one shell (a surface body) as that shell.
  TopExp_Explorer shells(shape, TopAbs_SHELL);
  if (shells.More()) {
    TopoDS_Shape first = shells.Current();
    shells.Next();
    if (!shells.More()) return first;
  }
  return shape;
}

int ZOVOccStoreModifiedSolid(ZOVGeoFactory* iFactory, ZOVBody* iBody, BRepBuilderAPI_MakeShape& iOperator,
                             ZOVRoxJournalList* iJournal, ZOVBody*& oResult) {
  oResult = nullptr;
  // Nothing is caught here, unlike in ZOVOccFilletEdges: a failure raised by the modeller goes on
  // to the caller.
  const TopoDS_Shape& r = iOperator.Shape();
  if (r.IsNull() || !TopExp_Explorer(r, TopAbs_SOLID).More() || !BRepCheck_Analyzer(r).IsValid()) return 3;
  oResult = ZOVOccCreateBody(iFactory, r);
  ZOVOccJournalFromMakeShape(iJournal, oResult, {iBody}, iOperator, ZOVRoxInfoNone);
  return 0;
}

namespace {
// Outward normal of a face at the middle of one of its edges; false when none can be taken.
bool NormalAlongEdge(const TopoDS_Face& iFace, const TopoDS_Edge& iEdge, gp_Dir& oNormal) {
  double f = 0, l = 0;
  Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(iEdge, iFace, f, l);
  if (pcurve.IsNull()) return false;
  // The middle is one of parameter, not of arc length: a range from 0 to 4 is read at 2.
  gp_Pnt2d uv = pcurve->Value(0.5 * (f + l));
  BRepAdaptor_Surface surface(iFace);
  BRepLProp_SLProps props(surface, uv.X(), uv.Y(), 1, 1e-7);
  if (!props.IsNormalDefined()) return false;
  oNormal = props.Normal();
  // The surface normal ignores the face's orientation; on a reversed face it points into the
  // material and has to be turned.
  if (iFace.Orientation() == TopAbs_REVERSED) oNormal.Reverse();
  return true;
}
}  // namespace

double ZOVOccDihedralAngle(const TopoDS_Shape& iSolid, const TopoDS_Shape& iEdge) {
  TopTools_IndexedDataMapOfShapeListOfShape faces;
  TopExp::MapShapesAndAncestors(iSolid, TopAbs_EDGE, TopAbs_FACE, faces);
  if (!faces.Contains(iEdge)) return 0.0;
  const TopTools_ListOfShape& around = faces.FindFromKey(iEdge);
  // A free border edge has one face and an edge where several sheets meet has more than two;
  // neither has a single angle.
  if (around.Extent() != 2) return 0.0;
  gp_Dir n1, n2;
  const TopoDS_Edge& edge = TopoDS::Edge(iEdge);
  if (!NormalAlongEdge(TopoDS::Face(around.First()), edge, n1) || !NormalAlongEdge(TopoDS::Face(around.Last()), edge, n2))
    return 0.0;
  // On a cube the outward normals are pi/2 apart, which gives pi - pi/2 = pi/2. Faces that
  // continue each other in one plane have equal normals and give pi. The angle between normals is
  // unsigned, so the result stays between 0 and pi.
  return M_PI - n1.Angle(n2);
}

bool ZOVOccFaceMiddle(const TopoDS_Face& iFace, gp_Pnt& oPoint, gp_Vec& oNormal) {
  BRepGProp_Face surface(iFace);
  double u0, u1, v0, v1;
  surface.Bounds(u0, u1, v0, v1);
  // The point is the middle of the parameter range, not of the trimmed area, so it can fall in a
  // hole of the face. The vector follows the face's orientation but is not of unit length yet.
  surface.Normal((u0 + u1) / 2, (v0 + v1) / 2, oPoint, oNormal);
  // The vector vanishes where the surface degenerates, as at the apex of a cone; oPoint is set
  // even then.
  if (oNormal.Magnitude() < gp::Resolution()) return false;
  oNormal.Normalize();
  return true;
}

void ZOVOccHistoryOfSplit(ZOVOccHistory& ioHistory, const ZOVListPtrZOVBody& iBodies, BOPAlgo_Builder& iSplit) {
  for (ZOVBody* in : iBodies)
    for (int dim = 0; dim <= 3; ++dim)
      for (int i = 1; i <= in->GetNbCells(dim); ++i) {
        const TopoDS_Shape& s = ZOVOccShape(in->GetCell(dim, i));
        // A face cut in three gets three entries with the same origin, an untouched face one entry
        // naming itself.
        const TopTools_ListOfShape& images = iSplit.Modified(s);
        if (images.IsEmpty()) ioHistory.Add(s, s, 0, false);
        for (TopTools_ListIteratorOfListOfShape it(images); it.More(); it.Next()) ioHistory.Add(it.Value(), s, 0, false);
      }
}

TopoDS_Shape ZOVOccUniteCells(const std::vector<TopoDS_Shape>& iCells, BRepAlgoAPI_Fuse& ioFuse, bool iSimplify,
                              const char* iWhat) {
  // ioFuse is not built on this path, so a caller that reads its history has to tell this case
  // apart.
  if (iCells.size() < 2) return iCells.empty() ? TopoDS_Shape() : iCells.front();
  TopTools_ListOfShape args, tools;
  args.Append(iCells.front());
  for (size_t i = 1; i < iCells.size(); ++i) tools.Append(iCells[i]);
  ioFuse.SetArguments(args);
  ioFuse.SetTools(tools);
  ioFuse.SetNonDestructive(Standard_True);
  ioFuse.Build();
  if (ioFuse.HasErrors() || !ioFuse.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, iWhat));
  // Merging replaces the builder's result, so it comes after the error check and before Shape is
  // read.
  if (iSimplify) ioFuse.SimplifyResult();
  return ioFuse.Shape();
}

// A face of the plane covering the solid's box, with a margin; the face's normal is the plane's.
TopoDS_Face ZOVOccPlaneAcross(const gp_Pln& iPlane, const TopoDS_Shape& iSolid, double iTolerance) {
  Bnd_Box box;
  BRepBndLib::Add(iSolid, box);
  if (box.IsVoid()) return TopoDS_Face();
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  // SquareExtent is the squared diagonal. A flat box of 30 by 40 has a diagonal of 50, so the
  // margin is about 0.1 * 50 + 1 = 6; the added 1 keeps a margin for a tiny solid.
  const double margin = 0.1 * std::sqrt(box.SquareExtent()) + 1.0;
  double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
  // The three bits of i choose the corner: 5 is binary 101 and takes x1, y0, z1. The solid lies
  // inside the box, so the range of the eight projected corners covers its whole projection.
  for (int i = 0; i < 8; ++i) {
    const gp_Pnt p(i & 1 ? x1 : x0, i & 2 ? y1 : y0, i & 4 ? z1 : z0);
    double u, v;
    ElSLib::Parameters(iPlane, p, u, v);
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
  }
  BRepBuilderAPI_MakeFace mf(new Geom_Plane(iPlane), u0 - margin, u1 + margin, v0 - margin, v1 + margin, iTolerance);
  return mf.IsDone() ? mf.Face() : TopoDS_Face();
}

std::vector<TopoDS_Edge> ZOVOccEdgePiecesAlong(const TopoDS_Shape& iSolid, const TopoDS_Edge& iEdge, double iTolerance) {
  std::vector<TopoDS_Edge> pieces;
  double first = 0.0, last = 0.0;
  Handle(Geom_Curve) given = BRep_Tool::Curve(iEdge, first, last);
  if (given.IsNull()) return pieces;
  // The projection is limited to the given edge's range; a point for which it finds no foot there
  // counts as off the edge.
  auto on = [&](const gp_Pnt& iPoint) {
    GeomAPI_ProjectPointOnCurve projection(iPoint, given, first, last);
    return projection.NbPoints() > 0 && projection.LowerDistance() <= iTolerance;
  };
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(iSolid, TopAbs_EDGE, edges);
  for (int k = 1; k <= edges.Extent(); ++k) {
    const TopoDS_Edge& e = TopoDS::Edge(edges(k));
    // A degenerated edge has no curve in space to take points from.
    if (BRep_Tool::Degenerated(e)) continue;
    BRepAdaptor_Curve c(e);
    const double a = c.FirstParameter(), b = c.LastParameter();
    // The ends alone would not do: a half circle of radius 1 and its diameter share both ends, but
    // the middle of the diameter is 1 away from the arc.
    if (on(c.Value(a)) && on(c.Value(0.5 * (a + b))) && on(c.Value(b))) pieces.push_back(e);
  }
  return pieces;
}

bool ZOVOccSameSurface(const TopoDS_Face& iA, const TopoDS_Face& iB, double iTolerance) {
  TopLoc_Location la, lb;
  // This compares the surface objects, not their geometry, and the placements must agree as well,
  // since one surface can be used at two places.
  if (BRep_Tool::Surface(iA, la) == BRep_Tool::Surface(iB, lb) && la.IsEqual(lb)) return true;
  BRepAdaptor_Surface a(iA, false), b(iB, false);
  // Past this point planes alone are compared: two equal cylinders built separately give false.
  if (a.GetType() != GeomAbs_Plane || b.GetType() != GeomAbs_Plane) return false;
  const gp_Pln pa = a.Plane(), pb = b.Plane();
  // Parallel includes opposite directions, so planes facing each other can match. Once they are
  // parallel, one point gives the distance: z = 0 and z = 5e-7 are one surface at a tolerance of
  // 1e-6, z = 0 and z = 0.001 are not.
  return pa.Axis().IsParallel(pb.Axis(), 1e-9) && pa.Distance(pb.Location()) <= iTolerance;
}
