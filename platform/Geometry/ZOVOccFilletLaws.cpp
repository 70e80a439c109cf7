// Variable radius laws of the modeller's fillet and the chordal radius.
#include "ZOVOccFilletLaws.h"

#include <Geom_Surface.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Precision.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>
#include <Bnd_Box.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <gp_Pln.hxx>
#include <memory>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

namespace {

// Gives a fillet contour a varying radius, turns a chord into a radius, and restricts a fillet to
// the region its limits keep. For a limited fillet, ZOVOccKeptRegion cuts a large box by one limit
// after another; the constructor then takes the fillet inside that region and the input outside
// it, and fuses the two. The booleans and shape maps stay in Steps, where Modified, Generated and
// IsDeleted trace a shape through them in the same order. Those queries need a constructor that
// ran through to Done().
const int kSamplesPerInterval = 16;

// Curve parameter at an arc-length ratio from the edge's first vertex.
double ParameterAt(const TopoDS_Edge& iEdge, double iRatio) {
  BRepAdaptor_Curve curve(iEdge);
  double length = GCPnts_AbscissaPoint::Length(curve);
  // A curve of no length has no abscissa to solve for, so the start parameter stands for any
  // ratio.
  if (length <= 0.0) return curve.FirstParameter();
  GCPnts_AbscissaPoint at(curve, iRatio * length, curve.FirstParameter());
  // If the arc-length solver fails, the ratio is applied to the parameter range instead, which
  // matches arc length only where the curve runs at constant speed.
  return at.IsDone() ? at.Parameter() : curve.FirstParameter() + iRatio * (curve.LastParameter() - curve.FirstParameter());
}

}  // namespace

bool ZOVOccAddVariableContour(BRepFilletAPI_MakeFillet& ioFillet, const ZOVOccFilletContour& iContour,
                              std::string& oMessage) {
  if (iContour.radii.empty() || iContour.seed.IsNull()) {
    oMessage = "a variable contour has no radius";
    return false;
  }
  const TopoDS_Edge seed = TopoDS::Edge(iContour.seed);
  // Add chains the edges tangent to the seed into one contour, whose number and length the steps
  // below need. The first radius holds until SetRadius replaces it, and stays if the law turns out
  // constant.
  ioFillet.Add(iContour.radii.front().radius, seed);
  const int contour = ioFillet.Contour(seed);
  if (contour == 0) {
    oMessage = "the seed edge makes no contour";
    return false;
  }
  const double length = ioFillet.Length(contour);
  // Each point at its relative abscissa on the contour.
  std::vector<std::pair<double, double>> points;
  for (const ZOVOccFilletRadiusAt& r : iContour.radii) {
    const TopoDS_Edge edge = TopoDS::Edge(r.edge);
    // The zero length test also guards the division by length further down.
    if (edge.IsNull() || ioFillet.Contour(edge) != contour || length <= 0.0) {
      oMessage = "a radius point lies on no edge of its contour";
      return false;
    }
    TopoDS_Vertex first, last;
    TopExp::Vertices(edge, first, last);
    // An edge may run against its contour, and then b is smaller than a; the interpolation still
    // holds. With length 10, a = 8, b = 4 and ratio 0.25, the point lands at (8 - 1) / 10 = 0.7.
    double a = ioFillet.Abscissa(contour, first), b = ioFillet.Abscissa(contour, last);
    points.emplace_back((a + r.ratio * (b - a)) / length, r.radius);
  }
  // Sorting gives the law rising abscissas whatever order the points came in. Two edges meeting at
  // a vertex can both name it, so points within 1e-9 are merged below; at equal abscissas the
  // smaller radius sorts first and is the one kept.
  std::sort(points.begin(), points.end());
  std::vector<std::pair<double, double>> law;
  for (const auto& p : points)
    if (law.empty() || p.first - law.back().first > 1e-9) law.push_back(p);
  bool constant = true;
  for (const auto& p : law) constant &= std::fabs(p.second - law.front().second) <= 1e-12;
  if (constant) return true;  // the contour's radius as added
  // The law must span 0 to 1, so the first and last radii are carried flat out to the ends of the
  // contour. A law of (0.25, 2) and (0.75, 4) gains (0, 2) and (1, 4).
  if (law.front().first > 1e-9) law.insert(law.begin(), {0.0, law.front().second});
  if (law.back().first < 1.0 - 1e-9) law.push_back({1.0, law.back().second});
  std::vector<std::pair<double, double>> samples;
  // The modeller interpolates smoothly between the points it is given, so a linear law is sampled
  // densely to hold it close to straight lines.
  if (iContour.linear) {
    for (size_t i = 0; i + 1 < law.size(); ++i)
      for (int k = 0; k < kSamplesPerInterval; ++k) {
        // t stops short of 1 because the next interval starts with that point; the last one is
        // appended after the loop. Between (0, 2) and (1, 4), k = 8 gives (0.5, 3), and the two
        // points become 17 samples.
        double t = double(k) / kSamplesPerInterval;
        samples.emplace_back(law[i].first + t * (law[i + 1].first - law[i].first),
                             law[i].second + t * (law[i + 1].second - law[i].second));
      }
    samples.push_back(law.back());
  } else {
    samples = law;
  }
  TColgp_Array1OfPnt2d uandr(1, int(samples.size()));
  for (size_t i = 0; i < samples.size(); ++i) uandr(int(i) + 1) = gp_Pnt2d(samples[i].first, samples[i].second);
  ioFillet.SetRadius(uandr, contour, 1);
  return true;
}

// The angle between the two outward normals is the angle the rolling arc sweeps, so its chord is 2
// r sin(angle / 2), solved here for r. On a square edge the angle is 90 degrees, and a chord of
// 1.41421 gives 1.41421 / (2 * 0.70711) = 1. The faces are taken as flat near the point at iRatio.
bool ZOVOccChordToRadius(const TopoDS_Shape& iShape, const TopoDS_Shape& iEdge, double iRatio, double iChord,
                         double& oRadius) {
  TopTools_IndexedDataMapOfShapeListOfShape faces;
  TopExp::MapShapesAndAncestors(iShape, TopAbs_EDGE, TopAbs_FACE, faces);
  // FindFromKey raises an exception on an unknown key, so an edge foreign to the shape is turned
  // away first.
  if (!faces.Contains(iEdge)) return false;
  const TopTools_ListOfShape& around = faces.FindFromKey(iEdge);
  std::vector<gp_Dir> normals;
  const TopoDS_Edge edge = TopoDS::Edge(iEdge);
  double f, l;
  Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, f, l);
  // A degenerated edge has no 3D curve and so no point to measure at.
  if (curve.IsNull()) return false;
  const gp_Pnt at = curve->Value(ParameterAt(edge, iRatio));
  for (const TopoDS_Shape& s : around) {
    const TopoDS_Face face = TopoDS::Face(s);
    GeomAPI_ProjectPointOnSurf projection(at, BRep_Tool::Surface(face));
    if (!projection.NbPoints()) return false;
    double u, v;
    projection.LowerDistanceParameters(u, v);
    BRepAdaptor_Surface surface(face);
    BRepLProp_SLProps props(surface, u, v, 1, 1e-7);
    if (!props.IsNormalDefined()) return false;
    gp_Dir n = props.Normal();
    // The surface normal ignores the face's orientation; without this flip the angle could come
    // out as its supplement.
    if (face.Orientation() == TopAbs_REVERSED) n.Reverse();
    normals.push_back(n);
  }
  // An edge with one face, or with more than two, has no single wedge to round.
  if (normals.size() != 2) return false;
  const double angle = normals[0].Angle(normals[1]);
  // Faces tangent to each other have equal normals, and the radius would grow without bound.
  if (std::sin(angle / 2.0) < 1e-6) return false;
  oRadius = iChord / (2.0 * std::sin(angle / 2.0));
  return true;
}

// What the constructor leaves behind for the history queries: the operators to ask, and the
// sub-shapes each step's result holds.
struct ZOVOccLimitedFillet::Steps {
  // Borrowed from the caller, who must keep the fillet alive as long as the history is queried.
  BRepFilletAPI_MakeFillet* fillet = nullptr;
  std::unique_ptr<BRepAlgoAPI_Common> common;
  std::unique_ptr<BRepAlgoAPI_Cut> cut;
  std::unique_ptr<BRepAlgoAPI_Fuse> fuse;
  // Modified returns an empty list both for a shape left alone and for one removed; looking the
  // shape up in these maps tells the two apart.
  TopTools_IndexedMapOfShape filleted, kept, rest, result;
};

namespace {

// Images of a shape through one step: what the step made of it, or itself when the step's result
// still holds it.
void Through(BRepBuilderAPI_MakeShape& iStep, const TopTools_IndexedMapOfShape& iResult, const TopoDS_Shape& iShape,
             TopTools_ListOfShape& ioImages, bool iGenerated = false) {
  const TopTools_ListOfShape& made = iGenerated ? iStep.Generated(iShape) : iStep.Modified(iShape);
  if (!made.IsEmpty()) {
    // The list belongs to the step and may be refilled by its next query, so its shapes are copied
    // out at once.
    for (const TopoDS_Shape& m : made) ioImages.Append(m);
  } else if (!iGenerated && iResult.Contains(iShape)) {
    ioImages.Append(iShape);
  }
}

// Reduces the images to those the result really holds, without repeats and without the shape
// itself. A face split by a limit and merged again by the fuse is reached by two routes but listed
// once.
void Unique(const TopTools_ListOfShape& iIn, const TopTools_IndexedMapOfShape& iResult, const TopoDS_Shape& iSelf,
            TopTools_ListOfShape& oOut) {
  TopTools_MapOfShape seen;
  oOut.Clear();
  for (const TopoDS_Shape& s : iIn)
    if (iResult.Contains(s) && !s.IsSame(iSelf) && seen.Add(s)) oOut.Append(s);
}

// The solid a limit's surface bounds, iLength across at least; false for another surface.
bool SurfaceSolid(const TopoDS_Face& iFace, double iLength, TopoDS_Shape& oSolid, gp_Pnt& oInner) {
  BRepAdaptor_Surface surface(iFace, Standard_False);
  switch (surface.GetType()) {
    case GeomAbs_Cylinder: {
      const gp_Cylinder c = surface.Cylinder();
      const gp_Ax1 axis = c.Axis();
      // The cylinder reaches iLength to either side of the axis location: a length of 50 gives one
      // 100 high.
      gp_Ax2 base(axis.Location().Translated(gp_Vec(axis.Direction()) * -iLength), axis.Direction());
      oSolid = BRepPrimAPI_MakeCylinder(base, c.Radius(), 2.0 * iLength).Shape();
      oInner = axis.Location();
      return true;
    }
    case GeomAbs_Sphere: {
      const gp_Sphere sphere = surface.Sphere();
      oSolid = BRepPrimAPI_MakeSphere(sphere.Location(), sphere.Radius()).Shape();
      oInner = sphere.Location();
      return true;
    }
    case GeomAbs_Torus: {
      const gp_Torus torus = surface.Torus();
      // A torus whose tube reaches its axis crosses itself or closes its hole. CutBySurface then
      // tries SurfaceHalfSpace instead.
      if (torus.MinorRadius() >= torus.MajorRadius()) return false;
      oSolid = BRepPrimAPI_MakeTorus(torus.Position().Ax2(), torus.MajorRadius(), torus.MinorRadius()).Shape();
      oInner = torus.Location().Translated(gp_Vec(torus.XAxis().Direction()) * torus.MajorRadius());
      return true;
    }
    case GeomAbs_Cone: {
      // The nappe the face lies on, from its apex out to iLength beyond the face.
      const gp_Cone cone = surface.Cone();
      const gp_Pnt apex = cone.Apex();
      gp_Dir axis = cone.Axis().Direction();
      const gp_Pnt onFace = surface.Value(0.5 * (surface.FirstUParameter() + surface.LastUParameter()),
                                          0.5 * (surface.FirstVParameter() + surface.LastVParameter()));
      if (gp_Vec(apex, onFace).Dot(gp_Vec(axis)) < 0.0) axis.Reverse();
      const double height = gp_Vec(apex, onFace).Dot(gp_Vec(axis)) + iLength;
      const double angle = std::fabs(cone.SemiAngle());
      if (!(height > 0.0) || !(angle > 0.0) || angle >= M_PI / 2) return false;
      oSolid = BRepPrimAPI_MakeCone(gp_Ax2(apex, axis), 0.0, height * std::tan(angle), height).Shape();
      oInner = apex.Translated(gp_Vec(axis) * (0.5 * height));
      return true;
    }
    default:
      return false;
  }
}

// The half-space a surface of another kind (B-spline, Bezier, revolution, extrusion, offset) bounds
// over its whole natural extent, on the side its normal points away from; false when the surface
// is unbounded in a way no face can be made of it.
bool SurfaceHalfSpace(const TopoDS_Face& iFace, TopoDS_Shape& oSolid, gp_Pnt& oInner) {
  Handle(Geom_Surface) underlying = BRep_Tool::Surface(iFace);
  if (underlying.IsNull()) return false;
  double u0, u1, v0, v1;
  underlying->Bounds(u0, u1, v0, v1);
  // Planes and endless extrusions stop here, as a face over the natural bounds needs finite ones.
  if (Precision::IsInfinite(u0) || Precision::IsInfinite(u1) || Precision::IsInfinite(v0) || Precision::IsInfinite(v1))
    return false;
  BRepBuilderAPI_MakeFace whole(underlying, Precision::Confusion());
  if (!whole.IsDone()) return false;
  BRepAdaptor_Surface face(iFace);
  const double u = 0.5 * (face.FirstUParameter() + face.LastUParameter());
  const double v = 0.5 * (face.FirstVParameter() + face.LastVParameter());
  BRepLProp_SLProps props(face, u, v, 1, 1e-9);
  if (!props.IsNormalDefined()) return false;
  gp_Vec normal(props.Normal());
  if (iFace.Orientation() == TopAbs_REVERSED) normal.Reverse();
  // Behind the face, against its normal: the "inside" the normal points away from.
  oInner = props.Value().Translated(normal * -1.0);
  // The reference point picks which side of the face becomes the solid, so oInner lies inside it
  // by construction.
  oSolid = BRepPrimAPI_MakeHalfSpace(whole.Face(), oInner).Solid();
  return true;
}

// The region cut down to the kept side of a surface limit: inside the surface's solid when the face's
// normal (flipped as the limit says) points into it, outside otherwise.
bool CutBySurface(const ZOVOccFilletLimit& iLimit, double iLength, TopoDS_Shape& ioRegion, std::string& oMessage) {
  TopoDS_Shape solid;
  gp_Pnt inner;
  // The closed solid is tried first, and the half-space when that is refused.
  if (!SurfaceSolid(iLimit.surface, iLength, solid, inner) && !SurfaceHalfSpace(iLimit.surface, solid, inner)) {
    oMessage = "a limit's surface bounds no solid";
    return false;
  }
  BRepAdaptor_Surface face(iLimit.surface);
  const double u = 0.5 * (face.FirstUParameter() + face.LastUParameter());
  const double v = 0.5 * (face.FirstVParameter() + face.LastVParameter());
  BRepLProp_SLProps props(face, u, v, 1, 1e-9);
  if (!props.IsNormalDefined()) {
    oMessage = "a limit's surface has no normal";
    return false;
  }
  gp_Vec normal(props.Normal());
  if (iLimit.surface.Orientation() == TopAbs_REVERSED) normal.Reverse();
  if (iLimit.flip) normal.Reverse();
  // The normal of these surfaces points away from their centre, axis or core circle outside.
  const gp_Vec toInner(props.Value(), inner);
  // For a cylinder of radius 5 with its normal outward, the product is -5 and the outside is kept;
  // flipped, it is +5 and the inside is kept. The axis point may lie anywhere along the axis,
  // since the normal has no axial part.
  const bool inside = normal.Dot(toInner) > 0.0;
  TopoDS_Shape cut;
  if (inside) {
    BRepAlgoAPI_Common common(ioRegion, solid);
    if (!common.IsDone()) return oMessage = "a limit cuts nothing", false;
    cut = common.Shape();
  } else {
    BRepAlgoAPI_Cut outside(ioRegion, solid);
    if (!outside.IsDone()) return oMessage = "a limit cuts nothing", false;
    cut = outside.Shape();
  }
  ioRegion = cut;
  return true;
}

// The region cut down to the kept side of a limiting solid (its inside, or its outside); false when
// the solid meets none of the fillet's edges.
bool CutBySolid(const ZOVOccFilletLimit& iLimit, const TopoDS_Shape& iMeeting, TopoDS_Shape& ioRegion,
                std::string& oMessage) {
  BRepExtrema_DistShapeShape distance(iLimit.solid, iMeeting);
  // The distance is the smallest gap to any of the edges, so a solid that merely touches one of
  // them is accepted.
  if (!distance.IsDone() || distance.Value() > Precision::Confusion()) {
    oMessage = "a limiting body does not meet the edges the fillet rounds";
    return false;
  }
  TopoDS_Shape cut;
  if (iLimit.inside) {
    BRepAlgoAPI_Common common(ioRegion, iLimit.solid);
    if (!common.IsDone()) return oMessage = "a limit cuts nothing", false;
    cut = common.Shape();
  } else {
    BRepAlgoAPI_Cut outside(ioRegion, iLimit.solid);
    if (!outside.IsDone()) return oMessage = "a limit cuts nothing", false;
    cut = outside.Shape();
  }
  ioRegion = cut;
  return true;
}

}  // namespace

// Limits are applied one after another, so the region is what they keep in common; with no limits
// it is the whole box. On failure oRegion is left as it was.
bool ZOVOccKeptRegion(const TopoDS_Shape& iInput, const std::vector<ZOVOccFilletLimit>& iLimits,
                      const TopoDS_Shape& iMeeting, TopoDS_Shape& oRegion, std::string& oMessage) {
  // A box around the input cut down to the kept side of every limit.
  Bnd_Box box;
  BRepBndLib::Add(iInput, box);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  // The margin keeps the box faces well clear of the input, so that the limits do the cutting. An
  // input of 10 x 20 x 5 gets a margin of about 36.
  const double margin = 1.0 + (x1 - x0) + (y1 - y0) + (z1 - z0);
  TopoDS_Shape region = BRepPrimAPI_MakeBox(gp_Pnt(x0 - margin, y0 - margin, z0 - margin),
                                            gp_Pnt(x1 + margin, y1 + margin, z1 + margin))
                            .Shape();
  for (const auto& limit : iLimits) {
    if (!limit.solid.IsNull()) {
      if (!CutBySolid(limit, iMeeting, region, oMessage)) return false;
      continue;
    }
    if (!limit.surface.IsNull()) {
      if (!CutBySurface(limit, margin + (x1 - x0) + (y1 - y0) + (z1 - z0), region, oMessage)) return false;
      continue;
    }
    TopoDS_Face plane = BRepBuilderAPI_MakeFace(gp_Pln(limit.point, limit.direction)).Face();
    // The point moved along the direction selects the half-space on that side; its distance does
    // not matter as long as it is positive.
    TopoDS_Shape half =
        BRepPrimAPI_MakeHalfSpace(plane, limit.point.Translated(gp_Vec(limit.direction) * margin)).Solid();
    BRepAlgoAPI_Common cut(region, half);
    if (!cut.IsDone()) {
      oMessage = "a limit cuts nothing";
      return false;
    }
    region = cut.Shape();
  }
  oRegion = region;
  return true;
}

// The fillet needs its contours and radii set beforehand, as Shape() builds it if that has not
// been done. An early return leaves IsDone false and the reason in oMessage.
ZOVOccLimitedFillet::ZOVOccLimitedFillet(const TopoDS_Shape& iInput, BRepFilletAPI_MakeFillet& ioFillet,
                                         const std::vector<ZOVOccFilletLimit>& iLimits, std::string& oMessage)
    : _steps(new Steps) {
  _steps->fillet = &ioFillet;
  const TopoDS_Shape& filleted = ioFillet.Shape();
  // The edges the fillet rounds, which a limiting solid must meet.
  TopoDS_Compound edges;
  BRep_Builder builder;
  builder.MakeCompound(edges);
  for (int c = 1; c <= ioFillet.NbContours(); ++c)
    for (int e = 1; e <= ioFillet.NbEdges(c); ++e) builder.Add(edges, ioFillet.Edge(c, e));
  TopoDS_Shape region;
  if (!ZOVOccKeptRegion(iInput, iLimits, edges, region, oMessage)) return;
  // Both booleans use the same region, so the two parts meet along its boundary and the fuse can
  // join them.
  _steps->common.reset(new BRepAlgoAPI_Common(filleted, region));
  _steps->cut.reset(new BRepAlgoAPI_Cut(iInput, region));
  if (!_steps->common->IsDone() || !_steps->cut->IsDone()) {
    oMessage = "the limits do not cut the fillet";
    return;
  }
  _steps->fuse.reset(new BRepAlgoAPI_Fuse(_steps->common->Shape(), _steps->cut->Shape()));
  if (!_steps->fuse->IsDone()) {
    oMessage = "the limited fillet does not join the input";
    return;
  }
  // Merges faces that the region's boundary split in two. It has to come before the result map is
  // filled, which must hold the final shapes.
  _steps->fuse->SimplifyResult();
  myShape = _steps->fuse->Shape();
  TopExp::MapShapes(filleted, _steps->filleted);
  TopExp::MapShapes(_steps->common->Shape(), _steps->kept);
  TopExp::MapShapes(_steps->cut->Shape(), _steps->rest);
  TopExp::MapShapes(myShape, _steps->result);
  Done();
}

// The header only declares Steps, so the delete belongs here, where the type is complete. The
// borrowed fillet is not deleted.
ZOVOccLimitedFillet::~ZOVOccLimitedFillet() { delete _steps; }

// Follows two routes into the fuse: through the fillet and the common for the part inside the
// region, and through the cut for the part outside. The returned list is a member that the next
// Modified, Generated or IsDeleted call overwrites.
const TopTools_ListOfShape& ZOVOccLimitedFillet::Modified(const TopoDS_Shape& iShape) {
  TopTools_ListOfShape afterFillet, kept, all;
  Through(*_steps->fillet, _steps->filleted, iShape, afterFillet);
  for (const TopoDS_Shape& s : afterFillet) Through(*_steps->common, _steps->kept, s, kept);
  Through(*_steps->cut, _steps->rest, iShape, kept);
  for (const TopoDS_Shape& s : kept) Through(*_steps->fuse, _steps->result, s, all);
  Unique(all, _steps->result, iShape, _list);
  return _list;
}

// The first step asks what the fillet generated, and later steps ask how those shapes were
// modified. The cut is left out because it works on the input, which holds no rounds.
const TopTools_ListOfShape& ZOVOccLimitedFillet::Generated(const TopoDS_Shape& iShape) {
  TopTools_ListOfShape made, kept, all;
  Through(*_steps->fillet, _steps->filleted, iShape, made, true);
  for (const TopoDS_Shape& s : made) Through(*_steps->common, _steps->kept, s, kept);
  for (const TopoDS_Shape& s : kept) Through(*_steps->fuse, _steps->result, s, all);
  Unique(all, _steps->result, iShape, _list);
  return _list;
}

// The result is checked first because Modified leaves out the shape itself, so an untouched shape
// could look deleted. The call to Modified also overwrites the list returned earlier.
Standard_Boolean ZOVOccLimitedFillet::IsDeleted(const TopoDS_Shape& iShape) {
  return !_steps->result.Contains(iShape) && Modified(iShape).IsEmpty();
}
