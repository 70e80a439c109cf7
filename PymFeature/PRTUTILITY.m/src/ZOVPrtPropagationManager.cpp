// Edge chains along the wires of a body.
#include "ZOVPrtPropagationManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ZOVMathGridCell.h"
#include "ZOVToleranceServices.h"

namespace {

struct VertexGroup;

struct EdgeNode {
  ZOVEdge* edge = nullptr;
  ZOVVertex* start = nullptr;
  ZOVVertex* end = nullptr;
  VertexGroup* startGroup = nullptr;
  VertexGroup* endGroup = nullptr;
};

struct VertexGroup {
  ZOVListPtrZOVVertex vertices;
  std::vector<EdgeNode*> incident;
  double x = 0.0, y = 0.0, z = 0.0;

  void AddVertex(ZOVVertex* iVertex) {
    ZOVMathPoint p = iVertex->GetMathPoint();
    double n = vertices.Size();
    x = (n * x + p.GetX()) / (n + 1);
    y = (n * y + p.GetY()) / (n + 1);
    z = (n * z + p.GetZ()) / (n + 1);
    vertices.Append(iVertex);
  }
};

}  // namespace

// The merged graph of a body's wires; not changed once made.
struct ZOVPrtPropagationManager::Graph {
  explicit Graph(ZOVBody* iBody, double iTolerance);
  ~Graph();
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  ZOVBody_var body;
  double tolerance = 0.0;
  std::vector<EdgeNode*> nodes;    // in the order of the body's wires and their edges
  std::vector<VertexGroup*> groups;  // merged
  std::unordered_map<const ZOVBaseUnknown*, std::vector<int>> nodesOfEdge;  // positions in nodes

 private:
  void LoadWorkSet();
  void Simplify();
  void DumpWorkSet() const;
};

// A walk from the seeds: the states of the groups it met, what it reached.
struct ZOVPrtPropagationManager::Walk {
  std::vector<EdgeNode*> seeds;  // in the graph's order
  std::vector<EdgeNode*> result;
  std::unordered_set<const EdgeNode*> reached;
  std::unordered_map<const VertexGroup*, int> states;
  int count = 0;

  int VisitNode(EdgeNode* iNode) {
    result.push_back(iNode);
    reached.insert(iNode);
    return VisitGroup(iNode->startGroup) + VisitGroup(iNode->endGroup);
  }

  int VisitGroup(VertexGroup* iGroup) {
    int n = (int)iGroup->incident.size();
    int& state = states[iGroup];
    if (n == 1) {
      state = 3;
      return 0;
    }
    if (n == 2) {
      EdgeNode* next = nullptr;
      for (EdgeNode* e : iGroup->incident)
        if (!next && !reached.count(e)) next = e;
      state = 1;
      return next ? VisitNode(next) : 0;
    }
    int k = 0;
    for (EdgeNode* e : iGroup->incident)
      if (reached.count(e)) ++k;
    if (state == 0) {
      if (k == 1) {
        state = 7;
        return 1;
      }
      state = 1;
      return 0;
    }
    if (k == 2) {
      state = 1;
      return -1;
    }
    return 0;
  }

  int StateOf(const VertexGroup* iGroup) const {
    auto it = states.find(iGroup);
    return it == states.end() ? 0 : it->second;
  }
};

namespace {

// The graphs of the open SharedGraphs scope (null when none is open).
std::vector<std::shared_ptr<const ZOVPrtPropagationManager::Graph>>* g_sharedGraphs = nullptr;

}  // namespace

ZOVPrtPropagationManager::SharedGraphs::SharedGraphs() {
  if (g_sharedGraphs) return;
  g_sharedGraphs = new std::vector<std::shared_ptr<const Graph>>;
  _outermost = true;
}

ZOVPrtPropagationManager::SharedGraphs::~SharedGraphs() {
  if (!_outermost) return;
  delete g_sharedGraphs;
  g_sharedGraphs = nullptr;
}

ZOVPrtPropagationManager::ZOVPrtPropagationManager(ZOVBody* iBody, ZOVListPtrZOVEdge& iSeedEdges) : _walk(new Walk) {
  double tolerance = 0.0;
  {
    ZOVBaseUnknown_var bodyObject(iBody);
    ZOVToleranceServices tolerances(bodyObject);
    tolerance = tolerances.GetToleranceForDistances(2);
  }
  if (g_sharedGraphs && iBody)
    for (const std::shared_ptr<const Graph>& g : *g_sharedGraphs)
      if (g->body.get() == iBody && g->tolerance == tolerance) _graph = g;
  if (!_graph) {
    _graph = std::make_shared<const Graph>(iBody, tolerance);
    if (g_sharedGraphs && iBody) g_sharedGraphs->push_back(_graph);
  }
  // Each seed takes the first node of its edge that no earlier seed took; the seeds walk in the
  // graph's order.
  std::unordered_map<const ZOVBaseUnknown*, size_t> taken;
  std::vector<int> positions;
  for (ZOVEdge* seed : iSeedEdges) {
    if (!seed) continue;
    auto it = _graph->nodesOfEdge.find(seed->GetBaseObject());
    if (it == _graph->nodesOfEdge.end()) continue;
    size_t& next = taken[seed->GetBaseObject()];
    if (next < it->second.size()) positions.push_back(it->second[next++]);
  }
  std::sort(positions.begin(), positions.end());
  for (int p : positions) _walk->seeds.push_back(_graph->nodes[p]);
}

ZOVPrtPropagationManager::~ZOVPrtPropagationManager() = default;

ZOVPrtPropagationManager::Graph::Graph(ZOVBody* iBody, double iTolerance) : body(iBody), tolerance(iTolerance) {
  LoadWorkSet();
  Simplify();
  DumpWorkSet();
}

// One edge node per edge of the body's wires, each end in a group of its own.
void ZOVPrtPropagationManager::Graph::LoadWorkSet() {
  ZOVBody* wires = body.get();
  if (!wires) return;
  int nbDomains = wires->GetNbDomains();
  for (int d = 1; d <= nbDomains; ++d) {
    ZOVWire* wire = dynamic_cast<ZOVWire*>(wires->GetDomain(d));
    if (!wire) continue;
    int nbEdges = wire->GetNbEdges();
    for (int e = 1; e <= nbEdges; ++e) {
      ZOVEdge* edge = wire->GetEdge(e);
      if (!edge) continue;
      EdgeNode* node = new EdgeNode;
      node->edge = edge;
      edge->GetVertices(node->start, node->end);
      node->startGroup = new VertexGroup;
      node->endGroup = new VertexGroup;
      if (node->start) node->startGroup->AddVertex(node->start);
      if (node->end) node->endGroup->AddVertex(node->end);
      node->startGroup->incident.push_back(node);
      node->endGroup->incident.push_back(node);
      nodesOfEdge[edge->GetBaseObject()].push_back((int)nodes.size());
      nodes.push_back(node);
      groups.push_back(node->startGroup);
      groups.push_back(node->endGroup);
    }
  }
}

void ZOVPrtPropagationManager::Graph::DumpWorkSet() const {}

ZOVPrtPropagationManager::Graph::~Graph() {
  for (EdgeNode* n : nodes) delete n;
  for (VertexGroup* g : groups) delete g;
}

namespace {

// Group B merges into group A when both have vertices and B holds one of A's vertices or their mean
// points are within the tolerance.
bool Merges(const VertexGroup* a, const VertexGroup* b, double iTolerance) {
  if (!a->vertices.Size() || !b->vertices.Size()) return false;
  for (ZOVVertex* v : b->vertices)
    if (a->vertices.Locate(v)) return true;
  double dx = a->x - b->x, dy = a->y - b->y, dz = a->z - b->z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= iTolerance;
}

void Absorb(VertexGroup* a, VertexGroup* b) {
  for (ZOVVertex* v : b->vertices)
    if (v) a->AddVertex(v);
  for (EdgeNode* n : b->incident) {
    if (n->startGroup == b)
      n->startGroup = a;
    else if (n->endGroup == b)
      n->endGroup = a;
    a->incident.push_back(n);
  }
  delete b;
}

typedef std::array<long long, 3> GridKey;
struct GridKeyHash {
  size_t operator()(const GridKey& k) const {
    return std::hash<long long>()(k[0]) ^ (std::hash<long long>()(k[1]) * 31) ^ (std::hash<long long>()(k[2]) * 1009);
  }
};

}  // namespace

// Each group, in list order, absorbs every later group that merges with it at the time it is met,
// later groups examined once each in increasing position (a merge changes the group's vertices and
// mean point for the groups after). The later groups worth a test are those holding one of the
// group's vertices and those whose mean lies in the grid cells (of the tolerance's size) around the
// group's mean: a later group is never changed before its own turn, so its vertices and mean are
// the ones indexed at the start.
void ZOVPrtPropagationManager::Graph::Simplify() {
  const int n = (int)groups.size();
  const double tol = tolerance;
  const bool grid = tol > 0.0 && std::isfinite(tol);
  auto keyOf = [tol](double x, double y, double z) {
    return GridKey{ZOVMathGridCell(x, tol), ZOVMathGridCell(y, tol), ZOVMathGridCell(z, tol)};
  };
  std::unordered_map<ZOVVertex*, std::vector<int>> byVertex;
  std::unordered_map<GridKey, std::vector<int>, GridKeyHash> byCell;
  for (int i = 0; i < n; ++i) {
    if (!groups[i]->vertices.Size()) continue;
    for (ZOVVertex* v : groups[i]->vertices) byVertex[v].push_back(i);
    if (grid) byCell[keyOf(groups[i]->x, groups[i]->y, groups[i]->z)].push_back(i);
  }
  std::vector<bool> gone(n, false);
  for (int i = 0; i < n; ++i) {
    VertexGroup* a = groups[i];
    if (gone[i] || !a->vertices.Size()) continue;
    for (int examined = i;;) {
      int next = n;
      auto consider = [&](int c) {
        if (c > examined && c < next && !gone[c] && Merges(a, groups[c], tol)) next = c;
      };
      if (grid) {
        for (ZOVVertex* v : a->vertices)
          for (int c : byVertex[v]) consider(c);
        GridKey k = keyOf(a->x, a->y, a->z);
        for (long long dx = -1; dx <= 1; ++dx)
          for (long long dy = -1; dy <= 1; ++dy)
            for (long long dz = -1; dz <= 1; ++dz) {
              auto it = byCell.find(GridKey{k[0] + dx, k[1] + dy, k[2] + dz});
              if (it != byCell.end())
                for (int c : it->second) consider(c);
            }
      } else {
        for (int c = examined + 1; c < n && next == n; ++c) consider(c);
      }
      if (next == n) break;
      Absorb(a, groups[next]);
      gone[next] = true;
      examined = next;
    }
  }
  std::vector<VertexGroup*> kept;
  for (int i = 0; i < n; ++i)
    if (!gone[i]) kept.push_back(groups[i]);
  groups.swap(kept);
}

void ZOVPrtPropagationManager::Run() {
  Walk& w = *_walk;
  w.count = 0;
  w.result.clear();
  w.reached.clear();
  for (EdgeNode* seed : w.seeds) {
    w.result.push_back(seed);
    w.reached.insert(seed);
    w.count += w.VisitGroup(seed->startGroup);
    w.count += w.VisitGroup(seed->endGroup);
  }
  // The first of equal nodes is kept.
  std::unordered_set<const EdgeNode*> seen;
  std::vector<EdgeNode*> unique;
  for (EdgeNode* n : w.result)
    if (seen.insert(n).second) unique.push_back(n);
  w.result.swap(unique);
}

int ZOVPrtPropagationManager::GetResult(ZOVListPtrZOVEdge& oEdges, ZOVListPtrZOVVertex* oVertices) {
  oEdges.RemoveAll();
  for (EdgeNode* n : _walk->result) {
    oEdges.Append(n->edge);
    if (oVertices) {
      for (VertexGroup* g : {n->startGroup, n->endGroup})
        if (_walk->StateOf(g) >= 4 && g->vertices.Size()) oVertices->Append(g->vertices[1]);
    }
  }
  if (oVertices) oVertices->RemoveDuplicates();
  return _walk->count;
}

void ZOVPrtPropagationManager::GetWorkSet(ZOVRawCollint& oValences, ZOVListPtrZOVEdge& oEdges, ZOVRawCollint& oEndCodes) {
  for (VertexGroup* g : _graph->groups) {
    oValences.Append((int)g->incident.size());
    for (EdgeNode* n : g->incident) {
      oEdges.Append(n->edge);
      oEndCodes.Append(n->startGroup == g ? 0 : n->endGroup == g ? 1 : -1);
    }
  }
}
