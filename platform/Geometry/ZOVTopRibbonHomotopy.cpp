// Cross-sections of fillets at a point (ribbon bodies).
#include "ZOVTopRibbonHomotopy.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <Geom_Plane.hxx>
#include <TopTools_ListOfShape.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Face.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GccAna_Circ2d3Tan.hxx>
#include <GccEnt.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <GccEnt_QualifiedLin.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Circ.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin2d.hxx>

#include <BRep_Tool.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVSoftwareConfiguration.h"

// ---------------------------------------------------------------------------------------------
// Tools

ZOVFilletTool::ZOVFilletTool(Kind iKind, ZOVSoftwareConfiguration* iConfiguration, double iValue)
    : _kind(iKind), _configuration(iConfiguration), _value(iValue) {
  // The reference counted here is given back in the destructor; a null configuration is accepted,
  // and both places test for it.
  if (_configuration) _configuration->AddRef();
}

ZOVFilletTool::~ZOVFilletTool() {
  if (_configuration) _configuration->Release();
}

// ---------------------------------------------------------------------------------------------
// Operator

ZOVTopRibbonHomotopy::ZOVTopRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                           ZOVEdge* iEdge, const ZOVMathPoint& iPoint, ZOVFilletTool* iTool)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody), _edge(iEdge), _point(iPoint), _tool(iTool) {}

// Selects the tritangent run. The order of the faces matters: the first two are the sides whose
// tangency points span the chord, the third is the one the round replaces and decides which side
// of that chord is kept.
ZOVTopRibbonHomotopy::ZOVTopRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                           ZOVFace* iFace1, ZOVFace* iFace2, ZOVFace* iRemovedFace,
                                           const ZOVMathDirection* iDirection, const ZOVMathPoint& iPoint,
                                           ZOVFilletTool* iTool)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody), _point(iPoint), _tool(iTool), _threeFaces(true) {
  _faces[0] = iFace1;
  _faces[1] = iFace2;
  _faces[2] = iRemovedFace;
  if (iDirection) RecordUnhonoured("Direction: the section plane is normal to the faces' common direction");
}

ZOVTopRibbonHomotopy::~ZOVTopRibbonHomotopy() = default;

namespace {

// Ends the run with an off-section error that carries iWhat as its message parameter. Being
// noreturn, it lets callers go on to use what they have just tested.
[[noreturn]] void ThrowOffSection(const char* iWhat) {
  ZOVError* e = new ZOVTopObInError(ZOVTopRibbonOffSection, "TopObInRibbonOffSection", "TopObInRibbonOffSection_ERR_4600");
  e->AddNLSParameter(iWhat);
  ZOVThrow(e);
}

// Length scale of a shape, from which search distances, cutting plane sizes and tolerances are
// derived. An empty shape gives 1.0 so that none of them falls to zero.
double Diagonal(const TopoDS_Shape& iShape) {
  Bnd_Box box;
  BRepBndLib::Add(iShape, box);
  return box.IsVoid() ? 1.0 : std::sqrt(box.SquareExtent());
}

// The absolute value is taken because a solid with reversed orientation integrates to a negative
// volume.
double Volume(const TopoDS_Shape& iShape) {
  GProp_GProps g;
  BRepGProp::VolumeProperties(iShape, g);
  return std::fabs(g.Mass());
}

// Outward normal of a face at the point of it nearest to P.
gp_Dir NormalAt(const TopoDS_Face& iFace, const gp_Pnt& iPoint) {
  Handle(Geom_Surface) surface = BRep_Tool::Surface(iFace);
  ShapeAnalysis_Surface analysis(surface);
  // The projection is onto the underlying surface, not the trimmed face, so a point on the face's
  // boundary edge still yields usable parameters.
  gp_Pnt2d uv = analysis.ValueOfUV(iPoint, Precision::Confusion());
  BRepGProp_Face face(iFace);
  gp_Pnt p;
  gp_Vec n;
  face.Normal(uv.X(), uv.Y(), p, n);  // oriented by the face
  // The normal vanishes at a singular point such as a cone's apex, and a gp_Dir cannot be built
  // from a null vector.
  if (n.Magnitude() < gp::Resolution()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "normal"));
  return gp_Dir(n);
}

// A square of side twice iHalfSize, centred on the plane's origin. Callers pass 2 * size + 1,
// which spans a body of diagonal size even when the origin lies as far as size away from it.
TopoDS_Face PlaneFace(const gp_Pln& iPlane, double iHalfSize) {
  return BRepBuilderAPI_MakeFace(iPlane, -iHalfSize, iHalfSize, -iHalfSize, iHalfSize).Face();
}

// The faces of a section, the one nearest to the point first.
std::vector<TopoDS_Face> FacesNearestFirst(const TopoDS_Shape& iSection, const gp_Pnt& iPoint, double& oNearest) {
  std::vector<std::pair<double, TopoDS_Face>> found;
  TopoDS_Vertex v = BRepBuilderAPI_MakeVertex(iPoint).Vertex();
  for (TopExp_Explorer ex(iSection, TopAbs_FACE); ex.More(); ex.Next()) {
    TopoDS_Face f = TopoDS::Face(ex.Current());
    BRepExtrema_DistShapeShape d(f, v);
    // A distance that could not be computed counts as 1e300 and sorts last. An empty section
    // reports the same figure, so the callers' distance tests refuse it too.
    found.emplace_back(d.IsDone() ? d.Value() : 1e300, f);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  oNearest = found.empty() ? 1e300 : found.front().first;
  std::vector<TopoDS_Face> faces;
  for (auto& f : found) faces.push_back(f.second);
  return faces;
}

// The place Q of a point on an edge (within the size) and the edge's tangent there.
void PlaceOnEdge(const TopoDS_Edge& iEdge, const gp_Pnt& iPoint, double iSize, gp_Pnt& oPlace, gp_Vec& oTangent) {
  BRepExtrema_DistShapeShape onEdge(BRepBuilderAPI_MakeVertex(iPoint).Vertex(), iEdge);
  if (!onEdge.IsDone() || onEdge.NbSolution() < 1) ThrowOffSection("point");
  if (onEdge.Value() > iSize) ThrowOffSection("point far from the edge");
  oPlace = onEdge.PointOnShape2(1);
  double t = 0.0;
  // A nearest point inside the edge carries its own curve parameter, and ParOnEdgeS2 answers for
  // that support type alone; a nearest point at a vertex has to take its parameter from the edge's
  // range.
  if (onEdge.SupportTypeShape2(1) == BRepExtrema_IsOnEdge) {
    onEdge.ParOnEdgeS2(1, t);
  } else {
    double first = 0, last = 0;
    BRep_Tool::Range(iEdge, first, last);
    t = oPlace.Distance(BRep_Tool::Pnt(TopExp::FirstVertex(iEdge, Standard_True))) <
                oPlace.Distance(BRep_Tool::Pnt(TopExp::LastVertex(iEdge, Standard_True)))
            ? first
            : last;
  }
  BRepAdaptor_Curve curve(iEdge);
  // The place is evaluated again from the curve, so that it and the tangent belong to the same
  // parameter. The tangent is not unit length; callers normalise it through gp_Dir, hence the test
  // for zero below.
  curve.D1(t, oPlace, oTangent);
  if (oTangent.Magnitude() < gp::Resolution()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "tangent"));
}

}  // namespace

void ZOVTopRibbonHomotopy::RunOperator() {
  if (!_body || !_tool) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // A tritangent section also stands on a surface body: its material side comes from the faces' orientation.
  if (!TopExp_Explorer(ZOVOccShape(_body), _threeFaces ? TopAbs_FACE : TopAbs_SOLID).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotASolid));
  // Exceptions of the modelling library are turned into the operator's own internal error with the
  // library's message, so callers deal with one family of errors.
  try {
    if (_threeFaces)
      RunTritangent();
    else
      RunOnEdge();
  } catch (Standard_Failure& f) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  }
}

// Rounds the edge on a copy of the solid, isolates the material the round took away or added by a
// boolean difference, and slices that material with the plane normal to the edge at the point. The
// slice nearest the point is the result.
void ZOVTopRibbonHomotopy::RunOnEdge() {
  if (!_edge || _edge->GetDimension() != 1 || !_body->ContainsCell(_edge))
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "edge"));
  if (_tool->GetKind() == ZOVFilletTool::Tritangent) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "tool"));
  const TopoDS_Shape& solid = ZOVOccShape(_body);
  TopoDS_Edge edge = TopoDS::Edge(ZOVOccShape(_edge));
  double size = Diagonal(solid);

  // The point's place on the edge, and the edge's tangent there.
  gp_Pnt q;
  gp_Vec tangent;
  PlaceOnEdge(edge, ZOVOccPnt(_point), size, q, tangent);

  // Radius: the tool's, or the one that makes the chord between the faces' tangency lines.
  _radius = _tool->GetValue();
  // A chord between the tangency lines measures 2 r sin(span / 2), where span is the angle between
  // the outward normals. For perpendicular faces and a chord of 10 this gives r = 10 / (2 *
  // 0.7071) = 7.071.
  if (_tool->GetKind() == ZOVFilletTool::Chordal) {
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    const TopTools_ListOfShape* faces = edgeFaces.Seek(edge);
    // The opening angle needs exactly two faces, so a border edge or one shared by more faces is
    // refused.
    if (!faces || faces->Extent() != 2) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "edge faces"));
    gp_Dir n1 = NormalAt(TopoDS::Face(faces->First()), q), n2 = NormalAt(TopoDS::Face(faces->Last()), q);
    double span = n1.Angle(n2);  // the arc's opening angle
    // As the faces become tangent the sine tends to zero and the radius would grow without bound.
    if (span < 1e-6) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "tangent faces"));
    _radius = _tool->GetValue() / (2.0 * std::sin(span / 2.0));
  }
  // Written as a negated comparison so that a NaN is refused along with zero and negative values.
  if (!(_radius > 0.0)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "radius"));

  BRepFilletAPI_MakeFillet fillet(solid);
  fillet.Add(_radius, edge);
  fillet.Build();
  if (!fillet.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "fillet not done"));
  TopoDS_Shape filleted = fillet.Shape();
  // A convex edge loses material, so the solid less its rounded form is the wanted piece. At a
  // concave edge that difference is empty or a sliver, and the opposite one is taken. The
  // threshold scales with the model: a diagonal of 100 gives 1e-9 * 1e6 = 0.001 in volume.
  TopoDS_Shape material = BRepAlgoAPI_Cut(solid, filleted).Shape();  // removed at a convex edge
  if (material.IsNull() || Volume(material) < 1e-9 * size * size * size)
    material = BRepAlgoAPI_Cut(filleted, solid).Shape();  // added at a concave edge

  TopoDS_Face plane = PlaneFace(gp_Pln(q, gp_Dir(tangent)), 2.0 * size + 1.0);
  // A solid intersected with a face gives faces. There may be several, since the plane can cross
  // the rounded material again elsewhere along a curved edge.
  TopoDS_Shape section = BRepAlgoAPI_Common(material, plane).Shape();
  double nearest = 0.0;
  std::vector<TopoDS_Face> faces = FacesNearestFirst(section, q, nearest);
  // The place on the edge is a corner of the wanted slice, so its distance should be almost nil.
  // With a size of 100 and a smaller factory tolerance, slices up to 0.001 away are accepted;
  // anything further belongs to another part of the round.
  double tolerance = std::max(1e-6 * size, GetFactory()->GetToleranceForDistances(1));
  if (faces.empty() || nearest > 10.0 * tolerance) ThrowOffSection("no fillet material at the point");

  ZOVBody* result = ZOVOccCreateBody(GetFactory(), faces.front());
  SetResult(result);
  ZOVOccHistory history;
  // The rounded edge is recorded as the origin of the result, with the body as the single input.
  history.AddMissing(ZOVOccShape(result), {ZOVOccHistory::Origin{edge, ZOVRoxInfoNone, true}});
  ZOVListPtrZOVBody inputs;
  inputs.Append(_body.get());
  ZOVOccWriteJournal(GetJournal(), result, inputs, history);
}

// Reduces the problem to two dimensions: the faces become lines or circles in a plane normal to
// their common direction, a circle tangent to the three is chosen, and the result is cut from the
// chord, the disc and, for a solid, its section.
void ZOVTopRibbonHomotopy::RunTritangent() {
  if (_tool->GetKind() != ZOVFilletTool::Tritangent) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "tool"));
  const TopoDS_Shape& solid = ZOVOccShape(_body);
  const bool volume = TopExp_Explorer(solid, TopAbs_SOLID).More();
  double size = Diagonal(solid);
  // Each face a plane (its outward normal), or in a solid a cylinder (its axis) along the others'
  // common direction.
  gp_Pln planes[3];
  gp_Cylinder cylinders[3];
  bool curved[3] = {false, false, false};
  gp_Dir normals[3];
  TopoDS_Face faces[3];
  for (int i = 0; i < 3; ++i) {
    if (!_faces[i] || _faces[i]->GetDimension() != 2 || !_body->ContainsCell(_faces[i]))
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "face"));
    faces[i] = TopoDS::Face(ZOVOccShape(_faces[i]));
    BRepAdaptor_Surface surface(faces[i]);
    // Cylinders are taken in a solid only. On a surface body the later steps treat the three
    // traces as lines with an outer side, which a circle does not provide.
    curved[i] = volume && surface.GetType() == GeomAbs_Cylinder;
    if (surface.GetType() != GeomAbs_Plane && !curved[i])
      ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure,
                                   volume ? "tritangent ribbon on a face that is neither planar nor cylindrical"
                                          : "tritangent ribbon on a face that is not planar"));
    if (curved[i]) cylinders[i] = surface.Cylinder();
    else planes[i] = surface.Plane();
    // Orientation of the face within the solid: the outward normal.
    for (TopExp_Explorer ex(solid, TopAbs_FACE); ex.More(); ex.Next())
      if (ex.Current().IsSame(faces[i])) faces[i] = TopoDS::Face(ex.Current());
    // A cylinder has no single normal, so its entry in normals keeps its default value; the loops
    // below skip curved faces before reading it.
    if (curved[i]) continue;
    gp_Dir n = planes[i].Axis().Direction();
    // With a left-handed placement the surface's natural normal is opposite to the plane's axis. A
    // reversed face flips it once more, so the two reversals cancel when both apply.
    if (!planes[i].Direct()) n.Reverse();
    if (faces[i].Orientation() == TopAbs_REVERSED) n.Reverse();
    normals[i] = n;
  }

  // The faces' common direction: normal of the section plane.
  gp_Vec axis(0, 0, 0);
  // The longest cross product comes from the planes that are furthest from parallel. With normals
  // (0,1,0), (0,-1,0) and (1,0,0) the first pair gives zero, while the first and third give
  // (0,0,-1), which becomes the axis.
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      if (curved[i] || curved[j]) continue;
      gp_Vec c = gp_Vec(normals[i]).Crossed(gp_Vec(normals[j]));
      if (c.Magnitude() > axis.Magnitude()) axis = c;
    }
  // Reached with effect only when the planar faces define no direction, as with fewer than two
  // planes or with parallel ones; the first cylinder then supplies it.
  for (int i = 0; i < 3; ++i)
    if (curved[i] && axis.Magnitude() < 1e-9) axis = gp_Vec(cylinders[i].Axis().Direction());
  if (axis.Magnitude() < 1e-9) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "parallel faces"));
  // A cylinder meets the section plane in a circle only if its axis is normal to that plane;
  // otherwise the trace is an ellipse, which the solver does not take. Opposite directions count
  // as parallel.
  for (int i = 0; i < 3; ++i)
    if (curved[i] && !cylinders[i].Axis().Direction().IsParallel(gp_Dir(axis), 1e-9))
      ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "tritangent ribbon on a cylinder across the faces"));
  gp_Pnt origin = ZOVOccPnt(_point);
  // The given point is the origin of the (u, v) coordinates, so it maps to (0, 0) in what follows.
  gp_Pln sectionPlane(origin, gp_Dir(axis));
  gp_Dir xd = sectionPlane.XAxis().Direction(), yd = sectionPlane.YAxis().Direction();

  // The material's section (a solid's, cut by the plane) and the three faces' traces in the plane's
  // (u, v) coordinates: each plane's line valued positive on its face's outer side, each cylinder's
  // circle.
  TopoDS_Face region;
  // For a surface body region stays null, and the later uses of it are confined to the solid's
  // branches.
  if (volume) {
    TopoDS_Shape materialSection = BRepAlgoAPI_Common(solid, PlaneFace(sectionPlane, 2.0 * size + 1.0)).Shape();
    double nearest = 0.0;
    std::vector<TopoDS_Face> material = FacesNearestFirst(materialSection, origin, nearest);
    if (material.empty() || nearest > size) ThrowOffSection("no material at the point");
    region = material.front();
  }
  // Drops the component along the axis, so a cylinder's location may lie anywhere on its axis and
  // still give the centre of its trace.
  auto to2d = [&](const gp_Pnt& iPoint) {
    gp_Vec v(origin, iPoint);
    return gp_Pnt2d(v.Dot(gp_Vec(xd)), v.Dot(gp_Vec(yd)));
  };
  gp_Lin2d lines[3];
  gp_Circ2d traces[3];
  for (int i = 0; i < 3; ++i) {
    if (curved[i]) {
      traces[i] = gp_Circ2d(gp_Ax2d(to2d(cylinders[i].Location()), gp_Dir2d(1, 0)), cylinders[i].Radius());
      continue;
    }
    gp_Vec n(normals[i]);
    double a = n.Dot(gp_Vec(xd)), b = n.Dot(gp_Vec(yd));
    // The signed distance of a point (u, v) from the plane is a u + b v + c, where c is that of
    // the origin. For an outer normal along +v and a plane at v = 5, c is -5: v = 8 yields +3,
    // outside, and v = 2 yields -3, inside. Dividing by the length keeps these values true
    // distances.
    double c = n.Dot(gp_Vec(planes[i].Location(), origin));
    double len = std::hypot(a, b);
    if (len < 1e-9) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "face parallel to the section"));
    lines[i] = gp_Lin2d(a / len, b / len, c / len);
  }
  // The solver takes the circles first: order[k] is the face of its k-th argument.
  int order[3] = {0, 1, 2};
  // The solver's constructors expect circles ahead of lines. If only face 2 is curved, order
  // becomes {2, 0, 1}; tangency() uses the same array to get back from a face to its argument.
  std::stable_sort(order, order + 3, [&](int x, int y) { return curved[x] && !curved[y]; });
  const int nbCurved = int(curved[0]) + int(curved[1]) + int(curved[2]);
  // Unqualified arguments leave the side of tangency open, so the solver may return several
  // circles, for instance the inscribed and the three escribed ones of a triangle. The loop over
  // the solutions does the choosing.
  auto circleOf = [&](int k) { return GccEnt::Unqualified(traces[order[k]]); };
  auto lineOf = [&](int k) { return GccEnt::Unqualified(lines[order[k]]); };
  const double tolerance = Precision::Confusion();
  std::unique_ptr<GccAna_Circ2d3Tan> solver(
      nbCurved == 0   ? new GccAna_Circ2d3Tan(lineOf(0), lineOf(1), lineOf(2), tolerance)
      : nbCurved == 1 ? new GccAna_Circ2d3Tan(circleOf(0), lineOf(1), lineOf(2), tolerance)
      : nbCurved == 2 ? new GccAna_Circ2d3Tan(circleOf(0), circleOf(1), lineOf(2), tolerance)
                      : new GccAna_Circ2d3Tan(circleOf(0), circleOf(1), circleOf(2), tolerance));
  GccAna_Circ2d3Tan& circles = *solver;
  // The inverse of to2d for points in the section plane.
  auto to3d = [&](const gp_Pnt2d& iUV) { return origin.Translated(gp_Vec(xd) * iUV.X() + gp_Vec(yd) * iUV.Y()); };
  // The tangency on face i of the solution; on a circle, on the line of the centres (the far side of a
  // circle the solution encloses).
  auto tangency = [&](int iSolution, int iFace) {
    if (curved[iFace]) {
      const gp_Circ2d solution = circles.ThisSolution(iSolution);
      const gp_Pnt2d o = traces[iFace].Location(), c = solution.Location();
      const double radius = traces[iFace].Radius(), apart = o.Distance(c);
      if (apart < Precision::Confusion()) return o;
      gp_Vec2d u(o, c);
      u.Normalize();
      const double enclosing = std::fabs(apart - (solution.Radius() - radius));
      // Circles touching from outside have centres R + r apart, and a solution enclosing the trace
      // has them R - r apart; the closer match decides. With r = 2 at (0,0) and R = 5 at (3,0),
      // the distance 3 equals 5 - 2, so the contact is (-2,0), away from the solution's centre.
      // With the centre at (7,0) it is (2,0).
      if (solution.Radius() > radius && enclosing < std::fabs(apart - (solution.Radius() + radius))) u.Reverse();
      return o.Translated(u * radius);
    }
    gp_Pnt2d t;
    double p1 = 0.0, p2 = 0.0;
    const int k = int(std::find(order, order + 3, iFace) - order);
    if (k == 0) circles.Tangency1(iSolution, p1, p2, t);
    else if (k == 1) circles.Tangency2(iSolution, p1, p2, t);
    else circles.Tangency3(iSolution, p1, p2, t);
    return t;
  };
  int best = 0;
  double bestRadius = 0.0;
  // Solutions are numbered from 1, which leaves 0 in best to mean none. A solver that is not done
  // skips the loop and ends in the error below it.
  for (int k = 1; circles.IsDone() && k <= circles.NbSolutions(); ++k) {
    gp_Circ2d circle = circles.ThisSolution(k);
    if (volume) {
      BRepClass_FaceClassifier inside(region, to3d(circle.Location()), Precision::Confusion());
      if (inside.State() != TopAbs_IN) continue;
      // A cylinder's circle is touched where the face is.
      bool onFaces = true;
      for (int i = 0; i < 3; ++i) {
        if (!curved[i]) continue;
        // The trace is the circle of the whole cylinder while the face may cover only part of it,
        // so the contact is tested against the trimmed face.
        BRepClass_FaceClassifier on(faces[i], to3d(tangency(k, i)), 10 * Precision::Confusion());
        onFaces = onFaces && (on.State() == TopAbs_IN || on.State() == TopAbs_ON);
      }
      if (!onFaces) continue;
    } else {
      // On a surface: the centre behind each of the three faces, at the radius.
      bool behind = true;
      for (const gp_Lin2d& l : lines) {
        double a = 0, b = 0, c = 0;
        l.Coefficients(a, b, c);
        // The lines are normalised, so a centre at the right depth inside a face has the value -R.
        // With sides at v = 5 and v = -5 and the removed face at u = 20, the centre (15,0) of
        // radius 5 gives -5 three times and passes; (25,0) gives +5 on the removed face and is
        // dropped.
        const double value = a * circle.Location().X() + b * circle.Location().Y() + c;
        behind = behind && value < 0.0 && std::fabs(value + circle.Radius()) <= 1e-7 * (1.0 + circle.Radius());
      }
      if (!behind) continue;
    }
    // Of the circles that remain the smallest wins, and the first one found is kept on a tie.
    if (!best || circle.Radius() < bestRadius) {
      best = k;
      bestRadius = circle.Radius();
    }
  }
  if (!best) ThrowOffSection("no circle tangent to the three faces inside the material");
  _radius = bestRadius;
  gp_Circ2d circle = circles.ThisSolution(best);
  const gp_Pnt2d t1 = tangency(best, 0), t2 = tangency(best, 1), t3 = tangency(best, 2);
  // Coinciding side contacts leave the chord without a direction, and normalising it below would
  // fail.
  if (t1.Distance(t2) < Precision::Confusion()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "tangency"));

  // Half-plane beyond the chord of the two side tangencies, on the removed face's side, less the disc.
  gp_Vec2d along(t1, t2);
  along.Normalize();
  gp_Vec2d side(-along.Y(), along.X());
  // The perpendicular is turned towards the removed face's contact. For contacts (15,5), (15,-5)
  // and (20,0) the chord runs along (0,-1), the perpendicular is (1,0), and its product with
  // (5,-5) is positive, so it stays.
  if (side.Dot(gp_Vec2d(t1, t3)) < 0) side.Reverse();
  double big = 4.0 * size + 1.0;
  // A finite rectangle stands in for the half-plane, reaching big to both sides of the first
  // contact and big beyond the chord, well past the model's diagonal.
  gp_Pnt2d c0 = t1.Translated(-big * along), c1 = t1.Translated(big * along);
  gp_Pnt2d c2 = c1.Translated(big * side), c3 = c0.Translated(big * side);
  BRepBuilderAPI_MakePolygon polygon(to3d(c0), to3d(c1), to3d(c2), to3d(c3), Standard_True);
  TopoDS_Face halfPlane = BRepBuilderAPI_MakeFace(sectionPlane, polygon.Wire()).Face();
  gp_Circ disc3d(gp_Ax2(to3d(circle.Location()), gp_Dir(axis)), circle.Radius());
  TopoDS_Face disc = BRepBuilderAPI_MakeFace(
                         sectionPlane, BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(disc3d).Edge()).Wire())
                         .Face();
  TopoDS_Shape cut;
  if (!_removedMaterial) {
    cut = BRepAlgoAPI_Common(disc, halfPlane).Shape();  // the round's own section, one face
  } else if (volume) {
    // What the round takes away is the material beyond the chord outside the disc. In a slab 10
    // thick ending 5 beyond the chord, with radius 5, this leaves 50 - 39.27 = 10.73 of area in
    // two separate corners.
    cut = BRepAlgoAPI_Cut(BRepAlgoAPI_Common(region, halfPlane).Shape(), disc).Shape();
  } else {
    // On a surface: the band beyond the chord reaching a radius past each face, less the disc, so
    // that the faces' parts taken away lie inside it.
    TopoDS_Shape band = halfPlane;
    for (const gp_Lin2d& l : lines) {
      double a = 0, b = 0, c = 0;
      l.Coefficients(a, b, c);
      const gp_Vec2d n(a, b), d(-b, a);
      // The foot p0 satisfies a u + b v + c = radius, the line one radius outside the face. For a
      // face at v = 5 (c = -5) and radius 5 it is (0,10). The rectangle runs inwards from there,
      // so each pass trims the band to that side of one face.
      const gp_Pnt2d p0((_radius - c) * a, (_radius - c) * b);
      BRepBuilderAPI_MakePolygon inner(to3d(p0.Translated(-big * d)), to3d(p0.Translated(big * d)),
                                       to3d(p0.Translated(big * d - 2.0 * big * n)),
                                       to3d(p0.Translated(-big * d - 2.0 * big * n)), Standard_True);
      band = BRepAlgoAPI_Common(band, BRepBuilderAPI_MakeFace(sectionPlane, inner.Wire()).Face()).Shape();
    }
    cut = BRepAlgoAPI_Cut(band, disc).Shape();
  }
  TopoDS_Compound pieces;
  BRep_Builder builder;
  builder.MakeCompound(pieces);
  int count = 0;
  // The cut may fall into several faces, as the two corners beside a round. One face becomes the
  // body by itself and several go in as a compound; none is an error.
  for (TopExp_Explorer ex(cut, TopAbs_FACE); ex.More(); ex.Next(), ++count) builder.Add(pieces, ex.Current());
  if (!count) ThrowOffSection("empty section");

  ZOVBody* result = ZOVOccCreateBody(GetFactory(), count == 1 ? TopoDS_Shape(TopExp_Explorer(cut, TopAbs_FACE).Current())
                                                              : TopoDS_Shape(pieces));
  SetResult(result);
  ZOVOccHistory history;
  // The journal gives the removed face as the origin, since the round takes its place.
  history.AddMissing(ZOVOccShape(result), {ZOVOccHistory::Origin{faces[2], ZOVRoxInfoNone, true}});
  ZOVListPtrZOVBody inputs;
  inputs.Append(_body.get());
  ZOVOccWriteJournal(GetJournal(), result, inputs, history);
}

// Makes a disc as a body of its own, without touching the operator's result. Bad input and
// modelling failures alike return null instead of throwing, and the last argument is not used.
ZOVBody* ZOVTopRibbonHomotopy::CreateCircularBody(const ZOVMathPoint& iPoint, ZOVPlane* iPlane, double iRadius,
                                                 ZOVTopData*) {
  if (!iPlane || !(iRadius > 0.0) || !GetFactory()) return nullptr;
  try {
    Handle(Geom_Surface) surface = ZOVOccSurface(iPlane);
    // Any surface that is not a Geom_Plane gives a null handle here and ends in a null return.
    Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(surface);
    if (plane.IsNull()) return nullptr;
    gp_Pln pln = plane->Pln();
    gp_Pnt centre = ZOVOccPnt(iPoint);
    // The point brought onto the plane.
    const gp_Vec n(pln.Axis().Direction());
    // Takes away the offset along the normal: for the plane z = 0 the point (1,2,3) becomes
    // (1,2,0). The rim has to lie in the plane for the face to be built on it.
    centre.Translate(-n * gp_Vec(pln.Location(), centre).Dot(n));
    gp_Ax2 axis(centre, pln.Axis().Direction(), pln.XAxis().Direction());
    TopoDS_Edge rim = BRepBuilderAPI_MakeEdge(gp_Circ(axis, iRadius)).Edge();
    BRepBuilderAPI_MakeFace disc(pln, BRepBuilderAPI_MakeWire(rim).Wire());
    if (!disc.IsDone()) return nullptr;
    return ZOVOccCreateBody(GetFactory(), disc.Face());
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

ZOVRibbonHomotopy::ZOVRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVEdge* iEdge,
                                     const ZOVMathPoint& iPoint, ZOVFilletTool* iTool, ZOVFace* iFace)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody), _edge(iEdge), _point(iPoint), _tool(iTool) {
  if (iFace) RecordUnhonoured("Face: the section is taken on the round of the edge");
}

ZOVRibbonHomotopy::~ZOVRibbonHomotopy() = default;

// Leaves its outcome in _arc, a circle arc of the round at the point. Wrong inputs throw, whereas
// a round that cannot be built or yields no circular section ends normally with a null arc.
void ZOVRibbonHomotopy::RunOperator() {
  // Cleared first so that a second run that finds nothing does not keep the arc of the one before.
  _arc = nullptr;
  if (!_body || !_tool || !_edge || _edge->GetDimension() != 1 || !_body->ContainsCell(_edge))
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "edge"));
  if (_tool->GetKind() == ZOVFilletTool::Tritangent || !(_tool->GetValue() > 0.0))
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "tool"));
  const TopoDS_Shape shape = ZOVOccSolidToModify(_body);
  const TopoDS_Edge edge = TopoDS::Edge(ZOVOccShape(_edge));
  gp_Pnt q;
  gp_Vec tangent;
  PlaceOnEdge(edge, ZOVOccPnt(_point), Diagonal(shape), q, tangent);
  try {
    BRepFilletAPI_MakeFillet fillet(shape);
    fillet.Add(_tool->GetValue(), edge);
    fillet.Build();
    if (!fillet.IsDone()) return;
    const gp_Pln cut(q, gp_Dir(tangent));
    // Goes through the faces of the round surface by surface, numbered from 1, and stops at the
    // first arc found; both loop conditions test _arc because the break inside leaves only the
    // innermost loop.
    for (int i = 1; i <= fillet.NbSurfaces() && !_arc; ++i) {
      const TopTools_ListOfShape& faces = fillet.NewFaces(i);
      for (TopTools_ListIteratorOfListOfShape f(faces); f.More() && !_arc; f.Next()) {
        BRepAlgoAPI_Section section(f.Value(), cut);
        if (!section.IsDone()) continue;
        for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
          BRepAdaptor_Curve arc(TopoDS::Edge(e.Current()));
          // On a straight edge the round is a cylinder and its normal section a true circle.
          // Section edges of another curve type, such as lines or splines, are passed over.
          if (arc.GetType() != GeomAbs_Circle) continue;
          const gp_Ax2 position = arc.Circle().Position();
          // The circle's own X and Y directions are carried over, because the arc's first and last
          // parameters are angles measured from that X direction.
          ZOVMathAxis axis(ZOVMathOf(position.Location()), ZOVMathOf(gp_Vec(position.XDirection())),
                           ZOVMathOf(gp_Vec(position.YDirection())), ZOVMathOf(gp_Vec(position.Direction())));
          _arc = GetFactory()->CreateCircle(axis, arc.Circle().Radius(), arc.FirstParameter(), arc.LastParameter());
          break;
        }
      }
    }
  } catch (const Standard_Failure&) {
    _arc = nullptr;  // no round at the point
  }
}

ZOVTopRibbonHomotopy* ZOVTopCreateRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                 ZOVEdge* iEdge, const ZOVMathPoint& iPoint, ZOVFilletTool* iTool) {
  // Only the factory, the body and the tool are checked at creation, by a null return. A missing
  // or foreign edge comes to light when the operator runs, as an input error.
  if (!iFactory || !iBody || !iTool) return nullptr;
  return new ZOVTopRibbonHomotopy(iFactory, iTopData, iBody, iEdge, iPoint, iTool);
}

ZOVTopRibbonHomotopy* ZOVTopCreateRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                 ZOVFace* iFace1, ZOVFace* iFace2, ZOVFace* iRemovedFace,
                                                 const ZOVMathDirection* iDirection, const ZOVMathPoint& iPoint,
                                                 ZOVFilletTool* iTool) {
  // As with the edge creator, the faces are not looked at here; the run checks that each is a face
  // of the body.
  if (!iFactory || !iBody || !iTool) return nullptr;
  return new ZOVTopRibbonHomotopy(iFactory, iTopData, iBody, iFace1, iFace2, iRemovedFace, iDirection, iPoint, iTool);
}
