// Regularisation of the wire part of a body: merged vertices, T junctions split, degenerate and
// duplicated edges dropped, wires rebuilt by connection.
#include "ZOVTopRegularize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <unordered_map>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_ExtPC.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"

namespace {

struct InEdge {
  TopoDS_Edge edge;  // FORWARD
  Handle(Geom_Curve) curve;
  double first = 0.0, last = 0.0;
  int a = -1, b = -1;  // representative vertices at first and last
};

struct Piece {
  TopoDS_Edge source;
  Handle(Geom_Curve) curve;
  double p0 = 0.0, p1 = 0.0;
  int a = -1, b = -1;
  bool unchanged = false;
  TopoDS_Edge made;
};

void CollectDomains(const TopoDS_Shape& s, std::vector<TopoDS_Shape>& oKept, TopTools_IndexedMapOfShape& oEdges,
                    std::vector<TopoDS_Vertex>& oPoints) {
  if (s.IsNull()) return;
  switch (s.ShapeType()) {
    case TopAbs_COMPOUND:
      for (TopoDS_Iterator it(s); it.More(); it.Next()) CollectDomains(it.Value(), oKept, oEdges, oPoints);
      break;
    case TopAbs_WIRE:
    case TopAbs_EDGE:
      for (TopExp_Explorer ex(s, TopAbs_EDGE); ex.More(); ex.Next()) oEdges.Add(ex.Current().Oriented(TopAbs_FORWARD));
      break;
    case TopAbs_VERTEX:
      oPoints.push_back(TopoDS::Vertex(s));
      break;
    default:
      oKept.push_back(s);
  }
}

// Indices of points in cubic cells of the tolerance's size (one cell for a null tolerance).
class PointGrid {
 public:
  explicit PointGrid(double iSize) : _size(iSize > 0.0 && std::isfinite(iSize) ? iSize : 0.0) {}
  void Add(const gp_Pnt& iPoint, int iIndex) { _cells[KeyOf(iPoint, 0, 0, 0)].push_back(iIndex); }
  // Calls iVisit with each point index in the cells around the point's (those within the size).
  template <class Visit>
  void ForNear(const gp_Pnt& iPoint, Visit iVisit) const {
    const int reach = _size > 0.0 ? 1 : 0;
    for (int dx = -reach; dx <= reach; ++dx)
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dz = -reach; dz <= reach; ++dz) {
          auto it = _cells.find(KeyOf(iPoint, dx, dy, dz));
          if (it != _cells.end())
            for (int i : it->second) iVisit(i);
        }
  }

 private:
  typedef std::array<long long, 3> Key;
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<long long>()(k[0]) ^ (std::hash<long long>()(k[1]) * 31) ^ (std::hash<long long>()(k[2]) * 1009);
    }
  };
  Key KeyOf(const gp_Pnt& p, int dx, int dy, int dz) const {
    if (_size == 0.0) return Key{0, 0, 0};
    return Key{(long long)std::floor(p.X() / _size) + dx, (long long)std::floor(p.Y() / _size) + dy,
               (long long)std::floor(p.Z() / _size) + dz};
  }
  double _size;
  std::unordered_map<Key, std::vector<int>, KeyHash> _cells;
};

int Find(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// One regularization: the representative vertices and the pieces of edges between them, built
// step by step into the result's domains.
struct Regularization {
  explicit Regularization(double iTol) : tol(iTol), grid(iTol) {}
  double tol;
  // Representative vertices: the first vertex met within the tolerance of a point (looked for in the
  // grid cells of the tolerance's size around it).
  std::vector<TopoDS_Vertex> reps;
  std::vector<gp_Pnt> repPoints;
  PointGrid grid;
  std::vector<InEdge> edges;
  std::vector<int> pointReps;  // representatives of points on no vertex of an edge
  std::vector<Piece> pieces;
  std::vector<bool> onEdge;
  std::vector<Piece> unique;
  BRep_Builder builder;
  ZOVOccHistory history;

  // The representative of the vertex, made when none lies near it.
  int RepOf(const TopoDS_Vertex& v);
  // The edges that count (not degenerated, not shorter than the tolerance) and the lone points.
  void CollectEdges(const TopTools_IndexedMapOfShape& edgeMap, const std::vector<TopoDS_Vertex>& points);
  void SplitEdges();
  void DropDuplicates();
  void RemakeEdges();
  // The kept domains, then one wire a connected part, then the lone points.
  std::vector<TopoDS_Shape> Domains(const std::vector<TopoDS_Shape>& iKept);
};

int Regularization::RepOf(const TopoDS_Vertex& v) {
  gp_Pnt p = BRep_Tool::Pnt(v);
  int found = -1;
  grid.ForNear(p, [&](int i) {
    if ((found < 0 || i < found) && (reps[i].IsSame(v) || repPoints[i].Distance(p) <= tol)) found = i;
  });
  if (found >= 0) return found;
  reps.push_back(TopoDS::Vertex(v.Oriented(TopAbs_FORWARD)));
  repPoints.push_back(p);
  grid.Add(p, (int)reps.size() - 1);
  return (int)reps.size() - 1;
}

void Regularization::CollectEdges(const TopTools_IndexedMapOfShape& edgeMap, const std::vector<TopoDS_Vertex>& points) {
  for (int i = 1; i <= edgeMap.Extent(); ++i) {
    InEdge e;
    e.edge = TopoDS::Edge(edgeMap(i));
    if (BRep_Tool::Degenerated(e.edge)) continue;
    e.curve = BRep_Tool::Curve(e.edge, e.first, e.last);
    if (e.curve.IsNull()) continue;
    GeomAdaptor_Curve ac(e.curve, e.first, e.last);
    if (GCPnts_AbscissaPoint::Length(ac, e.first, e.last) <= tol) continue;
    TopoDS_Vertex v1, v2;
    TopExp::Vertices(e.edge, v1, v2);
    if (v1.IsNull() || v2.IsNull()) continue;
    e.a = RepOf(v1);
    e.b = RepOf(v2);
    edges.push_back(e);
  }
  for (const TopoDS_Vertex& v : points) {
    size_t before = reps.size();
    int r = RepOf(v);
    if (reps.size() > before) pointReps.push_back(r);  // a point on no vertex of an edge (so far)
  }
}

void Regularization::SplitEdges() {
  // Pieces: each edge split at the representative vertices lying inside it (only those in the edge's
  // box, widened by the tolerance, can: they are found among the vertices sorted by x).
  onEdge.assign(reps.size(), false);
  std::vector<int> byX(reps.size());
  std::iota(byX.begin(), byX.end(), 0);
  std::sort(byX.begin(), byX.end(), [&](int i, int j) { return repPoints[i].X() < repPoints[j].X(); });
  for (const InEdge& e : edges) {
    GeomAdaptor_Curve ac(e.curve, e.first, e.last);
    Bnd_Box box;
    BndLib_Add3dCurve::Add(ac, 0.0, box);
    box.Enlarge(2.0 * tol + Precision::Confusion());
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    auto from = std::lower_bound(byX.begin(), byX.end(), x0, [&](int i, double x) { return repPoints[i].X() < x; });
    std::vector<std::pair<double, int>> cuts;
    for (auto it = from; it != byX.end() && repPoints[*it].X() <= x1; ++it) {
      size_t r = (size_t)*it;
      if ((int)r == e.a || (int)r == e.b) continue;
      gp_Pnt p = repPoints[r];
      if (p.Y() < y0 || p.Y() > y1 || p.Z() < z0 || p.Z() > z1) continue;
      Extrema_ExtPC ext(p, ac, e.first, e.last);
      if (!ext.IsDone()) continue;
      for (int k = 1; k <= ext.NbExt(); ++k) {
        if (ext.SquareDistance(k) > tol * tol) continue;
        double t = ext.Point(k).Parameter();
        if (ac.Value(t).Distance(ac.Value(e.first)) <= tol || ac.Value(t).Distance(ac.Value(e.last)) <= tol) continue;
        cuts.emplace_back(t, (int)r);
        break;
      }
    }
    std::sort(cuts.begin(), cuts.end());
    TopoDS_Vertex v1, v2;
    TopExp::Vertices(e.edge, v1, v2);
    double p0 = e.first;
    int a = e.a;
    for (size_t k = 0; k <= cuts.size(); ++k) {
      Piece pc;
      pc.source = e.edge;
      pc.curve = e.curve;
      pc.p0 = p0;
      pc.a = a;
      pc.p1 = k < cuts.size() ? cuts[k].first : e.last;
      pc.b = k < cuts.size() ? cuts[k].second : e.b;
      pc.unchanged = cuts.empty() && reps[e.a].IsSame(v1) && reps[e.b].IsSame(v2);
      pieces.push_back(pc);
      p0 = pc.p1;
      a = pc.b;
    }
  }
}

void Regularization::DropDuplicates() {
  // Duplicates: same ends (either way round) and the same middle point.
  std::map<std::pair<int, int>, std::vector<size_t>> byEnds;  // unique pieces by their ends
  for (const Piece& pc : pieces) {
    gp_Pnt mid = pc.curve->Value(0.5 * (pc.p0 + pc.p1));
    std::vector<size_t>& same = byEnds[std::minmax(pc.a, pc.b)];
    bool duplicate = false;
    for (size_t k : same) {
      const Piece& u = unique[k];
      if (u.curve->Value(0.5 * (u.p0 + u.p1)).Distance(mid) <= tol) {
        duplicate = true;
        break;
      }
    }
    if (duplicate) continue;
    same.push_back(unique.size());
    unique.push_back(pc);
  }
  for (const Piece& pc : unique) onEdge[pc.a] = onEdge[pc.b] = true;
}

void Regularization::RemakeEdges() {
  // A representative that an edge meets farther than its own tolerance is replaced by a new vertex
  // with the tolerance needed (the input's vertices are never changed).
  std::vector<double> needed(reps.size(), 0.0);
  for (const Piece& pc : unique) {
    needed[pc.a] = std::max(needed[pc.a], pc.curve->Value(pc.p0).Distance(BRep_Tool::Pnt(reps[pc.a])));
    needed[pc.b] = std::max(needed[pc.b], pc.curve->Value(pc.p1).Distance(BRep_Tool::Pnt(reps[pc.b])));
  }
  for (size_t r = 0; r < reps.size(); ++r) {
    if (needed[r] <= BRep_Tool::Tolerance(reps[r])) continue;
    TopoDS_Vertex v = BRepBuilderAPI_MakeVertex(BRep_Tool::Pnt(reps[r])).Vertex();
    builder.UpdateVertex(v, std::max(needed[r] * 1.01, Precision::Confusion()));
    history.Add(v, reps[r], 0, false);
    reps[r] = v;
    for (Piece& pc : unique)
      if (pc.a == (int)r || pc.b == (int)r) pc.unchanged = false;
  }
  for (Piece& pc : unique) {
    if (pc.unchanged) {
      pc.made = pc.source;
      continue;
    }
    TopoDS_Edge e;
    builder.MakeEdge(e, pc.curve, Precision::Confusion());
    builder.Add(e, reps[pc.a].Oriented(TopAbs_FORWARD));
    builder.Add(e, reps[pc.b].Oriented(TopAbs_REVERSED));
    builder.Range(e, pc.p0, pc.p1);
    pc.made = e;
    history.Add(e, pc.source, 0, false);
  }
}

std::vector<TopoDS_Shape> Regularization::Domains(const std::vector<TopoDS_Shape>& iKept) {
  // Connected parts, in the order of their first edge.
  std::vector<int> parent(reps.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (const Piece& pc : unique) parent[Find(parent, pc.a)] = Find(parent, pc.b);
  std::vector<int> roots;
  std::unordered_map<int, std::vector<int>> parts;  // the pieces of each part, in order
  for (size_t k = 0; k < unique.size(); ++k) {
    int r = Find(parent, unique[k].a);
    std::vector<int>& part = parts[r];
    if (part.empty()) roots.push_back(r);
    part.push_back((int)k);
  }

  std::vector<TopoDS_Shape> domains(iKept.begin(), iKept.end());
  std::vector<int> degree(reps.size(), 0);
  std::vector<bool> used(unique.size(), false);  // parts share no piece
  for (int root : roots) {
    const std::vector<int>& part = parts[root];
    for (int k : part) degree[unique[k].a] = degree[unique[k].b] = 0;
    for (int k : part) {
      ++degree[unique[k].a];
      ++degree[unique[k].b];
    }
    bool chain = std::all_of(part.begin(), part.end(), [&](int k) { return degree[unique[k].a] <= 2 && degree[unique[k].b] <= 2; });
    TopoDS_Wire w;
    builder.MakeWire(w);
    if (chain) {
      // Walk from an end (a vertex met once) when there is one.
      int at = unique[part[0]].a;
      for (int k : part) {
        if (degree[unique[k].a] == 1) { at = unique[k].a; break; }
        if (degree[unique[k].b] == 1) { at = unique[k].b; break; }
      }
      for (size_t n = 0; n < part.size(); ++n) {
        int next = -1;
        bool forward = true;
        for (int k : part) {
          if (used[k]) continue;
          if (unique[k].a == at) { next = k; forward = true; break; }
          if (unique[k].b == at) { next = k; forward = false; break; }
        }
        if (next < 0) break;
        used[next] = true;
        builder.Add(w, forward ? unique[next].made : TopoDS::Edge(unique[next].made.Reversed()));
        at = forward ? unique[next].b : unique[next].a;
      }
    } else {
      for (int k : part) builder.Add(w, unique[k].made);
    }
    domains.push_back(w);
  }
  for (int r : pointReps)
    if (!onEdge[r]) domains.push_back(reps[r]);
  return domains;
}

}  // namespace

ZOVTopRegularize::ZOVTopRegularize(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

void ZOVTopRegularize::RunOperator() {
  if (!_body) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  std::vector<TopoDS_Shape> kept;
  TopTools_IndexedMapOfShape edgeMap;
  std::vector<TopoDS_Vertex> points;
  CollectDomains(ZOVOccShape(_body), kept, edgeMap, points);

  Regularization reg(tol);
  reg.CollectEdges(edgeMap, points);
  reg.SplitEdges();
  reg.DropDuplicates();
  reg.RemakeEdges();
  std::vector<TopoDS_Shape> domains = reg.Domains(kept);
  ZOVBody* r = ZOVOccCreateBody(GetFactory(), ZOVOccGather(domains));
  SetResult(r);
  ZOVListPtrZOVBody inputs;
  inputs.Append(_body);
  ZOVOccWriteJournal(GetJournal(), r, inputs, reg.history);
}

ZOVTopRegularize* ZOVCreateTopRegularize(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVTopRegularize(iFactory, iTopData, iBody);
}
