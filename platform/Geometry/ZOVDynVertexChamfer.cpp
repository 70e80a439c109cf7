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

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"

namespace {
[[noreturn]] void BadCorner(const char* iWhy) { ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ChamferBadRibbon, iWhy)); }

double VolumeOf(const TopoDS_Shape& iShape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(iShape, props);
  return props.Mass();
}
}  // namespace

ZOVDynVertexChamfer::ZOVDynVertexChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVDynVertexChamfer::~ZOVDynVertexChamfer() = default;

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
  if (_edges.Size() != 3 || (int)_distances.size() != _edges.Size()) BadCorner("a corner takes three edges, one distance each");
  const TopoDS_Vertex corner = TopoDS::Vertex(ZOVOccShape(_vertex));
  const gp_Pnt apex = BRep_Tool::Pnt(corner);
  const double tolerance = 1e-6;
  gp_Pnt points[3];
  try {
    for (int i = 0; i < 3; ++i) {
      ZOVEdge* e = _edges[i + 1];
      if (!e || !(_distances[i] > 0.0)) BadCorner("a setback without edge or not above 0");
      const TopoDS_Edge edge = TopoDS::Edge(ZOVOccShape(e));
      TopoDS_Vertex a, b;
      TopExp::Vertices(edge, a, b);
      bool atStart = !a.IsNull() && BRep_Tool::Pnt(a).Distance(apex) <= tolerance;
      bool atEnd = !b.IsNull() && BRep_Tool::Pnt(b).Distance(apex) <= tolerance;
      if (!atStart && !atEnd) BadCorner("an edge does not end at the vertex");
      BRepAdaptor_Curve curve(edge);
      if (GCPnts_AbscissaPoint::Length(curve) <= _distances[i]) BadCorner("an edge is shorter than its setback");
      const double from = atStart ? curve.FirstParameter() : curve.LastParameter();
      GCPnts_AbscissaPoint along(curve, atStart ? _distances[i] : -_distances[i], from);
      if (!along.IsDone()) BadCorner("no point at the setback");
      points[i] = curve.Value(along.Parameter());
    }
  } catch (const Standard_Failure& f) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  }
  gp_Vec normal = gp_Vec(points[0], points[1]).Crossed(gp_Vec(points[0], points[2]));
  if (normal.Magnitude() < tolerance) BadCorner("the setback points are in a line");
  const gp_Pln plane(points[0], gp_Dir(normal));

  if (_bevel < 0.0) BadCorner("a bevel length below 0");
  if (_bevel > 0.0 && (!(_second > 0.0) || (_angle && !(_second < 90.0))))
    BadCorner("a bevel's second leg not above 0, or its angle not below 90 degrees");
  const TopoDS_Shape input = ZOVOccSolidToModify(_body);
  ZOVOccHistory history;
  TopoDS_Shape solid = input;
  ZOVBody* result = nullptr;
  int status = 0;
  std::string message;
  try {
    if (_bevel > 0.0) {
      // The corner's edges bevelled first, their faces traced back to the body's cells.
      TopTools_IndexedMapOfShape cells;
      TopExp::MapShapes(input, cells);
      BRepFilletAPI_MakeChamfer bevels(input);
      TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
      TopExp::MapShapesAndAncestors(input, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
      const int n = _edges.Size();
      for (int i = 1; i <= n; ++i) {
        const TopoDS_Shape edge = ZOVOccShape(_edges[i]);
        if (!cells.Contains(edge)) BadCorner("a bevelled edge is not of the body");
        if (_bevel == _second && !_angle) {
          bevels.Add(_bevel, TopoDS::Edge(edge));
          continue;
        }
        // The first leg on the face shared with the next edge.
        const TopoDS_Shape next = ZOVOccShape(_edges[i % n + 1]);
        TopoDS_Face reference;
        const int at = edgeFaces.FindIndex(edge), nextAt = edgeFaces.FindIndex(next);
        for (const TopoDS_Shape& f : at ? edgeFaces(at) : TopTools_ListOfShape())
          for (const TopoDS_Shape& g : nextAt ? edgeFaces(nextAt) : TopTools_ListOfShape())
            if (reference.IsNull() && f.IsSame(g)) reference = TopoDS::Face(f);
        if (reference.IsNull()) BadCorner("two edges of the corner share no face");
        if (_angle) bevels.AddDA(_bevel, _second * M_PI / 180.0, TopoDS::Edge(edge), reference);
        else bevels.Add(_bevel, _second, TopoDS::Edge(edge), reference);
      }
      bevels.Build();
      if (!bevels.IsDone()) {
        ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ChamferNotMade, "the bevel does not fit the corner's edges"));
      }
      solid = bevels.Shape();
      for (int i = 1; i <= cells.Extent(); ++i) {
        const TopoDS_Shape& c = cells(i);
        for (const TopoDS_Shape& m : bevels.Modified(c)) history.Add(m, c, 0, false);
        for (const TopoDS_Shape& g : bevels.Generated(c)) history.Add(g, c, ZOVRoxInfoNone, true);
        if (bevels.Modified(c).IsEmpty() && !bevels.IsDeleted(c)) history.Add(c, c, 0, false);
      }
    } else {
      TopTools_IndexedMapOfShape cells;
      TopExp::MapShapes(input, cells);
      for (int i = 1; i <= cells.Extent(); ++i) history.Add(cells(i), cells(i), 0, false);
    }
    // The half-space on the vertex's side of the plane is cut away.
    BRepPrimAPI_MakeHalfSpace half(BRepBuilderAPI_MakeFace(plane).Face(), apex);
    BRepAlgoAPI_Cut cut(solid, half.Solid());
    if (!cut.IsDone()) {
      status = 2;
      message = "corner cut";
    } else {
      TopoDS_Shape r = cut.Shape();
      const double before = VolumeOf(solid), after = VolumeOf(r);
      // Bevels that already reach past the setbacks leave the plane nothing to cut: they are the corner.
      const bool bevelsAlone = _bevel > 0.0 && after > tolerance && before - after < tolerance;
      if (bevelsAlone) r = solid;
      if (!bevelsAlone && (!(after > tolerance) || before - after < tolerance)) {
        status = 4;
      } else if (r.IsNull() || !TopExp_Explorer(r, TopAbs_SOLID).More() || !BRepCheck_Analyzer(r).IsValid()) {
        status = 3;
      } else {
        if (!bevelsAlone) history.Step(r, cut);
        if (!bevelsAlone) history.AddMissing(r, {ZOVOccHistory::Origin{corner, ZOVRoxInfoNone, true}});
        result = ZOVOccCreateBody(GetFactory(), r);
        if (ZOVRoxJournalList* journal = GetJournal()) {
          ZOVListPtrZOVBody inputs;
          inputs.Append(_body.get());
          ZOVOccWriteJournal(journal, result, inputs, history);
        }
      }
    }
  } catch (const Standard_Failure& f) {
    status = 2;
    message = f.GetMessageString() ? f.GetMessageString() : "modeller failure";
  }
  if (status == 4) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  if (status == 3) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "corner cut"));
  if (status) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, message.c_str()));
  SetResult(result);
}

ZOVDynVertexChamfer* ZOVCreateDynVertexChamfer(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVDynVertexChamfer(iFactory, iTopData, iBody);
}
