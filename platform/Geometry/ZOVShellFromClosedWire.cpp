// Faces bounded by closed planar wires, with the crossing check and the nesting of loops.
#include "ZOVShellFromClosedWire.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <GProp_GProps.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <IntRes2d_IntersectionSegment.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <ElSLib.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_TShape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include "ZOVOccAccess.h"
#include "ZOVRoxJournal.h"
#include "ZOVToleranceServices.h"

// Gathers the wires that bound no face, then the loose edges that belong to no wire, chained into
// wires. The output is appended to, so several shapes can be collected into one list.
void ZOVOccCollectWires(const TopoDS_Shape& iShape, std::vector<TopoDS_Shape>& oWires) {
  if (iShape.IsNull()) return;
  for (TopExp_Explorer ex(iShape, TopAbs_WIRE, TopAbs_FACE); ex.More(); ex.Next()) oWires.push_back(ex.Current());
  Handle(TopTools_HSequenceOfShape) free = new TopTools_HSequenceOfShape;
  for (TopExp_Explorer ex(iShape, TopAbs_EDGE, TopAbs_WIRE); ex.More(); ex.Next()) free->Append(ex.Current());
  if (free->IsEmpty()) return;
  Handle(TopTools_HSequenceOfShape) wires;
  // With the shared flag on, edges are joined where they have a vertex in common; ends that merely
  // lie close together stay apart.
  ShapeAnalysis_FreeBounds::ConnectEdgesToWires(free, Precision::Confusion(), Standard_True, wires);
  for (int i = 1; wires && i <= wires->Length(); ++i) oWires.push_back(wires->Value(i));
}

bool ZOVOccWiresPlane(const std::vector<TopoDS_Shape>& iWires, const gp_Pln* iSupport, double iTolerance, gp_Pln& oPlane) {
  // A given support is taken as it is. Whether the wires lie on it is checked later, in
  // ZOVOccFacesFromWires.
  if (iSupport) {
    oPlane = *iSupport;
    return true;
  }
  BRep_Builder b;
  TopoDS_Compound c;
  b.MakeCompound(c);
  for (const TopoDS_Shape& w : iWires) b.Add(c, w);
  BRepLib_FindSurface fs(c, iTolerance, Standard_True);
  if (!fs.Found()) return false;
  Handle(Geom_Plane) p = Handle(Geom_Plane)::DownCast(fs.Surface());
  if (p.IsNull()) return false;
  oPlane = p->Pln();
  // The surface is found in its own location, so the plane has to be moved by it to stand in the
  // space of the wires.
  if (!fs.Location().IsIdentity()) oPlane.Transform(fs.Location().Transformation());
  return true;
}

namespace {
// An edge with its curve in the coordinates of the plane, trimmed to the edge's range, and the box
// of that curve enlarged by the tolerance.
struct Edge2d {
  TopoDS_Edge edge;
  Handle(Geom2d_TrimmedCurve) curve;
  Bnd_Box2d box;
};

// Tells whether the edges have a common vertex near the point. The vertex must be the same shape,
// not just one at the same place, and a common vertex elsewhere does not excuse a meeting here.
bool SharedVertexAt(const TopoDS_Edge& a, const TopoDS_Edge& b, const gp_Pnt& p, double tol) {
  for (TopExp_Explorer va(a, TopAbs_VERTEX); va.More(); va.Next())
    for (TopExp_Explorer vb(b, TopAbs_VERTEX); vb.More(); vb.Next())
      if (va.Current().IsSame(vb.Current())) {
        const TopoDS_Vertex& v = TopoDS::Vertex(va.Current());
        // The reach is ten times the larger tolerance: with 0.001 asked and a vertex tolerance of
        // 1e-7, the point may be 0.01 away.
        if (BRep_Tool::Pnt(v).Distance(p) <= std::max(tol, BRep_Tool::Tolerance(v)) * 10.0) return true;
      }
  return false;
}
// Two curves leaving a shared vertex along one tangent (a cusp of the outline) stay within the
// intersection tolerance of each other over a short stretch, found as a common segment; they part
// there, so that halfway along it they are already apart, where curves that overlap still coincide.
bool TouchAtVertex(const Edge2d& iA, const Edge2d& iB, const IntRes2d_IntersectionSegment& iSegment, const gp_Pln& iPlane,
                   double iTolerance, double iGap) {
  const gp_Pnt2d ends[2] = {iSegment.FirstPoint().Value(), iSegment.LastPoint().Value()};
  bool atVertex = false;
  for (const gp_Pnt2d& e : ends) atVertex = atVertex || SharedVertexAt(iA.edge, iB.edge, ElSLib::Value(e.X(), e.Y(), iPlane), iTolerance);
  if (!atVertex) return false;
  const double middle = 0.5 * (iSegment.FirstPoint().ParamOnFirst() + iSegment.LastPoint().ParamOnFirst());
  Geom2dAPI_ProjectPointOnCurve onB(iA.curve->Value(middle), iB.curve);
  // No projection counts as apart. The limit is a hundredth of the intersection tolerance: a
  // caller's tolerance of 0.001 gives a gap of 1e-4 and a limit of 1e-6.
  return onB.NbPoints() == 0 || onB.LowerDistance() > 0.01 * iGap;
}
}  // namespace

// Returns 1 at the first self-crossing, crossing or overlap, and 0 when the edges meet at shared
// vertices alone. The edges of all the wires go into one list, so a wire is tested against itself
// and against the others. Edges without a 3D curve are left out.
int ZOVOccWiresCross(const std::vector<TopoDS_Shape>& iWires, const gp_Pln& iPlane, double iTolerance, bool* oTouching) {
  if (oTouching) *oTouching = false;
  std::vector<Edge2d> edges;
  for (const TopoDS_Shape& w : iWires)
    for (TopExp_Explorer ex(w, TopAbs_EDGE); ex.More(); ex.Next()) {
      const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
      double f, l;
      Handle(Geom_Curve) c3 = BRep_Tool::Curve(e, f, l);
      if (c3.IsNull()) continue;
      Edge2d e2;
      e2.edge = e;
      e2.curve = new Geom2d_TrimmedCurve(GeomAPI::To2d(c3, iPlane), f, l);
      BndLib_Add2dCurve::Add(e2.curve, iTolerance, e2.box);
      edges.push_back(e2);
    }
  // The intersections are searched ten times finer than the caller's tolerance, but not below the
  // modeller's own confusion distance.
  double tol = std::max(iTolerance * 0.1, Precision::Confusion());
  // Edges by the low end of their boxes along the first axis: each is tested against those that
  // start before its box ends, so that an outline of many edges is not tested pair by pair.
  std::vector<size_t> order(edges.size());
  std::vector<double> low(edges.size()), high(edges.size());
  for (size_t i = 0; i < edges.size(); ++i) {
    order[i] = i;
    double yMin = 0, yMax = 0;
    if (!edges[i].box.IsVoid()) edges[i].box.Get(low[i], yMin, high[i], yMax);
  }
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return low[a] < low[b]; });
  for (size_t oi = 0; oi < order.size(); ++oi) {
    const size_t i = order[oi];
    // Given a single curve, the intersector looks for the points where that curve crosses itself,
    // which the pair tests below cannot see.
    Geom2dAPI_InterCurveCurve self(edges[i].curve, tol);
    if (self.NbPoints() > 0) return 1;
    // For boxes 0 to 2, 1 to 3 and 5 to 6, the first is tested against the second and the loop
    // stops at the third, since 5 is beyond 2. This holds only because the order is sorted by the
    // low ends.
    for (size_t oj = oi + 1; oj < order.size() && low[order[oj]] <= high[i]; ++oj) {
      const size_t j = order[oj];
      if (edges[i].box.IsOut(edges[j].box)) continue;
      Geom2dAPI_InterCurveCurve inter(edges[i].curve, edges[j].curve, tol);
      // Two arcs of one circle (or two pieces of one line) that meet at an end are found as a
      // common segment of no length: a meeting at a shared vertex, not an overlap.
      for (int k = 1; k <= inter.NbSegments(); ++k) {
        const IntRes2d_IntersectionSegment& seg = inter.Intersector().Segment(k);
        // A common stretch without both ends cannot be compared with the vertices, so it counts as
        // an overlap.
        if (!seg.HasFirstPoint() || !seg.HasLastPoint()) return 1;
        const gp_Pnt2d a = seg.FirstPoint().Value(), b = seg.LastPoint().Value();
        // A stretch longer than the tolerance is an overlap unless it is a cusp at a shared
        // vertex. A cusp is reported through oTouching, which makes the caller run the full face
        // check.
        if (a.Distance(b) > iTolerance) {
          if (!TouchAtVertex(edges[i], edges[j], seg, iPlane, iTolerance, tol)) return 1;
          if (oTouching) *oTouching = true;
          continue;
        }
        if (!SharedVertexAt(edges[i].edge, edges[j].edge, ElSLib::Value(a.X(), a.Y(), iPlane), iTolerance)) return 1;
      }
      for (int k = 1; k <= inter.NbPoints(); ++k) {
        gp_Pnt p = ElSLib::Value(inter.Point(k).X(), inter.Point(k).Y(), iPlane);
        if (!SharedVertexAt(edges[i].edge, edges[j].edge, p, iTolerance)) return 1;
      }
    }
  }
  return 0;
}

namespace {
double FaceArea(const TopoDS_Shape& f) {
  GProp_GProps g;
  BRepGProp::SurfaceProperties(f, g);
  // The mass of the surface properties is the area; the absolute value makes it independent of the
  // face's orientation.
  return std::fabs(g.Mass());
}

// Whether an edge lies on the plane by its kind of curve alone: a line whose ends are on it (the
// caller checks the vertices), a circle or an ellipse in it. Other curves say nothing.
bool LiesOnPlane(const TopoDS_Edge& iEdge, const gp_Pln& iPlane, double iTolerance) {
  BRepAdaptor_Curve c(iEdge);
  gp_Ax1 axis;
  if (c.GetType() == GeomAbs_Line) return true;
  if (c.GetType() == GeomAbs_Circle)
    axis = c.Circle().Axis();
  else if (c.GetType() == GeomAbs_Ellipse)
    axis = c.Ellipse().Axis();
  else
    return false;
  // A circle or an ellipse lies on the plane when its axis is parallel to the normal, in either
  // direction, and its centre is on the plane. The 1e-9 is an angle in radians.
  return axis.IsParallel(iPlane.Axis(), 1e-9) && iPlane.Distance(axis.Location()) <= iTolerance;
}

// A closed wire on the plane whose every vertex bounds exactly two edge ends and whose every edge
// is a line or a conic lying on the plane.
bool IsSimpleLoop(const TopoDS_Wire& iWire, const gp_Pln& iPlane, double iTolerance) {
  // Edge ends are counted by the underlying vertex, whatever its orientation. A square gives four
  // vertices with 2 each, and a full circle one vertex with 2. A figure of eight through one
  // vertex gives that vertex 4 and is refused.
  std::unordered_map<const TopoDS_TShape*, int> ends;
  for (TopoDS_Iterator it(iWire); it.More(); it.Next()) {
    if (it.Value().ShapeType() != TopAbs_EDGE) return false;
    const TopoDS_Edge& e = TopoDS::Edge(it.Value());
    double f, l;
    if (BRep_Tool::Degenerated(e) || BRep_Tool::Curve(e, f, l).IsNull() || !LiesOnPlane(e, iPlane, iTolerance))
      return false;
    TopoDS_Vertex v[2];
    TopExp::Vertices(e, v[0], v[1]);
    for (const TopoDS_Vertex& x : v) {
      if (x.IsNull()) return false;
      ++ends[x.TShape().get()];
    }
  }
  if (ends.empty()) return false;
  for (const auto& p : ends)
    if (p.second != 2) return false;
  return true;
}

// Gives a point inside the first edge, by the middle of its parameter range, rather than a vertex,
// which two loops may share. The wire must have an edge with a 3D curve; neither is tested here.
gp_Pnt PointOnWire(const TopoDS_Shape& w) {
  TopExp_Explorer ex(w, TopAbs_EDGE);
  double f, l;
  Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(ex.Current()), f, l);
  return c->Value(0.5 * (f + l));
}
}  // namespace

// Checks the wires, refuses crossings, makes one face per wire, then nests the loops by area and
// containment to tell outlines from holes. The order matters: the nesting relies on closed wires
// that lie on the plane and do not cross. Faces are appended to oFaces.
void ZOVOccFacesFromWires(const std::vector<TopoDS_Shape>& iWires, const gp_Pln& iPlane, double iTolerance,
                          std::vector<TopoDS_Shape>& oFaces, bool& oCrossing) {
  oCrossing = false;
  std::vector<TopoDS_Wire> wires;
  for (const TopoDS_Shape& s : iWires) {
    // Shapes that are no wire, and wires without edges, are passed over; the empty-wire error
    // comes only when nothing is left.
    if (s.ShapeType() != TopAbs_WIRE || !TopExp_Explorer(s, TopAbs_EDGE).More()) continue;
    TopoDS_Wire w = TopoDS::Wire(s);
    TopoDS_Vertex v1, v2;
    TopExp::Vertices(w, v1, v2);
    if (v1.IsNull() || !v1.IsSame(v2)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireNotClosed));
    for (TopExp_Explorer ex(w, TopAbs_VERTEX); ex.More(); ex.Next())
      if (iPlane.Distance(BRep_Tool::Pnt(TopoDS::Vertex(ex.Current()))) > iTolerance)
        ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireNotOnSupport));
    // Vertices on the plane are not enough, since an arc between two of them can leave it, so a
    // point inside the first edge is checked too.
    if (iPlane.Distance(PointOnWire(w)) > iTolerance) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireNotOnSupport));
    wires.push_back(w);
  }
  if (wires.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyWire));
  std::vector<TopoDS_Shape> asShapes(wires.begin(), wires.end());
  bool touching = false;
  if (ZOVOccWiresCross(asShapes, iPlane, iTolerance, &touching)) {
    // Set before the throw, because the caller's flag is the one result that outlives it.
    oCrossing = true;
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireSelfCrossing));
  }
  // One face per wire alone, for the containment tests.
  size_t n = wires.size();
  std::vector<TopoDS_Face> alone(n);
  std::vector<double> area(n);
  for (size_t i = 0; i < n; ++i) {
    // The last argument asks for the bounded side of the wire, whichever way it runs, so that the
    // areas and the inside tests below have a meaning.
    BRepBuilderAPI_MakeFace mf(iPlane, wires[i], Standard_True);
    if (!mf.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "face on a closed wire"));
    alone[i] = mf.Face();
    // Areas only order the containment tests, which a single wire does not need.
    if (n > 1) area[i] = FaceArea(alone[i]);
  }
  // The depth of a wire is the number of larger loops around it, and its parent the smallest of
  // these. Nested loops of areas 100, 25 and 4 get depths 0, 1, 2 and parents -1, 0, 1.
  std::vector<int> depth(n, 0), parent(n, -1);
  for (size_t i = 0; i < n; ++i) {
    // One point can stand for the whole wire because crossing wires were refused above.
    gp_Pnt p = PointOnWire(wires[i]);
    for (size_t j = 0; j < n; ++j) {
      if (i == j || area[j] <= area[i]) continue;
      BRepClass_FaceClassifier cls(alone[j], p, iTolerance);
      if (cls.State() != TopAbs_IN) continue;
      ++depth[i];
      if (parent[i] < 0 || area[j] < area[parent[i]]) parent[i] = (int)j;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    // An even depth is an outline and an odd one a hole. In the nested example, the first loop
    // becomes a face with the second as its hole, and the third a separate face inside that hole.
    if (depth[i] % 2) continue;
    TopoDS_Face f = alone[i];
    std::vector<size_t> holes;
    for (size_t k = 0; k < n; ++k)
      if (parent[k] == (int)i && depth[k] == depth[i] + 1) holes.push_back(k);
    if (!holes.empty()) {
      BRepBuilderAPI_MakeFace mf(alone[i]);
      // The wire is taken back from its own face, where it is oriented to bound its inside;
      // reversed, it leaves that inside out of the new face.
      for (size_t k : holes) mf.Add(TopoDS::Wire(BRepTools::OuterWire(alone[k]).Reversed()));
      if (!mf.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "face with holes"));
      f = mf.Face();
    }
    // A face on one simple loop of lines and conics on the plane that touches itself nowhere needs
    // no further check: the crossing test above is the wire's geometric check, and the face is made
    // on the plane its edges lie on. Anything else goes through the analyzer.
    if (!touching && holes.empty() && IsSimpleLoop(wires[i], iPlane, iTolerance)) {
      oFaces.push_back(f);
      continue;
    }
    BRepCheck_Analyzer check(f);
    if (!check.IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "face on closed wires"));
    oFaces.push_back(f);
  }
}

ZOVShellFromClosedWire::ZOVShellFromClosedWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iWires,
                                               const ZOVListPtrZOVSurface& iSupports)
    : ZOVTopOperator(iFactory, iTopData) {
  for (ZOVBody* b : iWires)
    if (b) _wires.Append(b);
  for (ZOVSurface* s : iSupports)
    if (s) _supports.Append(s);
}

void ZOVShellFromClosedWire::RunOperator() {
  _crossing = false;
  double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  std::vector<TopoDS_Shape> wires;
  // The wires of all the bodies go into one list, so a hole may come from another body than its
  // outline.
  for (const ZOVBody_var& b : _wires) ZOVOccCollectWires(ZOVOccShape(b), wires);
  if (wires.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyWire));
  gp_Pln support;
  bool hasSupport = false;
  for (const ZOVSurface_var& s : _supports) {
    ZOVPlane* p = dynamic_cast<ZOVPlane*>(s.get());
    if (!p) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NoSupport));
    gp_Pln pl = ZOVOccPln(p->GetMathPlane());
    if (!hasSupport) {
      support = pl;
      hasSupport = true;
    } else if (!pl.Axis().IsParallel(support.Axis(), 1e-9) || support.Distance(pl.Location()) > tol) {
      RecordUnhonoured("Supports: planes other than the first one are not used");
    }
  }
  gp_Pln plane;
  if (!ZOVOccWiresPlane(wires, hasSupport ? &support : nullptr, tol, plane)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireNotPlanar));
  std::vector<TopoDS_Shape> faces;
  ZOVOccFacesFromWires(wires, plane, tol, faces, _crossing);

  BRep_Builder b;
  TopoDS_Compound all;
  b.MakeCompound(all);
  for (const TopoDS_Shape& f : faces) {
    // Each face gets a shell of its own, even when two outlines touch.
    TopoDS_Shell sh;
    b.MakeShell(sh);
    b.Add(sh, f);
    b.Add(all, sh);
  }
  TopoDS_Shape shape = all;
  // For one face the result is its shell, without a compound around it.
  if (faces.size() == 1) shape = TopoDS_Iterator(all).Value();
  ZOVBody* r = ZOVOccCreateBody(GetFactory(), shape);
  SetResult(r);
  // The report comes after the body is made, since each item names the cell of the result that
  // stands for its face.
  if (ZOVRoxJournalList* j = GetJournal()) {
    ZOVListPtrZOVBody inputs;
    for (const ZOVBody_var& w : _wires) inputs.Append(w);
    for (const TopoDS_Shape& f : faces) {
      ZOVListPtrZOVGeometry construction;
      // An edge is looked up in the input bodies in order and the first one that has it gives the
      // cell. Edges that no input knows, such as those the modeller replaced, are left out of the
      // construction objects.
      for (TopExp_Explorer ex(f, TopAbs_EDGE); ex.More(); ex.Next())
        for (ZOVBody* in : inputs)
          if (ZOVCell* c = ZOVOccFindCell(in, ex.Current())) {
            if (!construction.Locate(c)) construction.Append(c);
            break;
          }
      j->ReportCreation(construction, ZOVOccFindCell(r, f), new ZOVRoxJournalInfo(ZOVRoxInfoFace));
    }
  }
}

ZOVShellFromClosedWire* ZOVCreateShellFromClosedWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iWire,
                                                     ZOVSurface* iSupport) {
  if (!iFactory || !iWire) return nullptr;
  ZOVListPtrZOVBody w;
  w.Append(iWire);
  ZOVListPtrZOVSurface s;
  // Without a support the list stays empty, and the run finds the plane from the wires themselves.
  if (iSupport) s.Append(iSupport);
  return new ZOVShellFromClosedWire(iFactory, iTopData, w, s);
}

ZOVShellFromClosedWire* ZOVCreateShellFromClosedWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                     const ZOVListPtrZOVBody& iWires, const ZOVListPtrZOVSurface& iSupports) {
  // Null entries are not looked at here. The constructor drops them, so a list of nothing but
  // nulls still gives an operator, whose run then throws the empty-wire error.
  if (!iFactory || iWires.Size() == 0) return nullptr;
  return new ZOVShellFromClosedWire(iFactory, iTopData, iWires, iSupports);
}

void ZOVOccFacesOfPlanarWires(const std::vector<TopoDS_Shape>& iWires, double iTolerance,
                              std::vector<TopoDS_Shape>& ioFaces, ZOVOccHistory& ioPrep) {
  gp_Pln plane;
  if (!ZOVOccWiresPlane(iWires, nullptr, iTolerance, plane)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::WireNotPlanar));
  bool crossing = false;
  // The faces are built into a local list, so when a check throws, ioFaces and ioPrep are left as
  // they were.
  std::vector<TopoDS_Shape> faces;
  ZOVOccFacesFromWires(iWires, plane, iTolerance, faces, crossing);
  for (const TopoDS_Shape& f : faces) {
    // Each edge of a face is recorded as an origin of that face, under the same information number
    // as in the operator's journal.
    for (TopExp_Explorer ex(f, TopAbs_EDGE); ex.More(); ex.Next()) ioPrep.Add(f, ex.Current(), ZOVRoxInfoFace, true);
    ioFaces.push_back(f);
  }
}
