// Reading a sketch into plain data, projections of 3D elements, and the sketch's topology.
#include "ZOVSkmModel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "ZOVBRepDecode.h"
#include "ZOVDictionary.h"
#include "ZOVGeometry.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeom.h"
#include "ZOVMathGridCell.h"
#include "ZOVTopology.h"

namespace {

// Turns a sketch's attributes into plain 2D elements, projects 3D geometry onto the sketch's
// plane, and groups the curves into chains, cycles and branched sets. Reading takes the axis
// first, then points, circles and lines, since each step uses or overwrites positions set before
// it. Elements refer to each other by index into one vector, and the topology keeps the same
// indices. Degenerate curves are looked for in a separate call, so a sketch that reads well can
// still hold a line of no length. Angles stay in degrees until a sine, cosine or length is
// computed.
const double kDegree = M_PI / 180.0;

ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

bool Finite(double d) { return std::isfinite(d); }

// The default stands in for an attribute that is absent, without a value or failing to read.
// ioFinite is only ever lowered, so one flag started at true can collect the outcome of several
// reads.
double Real(ZOVSpecObject* o, const char* iName, double iDefault, bool* ioFinite) {
  double d = iDefault;
  ZOVISpecAttrKey* k = Key(iName);
  // A failed read may have touched d, so the default is put back.
  if (o->HasAttribute(k) && o->TestAttributeValue(k) && FAILED(o->GetDoubleValue(k, d))) d = iDefault;
  if (ioFinite && !Finite(d)) *ioFinite = false;
  return d;
}

int Integer(ZOVSpecObject* o, const char* iName, int iDefault) {
  int i = iDefault;
  ZOVISpecAttrKey* k = Key(iName);
  if (o->HasAttribute(k) && o->TestAttributeValue(k) && FAILED(o->GetIntegerValue(k, i))) i = iDefault;
  return i;
}

// The object held under a single-valued attribute (borrowed: the owner holds it), or null.
ZOVBaseUnknown* Held(ZOVSpecObject* o, const char* iName) {
  ZOVISpecAttrKey* k = Key(iName);
  if (!o->HasAttribute(k) || !o->TestAttributeValue(k)) return nullptr;
  ZOVBaseUnknown_var v = o->GetObject(k, 0);
  return v.get();
}

ZOVSpecObject* HeldSpec(ZOVSpecObject* o, const char* iName) { return ZOVSpecObject::NativeOf(Held(o, iName)); }

std::string NameOf(ZOVSpecObject* o) { return o ? o->GetNameAsChar() : ""; }

// Example: centre (10, 0), radius 5 and angle 90 give (10, 5), up to rounding.
void PointOnCircle(const double iCenter[2], double iRadius, double iAngleDeg, double oUV[2]) {
  oUV[0] = iCenter[0] + iRadius * std::cos(iAngleDeg * kDegree);
  oUV[1] = iCenter[1] + iRadius * std::sin(iAngleDeg * kDegree);
}

double Distance2D(const double a[2], const double b[2]) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

}  // namespace

// The order of the names outranks the route: for each name the body result, the query and the
// implementation values are tried in turn before the next name. An earlier name found by the last
// route therefore wins over a later name found by the first.
ZOVGeometry_var ZOVSkmGeometryOf(ZOVBaseUnknown* iElement, std::initializer_list<const char*> iClassNames) {
  ZOVGeometry_var out;
  if (!iElement) return out;
  // A B-rep reference stands for the cells it selects on its feature's current result.
  if (ZOVIMfBRep_var(iElement)) {
    ZOVListPtrZOVCell cells;
    ZOVBRepDecode(iElement, nullptr, cells);
    // Names are the outer loop, so a cell of a preferred class wins even when it comes late in the
    // selection. Among cells of one class the first is kept.
    for (const char* name : iClassNames)
      for (ZOVCell* c : cells)
        if (!out && c->IsAKindOf(name)) out = ZOVGeometry_var(c);
    for (ZOVCell* c : cells) c->Release();  // the decoding's references
    // A B-rep reference ends here even when no cell matched; the routes below are not tried for
    // it.
    return out;
  }
  // An element that is itself geometry is only tested against the names; it has no need of the
  // query or the result list.
  auto* direct = dynamic_cast<ZOVGeometry*>(iElement);
  ZOVISpecObject_var spec;
  ZOVBaseUnknown_var result;
  if (!direct) {
    spec = ZOVISpecObject_var(iElement);
    ZOVIMfGeom_var geom(iElement);
    if (geom) result = geom->GetBodyResult();
  }
  for (const char* name : iClassNames) {
    if (direct) {
      if (direct->IsAKindOf(name)) return ZOVGeometry_var(direct);
      continue;
    }
    if (auto* g = dynamic_cast<ZOVGeometry*>(result.get()))
      if (g->IsAKindOf(name)) return ZOVGeometry_var(g);
    ZOVMetaClass* itf = ZOVDictionary::FindInterface(name);
    ZOVBaseUnknown_var answer;
    // Attach hands the reference obtained from the query to the smart pointer, which releases it.
    if (itf) answer.Attach(iElement->QueryObject(itf->GetClassId()));
    if (auto* g = dynamic_cast<ZOVGeometry*>(answer.get())) return ZOVGeometry_var(g);
    if (!spec) continue;
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> list;
    // The returned list belongs to this function, and the unique_ptr frees it on each way out.
    try {
      list.reset(spec->GetImplementationValue(name));
    } catch (ZOVError* e) {
      // An element that cannot give values under this name is no failure of the search: the error
      // is discarded and the next name gets its turn.
      e->Flush();
      continue;
    }
    if (list)
      for (int i = 1; i <= list->Size(); ++i)
        if (auto* g = dynamic_cast<ZOVGeometry*>((*list)[i].get())) return ZOVGeometry_var(g);
  }
  return out;
}

// --- elements ---

void ZOVSkmElement::Start(double oUV[2]) const {
  // A full circle starts and ends at angle 0, whatever its angle fields hold.
  if (type == ZOVSkmCircleType) {
    PointOnCircle(a, radius, full ? 0.0 : startAngle, oUV);
  } else {
    oUV[0] = a[0];
    oUV[1] = a[1];
  }
}

void ZOVSkmElement::End(double oUV[2]) const {
  if (type == ZOVSkmCircleType) {
    PointOnCircle(a, radius, full ? 0.0 : endAngle, oUV);
  } else if (type == ZOVSkmLineType) {
    oUV[0] = b[0];
    oUV[1] = b[1];
  } else {
    oUV[0] = a[0];
    oUV[1] = a[1];
  }
}

// For an arc this is radius times span in radians: radius 2 from 0 to 90 degrees gives about 3.14.
// Points have length 0.
double ZOVSkmElement::Length() const {
  if (type == ZOVSkmLineType) return Distance2D(a, b);
  if (type == ZOVSkmCircleType) return radius * (full ? 360.0 : endAngle - startAngle) * kDegree;
  return 0.0;
}

// Two dot products drop the part along the normal. This is an orthogonal projection only because
// ZOVSkmReadAxis delivers h and v as perpendicular unit vectors.
void ZOVSkmSketchData::To2D(const ZOVMathPoint& iPoint, double oUV[2]) const {
  ZOVMathVector d = iPoint - origin;
  oUV[0] = d * h;
  oUV[1] = d * v;
}

// The index is valid in elements of the same data. Null and objects that were not read as elements
// give -1, which callers must test before indexing.
int ZOVSkmSketchData::Find(const ZOVSpecObject* iObject) const {
  if (!iObject) return -1;
  auto it = positions.find(iObject);
  return it == positions.end() ? -1 : it->second;
}

// --- reading ---

bool ZOVSkmReadAxis(ZOVSpecObject* iSketch, ZOVMathPoint& oOrigin, ZOVMathDirection& oH, ZOVMathDirection& oV) {
  // The outputs are written only after each check has passed, so a false return leaves the
  // caller's values as they were.
  if (!iSketch) return false;
  ZOVISpecAttrKey* k = Key(SkaAbsoluteAxis);
  // Exactly nine numbers are required: the origin, then the horizontal direction, then the
  // vertical one, three each.
  if (!iSketch->HasAttribute(k) || iSketch->GetListSize(k) != 9) return false;
  double x[9];
  for (int i = 0; i < 9; ++i) {
    // Attribute list positions count from 1, while the array counts from 0.
    if (FAILED(iSketch->GetDoubleValue(k, x[i], i + 1)) || !Finite(x[i])) return false;
  }
  ZOVMathVector h(x[3], x[4], x[5]), v(x[6], x[7], x[8]);
  if (h.Norm() < 1e-12 || v.Norm() < 1e-12) return false;
  h.Normalize();
  v.Normalize();
  // The horizontal direction is kept and the vertical one is made square to it by removing their
  // common part. With h = (1, 0, 0) and v = (1, 1, 0), what remains points along y and normalizes
  // to (0, 1, 0).
  ZOVMathVector w = v - h * (v * h);
  // Both vectors have unit length here, so this norm is the sine of the angle between them; near
  // zero they are parallel and span no plane.
  if (w.Norm() < 1e-9) return false;
  w.Normalize();
  oOrigin = ZOVMathPoint(x[0], x[1], x[2]);
  oH = h;
  oV = w;
  return true;
}

// The outputs count only when the result is true: they may already be written when the final test
// for finite numbers fails.
bool ZOVSkmProject(ZOVBaseUnknown* iElement, const ZOVSkmSketchData& iPlane, double iTolerance, int& oKind,
                   double oA[2], double oB[2]) {
  ZOVGeometry_var g = ZOVSkmGeometryOf(iElement, {"ZOVPoint", "ZOVCurve", "ZOVBody", "ZOVEdge", "ZOVVertex"});
  if (!g) return false;
  ZOVMathPoint p, q;
  bool line = false;
  if (auto* pt = dynamic_cast<ZOVPoint*>(g.get())) {
    p = pt->GetMathPoint();
  } else if (auto* vertex = dynamic_cast<ZOVVertex*>(g.get())) {
    // A vertex or a straight edge selected on a result.
    p = vertex->GetMathPoint();
  } else if (auto* edge = dynamic_cast<ZOVEdge*>(g.get())) {
    // Only straight edges are accepted. The vertices' parameters bound the segment, so an edge
    // that covers part of its line projects just that part.
    ZOVCurve* c = edge->GetCurve();
    if (!c || !c->IsATypeOf(ZOVLineType)) return false;
    ZOVCrvParam s, e;
    edge->GetVerticesParams(s, e);
    p = edge->EvalPoint(s);
    q = edge->EvalPoint(e);
    line = true;
  } else if (auto* c = dynamic_cast<ZOVCurve*>(g.get())) {
    if (!c->IsATypeOf(ZOVLineType)) return false;
    ZOVCrvParam s, e;
    c->GetStartParam(s);
    c->GetEndParam(e);
    p = c->EvalPoint(s);
    q = c->EvalPoint(e);
    line = true;
  } else if (auto* b = dynamic_cast<ZOVBody*>(g.get())) {
    // A body counts by its first edge, or by its first vertex when it has no edges. When the first
    // edge is not straight the projection fails; the body's vertices are not tried instead.
    if (b->GetNbCells(1) > 0) {
      auto* edge = dynamic_cast<ZOVEdge*>(b->GetCell(1, 1));
      ZOVCurve* c = edge ? edge->GetCurve() : nullptr;
      if (!c || !c->IsATypeOf(ZOVLineType)) return false;
      ZOVCrvParam s, e;
      edge->GetVerticesParams(s, e);
      p = edge->EvalPoint(s);
      q = edge->EvalPoint(e);
      line = true;
    } else if (b->GetNbCells(0) > 0) {
      auto* vertex = dynamic_cast<ZOVVertex*>(b->GetCell(0, 1));
      if (!vertex) return false;
      p = vertex->GetMathPoint();
    } else {
      return false;
    }
  } else {
    return false;
  }
  iPlane.To2D(p, oA);
  // The result starts as a point with both ends equal, so oB is usable whichever kind comes out.
  oB[0] = oA[0];
  oB[1] = oA[1];
  oKind = ZOVSkmPointType;
  if (line) {
    iPlane.To2D(q, oB);
    // The projected length decides, not the 3D one. On the XY plane, a segment from (0, 0, 0) to
    // (30, 0, 40) becomes a line of length 30, while one from (0, 0, 0) to (0, 0, 50) collapses
    // onto its first point.
    if (Distance2D(oA, oB) > iTolerance) oKind = ZOVSkmLineType;
    else oB[0] = oA[0], oB[1] = oA[1];
  }
  if (!Finite(oA[0]) || !Finite(oA[1]) || !Finite(oB[0]) || !Finite(oB[1])) return false;
  return true;
}

bool ZOVSkmReadSketch(ZOVSpecObject* iSketch, ZOVSkmSketchData& oData, ZOVSkmFault& oFault) {
  // Both outputs are reset, so nothing from an earlier reading survives, not even after a failure.
  oData = ZOVSkmSketchData();
  oFault = ZOVSkmFault();
  if (!ZOVSkmReadAxis(iSketch, oData.origin, oData.h, oData.v)) {
    oFault.key = "SketchBadAxis";
    oFault.element = NameOf(iSketch);
    return false;
  }
  // The cross product of two perpendicular unit vectors is itself a unit vector, so it needs no
  // normalizing.
  oData.normal = oData.h ^ oData.v;

  ZOVListValZOVBaseUnknown_var list;
  ZOVISpecAttrKey* gk = Key(SkaGeometry);
  if (iSketch->HasAttribute(gk)) iSketch->ListObjects(gk, list);
  for (int i = 1; i <= list.Size(); ++i) {
    ZOVSpecObject* o = ZOVSpecObject::NativeOf(list[i]);
    // Entries that are not native objects, or not a point, line or circle, are skipped. An
    // element's index can thus be lower than its place in the sketch's list.
    if (!o) continue;
    ZOVSkmElement e;
    e.object = o;
    if (o->IsSubTypeOf(Skm2DPoint)) e.type = ZOVSkmPointType;
    else if (o->IsSubTypeOf(Skm2DLine)) e.type = ZOVSkmLineType;
    else if (o->IsSubTypeOf(Skm2DCircle)) e.type = ZOVSkmCircleType;
    else continue;
    e.mode = Integer(o, SkaMode, ZOVSkmStandard);
    // The size before push_back is the index the new element gets. The vector does not grow after
    // this loop, which keeps the element references in the passes below valid while they write to
    // other elements.
    oData.positions[o] = (int)oData.elements.size();
    oData.elements.push_back(e);
  }

  // Records the fault and returns false, so that a caller can leave with it in one statement.
  auto fail = [&](const char* iKey, ZOVSpecObject* iAt) {
    oFault.key = iKey;
    oFault.element = NameOf(iAt);
    return false;
  };
  const double tol = 1e-9;
  // Points, then the curves that define their own ends.
  for (ZOVSkmElement& e : oData.elements) {
    if (e.type != ZOVSkmPointType) continue;
    bool finite = true;
    e.a[0] = Real(e.object, SkaU, 0.0, &finite);
    e.a[1] = Real(e.object, SkaV, 0.0, &finite);
    e.role = Integer(e.object, SkaRole, ZOVSkmStandalonePoint);
    if (!finite) return fail("SketchBadValue", e.object);
    // A point with a source takes the projected position in place of its stored coordinates. The
    // source must project to a point; one that projects to a line is a fault.
    if (ZOVBaseUnknown* source = Held(e.object, SkaSource)) {
      int kind = 0;
      double pa[2], pb[2];
      if (!ZOVSkmProject(source, oData, tol, kind, pa, pb) || kind != ZOVSkmPointType)
        return fail("SketchBadProjection", e.object);
      e.a[0] = pa[0];
      e.a[1] = pa[1];
    }
  }
  for (ZOVSkmElement& e : oData.elements) {
    if (e.type != ZOVSkmCircleType) continue;
    bool finite = true;
    // The centre must be one of the elements read and be a point; its position becomes the
    // circle's centre.
    e.center = oData.Find(HeldSpec(e.object, SkaCenter));
    if (e.center < 0 || oData.elements[e.center].type != ZOVSkmPointType) return fail("SketchMissingPoint", e.object);
    e.a[0] = oData.elements[e.center].a[0];
    e.a[1] = oData.elements[e.center].a[1];
    e.radius = Real(e.object, SkaRadius, 0.0, &finite);
    e.full = Integer(e.object, SkaFull, 0) != 0;
    e.startAngle = Real(e.object, SkaStartAngle, 0.0, &finite);
    e.endAngle = Real(e.object, SkaEndAngle, 360.0, &finite);
    if (!finite) return fail("SketchBadValue", e.object);
    // Stored angles of a full circle are replaced by 0 and 360, and its end points are not looked
    // up, so they stay at -1.
    if (e.full) {
      e.startAngle = 0.0;
      e.endAngle = 360.0;
      continue;
    }
    // The finite test above comes first because fmod of an infinite angle is not a number. fmod
    // keeps the sign: 450 becomes 90, and -30 stays -30.
    e.startAngle = std::fmod(e.startAngle, 360.0);
    double end = std::fmod(e.endAngle, 360.0);
    while (end <= e.startAngle) end += 360.0;
    // The end now lies above the start. From 350 to 10 the end becomes 370, a span of 20 degrees;
    // equal angles such as 90 and 90 give 450, a whole turn.
    e.endAngle = end;
    e.startPoint = oData.Find(HeldSpec(e.object, SkaStartPoint));
    e.endPoint = oData.Find(HeldSpec(e.object, SkaEndPoint));
    if (e.startPoint < 0 || e.endPoint < 0) return fail("SketchMissingPoint", e.object);
    double s[2], t[2];
    // Start and End compute from the centre, radius and angles, so these must all be set by now.
    e.Start(s);
    e.End(t);
    // The points that end an arc lie where the arc ends.
    std::copy(s, s + 2, oData.elements[e.startPoint].a);
    std::copy(t, t + 2, oData.elements[e.endPoint].a);
  }
  // Lines come last because their ends are copies of point positions, which projections and arcs
  // may have moved in the passes above.
  for (ZOVSkmElement& e : oData.elements) {
    if (e.type != ZOVSkmLineType) continue;
    e.startPoint = oData.Find(HeldSpec(e.object, SkaStartPoint));
    e.endPoint = oData.Find(HeldSpec(e.object, SkaEndPoint));
    if (e.startPoint < 0 || e.endPoint < 0 || oData.elements[e.startPoint].type != ZOVSkmPointType ||
        oData.elements[e.endPoint].type != ZOVSkmPointType)
      return fail("SketchMissingPoint", e.object);
    // Unlike for points, the projected kind is not tested. A source normal to the plane gives two
    // equal ends, hence a line of length 0, which ZOVSkmCheckGeometry reports as
    // "SketchDegenerateLine".
    if (ZOVBaseUnknown* source = Held(e.object, SkaSource)) {
      int kind = 0;
      double pa[2], pb[2];
      if (!ZOVSkmProject(source, oData, tol, kind, pa, pb)) return fail("SketchBadProjection", e.object);
      // The projection goes to the end points first and the line then copies from them, so line
      // and points agree.
      std::copy(pa, pa + 2, oData.elements[e.startPoint].a);
      std::copy(pb, pb + 2, oData.elements[e.endPoint].a);
    }
    std::copy(oData.elements[e.startPoint].a, oData.elements[e.startPoint].a + 2, e.a);
    std::copy(oData.elements[e.endPoint].a, oData.elements[e.endPoint].a + 2, e.b);
  }
  return true;
}

// Stops at the first degenerate curve in the sketch's order and names only that one. A length or
// radius equal to the tolerance already fails, and oFault is left untouched when all is well.
bool ZOVSkmCheckGeometry(const ZOVSkmSketchData& iData, double iTolerance, bool iStandardOnly, ZOVSkmFault& oFault) {
  for (const ZOVSkmElement& e : iData.elements) {
    if (!e.IsCurve() || (iStandardOnly && !e.IsStandard())) continue;
    const char* key = nullptr;
    // The radius is tested before the arc's length, so an arc of radius 0 is reported for its
    // radius and not for its span.
    if (e.type == ZOVSkmLineType && e.Length() <= iTolerance) key = "SketchDegenerateLine";
    else if (e.type == ZOVSkmCircleType && e.radius <= iTolerance) key = "SketchBadRadius";
    else if (e.type == ZOVSkmCircleType && e.Length() <= iTolerance) key = "SketchBadArc";
    if (key) {
      oFault.key = key;
      oFault.element = NameOf(e.object);
      return false;
    }
  }
  return true;
}

// --- topology ---

namespace {

// The curves connected through vertices, by their first curve.
struct Pending {
  // Lowest element position in the component; it sets the domain's place in the result and the
  // direction of a chain.
  int first;
  // In the order the search reached them, which need not be the order along the chain.
  std::vector<int> curves;
};

// A sketch's topology built step by step: curve ends merged into vertices, the curves' components,
// their domains (chains, cycles, branched sets, full circles), then the standalone points.
class TopologyBuilder {
 public:
  // The public steps run once each, in the order MergeEnds, LinkCurves, MakeCurveDomains,
  // AddPoints, since each reads what the earlier ones stored. A tolerance of 0 still needs a grid
  // with cells of some size, hence 1e-9; distances are compared with the tolerance itself.
  TopologyBuilder(const ZOVSkmSketchData& iData, double iTolerance, bool iStandardOnly, ZOVSkmTopology& oTopology)
      : data(iData), tolerance(iTolerance), standardOnly(iStandardOnly), topology(oTopology),
        n((int)iData.elements.size()), cell(iTolerance > 0.0 ? iTolerance : 1e-9) {
    topology.startNode.assign(n, -1);
    topology.endNode.assign(n, -1);
  }

  // Curve ends merged into vertices: an end joins the first vertex within the tolerance (looked up
  // in a grid of cells of the tolerance's size).
  void MergeEnds() {
    for (int i = 0; i < n; ++i) {
      const ZOVSkmElement& e = data.elements[i];
      if (!e.IsCurve() || !Taken(e)) continue;
      if (!e.IsOpenCurve()) {
        // A full circle has no ends and so no vertices: its nodes stay at -1 and it becomes a
        // domain of its own.
        fullCircles.push_back(i);
        continue;
      }
      double s[2], t[2];
      e.Start(s);
      e.End(t);
      topology.startNode[i] = NodeAt(s);
      topology.endNode[i] = NodeAt(t);
      openCurves.push_back(i);
    }
  }

  // Incidence of vertices, and the components: curves connected through vertices, in the order of
  // their first curve.
  void LinkCurves() {
    // Sized by the vertices found, so all the ends must have been merged before.
    incident.assign(topology.nodes.size(), {});
    for (int c : openCurves) {
      incident[topology.startNode[c]].push_back(c);
      // A curve whose two ends share a vertex is listed there once; Degree still counts both of
      // its ends.
      if (topology.endNode[c] != topology.startNode[c]) incident[topology.endNode[c]].push_back(c);
    }
    std::vector<int> component(n, -1);
    for (int c0 : openCurves) {
      if (component[c0] >= 0) continue;
      int id = (int)components.size();
      // Open curves are visited by rising position, so the curve that opens a component is its
      // lowest one.
      components.push_back({c0, {}});
      std::vector<int> stack{c0};
      component[c0] = id;
      while (!stack.empty()) {
        int c = stack.back();
        stack.pop_back();
        components[id].curves.push_back(c);
        for (int node : {topology.startNode[c], topology.endNode[c]})
          for (int d : incident[node])
            if (component[d] < 0) {
              // Marked when pushed, not when popped, so a curve reachable through both its
              // vertices enters the stack once.
              component[d] = id;
              stack.push_back(d);
            }
      }
    }
  }

  // One domain a component, one a full circle, in the order of their first curve.
  void MakeCurveDomains() {
    struct Ordered {
      int first;
      ZOVSkmDomain domain;
    };
    std::vector<Ordered> curveDomains;
    used.assign(n, 0);
    for (Pending& p : components) {
      ZOVSkmDomain dom;
      bool branched = false;
      std::vector<int> nodesOf;
      for (int c : p.curves) {
        nodesOf.push_back(topology.startNode[c]);
        nodesOf.push_back(topology.endNode[c]);
      }
      // Vertices shared by several curves are reduced to one entry each before their degrees are
      // taken.
      std::sort(nodesOf.begin(), nodesOf.end());
      nodesOf.erase(std::unique(nodesOf.begin(), nodesOf.end()), nodesOf.end());
      int ends = 0;
      for (int node : nodesOf) {
        int d = Degree(node);
        if (d > 2) branched = true;
        if (d == 1) ++ends;
      }
      // With no degree above 2, a connected set is either a chain, with two vertices of degree 1,
      // or a cycle, with none. A single line is a chain with two ends; a lone arc whose ends
      // merged is a cycle.
      if (!branched) {
        ChainDomain(p, ends, dom);
      } else {
        BranchedDomain(p, dom);
      }
      curveDomains.push_back({p.first, dom});
    }
    for (int c : fullCircles) {
      ZOVSkmDomain dom;
      dom.curves.emplace_back(c, 1);
      dom.closed = true;
      curveDomains.push_back({c, dom});
    }
    // Full circles were appended after the components, and sorting puts them back in sketch order:
    // with a circle at position 0 and a line at 1, the circle's domain comes first.
    std::stable_sort(curveDomains.begin(), curveDomains.end(),
                     [](const Ordered& a, const Ordered& b) { return a.first < b.first; });
    for (Ordered& o : curveDomains) topology.domains.push_back(o.domain);
  }

  // The standalone points on no vertex of a curve.
  void AddPoints() {
    // Only vertices hide a point: one lying in the middle of a line, or on a full circle, still
    // gets a domain. Points are not entered in the grid, so two standalone points at the same
    // place give two domains.
    for (int i = 0; i < n; ++i) {
      const ZOVSkmElement& e = data.elements[i];
      if (e.type != ZOVSkmPointType || !Taken(e) || e.role != ZOVSkmStandalonePoint) continue;
      bool onCurve = false;
      const long long ci = ZOVMathGridCell(e.a[0], cell), cj = ZOVMathGridCell(e.a[1], cell);
      for (long long di = -1; di <= 1 && !onCurve; ++di)
        for (long long dj = -1; dj <= 1 && !onCurve; ++dj) {
          auto it = grid.find(CellKey(ci + di, cj + dj));
          if (it != grid.end())
            for (int k : it->second)
              if (Distance2D(topology.nodes[k].uv, e.a) <= tolerance) onCurve = true;
        }
      if (onCurve) continue;
      ZOVSkmDomain dom;
      dom.point = i;
      topology.domains.push_back(dom);
    }
  }

 private:
  // With standardOnly set, elements of other modes give no vertices, so they neither link curves
  // nor hide points.
  bool Taken(const ZOVSkmElement& e) const { return !standardOnly || e.IsStandard(); }
  // Packs two cell indices into one key. The mask keeps a negative j out of the upper half: -1
  // fills only the low 32 bits. Cells very far apart can share a key, which does no harm because
  // each candidate is also tested by distance.
  static unsigned long long CellKey(long long i, long long j) {
    return ((unsigned long long)i << 32) ^ ((unsigned long long)j & 0xffffffffULL);
  }
  // Gives the index of an existing vertex or of a new one. A vertex stays where its first end was,
  // so merging does not creep: with tolerance 0.1 and ends at 0, 0.08 and 0.16 along one axis, the
  // second joins the first and the third makes a new vertex.
  int NodeAt(const double uv[2]) {
    const long long ci = ZOVMathGridCell(uv[0], cell), cj = ZOVMathGridCell(uv[1], cell);
    int best = -1;
    // Cells are as wide as the tolerance, so a vertex close enough can lie in a neighbouring cell;
    // the nine cells around the end cover these cases.
    for (long long di = -1; di <= 1; ++di)
      for (long long dj = -1; dj <= 1; ++dj) {
        auto it = grid.find(CellKey(ci + di, cj + dj));
        if (it == grid.end()) continue;
        // The lowest index wins, so the choice does not depend on the order in which cells are
        // visited.
        for (int k : it->second)
          if (Distance2D(topology.nodes[k].uv, uv) <= tolerance && (best < 0 || k < best)) best = k;
      }
    if (best >= 0) {
      topology.nodes[best].deviation = std::max(topology.nodes[best].deviation, Distance2D(topology.nodes[best].uv, uv));
      return best;
    }
    ZOVSkmTopology::Node node;
    node.uv[0] = uv[0];
    node.uv[1] = uv[1];
    topology.nodes.push_back(node);
    int k = (int)topology.nodes.size() - 1;
    // A vertex is filed under its own cell only; lookups reach it from the neighbours.
    grid[CellKey(ci, cj)].push_back(k);
    return k;
  }
  // Counts curve ends, not curves: one arc closed on a single vertex gives 2.
  int Degree(int node) const {
    int d = 0;
    for (int c : incident[node]) d += (topology.startNode[c] == node) + (topology.endNode[c] == node);
    return d;
  }
  // For a curve with both ends on this vertex, the result is the same vertex.
  int OtherEnd(int c, int node) const { return topology.startNode[c] == node ? topology.endNode[c] : topology.startNode[c]; }

  void ChainDomain(const Pending& p, int ends, ZOVSkmDomain& dom) {
    // A chain or a cycle, run the way its first curve runs.
    int first = p.first;
    int startNode = topology.startNode[first];
    // An open chain may have its first curve in the middle, so the walk goes back from that
    // curve's start to the chain's end. With curves 0 from B to C, 1 from A to B and 2 from C to
    // D, it goes from B to A, and the chain then reads 1, 0, 2.
    if (ends > 0) {
      int node = startNode, previous = first;
      // The count bounds the walk by the number of curves even if no free end were met.
      for (size_t guard = 0; guard <= p.curves.size(); ++guard) {
        int next = -1;
        for (int d : incident[node])
          if (d != previous) next = d;
        if (next < 0) break;
        node = OtherEnd(next, node);
        previous = next;
      }
      startNode = node;
    }
    int node = startNode;
    for (size_t step = 0; step < p.curves.size(); ++step) {
      int next = -1;
      // A cycle has no end to start from: it begins with its first curve, at that curve's own
      // start, which gives it orientation 1.
      if (step == 0 && ends == 0) next = first;
      else
        for (int d : incident[node])
          if (!used[d]) {
            next = d;
            break;
          }
      if (next < 0) break;
      used[next] = 1;
      // The curve runs along the walk when its start is the vertex just reached. Had curve 1 above
      // been drawn from B to A, it would be listed with -1.
      int orientation = topology.startNode[next] == node ? 1 : -1;
      dom.curves.emplace_back(next, orientation);
      node = orientation > 0 ? topology.endNode[next] : topology.startNode[next];
    }
    dom.closed = ends == 0;
  }

  void BranchedDomain(const Pending& p, ZOVSkmDomain& dom) {
    // Several curves meet at a vertex: depth first from the first curve, each along its walk.
    std::vector<int> stackNodes{topology.startNode[p.first]};
    while (!stackNodes.empty()) {
      // The vertex stays on the stack until its curves are used up, so the walk returns to a
      // junction for the next branch. With 0 from A to V, 1 from V to B and 2 from V to C, it
      // takes 0 and 1, backs up from B to V, then takes 2.
      int node = stackNodes.back();
      int next = -1;
      for (int d : incident[node])
        if (!used[d]) {
          next = d;
          break;
        }
      if (next < 0) {
        stackNodes.pop_back();
        continue;
      }
      used[next] = 1;
      int orientation = topology.startNode[next] == node ? 1 : -1;
      dom.curves.emplace_back(next, orientation);
      stackNodes.push_back(orientation > 0 ? topology.endNode[next] : topology.startNode[next]);
    }
    // closed stays false here, even when the set contains loops.
    dom.branched = true;
  }

  // The data and the topology are references to the caller's objects and must outlive the builder.
  const ZOVSkmSketchData& data;
  const double tolerance;
  const bool standardOnly;
  ZOVSkmTopology& topology;
  const int n;
  const double cell;
  // Maps a cell key to the indices of the vertices filed there.
  std::unordered_map<unsigned long long, std::vector<int>> grid;
  std::vector<int> openCurves;
  std::vector<int> fullCircles;
  // Indexed by vertex: the open curves that touch it, by rising position.
  std::vector<std::vector<int>> incident;
  std::vector<Pending> components;
  // One flag per element, set once a walk has listed the curve, so no curve appears twice in a
  // domain.
  std::vector<char> used;
};

}  // namespace

void ZOVSkmComputeTopology(const ZOVSkmSketchData& iData, double iTolerance, bool iStandardOnly,
                           bool iWithPoints, ZOVSkmTopology& oTopology) {
  // Cleared before the builder is made, because its constructor already sizes the node lists in
  // this object.
  oTopology = ZOVSkmTopology();
  TopologyBuilder builder(iData, iTolerance, iStandardOnly, oTopology);
  builder.MergeEnds();
  builder.LinkCurves();
  builder.MakeCurveDomains();
  if (iWithPoints) builder.AddPoints();
}
