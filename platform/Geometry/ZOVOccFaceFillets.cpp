// Face rounds by a swept section and one boolean, or by the fillet of the edges the faces share.
#include "ZOVOccFaceFillets.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVRoxJournal.h"

// Matches with IsSame, which ignores orientation, so callers may pass a face oriented either way.
// The result follows the order of iFaces. A shape that is not a face of iSolid is dropped without
// an error, so the list can be shorter than the input or empty, and callers test for that.
std::vector<TopoDS_Face> ZOVOccFacesInSolid(const TopoDS_Shape& iSolid, const std::vector<TopoDS_Shape>& iFaces) {
  std::vector<TopoDS_Face> faces;
  for (const TopoDS_Shape& f : iFaces)
    for (TopExp_Explorer ex(iSolid, TopAbs_FACE); ex.More(); ex.Next())
      if (ex.Current().IsSame(f)) {
        // The solid's own occurrence is kept, not the caller's shape: its orientation tells which
        // side the material is on, and the outward normals worked out later depend on it.
        faces.push_back(TopoDS::Face(ex.Current()));
        break;
      }
  return faces;
}

// Intersects the intervals the shapes cover along iAxis, measured at their vertices as dot
// products with the position from the world origin. Shapes covering 0 to 10 and 4 to 15 give oMin
// 4 and oMax 10.
bool ZOVOccCommonExtent(const std::vector<TopoDS_Shape>& iShapes, const gp_Dir& iAxis, double& oMin, double& oMax) {
  oMin = -std::numeric_limits<double>::max();
  oMax = std::numeric_limits<double>::max();
  for (const TopoDS_Shape& s : iShapes) {
    double lo = std::numeric_limits<double>::max(), hi = -lo;
    for (TopExp_Explorer ex(s, TopAbs_VERTEX); ex.More(); ex.Next()) {
      double t = gp_Vec(BRep_Tool::Pnt(TopoDS::Vertex(ex.Current())).XYZ()).Dot(gp_Vec(iAxis));
      lo = std::min(lo, t);
      hi = std::max(hi, t);
    }
    // A shape without vertices leaves lo and hi at their starting values, lo above hi, and has no
    // extent to share.
    if (lo > hi) return false;
    oMin = std::max(oMin, lo);
    oMax = std::min(oMax, hi);
  }
  // Intervals that are disjoint or merely touch give false. The outputs are then written all the
  // same, so they mean something only on true.
  return oMax - oMin > Precision::Confusion();
}

// Moves the section along iAxis to iFrom, extrudes it to iTo, trims the prism by iKept when given,
// then fuses it with the solid or cuts it away. NotMade means the input leaves nothing to sweep,
// Failure that the modeller gave no usable result. The section must lie in a plane normal to
// iAxis.
ZOVOccFaceRoundStatus ZOVOccSweptSectionBoolean(ZOVGeoFactory* iFactory, ZOVBody* iBody, const TopoDS_Shape& iSection,
                                                const gp_Dir& iAxis, double iFrom, double iTo, bool iAdd,
                                                ZOVRoxJournalList* iJournal, ZOVBody*& oResult,
                                                std::string& oMessage, const TopoDS_Shape* iKept) {
  // Cleared first so that a return other than Done leaves the caller with a null result.
  oResult = nullptr;
  try {
    TopExp_Explorer vertex(iSection, TopAbs_VERTEX);
    if (!vertex.More() || iTo - iFrom <= Precision::Confusion()) {
      oMessage = "empty section";
      return ZOVOccFaceRoundNotMade;
    }
    // One vertex gives the position of the whole section, since the section is normal to the axis.
    // With the section at 5 and iFrom 2, the translation is -3 along the axis.
    double at = gp_Vec(BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current())).XYZ()).Dot(gp_Vec(iAxis));
    gp_Trsf move;
    move.SetTranslation(gp_Vec(iAxis) * (iFrom - at));
    // The last argument asks for a copy of the geometry, so the moved section does not share its
    // curves and surfaces with the caller's.
    TopoDS_Shape placed = BRepBuilderAPI_Transform(iSection, move, Standard_True).Shape();
    TopoDS_Shape tool = BRepPrimAPI_MakePrism(placed, gp_Vec(iAxis) * (iTo - iFrom)).Shape();
    if (iKept) {
      BRepAlgoAPI_Common kept(tool, *iKept);
      // A common operation can succeed and still be empty, so a solid is looked for in its result.
      // When it is not done, a null shape is explored instead, which yields nothing.
      TopExp_Explorer any(kept.IsDone() ? kept.Shape() : TopoDS_Shape(), TopAbs_SOLID);
      if (!kept.IsDone() || !any.More()) {
        oMessage = "the limits keep nothing of the round";
        return ZOVOccFaceRoundNotMade;
      }
      tool = kept.Shape();
    }
    TopoDS_Shape solid = ZOVOccSolidToModify(iBody);
    // Held through the common base class so that the checks and the journal below serve both the
    // fuse and the cut.
    std::unique_ptr<BRepAlgoAPI_BooleanOperation> boolean;
    if (iAdd) boolean.reset(new BRepAlgoAPI_Fuse(solid, tool));
    else boolean.reset(new BRepAlgoAPI_Cut(solid, tool));
    if (!boolean->IsDone()) {
      oMessage = "boolean not done";
      return ZOVOccFaceRoundFailure;
    }
    TopoDS_Shape r = boolean->Shape();
    int solids = 0;
    for (TopExp_Explorer ex(r, TopAbs_SOLID); ex.More(); ex.Next()) ++solids;
    // A fused prism that does not touch the body leaves two solids, a cut can split the body or
    // consume it: a count other than one is refused, even when the shape itself is valid.
    if (solids != 1 || !BRepCheck_Analyzer(r).IsValid()) {
      oMessage = "round result is no valid solid";
      return ZOVOccFaceRoundFailure;
    }
    // The body is made only once the shape has passed the checks. The journal is then written from
    // the boolean's history, so the operator has to live until that call is over.
    oResult = ZOVOccCreateBody(iFactory, r);
    ZOVOccJournalFromMakeShape(iJournal, oResult, {iBody}, *boolean, ZOVRoxInfoNone);
    return ZOVOccFaceRoundDone;
  } catch (const Standard_Failure& f) {
    // The message pointer may be null, and a std::string must not be assigned from a null pointer.
    oMessage = f.GetMessageString() ? f.GetMessageString() : "modeller failure";
    return ZOVOccFaceRoundFailure;
  }
}

namespace {

// The plane all the faces lie on, with the outward normal of the faces; false when they are not
// planar or not on one plane.
bool CommonPlane(const std::vector<TopoDS_Face>& iFaces, gp_Pln& oPlane, gp_Dir& oNormal) {
  for (size_t i = 0; i < iFaces.size(); ++i) {
    BRepAdaptor_Surface surface(iFaces[i]);
    if (surface.GetType() != GeomAbs_Plane) return false;
    gp_Pln plane = surface.Plane();
    gp_Dir n = plane.Axis().Direction();
    // The axis of a plane with a left-handed frame points against the surface normal, hence this
    // flip. A reversed face flips once more below, so a reversed face on a left-handed plane ends
    // with the axis direction itself.
    if (!plane.Direct()) n.Reverse();
    if (iFaces[i].Orientation() == TopAbs_REVERSED) n.Reverse();
    if (i == 0) {
      // The first face sets the reference for the others. Faces on the same plane with opposite
      // outward normals are refused too, because one support must have its material on one side.
      oPlane = plane;
      oNormal = n;
    } else if (!n.IsEqual(oNormal, 1e-9) || oPlane.Distance(plane.Location()) > Precision::Confusion()) {
      return false;
    }
  }
  // An empty list has no plane, and the outputs were not set.
  return !iFaces.empty();
}

// A point on the boundary counts as on the face, within ten times the confusion tolerance. Callers
// pass points already computed to lie on the faces' plane, so what is decided here is whether they
// fall inside the boundaries.
bool OnAFace(const std::vector<TopoDS_Face>& iFaces, const gp_Pnt& iPoint) {
  for (const TopoDS_Face& f : iFaces) {
    BRepClass_FaceClassifier classifier(f, iPoint, 10 * Precision::Confusion());
    if (classifier.State() == TopAbs_IN || classifier.State() == TopAbs_ON) return true;
  }
  return false;
}

// An edge the two sets of faces share, with its face of the first set and of the second.
struct SharedEdge {
  TopoDS_Edge edge;
  // Both are taken from the solid's own faces, with the orientation OutwardNormal needs.
  TopoDS_Face first, second;
};

// Walks the solid's edges with the faces around them and keeps those having one neighbour in each
// set. An empty result is how the callers learn that the supports lie apart.
std::vector<SharedEdge> SharedEdges(const TopoDS_Shape& iSolid, const std::vector<TopoDS_Face>& iFirst,
                                    const std::vector<TopoDS_Face>& iSecond) {
  // These maps compare shapes without regard to orientation, so a face is found however it is
  // oriented in the solid.
  TopTools_IndexedMapOfShape set1, set2;
  for (const TopoDS_Face& f : iFirst) set1.Add(f);
  for (const TopoDS_Face& f : iSecond) set2.Add(f);
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(iSolid, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  std::vector<SharedEdge> shared;
  for (int i = 1; i <= edgeFaces.Extent(); ++i) {
    SharedEdge e;
    e.edge = TopoDS::Edge(edgeFaces.FindKey(i));
    for (const TopoDS_Shape& f : edgeFaces(i)) {
      // A neighbour fills one role at a time. A face present in both sets is taken as the first,
      // and the second role waits for the next entry in the edge's list.
      if (e.first.IsNull() && set1.Contains(f)) e.first = TopoDS::Face(f);
      else if (e.second.IsNull() && set2.Contains(f)) e.second = TopoDS::Face(f);
    }
    // A degenerated edge, such as the one at the apex of a cone, has no curve in space to round or
    // to sample.
    if (!e.first.IsNull() && !e.second.IsNull() && !BRep_Tool::Degenerated(e.edge)) shared.push_back(e);
  }
  return shared;
}

// The face's normal at the point (its nearest point), pointing out of the material.
gp_Dir OutwardNormal(const TopoDS_Face& iFace, const gp_Pnt& iPoint) {
  Handle(Geom_Surface) surface = BRep_Tool::Surface(iFace);
  // The normal is evaluated from surface parameters, so the point is first projected to get its u
  // and v.
  GeomAPI_ProjectPointOnSurf on(iPoint, surface);
  double u = 0.0, v = 0.0;
  if (on.NbPoints()) on.LowerDistanceParameters(u, v);
  GeomLProp_SLProps props(surface, u, v, 1, Precision::Confusion());
  gp_Dir n = props.IsNormalDefined() ? props.Normal() : gp_Dir(0, 0, 1);
  // The computed normal follows the surface's parametrisation; a reversed face has its material on
  // the other side.
  if (iFace.Orientation() == TopAbs_REVERSED) n.Reverse();
  return n;
}

// The point where the curve crosses the plane through iPoint normal to iNormal nearest to iPoint;
// false when it does not cross it.
bool CrossingNearest(const TopoDS_Shape& iCurve, const gp_Pnt& iPoint, const gp_Dir& iNormal, gp_Pnt& oCrossing) {
  Handle(Geom_Plane) section = new Geom_Plane(iPoint, iNormal);
  // Negative stands for no crossing yet, as zero is a real distance when the curve passes through
  // iPoint.
  double best = -1.0;
  for (TopExp_Explorer e(iCurve, TopAbs_EDGE); e.More(); e.Next()) {
    double f = 0.0, l = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(e.Current()), f, l);
    if (curve.IsNull()) continue;
    // Trimmed to the edge's range, since the underlying curve may run on and cross the plane
    // beyond the edge's ends.
    GeomAPI_IntCS crossing(new Geom_TrimmedCurve(curve, f, l), section);
    for (int i = 1; crossing.IsDone() && i <= crossing.NbPoints(); ++i) {
      const double d = crossing.Point(i).Distance(iPoint);
      if (best >= 0.0 && d >= best) continue;
      best = d;
      oCrossing = crossing.Point(i);
    }
  }
  return best >= 0.0;
}

// The distance from the point to the curve, in the plane through the point normal to iTangent (the
// curve's nearest point when it does not cross that plane); negative when the curve has no point.
double DistanceInSection(const TopoDS_Shape& iCurve, const gp_Pnt& iPoint, const gp_Dir& iTangent) {
  gp_Pnt crossing;
  if (CrossingNearest(iCurve, iPoint, iTangent, crossing)) return crossing.Distance(iPoint);
  BRepExtrema_DistShapeShape nearest(BRepBuilderAPI_MakeVertex(iPoint).Vertex(), iCurve);
  // The negative value needs no separate test in ZOVOccHeldFaceFaceRound, where it fails the check
  // that the distance exceeds the tolerance.
  return nearest.IsDone() && nearest.NbSolution() ? nearest.Value() : -1.0;
}

// Groups the faces of one support, so that ZOVOccCommonExtent joins the extents of the faces
// within a support and intersects them between the two supports.
TopoDS_Shape CompoundOf(const std::vector<TopoDS_Face>& iFaces) {
  TopoDS_Compound c;
  BRep_Builder b;
  b.MakeCompound(c);
  for (const TopoDS_Face& f : iFaces) b.Add(c, f);
  return c;
}

}  // namespace

// Two routes: supports sharing edges go to the edge fillet, supports apart on two planes at an
// angle get an arc section swept over their common extent. In the second case the section is
// solved in 2D, halfway along that extent.
ZOVOccFaceRoundStatus ZOVOccFaceFaceRound(ZOVGeoFactory* iFactory, ZOVBody* iBody,
                                          const std::vector<TopoDS_Shape>& iFirst,
                                          const std::vector<TopoDS_Shape>& iSecond, double iRadius,
                                          const gp_Pnt* iNear, const std::vector<ZOVOccFilletLimit>& iLimits,
                                          ZOVRoxJournalList* iJournal, ZOVBody*& oResult, bool& oLimited,
                                          std::string& oMessage) {
  oResult = nullptr;
  // Tells the caller whether the limits were dealt with. The route through shared edges passes
  // them on and sets this to true; the swept route does not use them, so it stays false there when
  // limits were given.
  oLimited = iLimits.empty();
  try {
    const TopoDS_Shape& solid = ZOVOccShape(iBody);
    std::vector<TopoDS_Face> first = ZOVOccFacesInSolid(solid, iFirst), second = ZOVOccFacesInSolid(solid, iSecond);
    // Written as a negated comparison so that a NaN radius is refused as well.
    if (first.empty() || second.empty() || !(iRadius > 0.0)) {
      oMessage = "supports without faces of the body, or no radius";
      return ZOVOccFaceRoundNotMade;
    }
    // Supports that touch: the edges they share are filleted.
    std::vector<std::pair<TopoDS_Shape, double>> edges;
    for (const SharedEdge& e : SharedEdges(solid, first, second)) edges.emplace_back(e.edge, iRadius);
    if (!edges.empty()) {
      oLimited = true;
      int status = ZOVOccFilletEdges(iFactory, iBody, edges, {}, iLimits, iJournal, oResult, oMessage);
      return status == 0 ? ZOVOccFaceRoundDone : status == 1 ? ZOVOccFaceRoundNotMade : ZOVOccFaceRoundFailure;
    }

    // Apart: planes with a common direction.
    gp_Pln planes[2];
    gp_Dir normals[2];
    if (!CommonPlane(first, planes[0], normals[0]) || !CommonPlane(second, planes[1], normals[1])) {
      oMessage = "supports apart that are not each on one plane";
      return ZOVOccFaceRoundNotHandled;
    }
    // The cross product runs along the line where the planes meet, and its length is the sine of
    // the angle between them. Near zero there is no such line, and normalising it into a direction
    // would fail.
    gp_Vec cross = gp_Vec(normals[0]).Crossed(gp_Vec(normals[1]));
    if (cross.Magnitude() < 1e-9) {
      oMessage = "supports apart on parallel planes";
      return ZOVOccFaceRoundNotHandled;
    }
    gp_Dir axis(cross);
    double from = 0.0, to = 0.0;
    if (!ZOVOccCommonExtent({CompoundOf(first), CompoundOf(second)}, axis, from, to)) {
      oMessage = "supports without common extent along their common direction";
      return ZOVOccFaceRoundNotHandled;
    }
    const double middle = 0.5 * (from + to);
    gp_Pnt p0 = planes[0].Location();
    // Slides the plane's location along the axis to the middle of the extent. The axis lies in
    // both planes, so the origin stays on the first one.
    gp_Pnt origin = p0.Translated(gp_Vec(axis) * (middle - gp_Vec(p0.XYZ()).Dot(gp_Vec(axis))));
    gp_Pln section(origin, axis);
    gp_Vec xd(section.XAxis().Direction()), yd(section.YAxis().Direction());
    // Traces a x + b y = c of the planes in the section (a, b: the outward normal there).
    double a[2], b[2], c[2];
    for (int i = 0; i < 2; ++i) {
      // The normals are perpendicular to the axis, so (a, b) has length one. That is why moving a
      // trace by the radius comes down to adding the radius to c.
      a[i] = gp_Vec(normals[i]).Dot(xd);
      b[i] = gp_Vec(normals[i]).Dot(yd);
      c[i] = gp_Vec(normals[i]).Dot(gp_Vec(origin, planes[i].Location()));
    }
    const double det = a[0] * b[1] - a[1] * b[0];
    // Cramer's rule for the point on both lines. The determinant is the sine of the angle between
    // the traces up to its sign, and parallel planes were turned away above.
    auto solve = [&](double c0, double c1) {
      return gp_XY((c0 * b[1] - c1 * b[0]) / det, (a[0] * c1 - a[1] * c0) / det);
    };
    auto to3d = [&](const gp_XY& uv) { return origin.Translated(xd * uv.X() + yd * uv.Y()); };
    // Where the two traces meet. The faces themselves need not reach this point.
    const gp_XY apex = solve(c[0], c[1]);
    // The four circles tangent to both traces; kept those touching both supports' faces.
    bool found = false;
    gp_XY centre, t1, t2;
    double best = std::numeric_limits<double>::max();
    // The signs choose the side of each plane the centre is on. With outward normals (0, 1) and
    // (1, 0), both c zero and radius 5, signs +1 and +1 give centre (5, 5) and tangent points (5,
    // 0) and (0, 5).
    for (int s1 : {-1, 1})
      for (int s2 : {-1, 1}) {
        gp_XY cc = solve(c[0] + s1 * iRadius, c[1] + s2 * iRadius);
        gp_XY tt1 = cc - gp_XY(a[0], b[0]) * (s1 * iRadius), tt2 = cc - gp_XY(a[1], b[1]) * (s2 * iRadius);
        if (!OnAFace(first, to3d(tt1)) || !OnAFace(second, to3d(tt2))) continue;
        double d = 0.0;
        // With iNear, the centre closest to it in the section wins, its offset along the axis
        // being ignored. Without it d stays 0, and the first circle that fits is kept.
        if (iNear) {
          gp_Vec v(origin, *iNear);
          d = gp_XY(v.Dot(xd), v.Dot(yd)).Subtracted(cc).Modulus();
        }
        if (found && d >= best) continue;
        found = true;
        best = d;
        centre = cc;
        t1 = tt1;
        t2 = tt2;
      }
    if (!found) {
      oMessage = "no arc of that radius tangent to both supports on their faces";
      return ZOVOccFaceRoundNotMade;
    }
    // The region between the arc and the apex of the traces.
    gp_XY toApex = apex - centre;
    // The apex must lie outside the circle for a region to exist between them. The test also keeps
    // a null vector from being normalised. In the example of radius 5 the apex is 7.07 from the
    // centre.
    if (toApex.Modulus() < iRadius + Precision::Confusion()) {
      oMessage = "arc through the apex of the supports";
      return ZOVOccFaceRoundNotMade;
    }
    toApex.Normalize();
    // The arc's point facing the apex. Given as the middle point, it selects the short arc between
    // the tangent points rather than the one round the far side of the circle.
    gp_XY middleOfArc = centre + toApex * iRadius;
    Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(to3d(t1), to3d(middleOfArc), to3d(t2)).Value();
    // The edges go apex to t1, along the arc to t2, and back to the apex, so they join end to end.
    BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(to3d(apex), to3d(t1)).Edge(), BRepBuilderAPI_MakeEdge(arc).Edge(),
                                 BRepBuilderAPI_MakeEdge(to3d(t2), to3d(apex)).Edge());
    if (!wire.IsDone()) {
      oMessage = "section not closed";
      return ZOVOccFaceRoundFailure;
    }
    TopoDS_Face region = BRepBuilderAPI_MakeFace(section, wire.Wire()).Face();
    // Added where the region beside the arc is empty (as in a groove), removed where it is material.
    gp_Pnt beside = to3d(middleOfArc + toApex * (1e-3 * iRadius));
    BRepClass3d_SolidClassifier classifier(solid, beside, Precision::Confusion());
    // One point in the middle section decides for the whole sweep. A point on the boundary counts
    // as material and leads to a cut.
    const bool add = classifier.State() == TopAbs_OUT;
    return ZOVOccSweptSectionBoolean(iFactory, iBody, region, axis, from, to, add, iJournal, oResult, oMessage);
  } catch (const Standard_Failure& f) {
    oMessage = f.GetMessageString() ? f.GetMessageString() : "modeller failure";
    return ZOVOccFaceRoundFailure;
  }
}

namespace {

// Supports apart, each on one plane, the planes at an angle: the radius of the arc tangent to the
// first plane where the curve crosses the section and tangent to the second plane on its faces (the
// smallest), found alike in sections at a quarter, half and three quarters of the common extent; the
// centre in the middle section. NotHandled when the planes do not meet or the curve does not run
// along their common direction, NotMade when no such arc is.
ZOVOccFaceRoundStatus HeldArcOfSupportsApart(const std::vector<TopoDS_Face>& iFirst,
                                             const std::vector<TopoDS_Face>& iSecond, const TopoDS_Shape& iHoldCurve,
                                             double& oRadius, gp_Pnt& oCentre, std::string& oMessage) {
  gp_Pln planes[2];
  gp_Dir normals[2];
  if (!CommonPlane(iFirst, planes[0], normals[0]) || !CommonPlane(iSecond, planes[1], normals[1])) {
    oMessage = "a round held by a curve between supports apart that are not each on one plane";
    return ZOVOccFaceRoundNotHandled;
  }
  gp_Vec cross = gp_Vec(normals[0]).Crossed(gp_Vec(normals[1]));
  if (cross.Magnitude() < 1e-9) {
    oMessage = "a round held by a curve between supports apart on parallel planes";
    return ZOVOccFaceRoundNotHandled;
  }
  const gp_Dir axis(cross);
  double from = 0.0, to = 0.0;
  if (!ZOVOccCommonExtent({CompoundOf(iFirst), CompoundOf(iSecond)}, axis, from, to)) {
    oMessage = "supports without common extent along their common direction";
    return ZOVOccFaceRoundNotHandled;
  }
  // The cosine of the angle between the outward normals: how far the distance to the second plane
  // changes per unit moved along the first normal.
  const double k = gp_Vec(normals[0]).Dot(gp_Vec(normals[1]));
  oRadius = -1.0;
  // The middle section comes first because the first pass sets oRadius and oCentre; the other two
  // merely check that the radius agrees.
  for (double t : {0.5, 0.25, 0.75}) {
    const double m = from + t * (to - from);
    const gp_Pnt p0 = planes[0].Location();
    const gp_Pnt origin = p0.Translated(gp_Vec(axis) * (m - gp_Vec(p0.XYZ()).Dot(gp_Vec(axis))));
    gp_Pnt q;
    if (!CrossingNearest(iHoldCurve, origin, axis, q)) {
      oMessage = "the hold curve does not run over the supports' common extent";
      return ZOVOccFaceRoundNotMade;
    }
    // Centre q + s r n0 at r from the second plane: h + s k r = u r.
    const double h = gp_Vec(normals[1]).Dot(gp_Vec(planes[1].Location(), q));
    double best = -1.0;
    gp_Pnt centre;
    // Side is the s and other the u of the equation above. With h = 6 and k = 0.5, side -1 and
    // other +1 give r = 6 / 1.5 = 4; side +1 and other +1 give 12, which is passed over if 4 fits.
    for (int side : {-1, 1})
      for (int other : {-1, 1}) {
        const double den = other - side * k;
        // Nearly parallel planes can bring k so close to 1 or -1 that the denominator vanishes.
        if (std::fabs(den) < 1e-12) continue;
        const double r = h / den;
        // A negative r belongs to another choice of signs. Larger candidates are dropped before
        // the costlier test on the faces.
        if (!(r > Precision::Confusion()) || (best > 0.0 && r >= best)) continue;
        const gp_Pnt c = q.Translated(gp_Vec(normals[0]) * (side * r));
        // The foot of the perpendicular from the centre to the second plane is the tangent point,
        // which has to fall on the support's faces.
        if (!OnAFace(iSecond, c.Translated(gp_Vec(normals[1]) * (-other * r)))) continue;
        best = r;
        centre = c;
      }
    if (best < 0.0) {
      oMessage = "no arc held by the curve tangent to the second support on its faces";
      return ZOVOccFaceRoundNotMade;
    }
    // Later sections must match the first radius to one part in a million, or to 1e-6 for radii
    // below 1. At radius 20 the allowed difference is 2e-5.
    if (oRadius < 0.0) {
      oRadius = best;
      oCentre = centre;
    } else if (std::fabs(best - oRadius) > 1e-6 * std::max(1.0, oRadius)) {
      oMessage = "a hold curve between supports apart that does not run along their common direction";
      return ZOVOccFaceRoundNotHandled;
    }
  }
  return ZOVOccFaceRoundDone;
}

}  // namespace

// Turns the hold curve into radii. Supports apart get one constant radius and go on to
// ZOVOccFaceFaceRound; supports sharing edges get a radius at samples along those edges and go to
// the edge fillet as one contour.
ZOVOccFaceRoundStatus ZOVOccHeldFaceFaceRound(ZOVGeoFactory* iFactory, ZOVBody* iBody,
                                              const std::vector<TopoDS_Shape>& iFirst,
                                              const std::vector<TopoDS_Shape>& iSecond, const TopoDS_Shape& iHoldCurve,
                                              const std::vector<ZOVOccFilletLimit>& iLimits,
                                              ZOVRoxJournalList* iJournal, ZOVBody*& oResult, bool& oLimited,
                                              std::string& oMessage) {
  oResult = nullptr;
  // Holds for the shared edges, whose fillet receives the limits. For supports apart,
  // ZOVOccFaceFaceRound sets the flag again by its own rule.
  oLimited = true;
  try {
    const TopoDS_Shape& solid = ZOVOccShape(iBody);
    std::vector<TopoDS_Face> first = ZOVOccFacesInSolid(solid, iFirst), second = ZOVOccFacesInSolid(solid, iSecond);
    if (first.empty() || second.empty() || iHoldCurve.IsNull()) {
      oMessage = "supports without faces of the body, or no hold curve";
      return ZOVOccFaceRoundNotMade;
    }
    std::vector<SharedEdge> shared = SharedEdges(solid, first, second);
    if (shared.empty()) {
      // Apart: the swept arc of the radius that holds it on the curve.
      double radius = 0.0;
      gp_Pnt centre;
      ZOVOccFaceRoundStatus status = HeldArcOfSupportsApart(first, second, iHoldCurve, radius, centre, oMessage);
      if (status != ZOVOccFaceRoundDone) return status;
      // The centre is passed as the near point, so that among the circles of this radius the one
      // held by the curve is chosen.
      return ZOVOccFaceFaceRound(iFactory, iBody, iFirst, iSecond, radius, &centre, iLimits, iJournal, oResult,
                                 oLimited, oMessage);
    }
    // The ball touching the first faces on the curve: at each sample of a shared edge, the curve at d
    // from it in the section, the faces' wedge at angle a there, the radius d tan(a / 2).
    const int kSamples = 8;
    ZOVOccFilletContour contour;
    contour.seed = shared.front().edge;
    for (const SharedEdge& e : shared) {
      const TopoDS_Edge forward = TopoDS::Edge(e.edge.Oriented(TopAbs_FORWARD));
      BRepAdaptor_Curve curve(forward);
      const double length = GCPnts_AbscissaPoint::Length(curve);
      for (int k = 0; k <= kSamples; ++k) {
        const double ratio = double(k) / kSamples;
        double u = curve.FirstParameter();
        // The ratio is a share of the arc length from the first parameter, not of the parameter
        // range, which can be spaced unevenly. If the length cannot be inverted, the parameter is
        // interpolated linearly; an edge of no length stays at its start.
        if (length > 0.0) {
          GCPnts_AbscissaPoint at(curve, ratio * length, curve.FirstParameter());
          u = at.IsDone() ? at.Parameter() : u + ratio * (curve.LastParameter() - curve.FirstParameter());
        }
        gp_Pnt p;
        gp_Vec tangent;
        curve.D1(u, p, tangent);
        // Without a tangent there is no section plane and gp_Dir would throw, so the sample is
        // left out.
        if (tangent.Magnitude() < Precision::Confusion()) continue;
        const double d = DistanceInSection(iHoldCurve, p, gp_Dir(tangent));
        // The wedge angle is the supplement of the angle between the outward normals, hence the
        // minus sign. Normals at 120 degrees have dot product -0.5 and give a wedge of 60 degrees.
        const double cosine = -gp_Vec(OutwardNormal(e.first, p)).Dot(gp_Vec(OutwardNormal(e.second, p)));
        // Rounding can push the cosine slightly past 1 or -1, where acos returns NaN.
        const double angle = std::acos(std::max(-1.0, std::min(1.0, cosine)));
        // Near a straight angle the tangent of the half angle grows without bound, and near zero
        // the radius vanishes. One such sample rejects the whole round.
        if (!(d > Precision::Confusion()) || angle < 1e-6 || angle > M_PI - 1e-6) {
          oMessage = d > Precision::Confusion() ? "supports tangent along their edge" : "the hold curve meets the supports' edge";
          return ZOVOccFaceRoundNotMade;
        }
        // For d = 10, a wedge of 90 degrees gives radius 10 and one of 60 degrees gives 5.77.
        contour.radii.push_back({e.edge, ratio, d * std::tan(0.5 * angle)});
      }
    }
    // The list of edges with a constant radius stays empty, as the radii travel in the contour.
    // Status 0 is done, 1 is not made, and other values are failures.
    int status = ZOVOccFilletEdges(iFactory, iBody, {}, {contour}, iLimits, iJournal, oResult, oMessage);
    return status == 0 ? ZOVOccFaceRoundDone : status == 1 ? ZOVOccFaceRoundNotMade : ZOVOccFaceRoundFailure;
  } catch (const Standard_Failure& f) {
    oMessage = f.GetMessageString() ? f.GetMessageString() : "modeller failure";
    return ZOVOccFaceRoundFailure;
  }
}
