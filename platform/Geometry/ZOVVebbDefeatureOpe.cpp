// Small features of a solid recognised by filters and removed in one run.
#include "ZOVVebbDefeatureOpe.h"

#include <string>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>

#include "ZOVFace.h"
#include "ZOVOccRemoveFaces.h"

namespace {

// Slack for lengths in the range tests: with a maximum of 5, a radius of 5.0000005 still passes.
// It also serves as the resolution for normals.
const double kTol = 1e-6;
// In radians; below this, two normals count as parallel and the faces as tangent.
const double kAngularTol = 1e-4;

// Adjacency of one shape, built once per run and shared by the recognisers. It keeps a reference,
// so the shape must outlive it.
struct Topology {
  const TopoDS_Shape& shape;
  TopTools_IndexedMapOfShape faces;
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  explicit Topology(const TopoDS_Shape& iShape) : shape(iShape) {
    TopExp::MapShapes(iShape, TopAbs_FACE, faces);
    TopExp::MapShapesAndAncestors(iShape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  }
  // The other face across the edge (null on a seam or a free edge).
  TopoDS_Face Across(const TopoDS_Shape& iEdge, const TopoDS_Face& iFace) const {
    const int i = edgeFaces.FindIndex(iEdge);
    // Indices start at 1, and 0 means the edge is not in the shape.
    if (!i) return TopoDS_Face();
    // IsSame ignores orientation, so a seam, whose only face is the given one, yields nothing.
    // Where more than two faces share an edge, the first other one is returned.
    for (TopTools_ListIteratorOfListOfShape it(edgeFaces(i)); it.More(); it.Next())
      if (!it.Value().IsSame(iFace)) return TopoDS::Face(it.Value());
    return TopoDS_Face();
  }
};

// The face's outward normal at the middle of one of its edges; false where it is not defined.
bool NormalAtEdge(const TopoDS_Face& iFace, const TopoDS_Edge& iEdge, gp_Dir& oNormal) {
  double first = 0.0, last = 0.0;
  Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(iEdge, iFace, first, last);
  if (pcurve.IsNull()) return false;
  // The edge's curve in the face's parameter plane gives the surface point directly, with no
  // projection. The middle is that of the parameter range, not of the length.
  const gp_Pnt2d uv = pcurve->Value(0.5 * (first + last));
  BRepAdaptor_Surface surface(iFace);
  BRepLProp_SLProps props(surface, uv.X(), uv.Y(), 1, kTol);
  if (!props.IsNormalDefined()) return false;
  oNormal = props.Normal();
  // The computed normal is the surface's own; a reversed face has its material on the other side,
  // so the normal is flipped to point outward.
  if (iFace.Orientation() == TopAbs_REVERSED) oNormal.Reverse();
  return true;
}

// The angle between the outward normals of the face and of the one across the edge; -1 when unknown.
double AngleAcross(const Topology& iTop, const TopoDS_Face& iFace, const TopoDS_Edge& iEdge) {
  // The result runs from 0 to pi: 0 for a smooth join, pi/2 across the edge of a box. Callers must
  // rule out -1 themselves, as it is smaller than any tolerance.
  const TopoDS_Face other = iTop.Across(iEdge, iFace);
  gp_Dir n1, n2;
  if (other.IsNull() || !NormalAtEdge(iFace, iEdge, n1) || !NormalAtEdge(other, iEdge, n2)) return -1.0;
  return n1.Angle(n2);
}

// The radius is written before tangency is tested, so it counts only when the result is true. A
// rounding of radius 2 along a box edge touches two planes smoothly and gives 2; a drilled
// cylinder meets its planes at pi/2 and fails.
bool IsFillet(const Topology& iTop, const TopoDS_Face& iFace, double& oRadius) {
  BRepAdaptor_Surface s(iFace, Standard_False);
  if (s.GetType() == GeomAbs_Cylinder)
    oRadius = s.Cylinder().Radius();
  else if (s.GetType() == GeomAbs_Torus)
    oRadius = s.Torus().MinorRadius();
  else
    return false;
  // A map, so that a neighbour met along several edges counts once.
  TopTools_IndexedMapOfShape tangent;
  for (TopExp_Explorer ex(iFace, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    const TopoDS_Face other = iTop.Across(e, iFace);
    if (other.IsNull()) continue;
    const double angle = AngleAcross(iTop, iFace, e);
    // The lower bound keeps out the -1 of an unknown angle, which would otherwise pass as tangent.
    if (angle >= 0.0 && angle < kAngularTol) tangent.Add(other);
  }
  return tangent.Extent() >= 2;
}

double EdgeLength(const TopoDS_Edge& iEdge) {
  // A degenerated edge, such as the one at a sphere's pole, has no 3D curve to measure.
  if (BRep_Tool::Degenerated(iEdge)) return 0.0;
  BRepAdaptor_Curve c(iEdge);
  return GCPnts_AbscissaPoint::Length(c);
}

// Width is an average taken from the area: a strip 10 long and 2 wide has area 20, and 20 / 10
// gives 2.
bool IsChamfer(const Topology& iTop, const TopoDS_Face& iFace, double& oWidth) {
  if (BRepAdaptor_Surface(iFace, Standard_False).GetType() != GeomAbs_Plane) return false;
  std::vector<std::pair<double, TopoDS_Edge>> edges;
  for (TopExp_Explorer ex(iFace, TopAbs_EDGE); ex.More(); ex.Next())
    edges.push_back({EdgeLength(TopoDS::Edge(ex.Current())), TopoDS::Edge(ex.Current())});
  // Also guarantees that the two entries read below exist.
  if (edges.size() < 3) return false;
  // Longest first, so the strip of 10 by 2 sorts as 10, 10, 2, 2 and its two long sides are the
  // ones tested.
  std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (int i = 0; i < 2; ++i) {
    const double angle = AngleAcross(iTop, iFace, edges[i].second);
    // A 45 degree chamfer on a box gives pi/4 on both sides and passes, while a side of the box
    // itself gives pi/2 and fails. The -1 of an unknown angle is refused by the first comparison.
    if (angle < kAngularTol || angle > M_PI / 2 - kAngularTol) return false;
  }
  GProp_GProps props;
  BRepGProp::SurfaceProperties(iFace, props);
  oWidth = props.Mass() / edges[0].first;
  return true;
}

// The radius, depth and bottoms may be filled in even when the result is false, so they are to be
// read only after a match.
bool IsHole(const Topology& iTop, const TopoDS_Face& iFace, double& oRadius, double& oDepth,
            std::vector<TopoDS_Face>& oBottoms) {
  BRepAdaptor_Surface s(iFace, Standard_False);
  if (s.GetType() != GeomAbs_Cylinder) return false;
  double u0, u1, v0, v1;
  BRepTools::UVBounds(iFace, u0, u1, v0, v1);
  // The face must go the full turn in u; a half cylinder, spanning pi, is refused.
  if (u1 - u0 < 2 * M_PI - kAngularTol) return false;
  const gp_Cylinder cylinder = s.Cylinder();
  oRadius = cylinder.Radius();
  // On a cylinder v is a length along the axis, so its span is the depth.
  oDepth = v1 - v0;
  // Concave: the outward normal points to the axis.
  BRepLProp_SLProps props(s, 0.5 * (u0 + u1), 0.5 * (v0 + v1), 1, kTol);
  if (!props.IsNormalDefined()) return false;
  gp_Dir n = props.Normal();
  if (iFace.Orientation() == TopAbs_REVERSED) n.Reverse();
  const gp_Pnt p = props.Value();
  const gp_Ax1 axis = cylinder.Axis();
  const gp_Vec along(axis.Direction());
  const gp_Vec toPoint(axis.Location(), p);
  // Taking away the part along the axis leaves the vector from the axis to the point. For a point
  // at (3, 0, 5) about the z axis it is (3, 0, 0): a hole's normal (-1, 0, 0) gives -3 and passes,
  // a boss's (1, 0, 0) gives +3 and is refused.
  const gp_Vec radial = toPoint - along * toPoint.Dot(along);
  if (radial.Magnitude() < kTol || gp_Vec(n).Dot(radial) >= 0.0) return false;
  bool innerLoop = false;
  for (TopExp_Explorer ex(iFace, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    const TopoDS_Face other = iTop.Across(e, iFace);
    if (other.IsNull()) continue;
    // The circle where a hole opens into a face is an inner loop there, so it is missing from that
    // face's outer wire. The disc closing a blind hole has the circle as its outer wire instead.
    const TopoDS_Wire outer = BRepTools::OuterWire(other);
    bool onOuter = false;
    for (TopExp_Explorer w(outer, TopAbs_EDGE); w.More() && !onOuter; w.Next()) onOuter = w.Current().IsSame(e);
    if (!onOuter) {
      innerLoop = true;
      // A face that the hole opens into reaches beyond it, so it is not tried as a bottom.
      continue;
    }
    // A face whose every edge borders the hole's cylinder is its bottom.
    bool bottom = true;
    for (TopExp_Explorer b(other, TopAbs_EDGE); b.More() && bottom; b.Next()) {
      const TopoDS_Face across = iTop.Across(b.Current(), other);
      bottom = across.IsNull() || across.IsSame(iFace);
    }
    // The same face can be reached over several edges; it is listed once.
    if (bottom && std::none_of(oBottoms.begin(), oBottoms.end(), [&](const TopoDS_Face& f) { return f.IsSame(other); }))
      oBottoms.push_back(other);
  }
  // Without an opening there is no hole: a closed cylindrical void, with a disc at each end, ends
  // here as false.
  return innerLoop;
}

bool InRange(const ZOVVebbDefeatureSelectionFilter::Range& iRange, double iValue) { return iRange.Holds(iValue, kTol); }

}  // namespace

ZOVVebbDefeatureSelectionFilter::~ZOVVebbDefeatureSelectionFilter() = default;

// Only the address of the options is kept, so switches changed after construction still count at
// the run.
ZOVIVebbDefeatureOpe::ZOVIVebbDefeatureOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                         const ZOVVebbDefeatureRunOptions* iOptions)
    : ZOVRemoveFaceOperatorBase(iFactory, iTopData, iBody), _body(iBody), _options(iOptions) {}

ZOVIVebbDefeatureOpe::~ZOVIVebbDefeatureOpe() = default;

void ZOVIVebbDefeatureOpe::AddSelectionFilter(ZOVVebbDefeatureSelectionFilter* iFilter) {
  if (!iFilter) return;
  // Ownership passes here, before the kind is examined, so the caller must not delete the filter
  // afterwards.
  _filters.emplace_back(iFilter);
  // What cannot be honoured is recorded at this moment, so ribbon ranges and wall thickness have
  // to be set on the filter before it is added.
  switch (iFilter->GetKind()) {
    case ZOVVebbDefeatureRunOptions::Draft: {
      auto* draft = static_cast<ZOVVebbDefeatureDraftSelectionFilter*>(iFilter);
      RecordUnhonoured("DraftFilter: no draft is recognised");
      if (draft->GetMaxWallThickness()) RecordUnhonoured("DraftFilter MaxWallThickness: not applied");
      break;
    }
    case ZOVVebbDefeatureRunOptions::Logo:
      RecordUnhonoured("LogoFilter: no logo is recognised");
      break;
    case ZOVVebbDefeatureRunOptions::Fillet:
      if (iFilter->GetRange(1).set) RecordUnhonoured("FilletFilter RibbonLength: fillets are chosen by radius");
      if (iFilter->GetRange(2).set) RecordUnhonoured("FilletFilter RibbonAngle: fillets are chosen by radius");
      if (iFilter->GetMaxWallThickness()) RecordUnhonoured("FilletFilter MaxWallThickness: not applied");
      break;
    default:
      break;
  }
}

// Replaces the former list and drops nulls. The list bounds the search only when the check is
// switched on.
void ZOVIVebbDefeatureOpe::SetFacesToCheck(const ZOVListPtrZOVFace& iFaces) {
  _toCheck.clear();
  for (ZOVFace* f : iFaces)
    if (f) _toCheck.push_back(ZOVCell_var(static_cast<ZOVCell*>(f)));
}

// Appends to the caller's list without clearing it first.
void ZOVIVebbDefeatureOpe::GetFoundFaces(ZOVListPtrZOVFace& oFaces) const {
  for (const ZOVCell_var& c : _found)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c.get())) oFaces.Append(f);
}

// Notes what was asked, with -1 where there is no behaviour or context to ask. The answer is the
// same for every request.
void ZOVIVebbDefeatureOpe::DetectIndustrialContext(const ZOVVebbDefeatureRunOptions& iOptions) {
  const ZOVDeclarativeContext* context = _behavior ? _behavior->GetContext() : nullptr;
  _requestedIndustry = context ? context->GetIndustry() : -1;
  _requestedApplication = _behavior ? _behavior->GetApplication() : -1;
  std::string candidates;
  // The collection is indexed from 1; candidates 3 and 7 are written as "3 7".
  for (int i = 1; i <= iOptions.GetIndustrialContextCandidates().Size(); ++i)
    candidates += (i > 1 ? " " : "") + std::to_string(iOptions.GetIndustrialContextCandidates()[i]);
  RecordUnhonoured(("IndustrialContextDetection (candidates " + candidates +
                    "): no industrial context is recognised, none detected")
                       .c_str());
  _industry = 2;
}

void ZOVIVebbDefeatureOpe::RunOperator() {
  // Cleared first, so a run that throws early or only detects leaves no faces from the run before.
  _found.clear();
  const ZOVVebbDefeatureRunOptions& options = *_options;
  if (!_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const TopoDS_Shape& shape = ZOVOccShape(_body);
  // A body made only of sheets or wires is refused here.
  if (!TopExp_Explorer(shape, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no solid"));
  // Detection takes precedence: the run ends here, and neither filters nor switches are looked at.
  if (_detect || options.IsAutoDetectIndustrialContext()) {
    DetectIndustrialContext(options);
    SetResult(ZOVOccCreateBody(GetFactory(), shape));
    return;
  }
  Topology top(shape);

  // The filters of each kind switched on; a fillet or hole kind without a filter uses the options'
  // radius range.
  struct Test {
    ZOVVebbDefeatureRunOptions::Kind kind;
    ZOVVebbDefeatureSelectionFilter::Range first, second;
  };
  // Tests are alternatives, and a face needs to pass one. Two fillet filters of 1 to 2 and 5 to 6
  // take the radii 1.5 and 5.5 but not 3.
  std::vector<Test> tests;
  bool byFilter[ZOVVebbDefeatureRunOptions::KindCount] = {};
  for (const auto& f : _filters) {
    if (!options.IsOn(f->GetKind())) continue;
    // The meaning of the two ranges depends on the kind: for a hole they are radius and depth, for
    // a chamfer only the first is read.
    tests.push_back({f->GetKind(), f->GetRange(0), f->GetRange(1)});
    byFilter[f->GetKind()] = true;
  }
  // A filter of the same kind replaces the options' range and does not combine with it.
  auto fromOptions = [&](ZOVVebbDefeatureRunOptions::Kind iKind, const ZOVVebbDefeatureRunOptions::Range& iRange) {
    if (!options.IsOn(iKind) || byFilter[iKind]) return;
    Test t{iKind, {}, {}};
    // The two Range types are distinct, hence the copy by field. Left unset, the test's range
    // accepts any value.
    if (iRange.set) t.first = {true, iRange.min, iRange.max};
    tests.push_back(t);
  };
  // Only these two kinds have a range in the options; chamfers switched on without a filter get no
  // test and are not searched for.
  fromOptions(ZOVVebbDefeatureRunOptions::Fillet, options.GetFilletRadiusRange());
  fromOptions(ZOVVebbDefeatureRunOptions::Hole, options.GetHoleRadiusRange());

  TopTools_IndexedMapOfShape candidates;
  if (_check) {
    // Faces that do not belong to this body are passed over. With the check on and an empty list,
    // nothing can be found.
    for (const ZOVCell_var& c : _toCheck)
      if (c && top.faces.Contains(ZOVOccShape(c.get()))) candidates.Add(ZOVOccShape(c.get()));
  } else {
    candidates = top.faces;
  }
  TopTools_IndexedMapOfShape found;
  for (int i = 1; i <= candidates.Extent(); ++i) {
    const TopoDS_Face& face = TopoDS::Face(candidates(i));
    for (const Test& t : tests) {
      double value = 0.0, depth = 0.0;
      std::vector<TopoDS_Face> bottoms;
      bool match = false;
      // Recognition runs first because it supplies the value that the range is then tested on.
      // Draft and logo tests fit no branch, so they never match.
      if (t.kind == ZOVVebbDefeatureRunOptions::Fillet)
        match = IsFillet(top, face, value) && InRange(t.first, value);
      else if (t.kind == ZOVVebbDefeatureRunOptions::Chamfer)
        match = IsChamfer(top, face, value) && InRange(t.first, value);
      else if (t.kind == ZOVVebbDefeatureRunOptions::Hole)
        match = IsHole(top, face, value, depth, bottoms) && InRange(t.first, value) && InRange(t.second, depth);
      if (!match) continue;
      found.Add(face);
      // A bottom goes with its hole without passing a test of its own, but not when the check is
      // on and it was not among the faces given. The map keeps it from being entered twice.
      for (const TopoDS_Face& b : bottoms)
        if (!_check || candidates.Contains(b)) found.Add(b);
      // One passing test is enough; the others could only add the same face again.
      break;
    }
  }
  ZOVListPtrZOVFace faces;
  // The modeller's faces are turned back into cells of the body, since the base operator and
  // GetFoundFaces deal in those. A face without such a cell is left out of both.
  for (int i = 1; i <= found.Extent(); ++i)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(ZOVOccFindCell(_body, found(i)))) {
      faces.Append(f);
      _found.push_back(ZOVCell_var(static_cast<ZOVCell*>(f)));
    }
  // The found faces are already stored, so they can be read after a run that removes nothing.
  if (options.IsRecognitionOnly()) {
    SetResult(ZOVOccCreateBody(GetFactory(), shape));
    return;
  }
  // The base run works on the faces handed to it, so this must come before it.
  SetFacesToRemove(faces);
  ZOVRemoveFaceOperatorBase::RunOperator();
}

ZOVVebbDefeatureRunOptions* ZOVVebbCreateDefeatureRunOptions() { return new ZOVVebbDefeatureRunOptions; }

ZOVIVebbDefeatureOpe* ZOVVebbCreateDefeatureOpe(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                               ZOVVebbDefeatureRunOptions* iOptions) {
  // The null checks matter for the options above all, as the run dereferences them without
  // testing.
  if (!iFactory || !iBody || !iOptions) return nullptr;
  return new ZOVIVebbDefeatureOpe(iFactory, iTopData, iBody, iOptions);
}
ZOVVebbDefeatureFilletSelectionFilter* ZOVVebbCreateDefeatureFilletSelectionFilter() {
  return new ZOVVebbDefeatureFilletSelectionFilter;
}
ZOVVebbDefeatureChamferSelectionFilter* ZOVVebbCreateDefeatureChamferSelectionFilter() {
  return new ZOVVebbDefeatureChamferSelectionFilter;
}
ZOVVebbDefeatureHoleSelectionFilter* ZOVVebbCreateDefeatureHoleSelectionFilter() {
  return new ZOVVebbDefeatureHoleSelectionFilter;
}
ZOVVebbDefeatureDraftSelectionFilter* ZOVVebbCreateDefeatureDraftSelectionFilter() {
  return new ZOVVebbDefeatureDraftSelectionFilter;
}
ZOVVebbDefeatureLogoSelectionFilter* ZOVVebbCreateDefeatureLogoSelectionFilter() {
  return new ZOVVebbDefeatureLogoSelectionFilter;
}

// Finds out by trying: the face is removed alone, and the outcome is read from the faces left
// over. It therefore costs a full removal for each call.
int ZOVTopClassifyFaceForRemoval(ZOVBody* iBody, ZOVFace* iFace) {
  if (!iBody || !iFace || !iBody->ContainsCell(iFace) || !iBody->GetFactory()) return -1;
  std::vector<ZOVCell_var> faces{ZOVCell_var(static_cast<ZOVCell*>(iFace))}, left;
  ZOVTry { ZOVOccRemoveFaces(iBody->GetFactory(), nullptr, iBody, faces, left); }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    // An error from the trial counts as an answer, not a failure, and does not reach the caller.
    return 1;
  }
  ZOVEndTry;
  return left.empty() ? 0 : 1;
}
