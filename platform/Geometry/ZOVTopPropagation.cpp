// Sharpness of edges, propagation of edges and faces over a body, and the propagation-edge operator.
#include <algorithm>
#include <cmath>
#include <map>

#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include "ZOVOccAccess.h"
#include "ZOVTopPropagation.h"
#include "ZOVToleranceServices.h"

namespace {

// Outward normal of a face at the point of parameter t of an edge that bounds it.
bool NormalAlong(const TopoDS_Edge& iEdge, const TopoDS_Face& iFace, double iT, gp_Dir& oNormal) {
  double f = 0.0, l = 0.0;
  Handle(Geom2d_Curve) pc = BRep_Tool::CurveOnSurface(iEdge, iFace, f, l);
  // Without a parameter curve of the edge on this face there is no (u, v) to evaluate, so the
  // point counts as not measurable.
  if (pc.IsNull()) return false;
  gp_Pnt2d uv = pc->Value(iT);
  // False leaves the surface unrestricted to the face's bounds, which a single point evaluation
  // does not need. The adaptor still applies the face's location, so normals of two faces can be
  // compared.
  BRepAdaptor_Surface s(iFace, Standard_False);
  BRepLProp_SLProps props(s, uv.X(), uv.Y(), 1, Precision::Confusion());
  if (!props.IsNormalDefined()) return false;
  oNormal = props.Normal();
  // The surface knows nothing of the face's orientation; a reversed face has its outward side
  // opposite to the geometric normal.
  if (iFace.Orientation() == TopAbs_REVERSED) oNormal.Reverse();
  return true;
}

// The face as the body holds it (with its orientation in the body).
TopoDS_Face FaceInBody(const ZOVFace* iFace) {
  // IsSame ignores orientation, so the search finds the face whichever way round it is held and
  // returns the explorer's copy, which carries the orientation accumulated from the body down. A
  // face without a body, or not found in it, is returned as it stands.
  TopoDS_Shape s = ZOVOccShape(iFace);
  if (ZOVBody* b = iFace->GetBody())
    for (TopExp_Explorer ex(ZOVOccShape(b), TopAbs_FACE); ex.More(); ex.Next())
      if (ex.Current().IsSame(s)) return TopoDS::Face(ex.Current());
  return TopoDS::Face(s);
}

// Unit tangent of an edge at one of its vertices.
bool TangentAt(const TopoDS_Edge& iEdge, const TopoDS_Vertex& iVertex, gp_Vec& oTangent) {
  if (BRep_Tool::Degenerated(iEdge)) return false;
  double f = 0.0, l = 0.0;
  Handle(Geom_Curve) c = BRep_Tool::Curve(iEdge, f, l);
  if (c.IsNull()) return false;
  double t = BRep_Tool::Parameter(iVertex, iEdge);
  gp_Vec d = c->DN(t, 1);
  // A null derivative has no direction, and normalizing it would throw.
  if (d.Magnitude() < gp::Resolution()) return false;
  // The tangent follows the increasing parameter, not the way out of the vertex, so callers must
  // accept both senses.
  oTangent = d.Normalized();
  return true;
}

// Compares with IsSameCell, not by pointer, so a limit given through another cell object still
// matches. A null list counts as empty.
bool InList(const ZOVListPtrZOVCell* iList, const ZOVCell* iCell) {
  if (!iList || !iCell) return false;
  for (ZOVCell* c : *iList)
    if (c && c->IsSameCell(iCell)) return true;
  return false;
}

}  // namespace

// Samples the angle between the two outward normals along the edge and stops at the first one
// above the tolerance. Smooth therefore means that no measured sample exceeded it.
int ZOVTopEdgeSharpness(const ZOVEdge* iEdge, const ZOVFace* iFace1, const ZOVFace* iFace2, double iAngularTolerance,
                        ZOVTopData*) {
  if (!iEdge || !iFace1 || !iFace2) return -1;
  try {
    const TopoDS_Edge& e = TopoDS::Edge(ZOVOccShape(iEdge));
    // Orientation in the body matters here: two coplanar faces, one of them reversed on its
    // surface, would otherwise show normals at 180 degrees and pass for sharp.
    TopoDS_Face f1 = FaceInBody(iFace1), f2 = FaceInBody(iFace2);
    auto bounds = [&](const TopoDS_Face& f) {
      for (TopExp_Explorer ex(f, TopAbs_EDGE); ex.More(); ex.Next())
        if (ex.Current().IsSame(e)) return true;
      return false;
    };
    if (!bounds(f1) || !bounds(f2)) return -1;
    double first = 0.0, last = 0.0;
    BRep_Tool::Range(e, first, last);
    const int n = 9;
    int measured = 0;
    for (int i = 0; i < n; ++i) {
      // Takes the middle of nine equal parts: a range of 0 to 9 gives 0.5, 1.5, up to 8.5. The
      // ends are left out, where a normal may be undefined, as at the apex of a cone.
      double t = first + (last - first) * (i + 0.5) / n;
      gp_Dir n1, n2;
      if (!NormalAlong(e, f1, t, n1) || !NormalAlong(e, f2, t, n2)) continue;
      ++measured;
      if (n1.Angle(n2) > iAngularTolerance) return 1;
    }
    // If no sample had both normals, nothing was compared, and the answer is unknown rather than
    // smooth.
    return measured ? 0 : -1;
  } catch (const Standard_Failure&) {
    return -1;
  }
}

void ZOVTopEdgeFaces(const ZOVBody* iBody, const ZOVEdge* iEdge, ZOVListPtrZOVFace& oFaces) {
  if (!iBody || !iEdge) return;
  // Goes through the body's own cell for the edge; an edge foreign to the body leaves the list as
  // it was.
  ZOVCell* same = iBody->FindSameCell(iEdge);
  if (!same) return;
  ZOVListPtrZOVCell faces;
  same->GetBoundedCells(faces);
  for (ZOVCell* c : faces)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c))
      if (!oFaces.Locate(f)) oFaces.Append(f);
}

void ZOVTopPropagateEdges(const ZOVBody* iBody, const ZOVListPtrZOVCell& iSeeds, int iType, ZOVListPtrZOVCell& oEdges,
                          const ZOVListPtrZOVCell* iLimits) {
  if (!iBody) return;
  ZOVListPtrZOVCell result;
  for (ZOVCell* s : iSeeds) {
    // Seeds are replaced by the body's own cells, so that the duplicate test and the walk work on
    // cells of one body.
    ZOVCell* c = s ? iBody->FindSameCell(s) : nullptr;
    if (c && c->GetDimension() == 1 && !result.Locate(c)) result.Append(c);
  }
  // Any type other than 1 returns the seeds alone here; it is the operator's constructor that
  // turns unknown types into 1.
  if (iType == 1) {
    ZOVToleranceServices tol(const_cast<ZOVBody*>(iBody));
    double angTol = tol.GetToleranceForRadAngles(1);
    // Each edge of the result is walked once through each of its ends.
    for (int i = 1; i <= result.Size(); ++i) {
      // The result is also the work queue: edges appended below are walked in turn, and the loop
      // ends because no cell enters twice.
      const TopoDS_Edge& e = TopoDS::Edge(ZOVOccShape(result[i]));
      TopoDS_Vertex ends[2];
      TopExp::Vertices(e, ends[0], ends[1]);
      for (const TopoDS_Vertex& v : ends) {
        if (v.IsNull()) continue;
        gp_Vec t;
        if (!TangentAt(e, v, t)) continue;
        ZOVCell* vc = ZOVOccFindCell(iBody, v);
        if (!vc) continue;
        ZOVListPtrZOVCell around;
        vc->GetBoundedCells(around);
        ZOVCell* next = nullptr;
        int candidates = 0;
        for (ZOVCell* o : around) {
          if (o->IsSameCell(result[i])) continue;
          gp_Vec to;
          if (!TangentAt(TopoDS::Edge(ZOVOccShape(o)), v, to)) continue;
          // IsParallel also accepts opposite vectors, needed because two edges in smooth
          // continuation may be parametrized in opposite senses.
          if (t.IsParallel(to, angTol)) {
            ++candidates;
            next = o;
          }
        }
        // Candidates are counted before limits and known edges are ruled out. With two tangent
        // edges at the vertex, one of them a limit, the count is 2 and the chain stops instead of
        // taking the other.
        if (candidates != 1 || InList(iLimits, next) || result.Locate(next)) continue;
        result.Append(next);
      }
    }
  }
  for (ZOVCell* c : result) oEdges.Append(c);
}

void ZOVTopPropagateFaces(const ZOVBody* iBody, const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVCell& oFaces) {
  if (!iBody) return;
  ZOVToleranceServices tol(const_cast<ZOVBody*>(iBody));
  double angTol = tol.GetToleranceForRadAngles(1);
  ZOVListPtrZOVCell result;
  for (ZOVCell* f : iFaces) {
    ZOVCell* c = f ? iBody->FindSameCell(f) : nullptr;
    if (c && c->GetDimension() == 2 && !result.Locate(c)) result.Append(c);
  }
  for (int i = 1; i <= result.Size(); ++i) {
    ZOVListPtrZOVCell edges;
    result[i]->GetBorderCells(edges);
    for (ZOVCell* ec : edges) {
      ZOVEdge* e = static_cast<ZOVEdge*>(ec);
      ZOVListPtrZOVFace faces;
      ZOVTopEdgeFaces(iBody, e, faces);
      // Only an edge between exactly two faces is crossed; a free border (one face) or an edge
      // shared by three or more stops the propagation.
      if (faces.Size() != 2) continue;
      ZOVFace* other = faces[1]->IsSameCell(result[i]) ? faces[2] : faces[1];
      // Tested before the sharpness, which spares the sampling for faces already reached.
      if (result.Locate(other)) continue;
      // An unknown sharpness (-1) stops the propagation just as a sharp edge does.
      if (ZOVTopEdgeSharpness(e, faces[1], faces[2], angTol) == 0) result.Append(other);
    }
  }
  for (ZOVCell* c : result) oFaces.Append(c);
}

void ZOVTopBoundaryEdges(const ZOVBody* iBody, const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVCell& oEdges) {
  if (!iBody) return;
  std::vector<ZOVCell*> order;
  std::map<ZOVCell*, int> count;
  for (ZOVCell* f : iFaces) {
    ZOVCell* face = f ? iBody->FindSameCell(f) : nullptr;
    if (!face || face->GetDimension() != 2) continue;
    // A face given twice would count its edges twice and lose them from the boundary.
    if (std::find(order.begin(), order.end(), face) != order.end()) continue;
    order.push_back(face);
  }
  std::vector<ZOVCell*> edges;
  for (ZOVCell* face : order)
    for (TopExp_Explorer ex(ZOVOccShape(face), TopAbs_EDGE); ex.More(); ex.Next())
      if (ZOVCell* e = ZOVOccFindCell(iBody, ex.Current())) {
        // The edge is listed at its first meeting only, while the count goes on. Two four-sided
        // faces sharing one edge give seven edges, the shared one with count 2, so six remain. A
        // seam is met twice in its own face and drops out too.
        if (!count[e]++) edges.push_back(e);
      }
  for (ZOVCell* e : edges)
    if (count[e] == 1) oEdges.Append(e);
}

// --- operator ---

ZOVTopPropagationEdge::ZOVTopPropagationEdge(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                       const ZOVListPtrZOVCell& iSeeds, int iType)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody), _type(iType) {
  // Null seeds are dropped here because RunOperator dereferences each one without a test.
  for (ZOVCell* c : iSeeds)
    if (c) _seeds.Append(c);
  if (iType != 0 && iType != 1) {
    ZOVUnicodeString t;
    t.BuildFromNum(iType);
    RecordUnhonoured(ZOVUnicodeString("PropagationType=") + t + " (taken as 1)");
    _type = 1;
  }
}

ZOVTopPropagationEdge::~ZOVTopPropagationEdge() = default;

void ZOVTopPropagationEdge::SetLimitingEdges(const ZOVListPtrZOVCell& iLimits) {
  _limits.RemoveAll();
  for (ZOVCell* c : iLimits)
    if (c) _limits.Append(c);
}

void ZOVTopPropagationEdge::GetResult(ZOVListPtrZOVCell& oCells) const {
  for (ZOVCell* c : _cells) oCells.Append(c);
}

void ZOVTopPropagationEdge::RunOperator() {
  // Emptied before the checks, so a run that throws leaves no cells of an earlier run.
  _cells.RemoveAll();
  if (!_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVListPtrZOVCell seeds, limits;
  // Seeds of another dimension or another body are skipped silently; the run fails only when none
  // is left.
  for (const ZOVCell_var& c : _seeds)
    if (c->GetDimension() == 1 && _body->ContainsCell(c)) seeds.Append(c);
  if (!seeds.Size()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  for (const ZOVCell_var& c : _limits) limits.Append(c);
  ZOVTopPropagateEdges(_body, seeds, _type, _cells, limits.Size() ? &limits : nullptr);
}

ZOVTopPropagationEdge* ZOVCreatePropagationEdge(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                             const ZOVListPtrZOVCell& iSeeds, int iType, const ZOVListPtrZOVCell* iLimits) {
  // iTopData is not tested and goes to the operator as given.
  if (!iFactory || !iBody) return nullptr;
  ZOVTopPropagationEdge* op = new ZOVTopPropagationEdge(iFactory, iTopData, iBody, iSeeds, iType);
  if (iLimits) op->SetLimitingEdges(*iLimits);
  return op;
}

ZOVPropagationFace::ZOVPropagationFace(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                       const ZOVListPtrZOVFace& iFaces)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {
  for (ZOVFace* f : iFaces)
    if (f) _seeds.Append(f);
}

ZOVPropagationFace::~ZOVPropagationFace() = default;

void ZOVPropagationFace::GetResult(ZOVListPtrZOVFace& oFaces) const {
  // The run keeps plain cells, so each is cast back to a face.
  for (ZOVCell* c : _cells)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) oFaces.Append(f);
}

void ZOVPropagationFace::RunOperator() {
  _cells.RemoveAll();
  if (!_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVListPtrZOVCell seeds;
  // As for edges, unusable seeds are skipped and only an empty remainder is an error.
  for (const ZOVCell_var& c : _seeds)
    if (c->GetDimension() == 2 && _body->ContainsCell(c)) seeds.Append(c);
  if (!seeds.Size()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  ZOVTopPropagateFaces(_body, seeds, _cells);
}

ZOVPropagationFace* ZOVCreatePropagationFace(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                             const ZOVListPtrZOVFace& iFaces) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVPropagationFace(iFactory, iTopData, iBody, iFaces);
}
