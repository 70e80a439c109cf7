// Advanced fillet operator: constant and variable ribbons in one modeller run.
#include "ZOVVebbDynAdvancedFillet.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <algorithm>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepLib.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Curve.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include "ZOVOccTopTools.h"

ZOVDynFilletRibbon::~ZOVDynFilletRibbon() = default;

ZOVDynEdgeFilletRibbon::ZOVDynEdgeFilletRibbon(const ZOVListPtrZOVCell& iEdges, ZOVDynFilletRadius* iRadius,
                                               ZOVDynEdgeCrossing iEdgeCrossing)
    : _edgeCrossing(iEdgeCrossing) {
  // Null cells are dropped here, and a null radius leaves the list of radii empty; RunOperator
  // refuses a ribbon left without edges or without radii.
  for (ZOVCell* c : iEdges)
    if (c) _edges.Append(c);
  if (iRadius) GetRadii().Append(iRadius);
}

ZOVDynEdgeFilletRibbon::~ZOVDynEdgeFilletRibbon() = default;

ZOVIVebbDynAdvancedFillet::ZOVIVebbDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

// The ribbon's destructor leaves its radii alone, so they are deleted first, while the ribbon can
// still list them. Ribbons given to AppendRibbon are not touched. A radius must therefore belong
// to one owned ribbon alone, and a ribbon must be handed over once.
ZOVIVebbDynAdvancedFillet::~ZOVIVebbDynAdvancedFillet() {
  for (ZOVDynFilletRibbon* r : _owned) {
    for (ZOVDynFilletRadius* radius : r->GetRadii()) delete radius;
    delete r;
  }
}

void ZOVIVebbDynAdvancedFillet::AppendRibbon(ZOVDynFilletRibbon* iRibbon) {
  if (iRibbon) _ribbons.Append(iRibbon);
}

void ZOVIVebbDynAdvancedFillet::AppendOwned(ZOVDynFilletRibbon* iRibbon) {
  if (!iRibbon) return;
  // Entered in both lists: _owned decides what is deleted, _ribbons what is filleted, in the order
  // of appending.
  _owned.push_back(iRibbon);
  _ribbons.Append(iRibbon);
}

void ZOVIVebbDynAdvancedFillet::SetFilletLongPropagation() { _longPropagation = 1; }

HRESULT ZOVIVebbDynAdvancedFillet::CompleteRun() {
  // Without a result nothing is released, so the limits are still there for another run. Once
  // completed, the flag makes each later call fail.
  if (_completed || !GetResult()) return E_FAIL;
  _completed = 1;
  _limits.clear();
  _surfaceLimits.clear();
  _bodyLimits.clear();
  // Back to the member's initial value; the null body is what HasPartingBody and GetBodyLimits
  // read as no parting body.
  _parting = {ZOVBody_var(), nullptr, 1, true};
  _blendVertices.RemoveAll();
  return S_OK;
}

void ZOVIVebbDynAdvancedFillet::AddPointLimit(const ZOVMathPoint& iPoint, const ZOVMathDirection& iDirection) {
  _limits.emplace_back(iPoint, iDirection);
}

void ZOVIVebbDynAdvancedFillet::AddLimitingSurface(ZOVFace* iFace, int iFlip) {
  if (iFace) _surfaceLimits.emplace_back(ZOVBaseUnknown_var(iFace), iFlip);
}

void ZOVIVebbDynAdvancedFillet::SetLimitingPoints(const ZOVListPtrZOVMathPoint& iPoints,
                                                  const ZOVListPtrZOVMathDirection& iDirections,
                                                  const ZOVRawCollint* iTags) {
  // Lists of different sizes are refused before anything is added, the tags included. Positions
  // start at 1, and a pair with a null point or direction is skipped.
  if (iPoints.Size() != iDirections.Size()) return;
  for (int i = 1; i <= iPoints.Size(); ++i)
    if (iPoints[i] && iDirections[i]) AddPointLimit(*iPoints[i], *iDirections[i]);
  if (iTags)
    for (int i = 1; i <= iTags->Size(); ++i) _limitTags.Append((*iTags)[i]);
}

void ZOVIVebbDynAdvancedFillet::AddLimitingBody(ZOVBody* iBody, ZOVDomain* iDomain, short iOrientation) {
  if (iBody && iDomain) _bodyLimits.push_back({ZOVBody_var(iBody), iDomain, iOrientation});
}

void ZOVIVebbDynAdvancedFillet::SetPartingBody(ZOVBody* iBody, ZOVDomain* iDomain, int iMode, int iSide) {
  // Body and domain are set together or not at all, since GetBodyLimits tests the body alone and
  // the domain is used later without a further test there. The orientation is fixed at 1, the side
  // the normals point to, and a second call replaces the first.
  _parting = {ZOVBody_var(iBody && iDomain ? iBody : nullptr), iBody ? iDomain : nullptr, 1, true};
  _partingMode = iMode;
  _partingSide = iSide;
}

std::vector<ZOVIVebbDynAdvancedFillet::BodyLimit> ZOVIVebbDynAdvancedFillet::GetBodyLimits() const {
  std::vector<BodyLimit> limits = _bodyLimits;
  if (_parting.body) limits.push_back(_parting);
  return limits;
}

namespace {
// How far from the vertex at iAt, along the edge, the faces of the round end: the nearest projection
// of their vertices on the edge, measured along it; -1 when none lies on the edge past the vertex.
double RoundEndAlong(const TopoDS_Edge& iEdge, const gp_Pnt& iAt, const TopTools_ListOfShape& iFaces) {
  BRepAdaptor_Curve curve(iEdge);
  double first = 0.0, last = 0.0;
  Handle(Geom_Curve) geometry = BRep_Tool::Curve(iEdge, first, last);
  // An edge can lack a 3D curve, as a degenerated one does; there is then nothing to project on.
  if (geometry.IsNull()) return -1.0;
  // The vertex may lie at either end of the parameter range, so the end whose point is closer to
  // iAt becomes the origin of the measured lengths.
  const double start = curve.Value(first).Distance(iAt) <= curve.Value(last).Distance(iAt) ? first : last;
  double nearest = -1.0;
  for (const TopoDS_Shape& face : iFaces)
    for (TopExp_Explorer v(face, TopAbs_VERTEX); v.More(); v.Next()) {
      // The projection is confined to the edge's own range, so a vertex with no perpendicular foot
      // within it gives no point and is skipped.
      GeomAPI_ProjectPointOnCurve projection(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())), geometry, first, last);
      if (projection.NbPoints() == 0) continue;
      const double t = projection.LowerDistanceParameter();
      // The length is taken between ordered parameters, so it comes out the same whichever end is
      // the start. It is an arc length, not a parameter difference, which matters on curved edges.
      const double along = std::fabs(GCPnts_AbscissaPoint::Length(curve, std::min(start, t), std::max(start, t)));
      // Vertices that project onto the start itself are ignored, else the answer would be zero.
      // With feet at 0, 2 and 8 along the edge, 2 is returned.
      if (along > Precision::Confusion() && (nearest < 0.0 || along < nearest)) nearest = along;
    }
  return nearest;
}
}  // namespace

void ZOVIVebbDynAdvancedFillet::ComputeDefaultSetbacks(const ZOVListPtrZOVDynFilletRibbon& iRibbons,
                                                       const ZOVRawColldouble&, ZOVRawColldouble& oDefaults,
                                                       ZOVListPtrZOVEdge& oEdges, ZOVRawColldouble&, ZOVRawCollint&,
                                                       const ZOVMathPoint& iVertex) {
  if (!_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
  // A trial fillet, used for measuring: its shape is not stored as the operator's result. All
  // ribbons go into one run, so that each round ends where its neighbours make it end.
  BRepFilletAPI_MakeFillet fillet(ZOVOccSolidToModify(_body.get()));
  const gp_Pnt at = ZOVOccPnt(iVertex);
  std::vector<TopoDS_Edge> ending;  // per ribbon, its edge at the vertex (null when none)
  for (ZOVDynFilletRibbon* ribbon : iRibbons) {
    auto* edgeRibbon = dynamic_cast<ZOVDynEdgeFilletRibbon*>(ribbon);
    TopoDS_Edge end;
    // A ribbon of another kind or without radii adds no edge, but still gets a null entry in the
    // list.
    if (edgeRibbon && ribbon->GetRadii().Size())
      for (ZOVCell* c : edgeRibbon->GetSupport()) {
        if (!c || c->GetDimension() != 1 || !_body->ContainsCell(c)) continue;
        const TopoDS_Edge e = TopoDS::Edge(ZOVOccShape(c));
        fillet.Add(ribbon->GetRadii()[1]->GetValue(), e);
        TopoDS_Vertex v0, v1;
        TopExp::Vertices(e, v0, v1);
        // The vertex is matched by position, within its own tolerance plus 1e-6, as the caller
        // gives a point and not a cell. The first edge found to touch it stands for the ribbon.
        for (const TopoDS_Vertex& v : {v0, v1})
          if (end.IsNull() && !v.IsNull() && BRep_Tool::Pnt(v).Distance(at) <= BRep_Tool::Tolerance(v) + 1e-6) end = e;
      }
    ending.push_back(end);
  }
  fillet.Build();
  if (!fillet.IsDone()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade, "the corner's ribbons cannot be filleted"));
  for (const TopoDS_Edge& e : ending) {
    if (e.IsNull()) continue;
    // Generated gives the faces made from this edge and has them only after a successful Build,
    // hence the check above.
    const double along = RoundEndAlong(e, at, fillet.Generated(e));
    if (along < 0.0) continue;
    // Edge and length are appended as a pair, so equal positions in the two lists match. Skipped
    // ribbons leave no gap: if the first of three has no edge at the vertex, position 1 belongs to
    // the second.
    oEdges.Append(static_cast<ZOVEdge*>(ZOVOccFindCell(_body.get(), e)));
    oDefaults.Append(along);
  }
}

namespace {
// The solid a domain bounds (a solid, or a closed shell made solid); null for another domain.
TopoDS_Shape SolidOfDomain(const TopoDS_Shape& iDomain) {
  if (iDomain.ShapeType() == TopAbs_SOLID) return iDomain;
  // An open shell encloses no volume, so it is turned down here and FaceLimit may still take it
  // when it has a single face.
  if (iDomain.ShapeType() != TopAbs_SHELL || !BRep_Tool::IsClosed(iDomain)) return TopoDS_Shape();
  BRepBuilderAPI_MakeSolid make(TopoDS::Shell(iDomain));
  if (!make.IsDone()) return TopoDS_Shape();
  TopoDS_Solid solid = make.Solid();
  // A shell whose faces point inwards would bound the infinite outside; orienting the solid makes
  // its inside the finite part, so that inside and outside mean the same for every domain.
  BRepLib::OrientClosedSolid(solid);
  return solid;
}

// The limit of a domain of one face: its plane as a point limit, or its curved surface; false for
// another surface.
bool FaceLimit(const TopoDS_Face& iFace, bool iNormalSide, std::vector<ZOVOccFilletLimit>& ioLimits) {
  BRepAdaptor_Surface surface(iFace);
  switch (surface.GetType()) {
    case GeomAbs_Plane: {
      // The middle of the parameter range is enough, because a plane has the same normal
      // everywhere and any of its points defines it.
      const double u = 0.5 * (surface.FirstUParameter() + surface.LastUParameter());
      const double v = 0.5 * (surface.FirstVParameter() + surface.LastVParameter());
      BRepLProp_SLProps props(surface, u, v, 1, 1e-9);
      if (!props.IsNormalDefined()) return false;
      gp_Dir normal = props.Normal();
      // The computed normal is the surface's and ignores the face's orientation. For the normal
      // side a reversed face has it flipped and a forward face keeps it; for the other side it is
      // the opposite. The direction then points to where the fillet is kept.
      if ((iFace.Orientation() == TopAbs_REVERSED) == iNormalSide) normal.Reverse();
      ioLimits.emplace_back(props.Value(), normal);
      return true;
    }
    // The second argument is a flip, as for the limiting surfaces in ZOVOccFilletLimits: true
    // keeps the side opposite to the normal.
    default:
      // A curved face: its surface limits, the solid or half-space it bounds (ZOVOccKeptRegion).
      ioLimits.emplace_back(iFace, !iNormalSide);
      return true;
  }
}

}  // namespace

void ZOVOccBodyLimits(const std::vector<ZOVIVebbDynAdvancedFillet::BodyLimit>& iBodies,
                      std::vector<ZOVOccFilletLimit>& ioLimits) {
  // Solids are gathered here before being added to the limits, because a later domain may still
  // have to be joined to one of them. The body pointer and the side together form the key.
  std::vector<std::pair<const ZOVBody*, ZOVOccFilletLimit>> solids;
  for (const auto& l : iBodies) {
    const TopoDS_Shape& domain = ZOVOccShape(l.domain);
    const bool normalSide = l.orientation == 1;
    const TopoDS_Shape solid = domain.IsNull() ? TopoDS_Shape() : SolidOfDomain(domain);
    if (solid.IsNull()) {
      TopoDS_Shape face;
      int faces = 0;
      // Counting stops at two, since all that matters is whether there is exactly one face. A
      // shell of six faces leaves faces = 2, a wire leaves 0, and both fail below.
      if (!domain.IsNull())
        for (TopExp_Explorer f(domain, TopAbs_FACE); f.More() && faces < 2; f.Next(), ++faces) face = f.Current();
      // The count is tested first, so the cast to a face is reached only with a face in hand.
      if (faces != 1 || !FaceLimit(TopoDS::Face(face), normalSide, ioLimits))
        ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade,
                                    l.parting ? "the parting body bounds no solid and is not one face: it parts nothing"
                                              : "a limiting body bounds no solid and is not one face: it limits nothing"));
      continue;
    }
    // Orientation 1 asks for the outside of a solid, so the stored inside flag is the negation of
    // normalSide.
    auto same = std::find_if(solids.begin(), solids.end(), [&](const auto& s) {
      return s.first == l.body.get() && s.second.inside == !normalSide;
    });
    if (same == solids.end()) {
      solids.emplace_back(l.body.get(), ZOVOccFilletLimit::Solid(solid, !normalSide));
      continue;
    }
    // Domains of one body on one side are merged into a single limit. With A and B kept inside and
    // C outside, the list ends with two entries: A joined with B, and C.
    BRepAlgoAPI_Fuse united(same->second.solid, solid);
    if (united.IsDone()) same->second.solid = united.Shape();
  }
  for (const auto& s : solids) ioLimits.push_back(s.second);
}

std::vector<ZOVOccFilletLimit> ZOVOccFilletLimits(const ZOVIVebbDynAdvancedFillet& iOperator) {
  std::vector<ZOVOccFilletLimit> limits;
  // Points come first, then surfaces, then bodies; ZOVOccBodyLimits appends to the same list and
  // throws for a domain that cannot limit.
  for (const auto& l : iOperator.GetPointLimits()) limits.emplace_back(ZOVOccPnt(l.first), ZOVOccDir(l.second));
  for (const auto& l : iOperator.GetSurfaceLimits()) {
    // The limit is held as a base reference, which keeps the face referenced, so its type has to
    // be recovered here; an entry that is no face is passed over.
    auto* face = dynamic_cast<ZOVFace*>(l.first.get());
    if (!face || !iOperator.GetInputBody()) continue;
    limits.emplace_back(TopoDS::Face(ZOVOccShape(face)), l.second == 1);
  }
  ZOVOccBodyLimits(iOperator.GetBodyLimits(), limits);
  return limits;
}

// The tolerance is not stored; the level alone is kept, and a level other than 0 is reported by
// RecordRibbonSettings.
void ZOVIVebbDynAdvancedFillet::SetContinuityLevel(int iLevel, double) { _continuity = iLevel; }

// The settings the modeller has no counterpart for, recorded once each at the run.
void ZOVIVebbDynAdvancedFillet::RecordRibbonSettings() {
  if (_zeroSetback) RecordUnhonoured("ZeroSetbackActivation=1");
  if (_continuity) RecordUnhonoured("ContinuityLevel=" + ZOVUnicodeString(std::to_string(_continuity).c_str()));
  bool minimal = false, keep = false, conic = false, segmentation = false, relimitation = false, fill = false,
       automatic = false, spine = false, reconfig = false, maximum = false;
  // Flags are gathered over all ribbons before anything is recorded, so ten ribbons with a conic
  // parameter still give one entry.
  for (ZOVDynFilletRibbon* r : _ribbons) {
    reconfig |= r->GetReconfigFillFunction() != 0;
    spine |= r->GetFilletTool() == 1 || r->GetSpine() != nullptr;
    // Compared with 0, unlike its neighbours, because the default propagation is 1 and 0 is the
    // setting that cannot be honoured.
    minimal |= r->GetPropagation() == 0;
    keep |= r->GetKeepEdges().Size() > 0 || r->GetKeepEdgeMode() != 0 || r->GetAutomaticKeepEdgeMode() != 0;
    conic |= r->GetConicParameter() != 0.0;
    segmentation |= r->GetSegmentationMode() != 0;
    relimitation |= r->GetRelimitationMode() != 0;
    maximum |= r->GetMaxOption() != 0;
    fill |= r->GetFillMode() != 0;
    automatic |= r->GetPropagAutoMode() != 0;
  }
  if (minimal) RecordUnhonoured("Propagation=0 (minimal): the tangent chain is filleted");
  if (keep) RecordUnhonoured("KeepEdges: no edge is kept");
  if (conic) RecordUnhonoured("ConicParameter: the section is circular");
  if (segmentation) RecordUnhonoured("SegmentationMode");
  if (relimitation) RecordUnhonoured("RelimitationMode");
  if (maximum) RecordUnhonoured("MaxOption");
  if (fill) RecordUnhonoured("FillMode");
  if (automatic) RecordUnhonoured("PropagAutoMode");
  if (reconfig) RecordUnhonoured("ReconfigFillFunction: a round the modeller cannot make fails");
  if (spine) RecordUnhonoured("Spine: the ball rolls on the faces, the section is not held along the spine");
  if (_blendVertices.Size())
    RecordUnhonoured("BlendVertices=" + ZOVUnicodeString(std::to_string(_blendVertices.Size()).c_str()) +
                     ": corner setbacks, the modeller blends each corner itself");
}

namespace {
// The hooks are static and so shared by every operator in the process; a test that sets one has to
// reset it, or later runs see it too.
ZOVIVebbDynAdvancedFillet::RunFailure sRunFailure = nullptr;
int sInputRefused = 0;
ZOVIVebbDynAdvancedFillet::RunObserver sRunObserver = nullptr;
}  // namespace

void ZOVIVebbDynAdvancedFillet::SetRunFailureForTests(RunFailure iFailure) { sRunFailure = iFailure; }
void ZOVIVebbDynAdvancedFillet::SetInputRefusedForTests(int iRefused) { sInputRefused = iRefused; }
void ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(RunObserver iObserver) { sRunObserver = iObserver; }

void ZOVIVebbDynAdvancedFillet::RunOperator() {
  // The observer goes before every check, so it also sees operators whose run is about to fail.
  if (sRunObserver) sRunObserver(*this);
  if (sRunFailure) ZOVThrow(sRunFailure());
  if (!_body || _ribbons.Size() == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
  // A face-face run replaces everything below, including the recording of settings and the edge
  // checks.
  if (RunFaceFaceRibbons()) return;
  RecordRibbonSettings();
  const TopoDS_Shape& solid = ZOVOccShape(_body.get());
  // Each edge taken from a ribbon or a radius passes through here: a null cell, a cell that is not
  // an edge or an edge of another body ends the run before the modeller is called.
  auto edgeOfBody = [&](ZOVCell* iCell) -> const TopoDS_Shape& {
    if (!iCell || iCell->GetDimension() != 1 || !_body->ContainsCell(iCell))
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
    return ZOVOccShape(iCell);
  };
  // A value as a radius: a chord turned into the radius of its section at the point.
  auto radiusOf = [&](ZOVDynFilletRibbon* iRibbon, double iValue, const TopoDS_Shape& iEdge, double iRatio) {
    // The radius for a chord depends on the angle between the faces at that point. Between two
    // flat faces at a right angle the section is a quarter circle, so a chord of 10 gives a radius
    // of 10 / 1.414, about 7.07.
    if (iRibbon->GetFilletRadiusType() != 1) return iValue;
    double radius = 0.0;
    if (!ZOVOccChordToRadius(solid, iEdge, iRatio, iValue, radius))
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
    return radius;
  };
  // Constant edges are collected one by one with their radius, variable ribbons as whole contours;
  // both go to the modeller in one call.
  std::vector<std::pair<TopoDS_Shape, double>> edges;
  std::vector<ZOVOccFilletContour> variable;
  for (ZOVDynFilletRibbon* ribbon : _ribbons) {
    auto* edgeRibbon = dynamic_cast<ZOVDynEdgeFilletRibbon*>(ribbon);
    const ZOVListPtrZOVDynFilletRadius& radii = ribbon->GetRadii();
    if (!edgeRibbon || radii.Size() == 0 || edgeRibbon->GetSupport().Size() == 0)
      ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
    // A single radius tied to an edge also takes this path; a single radius without an edge is
    // constant. With several radii each needs its edge, because edgeOfBody refuses null.
    if (radii.Size() > 1 || radii[1]->GetEdge()) {
      ZOVOccFilletContour contour;
      // The first supporting edge alone identifies the contour; the other edges matter here only
      // through the radius points placed on them.
      contour.seed = edgeOfBody(edgeRibbon->GetSupport()[1]);
      contour.linear = ribbon->GetRadiusVariation() == 1;
      for (ZOVDynFilletRadius* r : radii) {
        ZOVOccFilletRadiusAt at;
        at.edge = edgeOfBody(r->GetEdge());
        // The return value is not needed: without a ratio, at.ratio becomes 0, the start of the
        // edge.
        r->GetRatio(at.ratio);
        at.radius = radiusOf(ribbon, r->GetValue(), at.edge, at.ratio);
        // Written as a negation so that a NaN radius is refused along with zero and negative ones.
        if (!(at.radius > 0.0)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
        // Two radii at the same point of an edge contradict each other. At ratio 0.5, radii 2 and
        // 3 fail, while 2 and 2 pass. The comparison uses radii after chord conversion and stays
        // within this ribbon.
        for (const ZOVOccFilletRadiusAt& given : contour.radii)
          if (given.edge.IsSame(at.edge) && std::fabs(given.ratio - at.ratio) < 1e-9 &&
              std::fabs(given.radius - at.radius) > 1e-9)
            ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::VariableFilletIncoherentSpecs));
        contour.radii.push_back(at);
      }
      variable.push_back(contour);
      continue;
    }
    for (ZOVCell* c : edgeRibbon->GetSupport()) {
      const TopoDS_Shape& e = edgeOfBody(c);
      // A chord is converted at the middle of each edge, so one ribbon can give different radii to
      // edges whose faces meet at different angles.
      const double radius = radiusOf(ribbon, radii[1]->GetValue(), e, 0.5);
      if (!(radius > 0.0)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
      bool known = false;
      // IsSame ignores orientation, so an edge met again in the opposite direction is recognised.
      // Given twice at radius 2 it is listed once; given at 2 and then at 3 the run fails.
      for (const auto& given : edges) {
        if (!given.first.IsSame(e)) continue;
        known = true;
        if (std::fabs(given.second - radius) > 1e-9) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletEdgeTwoRadii));
      }
      if (!known) edges.emplace_back(e, radius);
    }
  }
  ZOVBody* result = nullptr;
  std::string message;
  std::vector<ZOVOccFilletLimit> limits = ZOVOccFilletLimits(*this);
  std::vector<TopoDS_Shape> corners;
  int status = ZOVOccFilletEdges(GetFactory(), _body, edges, variable, limits, GetJournal(), result, message, &corners);
  // These two statuses are the corner failures, the only ones for which the corners list is read.
  if (status == 4 || status == 5) {
    // Located by a point body at each corner, and by the body's vertex there.
    ZOVTopOpInError* error = ZOVNewTopOpInError(status == 4 ? ZOVTopErrors::VertexBlendSurface
                                                            : ZOVTopErrors::VertexBlendTrack, message.c_str());
    // Lists count from 1, so this is the first diagnosis; all corners are attached to it.
    ZOVRoxDiagnosis* diagnosis = (*error->GetDiagnosisList())[1];
    for (const TopoDS_Shape& v : corners) {
      diagnosis->AddLocation(ZOVOccCreateBody(GetFactory(), BRepBuilderAPI_MakeVertex(BRep_Tool::Pnt(TopoDS::Vertex(v))).Vertex()));
      diagnosis->AddLocation(ZOVOccFindCell(_body, v));
    }
    ZOVThrow(error);
  }
  if (status == 1) {
    ZOVTopOpInError* error = ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade, message.c_str());
    // The edges of all edge ribbons are attached as locations, provided the error carries a
    // diagnosis to hold them.
    const ZOVListPtrZOVRoxDiagnosis* diagnoses = error->GetDiagnosisList();
    if (diagnoses && diagnoses->Size())
      for (ZOVDynFilletRibbon* ribbon : _ribbons)
        if (auto* edgeRibbon = dynamic_cast<ZOVDynEdgeFilletRibbon*>(ribbon))
          for (ZOVCell* c : edgeRibbon->GetSupport()) (*diagnoses)[1]->AddLocation(c);
    ZOVThrow(error);
  }
  // Any other status than 0 is reported as an internal error, not as a fault of the input.
  if (status) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure, message.c_str()));
  // Reached only with status 0, so a run that throws sets no result and CompleteRun does not take
  // it for a finished one.
  SetResult(result);
}

ZOVIVebbDynAdvancedFillet* ZOVVebbCreateDynAdvancedFillet(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                          ZOVBody* iBody) {
  // The null tests come first, so the topology check is made on an existing body; any answer but 1
  // refuses it.
  if (!iFactory || !iBody || sInputRefused || ZOVVebbTopTools::IsARoxExactTopology(iBody) != 1) return nullptr;
  return new ZOVIVebbDynAdvancedFillet(iFactory, iTopData, iBody);
}
