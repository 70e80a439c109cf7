// Wires laid down on a skin; the skin of a surface.
#include "ZOVTopLayDown.h"

#include <algorithm>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgo_NormalProjection.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt2d.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"

namespace {

// The face of the skin on which the point lies (within iTolerance), or -1.
int FaceUnder(const std::vector<TopoDS_Face>& iFaces, const gp_Pnt& iPoint, double iTolerance) {
  // Faces are tried in list order and the first that holds the point wins, even when a later one
  // is nearer.
  for (size_t f = 0; f < iFaces.size(); ++f) {
    Handle(Geom_Surface) s = BRep_Tool::Surface(iFaces[f]);
    if (s.IsNull()) continue;
    // This projects onto the whole untrimmed surface, so a small distance does not yet mean that
    // the point is on the face. The classifier below checks the found parameters against the
    // face's boundary, the border included.
    GeomAPI_ProjectPointOnSurf proj(iPoint, s);
    if (!proj.IsDone() || proj.NbPoints() == 0 || proj.LowerDistance() > iTolerance) continue;
    double u = 0.0, v = 0.0;
    proj.LowerDistanceParameters(u, v);
    BRepClass_FaceClassifier classifier(iFaces[f], gp_Pnt2d(u, v), iTolerance);
    TopAbs_State state = classifier.State();
    if (state == TopAbs_IN || state == TopAbs_ON) return (int)f;
  }
  return -1;
}

// Edges of a domain shape in its order, with their orientations.
void DomainEdges(const TopoDS_Shape& iDomain, std::vector<TopoDS_Edge>& oEdges) {
  if (iDomain.IsNull()) return;
  if (iDomain.ShapeType() == TopAbs_EDGE) {
    oEdges.push_back(TopoDS::Edge(iDomain));
    return;
  }
  if (iDomain.ShapeType() == TopAbs_WIRE) {
    // The iterator combines the wire's orientation with that of each edge, so the edges of a
    // reversed wire come out reversed.
    for (TopoDS_Iterator it(iDomain); it.More(); it.Next())
      if (it.Value().ShapeType() == TopAbs_EDGE) oEdges.push_back(TopoDS::Edge(it.Value()));
    return;
  }
  // Compounds are opened recursively. Any other kind of shape, such as a face or a shell, adds no
  // edge.
  if (iDomain.ShapeType() == TopAbs_COMPOUND)
    for (TopoDS_Iterator it(iDomain); it.More(); it.Next()) DomainEdges(it.Value(), oEdges);
}

}  // namespace

ZOVTopLayDown::ZOVTopLayDown(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody), _skin(iSkin) {}

ZOVTopLayDown::~ZOVTopLayDown() = default;

void ZOVTopLayDown::RunOperator() {
  // Cleared first, so a run that throws does not leave the diagnostic of an earlier one.
  _diagnostic = 0;
  if (!_body || !_skin) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  int nbDomains = _body->GetNbDomains();
  // Position 0 stands for all domains: with 3 domains, 0 to 3 are accepted and 4 throws.
  if (_domain < 0 || _domain > nbDomains) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // A negative tolerance, the default, takes the factory's value. A given one is raised to the
  // modeller's confusion if smaller, so 0 still leaves a usable distance.
  const double tol = _tolerance < 0.0 ? ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2)
                                      : std::max(_tolerance, Precision::Confusion());

  std::vector<TopoDS_Face> faces;
  for (TopExp_Explorer ex(ZOVOccShape(_skin.get()), TopAbs_FACE); ex.More(); ex.Next()) faces.push_back(TopoDS::Face(ex.Current()));

  BRep_Builder builder;
  ZOVOccHistory history;
  // Maps each source vertex to its laid copy. It lives outside the domain loop and ignores
  // orientation, so edges that shared a vertex share its copy and stay connected, even from one
  // domain to another.
  NCollection_DataMap<TopoDS_Shape, TopoDS_Vertex, TopTools_ShapeMapHasher> laidVertices;
  std::vector<TopoDS_Shape> wires;
  // All three count source edges: total those considered, laid those put on the skin, projected
  // those among them that needed projection. Their comparison at the end gives the diagnostic.
  int total = 0, laid = 0, projected = 0;
  try {
    for (int d = 1; d <= nbDomains; ++d) {
      if (_domain && d != _domain) continue;
      ZOVDomain* domain = _body->GetDomain(d);
      if (!domain || domain->GetLowDimension() != 1) continue;
      const TopoDS_Shape& shape = ZOVOccShape(domain);
      std::vector<TopoDS_Edge> edges;
      DomainEdges(shape, edges);
      TopoDS_Wire wire;
      builder.MakeWire(wire);
      int inWire = 0;
      for (const TopoDS_Edge& edge : edges) {
        // Skipped before the count, so a degenerated edge cannot turn a complete lay-down into a
        // partial one.
        if (BRep_Tool::Degenerated(edge)) continue;
        ++total;
        double first = 0.0, last = 0.0;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        // Already counted in total, so an edge without a 3D curve makes the lay-down partial.
        if (curve.IsNull()) continue;
        // The edge lies on the skin when every sample does, on the face of its middle.
        int face = FaceUnder(faces, curve->Value(0.5 * (first + last)), tol);
        // Sixteen steps give 17 points, both ends included: for a range of 0 to 8 they are 0, 0.5,
        // 1 and so on up to 8. One point off the skin ends the loop and marks the edge as off it.
        const int samples = 16;
        for (int s = 0; face >= 0 && s <= samples; ++s)
          if (FaceUnder(faces, curve->Value(first + (last - first) * s / samples), tol) < 0) face = -1;
        if (face < 0) {
          // Off the skin: projected along the skin's normals when asked, its pieces kept in order.
          if (!_projection) continue;
          BRepAlgo_NormalProjection projection(ZOVOccShape(_skin.get()));
          projection.Add(edge);
          // Approximated a hundred times closer than the tolerance: what is swept or cut along a
          // curve laid on a skin meets that skin again in later booleans.
          projection.SetParams(tol * 1e-2, tol * 1e-2, GeomAbs_C1, 14, 16);
          projection.Build();
          if (!projection.IsDone()) continue;
          // The pieces on the nearest faces of the skin (the projection reaches every face facing it).
          std::vector<std::pair<TopoDS_Shape, double>> found;
          double nearest = Precision::Infinite();
          for (TopExp_Explorer piece(projection.Projection(), TopAbs_EDGE); piece.More(); piece.Next()) {
            BRepAdaptor_Curve c(TopoDS::Edge(piece.Current()));
            // Measures the piece from its middle back to the source curve, within the edge's own
            // range. When no perpendicular foot exists there, the distance counts as infinite.
            GeomAPI_ProjectPointOnCurve back(c.Value(0.5 * (c.FirstParameter() + c.LastParameter())), curve, first, last);
            const double d = back.NbPoints() ? back.LowerDistance() : Precision::Infinite();
            found.emplace_back(piece.Current(), d);
            nearest = std::min(nearest, d);
          }
          int pieces = 0;
          for (const auto& piece : found) {
            // Keeps the pieces about as near as the nearest one: distances 2, 2 and 9 with a
            // tolerance of 0.001 keep the first two. If every distance is infinite, all pieces are
            // kept.
            if (piece.second > nearest + tol) continue;
            history.Add(piece.first, edge, 0, false);
            builder.Add(wire, piece.first);
            ++pieces;
          }
          if (pieces == 0) continue;
          // An edge split into 3 pieces adds 3 to the wire but 1 to laid, which must stay
          // comparable with total.
          inWire += pieces;
          ++laid;
          ++projected;
          continue;
        }
        Handle(Geom_Surface) surface = BRep_Tool::Surface(faces[face]);
        Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(surface);
        Handle(Geom_Curve) onSkin = curve;
        if (!plane.IsNull()) {
          // The last argument keeps the parametrization, so first and last remain valid on the
          // projected curve for the vertices and the range set below. On a surface that is not a
          // plane, the source curve itself is used.
          Handle(Geom_Curve) projected = GeomProjLib::ProjectOnPlane(new Geom_TrimmedCurve(curve, first, last), plane,
                                                                     plane->Pln().Axis().Direction(), Standard_True);
          if (!projected.IsNull()) onSkin = projected;
        }
        // The new edge is built forward, so that v1 goes with first and v2 with last. The source
        // orientation is given back when the edge enters the wire.
        TopoDS_Edge forward = TopoDS::Edge(edge.Oriented(TopAbs_FORWARD));
        TopoDS_Vertex v1, v2;
        TopExp::Vertices(forward, v1, v2);
        auto laidVertex = [&](const TopoDS_Vertex& v, double t) {
          TopoDS_Vertex made;
          gp_Pnt end = onSkin->Value(t);
          // A vertex already laid by a neighbouring edge is reused; otherwise one is made and
          // bound. A null vertex, as on an unbounded edge, takes the curve's end point and enters
          // neither the map nor the history.
          if (!v.IsNull() && laidVertices.IsBound(v)) {
            made = laidVertices.Find(v);
          } else {
            gp_Pnt p = v.IsNull() ? end : BRep_Tool::Pnt(v);
            if (!plane.IsNull()) {
              const gp_Pln pln = plane->Pln();
              gp_Vec n(pln.Axis().Direction());
              // Removes the offset along the plane's normal: for the plane z = 0, a vertex at z =
              // 0.0005 moves down by 0.0005.
              p.Translate(-n * gp_Vec(pln.Location(), p).Dot(n));
            }
            builder.MakeVertex(made, p, v.IsNull() ? Precision::Confusion() : BRep_Tool::Tolerance(v));
            if (!v.IsNull()) {
              laidVertices.Bind(v, made);
              history.Add(made, v, 0, false);
            }
          }
          double gap = BRep_Tool::Pnt(made).Distance(end);
          // The vertex's tolerance must reach the end of the curve or the edge would be invalid. A
          // gap of 0.002 beyond the present tolerance raises it to 0.00202, the extra hundredth
          // being a margin.
          if (gap > BRep_Tool::Tolerance(made)) builder.UpdateVertex(made, std::max(gap * 1.01, Precision::Confusion()));
          return made;
        };
        TopoDS_Vertex n1 = laidVertex(v1, first);
        // A closed edge uses one vertex at both ends, added below once forward and once reversed;
        // two separate vertices would open it.
        TopoDS_Vertex n2 = v1.IsSame(v2) ? n1 : laidVertex(v2, last);
        TopoDS_Edge made;
        builder.MakeEdge(made, onSkin, std::max(BRep_Tool::Tolerance(edge), Precision::Confusion()));
        builder.Add(made, n1.Oriented(TopAbs_FORWARD));
        builder.Add(made, n2.Oriented(TopAbs_REVERSED));
        builder.Range(made, first, last);
        history.Add(made, forward, 0, false);
        builder.Add(wire, made.Oriented(edge.Orientation()));
        ++inWire;
        ++laid;
      }
      if (inWire) {
        // The builder does not set the closed flag by itself, so it is worked out from the wire's
        // vertices once all edges are in.
        wire.Closed(BRep_Tool::IsClosed(wire));
        wires.push_back(wire);
      }
    }
  } catch (Standard_Failure& f) {
    // Modeller exceptions leave as the operator's own error type. Neither the result nor the
    // journal has been written at this point.
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  }
  // Not an error: the run ends normally without a result, and callers learn it from the
  // diagnostic.
  if (laid == 0) {
    _diagnostic = 301;
    return;
  }
  // Missing edges outweigh projection: 4 of 5 edges laid gives 303 even if one was projected,
  // while 5 of 5 with one projected gives 304.
  _diagnostic = laid < total ? 303 : projected ? 304 : 302;
  ZOVBody* r = ZOVOccCreateBody(GetFactory(), ZOVOccGather(wires));
  SetResult(r);
  // Only the laid body is passed as an input, since the history holds cells of that body and none
  // of the skin.
  ZOVListPtrZOVBody inputs;
  inputs.Append(_body);
  ZOVOccWriteJournal(GetJournal(), r, inputs, history);
}

ZOVLayDownOperator::ZOVLayDownOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iCurve,
                                       ZOVBody* iSupport, int iProjection)
    : ZOVTopLayDown(iFactory, iTopData, iCurve, iSupport) {
  SetProjection(iProjection);
  // Replaces the base class's initial 0. RunOperator clears it again before its first check.
  SetDiagnostic(301);
}

ZOVTopSurfaceSkin::ZOVTopSurfaceSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVSurface* iSurface,
                                     const ZOVSurLimits& iLimits)
    : ZOVTopOperator(iFactory, iTopData), _surface(iSurface), _limits(iLimits) {}

ZOVTopSurfaceSkin::~ZOVTopSurfaceSkin() = default;

void ZOVTopSurfaceSkin::RunOperator() {
  // A missing surface and one without modeller geometry both become a null handle, so one test
  // covers them.
  Handle(Geom_Surface) surface = _surface ? ZOVOccSurface(_surface.get()) : Handle(Geom_Surface)();
  if (surface.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  double u0, u1, v0, v1;
  _limits.GetExtremities(u0, u1, v0, v1);
  // The negated tests refuse equal, reversed and NaN limits before the modeller sees them.
  if (!(u1 > u0) || !(v1 > v0)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  TopoDS_Shape face;
  try {
    BRepBuilderAPI_MakeFace make(surface, u0, u1, v0, v1, Precision::Confusion());
    if (!make.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "face of the surface"));
    face = make.Face();
  } catch (Standard_Failure& f) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  }
  // The result is set before the limits are compared, so the warning below comes with a usable
  // skin.
  SetResult(ZOVOccCreateBody(GetFactory(), ZOVOccShellsOfFaces({face})));
  // Limits beyond those of a bounded surface extend it: told, not refused.
  double su0, su1, sv0, sv1;
  ZOVSurLimits own;
  _surface->GetLimits(own);
  own.GetExtremities(su0, su1, sv0, sv1);
  const double tol = Precision::Confusion();
  // A surface whose own limits are empty is not compared. With own limits of 0 to 10 in u, asking
  // for 12 warns, while an excess within the confusion does not.
  if (su1 > su0 && sv1 > sv0 && (u0 < su0 - tol || u1 > su1 + tol || v0 < sv0 - tol || v1 > sv1 + tol))
    AddWarning(ZOVNewTopOpInError(ZOVTopErrors::SkinBeyondSurface));
}

ZOVTopLayDown* ZOVCreateTopLayDown(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin) {
  // Missing arguments give null here, whereas an operator constructed directly reports them when
  // it runs.
  if (!iFactory || !iBody || !iSkin) return nullptr;
  return new ZOVTopLayDown(iFactory, iTopData, iBody, iSkin);
}

ZOVTopSurfaceSkin* ZOVCreateTopSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVSurface* iSurface,
                                    const ZOVSurLimits& iLimits) {
  if (!iFactory || !iSurface) return nullptr;
  return new ZOVTopSurfaceSkin(iFactory, iTopData, iSurface, iLimits);
}
