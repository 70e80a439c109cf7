// The clean-curve operator: small edges dropped, tangent runs of edges joined into one edge.
#include "ZOVTopCleanCurve.h"

#include <cmath>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Vec.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"

namespace {

// The unit tangent of the edge, along the wire's direction, at its start (iEnd false) or end.
gp_Vec Tangent(const TopoDS_Edge& iEdge, bool iEnd) {
  BRepAdaptor_Curve c(iEdge);
  const bool reversed = iEdge.Orientation() == TopAbs_REVERSED;
  // A reversed edge runs against its curve's parameter, so along the wire it starts at the last
  // parameter and ends at the first. For a reversed edge over [0, 5], asking for the end evaluates
  // t = 0, and the derivative is then turned round to follow the wire.
  const double t = (iEnd != reversed) ? c.LastParameter() : c.FirstParameter();
  gp_Pnt p;
  gp_Vec d;
  c.D1(t, p, d);
  if (reversed) d.Reverse();
  return d.Magnitude() > 0.0 ? d.Normalized() : d;
}

// One curve along the run's edges, in the wire's direction; null when they do not join.
Handle(Geom_BSplineCurve) Joined(const std::vector<TopoDS_Edge>& iRun, double iTolerance) {
  GeomConvert_CompCurveToBSplineCurve joined;
  for (const TopoDS_Edge& e : iRun) {
    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) c = BRep_Tool::Curve(e, first, last);
    if (c.IsNull()) return Handle(Geom_BSplineCurve)();
    // An edge may use only part of its curve, so the curve is trimmed to the edge's range before
    // it is converted.
    Handle(Geom_BSplineCurve) piece = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(c, first, last));
    // Without this the piece of a reversed edge would begin at its far end and would not continue
    // the piece before it.
    if (e.Orientation() == TopAbs_REVERSED) piece->Reverse();
    if (!joined.Add(piece, iTolerance, Standard_True)) return Handle(Geom_BSplineCurve)();
  }
  return joined.BSplineCurve();
}

}  // namespace

ZOVTopCleanCurve::ZOVTopCleanCurve(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire)
    : ZOVTopOperator(iFactory, iTopData), _wire(iWire) {}

ZOVTopCleanCurve::~ZOVTopCleanCurve() = default;

void ZOVTopCleanCurve::RunOperator() {
  if (!_wire) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  if (_correction != 0) RecordUnhonoured("CorrectionMode: no edge is reshaped");
  if (_continuity >= 2) RecordUnhonoured("Continuity=2: runs are joined where tangent");
  if (_continuity >= 2 && _curvatureRatio != 0.0) RecordUnhonoured("CurvatureRatio");
  // gp_Vec::Angle returns radians, so the tolerance is converted once here; the default 0.5
  // degrees becomes about 0.0087.
  const double angle = _angleDegrees * M_PI / 180.0;
  ZOVOccHistory history;
  std::vector<TopoDS_Shape> wires;
  try {
    for (int d = 1; d <= _wire->GetNbDomains(); ++d) {
      ZOVDomain* domain = _wire->GetDomain(d);
      if (!domain || domain->GetLowDimension() != 1) continue;
      std::vector<TopoDS_Edge> ordered;
      const TopoDS_Shape& shape = ZOVOccShape(domain);
      // A wire is walked from edge to edge through its vertices, because the search for runs
      // compares neighbours in this list. A domain of another shape type gives its edges in the
      // order they are stored.
      if (shape.ShapeType() == TopAbs_WIRE)
        for (BRepTools_WireExplorer e(TopoDS::Wire(shape)); e.More(); e.Next()) ordered.push_back(e.Current());
      else
        for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) ordered.push_back(TopoDS::Edge(e.Current()));
      // The edges in the wire's order, small ones dropped and handed to the edge after them.
      std::vector<TopoDS_Edge> edges;
      std::vector<std::vector<TopoDS_Shape>> sources;
      std::vector<TopoDS_Shape> dropped;
      for (const TopoDS_Edge& edge : ordered) {
        if (BRep_Tool::Degenerated(edge)) continue;
        const bool small = _removeSmall && GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge)) < _lengthTolerance;
        // The edge joins the waiting list before its size is acted on, so a kept edge's sources
        // are the small edges before it and then itself. With tolerance 0.001 and lengths 0.0005,
        // 10 and 0.0004, the second edge gets the first and itself as sources, and the third is
        // still waiting when the loop ends.
        dropped.push_back(edge);
        if (small) continue;
        edges.push_back(edge);
        sources.push_back(dropped);
        dropped.clear();
      }
      // A domain with no kept edge adds no wire. The test must also come before sources.back(),
      // which needs at least one entry.
      if (edges.empty()) continue;
      // Small edges at the end of the wire have no edge after them, so the last kept edge takes
      // them as sources.
      for (const TopoDS_Shape& d : dropped) sources.back().push_back(d);
      // Runs of edges meeting at tangency.
      std::vector<TopoDS_Shape> made;
      size_t start = 0;
      // i goes one past the last edge so that the final run is closed too; that case is tested
      // first, which keeps edges[i] in range. With four edges where only the first two meet at
      // tangency, i = 1 goes on, and i = 2, 3 and 4 close the runs {0, 1}, {2} and {3}.
      for (size_t i = 1; i <= edges.size(); ++i) {
        const bool breaks = i == edges.size() || !_merge ||
                            Tangent(edges[i - 1], true).Angle(Tangent(edges[i], false)) > angle;
        if (!breaks) continue;
        std::vector<TopoDS_Edge> run(edges.begin() + start, edges.begin() + i);
        std::vector<ZOVOccHistory::Origin> origins;
        for (size_t k = start; k < i; ++k)
          for (const TopoDS_Shape& s : sources[k]) origins.push_back({s, 0, false});
        TopoDS_Edge edge = run[0];
        // A lone edge that took in no small ones is kept as it is. One that did is rebuilt from
        // its curve like a longer run, so the result holds a new edge to report against several
        // sources.
        if (run.size() > 1 || origins.size() > 1) {
          Handle(Geom_BSplineCurve) curve = Joined(run, _lengthTolerance);
          if (curve.IsNull()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "a run of edges does not join"));
          edge = BRepBuilderAPI_MakeEdge(curve).Edge();
        }
        history.Add(edge, origins);
        made.push_back(edge);
        start = i;
      }
      BRepBuilderAPI_MakeWire connected;
      for (const TopoDS_Shape& e : made) connected.Add(TopoDS::Edge(e));
      if (connected.IsDone()) {
        wires.push_back(connected.Wire());
      } else {
        // MakeWire refuses an edge that does not connect to those already added. The edges are
        // then put into a plain wire without that check, so the domain still gives one wire.
        BRep_Builder b;
        TopoDS_Wire loose;
        b.MakeWire(loose);
        for (const TopoDS_Shape& e : made) b.Add(loose, e);
        wires.push_back(loose);
      }
    }
  } catch (Standard_Failure& f) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  }
  // Reached with no wire when the body has no wire domain or when each one lost all its edges.
  if (wires.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), ZOVOccGather(wires));
  SetResult(result);
  ZOVListPtrZOVBody inputs;
  inputs.Append(_wire);
  ZOVOccWriteJournal(GetJournal(), result, inputs, history);
}

ZOVTopCleanCurve* ZOVCreateTopCleanCrvOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire) {
  if (!iFactory || !iWire) return nullptr;
  return new ZOVTopCleanCurve(iFactory, iTopData, iWire);
}
