// Vertex chamfer: a half-space cut through the setback points of a corner.
#include "ZOVDynVertexChamfer.h"

#include <cmath>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRep_Tool.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Pln.hxx>

#include <string>
#include <vector>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"

namespace {
// Rejected input ends here: the error carries ChamferBadRibbon, and nothing after the call runs,
// so callers need no return after it.
[[noreturn]] void BadCorner(const char* iWhy) { ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ChamferBadRibbon, iWhy)); }

double VolumeOf(const TopoDS_Shape& iShape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(iShape, props);
  return props.Mass();
}

// The face along the edge in the map that it shares with the other edge; null when none.
TopoDS_Face SharedFace(const TopTools_IndexedDataMapOfShapeListOfShape& iEdgeFaces, const TopoDS_Shape& iEdge,
                       const TopoDS_Shape& iOther) {
  // FindIndex gives 0 for an edge that is not in the map, since its indices start at 1. IsSame
  // ignores orientation, so a face is recognised whichever way it is turned.
  const int at = iEdgeFaces.FindIndex(iEdge), otherAt = iEdgeFaces.FindIndex(iOther);
  if (!at || !otherAt) return TopoDS_Face();
  for (const TopoDS_Shape& f : iEdgeFaces(at))
    for (const TopoDS_Shape& g : iEdgeFaces(otherAt))
      if (f.IsSame(g)) return TopoDS::Face(f);
  return TopoDS_Face();
}
}  // namespace

ZOVDynVertexChamfer::ZOVDynVertexChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVDynVertexChamfer::~ZOVDynVertexChamfer() = default;

// Nothing is checked here; RunOperator refuses a wrong count, a missing edge or a bad distance.
// _edges and _held are refilled together so that both name the same edges.
void ZOVDynVertexChamfer::SetVertexData(ZOVVertex* iVertex, const ZOVListPtrZOVEdge& iEdges,
                                        const std::vector<double>& iDistances) {
  _vertex = iVertex;
  _edges = iEdges;
  _held.RemoveAll();
  for (ZOVEdge* e : iEdges) _held.Append(e);
  _distances = iDistances;
}

void ZOVDynVertexChamfer::RunOperator() {
  if (!_body || !_vertex) BadCorner("no vertex");
  // The count of three is relied on below: points has three entries and the plane takes one from
  // each edge.
  if (_edges.Size() != 3 || (int)_distances.size() != _edges.Size()) BadCorner("a corner takes three edges, one distance each");
  const TopoDS_Vertex corner = TopoDS::Vertex(ZOVOccShape(_vertex));
  const gp_Pnt apex = BRep_Tool::Pnt(corner);
  // One number serves three tests: a length when matching edge ends to the vertex, the size of the
  // cross product, and a volume in the cut.
  const double tolerance = 1e-6;
  gp_Pnt points[3];
  try {
    for (int i = 0; i < 3; ++i) {
      // The edge list counts from 1, the distances and points from 0.
      ZOVEdge* e = _edges[i + 1];
      // Written as a negated comparison so that a distance that is not a number is refused too.
      if (!e || !(_distances[i] > 0.0)) BadCorner("a setback without edge or not above 0");
      const TopoDS_Edge edge = TopoDS::Edge(ZOVOccShape(e));
      TopoDS_Vertex a, b;
      TopExp::Vertices(edge, a, b);
      // Ends are matched by position, not by identity, because the vertex and the edges may be
      // cells of different bodies. When both ends lie at the vertex, the start is taken.
      bool atStart = !a.IsNull() && BRep_Tool::Pnt(a).Distance(apex) <= tolerance;
      bool atEnd = !b.IsNull() && BRep_Tool::Pnt(b).Distance(apex) <= tolerance;
      if (!atStart && !atEnd) BadCorner("an edge does not end at the vertex");
      BRepAdaptor_Curve curve(edge);
      // A setback equal to the whole length is refused as well, so the point lies strictly inside
      // the edge: on an edge of length 10, 10 fails and 9.9 passes.
      if (GCPnts_AbscissaPoint::Length(curve) <= _distances[i]) BadCorner("an edge is shorter than its setback");
      const double from = atStart ? curve.FirstParameter() : curve.LastParameter();
      // The setback is an arc length, not a parameter step. From the end of the curve it is
      // negative to walk back: on an edge of length 20 ending at the vertex, a setback of 5 gives
      // the point 15 from the start.
      GCPnts_AbscissaPoint along(curve, atStart ? _distances[i] : -_distances[i], from);
      if (!along.IsDone()) BadCorner("no point at the setback");
      points[i] = curve.Value(along.Parameter());
    }
  } catch (const Standard_Failure& f) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  }
  // The magnitude is twice the area of the triangle of setback points. Setbacks of 1 on a cube
  // corner give the vector (1, 1, 1) up to sign, magnitude about 1.73. The test must come before
  // gp_Dir, which cannot be built from a null vector.
  gp_Vec normal = gp_Vec(points[0], points[1]).Crossed(gp_Vec(points[0], points[2]));
  if (normal.Magnitude() < tolerance) BadCorner("the setback points are in a line");
  const gp_Pln plane(points[0], gp_Dir(normal));

  if (_bevel < 0.0) BadCorner("a bevel length below 0");
  if (_bevel > 0.0 && (!(_second > 0.0) || (_angle && !(_second < 90.0))))
    BadCorner("a bevel's second leg not above 0, or its angle not below 90 degrees");
  const TopoDS_Shape input = ZOVOccSolidToModify(_body);
  const int n = _edges.Size();
  // Each edge of the corner as given, the face its first leg lies on (shared with the next edge, in
  // the body the edges are of) and the body's cell it stands for (null for an edge bevelled away).
  struct Given {
    TopoDS_Edge edge;
    TopoDS_Face reference;
    TopoDS_Shape cell;
  };
  std::vector<Given> given(n);
  TopTools_IndexedMapOfShape cells;
  TopExp::MapShapes(input, cells);
  if (_bevel > 0.0) {
    TopTools_IndexedDataMapOfShapeListOfShape ownFaces;
    for (int i = 1; i <= n; ++i) {
      Given& g = given[i - 1];
      g.edge = TopoDS::Edge(ZOVOccShape(_edges[i]));
      if (cells.Contains(g.edge)) {
        g.cell = g.edge;
      } else {
        if (!_edges[i]->GetBody()) BadCorner("a bevelled edge is of no body");
        // Where several pieces of an older edge are left, the first stands for them all as the
        // origin of the bevel faces.
        const std::vector<TopoDS_Edge> left = ZOVOccEdgePiecesAlong(input, g.edge);
        if (!left.empty()) g.cell = left.front();
      }
      // Equal legs are the same on either face, so the reference stays null and the bevel takes
      // one length. Length with angle needs the face even when both numbers are equal.
      if (_bevel == _second && !_angle) continue;
      ownFaces.Clear();
      // The faces come from the body the edge belongs to, since an older edge need not be in the
      // input.
      TopExp::MapShapesAndAncestors(ZOVOccShape(_edges[i]->GetBody()), TopAbs_EDGE, TopAbs_FACE, ownFaces);
      // The next edge wraps round: 1 takes 2, 2 takes 3, 3 takes 1.
      g.reference = SharedFace(ownFaces, g.edge, ZOVOccShape(_edges[i % n + 1]));
      if (g.reference.IsNull()) BadCorner("two edges of the corner share no face");
    }
  }
  // One run in one order: bevels then the cut (bevels reaching past the setbacks are the corner
  // alone), or the cut then bevels on what is left of the edges, up to the cut face. Status: 0 done,
  // 1 bevels the modeller cannot make, 2 modeller failure, 3 invalid, 4 nothing or everything cut.
  struct Attempt {
    TopoDS_Shape solid;
    ZOVOccHistory history;
    int status = 0;
    std::string message;
  };
  // Bevels what is left of the given edges in the run's current solid. The pieces are looked up
  // afresh because a cut made first has already changed the edges.
  auto bevel = [&](Attempt& ioRun, bool& oAny) {
    BRepFilletAPI_MakeChamfer bevels(ioRun.solid);
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndAncestors(ioRun.solid, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    std::vector<std::pair<TopoDS_Edge, TopoDS_Shape>> bevelled;  // each piece and the cell it comes from
    for (const Given& g : given) {
      for (const TopoDS_Edge& piece : ZOVOccEdgePiecesAlong(ioRun.solid, g.edge)) {
        bevelled.emplace_back(piece, g.cell.IsNull() ? TopoDS_Shape(corner) : g.cell);
        if (g.reference.IsNull()) {
          bevels.Add(_bevel, piece);
          continue;
        }
        TopoDS_Face on;
        const int at = edgeFaces.FindIndex(piece);
        // The face is found by its surface, as the reference may be a face of an older body or one
        // trimmed since.
        for (const TopoDS_Shape& f : at ? edgeFaces(at) : TopTools_ListOfShape())
          if (on.IsNull() && ZOVOccSameSurface(TopoDS::Face(f), g.reference)) on = TopoDS::Face(f);
        if (on.IsNull()) BadCorner("a bevelled edge has left its face");
        if (_angle) bevels.AddDA(_bevel, _second * M_PI / 180.0, piece, on);
        else bevels.Add(_bevel, _second, piece, on);
      }
    }
    oAny = !bevelled.empty();
    if (!oAny) return;
    bevels.Build();
    if (!bevels.IsDone()) {
      ioRun.status = 1;
      return;
    }
    const TopoDS_Shape r = bevels.Shape();
    ioRun.history.Step(r, bevels);
    for (const auto& b : bevelled)
      for (const TopoDS_Shape& face : bevels.Generated(b.first)) ioRun.history.Add(face, b.second, ZOVRoxInfoNone, true);
    ioRun.history.AddMissing(r, {ZOVOccHistory::Origin{corner, ZOVRoxInfoNone, true}});
    ioRun.solid = r;
  };
  // The half-space on the vertex's side of the plane cut away; false when it removes nothing.
  auto cutAway = [&](Attempt& ioRun) {
    // The vertex picks the side of the half-space, so the sign of the plane's normal does not
    // matter.
    BRepPrimAPI_MakeHalfSpace half(BRepBuilderAPI_MakeFace(plane).Face(), apex);
    BRepAlgoAPI_Cut cut(ioRun.solid, half.Solid());
    if (!cut.IsDone()) {
      ioRun.status = 2;
      ioRun.message = "corner cut";
      return false;
    }
    const TopoDS_Shape r = cut.Shape();
    const double before = VolumeOf(ioRun.solid), after = VolumeOf(r);
    if (!(after > tolerance)) {
      ioRun.status = 4;
      return false;
    }
    // Not an error by itself: status stays 0 and the solid and history are untouched, as when
    // bevels have already taken the corner. With setbacks of 1 on a cube of side 10, the cut alone
    // removes 1/6.
    if (before - after < tolerance) return false;
    ioRun.history.Step(r, cut);
    ioRun.history.AddMissing(r, {ZOVOccHistory::Origin{corner, ZOVRoxInfoNone, true}});
    ioRun.solid = r;
    return true;
  };
  // Each run starts from the input with its own history, so a failed first order leaves no trace
  // in the second.
  auto run = [&](bool iCutFirst) {
    Attempt a;
    a.solid = input;
    for (int i = 1; i <= cells.Extent(); ++i) a.history.Add(cells(i), cells(i), 0, false);
    try {
      bool any = false, removed = false;
      if (iCutFirst) removed = cutAway(a);
      if (!a.status && _bevel > 0.0) bevel(a, any);
      if (!a.status && !iCutFirst) removed = cutAway(a);
      // Neither a cut nor a bevel changed the solid, which counts as an empty result.
      if (!a.status && !removed && !any) a.status = 4;
      if (!a.status && (!TopExp_Explorer(a.solid, TopAbs_SOLID).More() || !BRepCheck_Analyzer(a.solid).IsValid()))
        a.status = 3;
    } catch (const Standard_Failure& f) {
      a.status = 2;
      a.message = f.GetMessageString() ? f.GetMessageString() : "modeller failure";
    }
    return a;
  };
  // The bevels first; where the modeller cannot bevel the corner's edges so (an edge bevelled by an
  // earlier corner ends at this one), the cut first.
  Attempt done = run(false);
  // Only status 1 leads to the other order; modeller failures, invalid solids and empty results of
  // the first run are final.
  if (done.status == 1) done = run(true);
  const int status = done.status;
  if (status == 1) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ChamferNotMade, "the bevel does not fit the corner's edges"));
  ZOVBody* result = nullptr;
  // The body and journal are made for a successful run only, and SetResult is reached only once
  // each failing status has thrown.
  if (!status) {
    result = ZOVOccCreateBody(GetFactory(), done.solid);
    if (ZOVRoxJournalList* journal = GetJournal()) {
      ZOVListPtrZOVBody inputs;
      inputs.Append(_body.get());
      ZOVOccWriteJournal(journal, result, inputs, done.history);
    }
  }
  const std::string message = done.message;
  if (status == 4) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  if (status == 3) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "corner cut"));
  if (status) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, message.c_str()));
  SetResult(result);
}

ZOVDynVertexChamfer* ZOVCreateDynVertexChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVDynVertexChamfer(iFactory, iTopData, iBody);
}
