// Edge chains along the wires of a body.
#include "ZOVPrtPropagationManager.h"

#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "ZOVMathGridCell.h"
#include "ZOVToleranceServices.h"

namespace {

struct VertexGroup;

struct EdgeNode {
  virtual ~EdgeNode() = default;
  ZOVEdge* edge = nullptr;
  ZOVVertex* start = nullptr;
  ZOVVertex* end = nullptr;
  VertexGroup* startGroup = nullptr;
  VertexGroup* endGroup = nullptr;
};

struct VertexGroup {
  virtual ~VertexGroup() = default;
  ZOVListPtrZOVVertex vertices;
  ZOVRawCollPV incident;
  double x = 0.0, y = 0.0, z = 0.0;
  int state = 0;

  void AddVertex(ZOVVertex* iVertex) {
    ZOVMathPoint p = iVertex->GetMathPoint();
    double n = vertices.Size();
    x = (n * x + p.GetX()) / (n + 1);
    y = (n * y + p.GetY()) / (n + 1);
    z = (n * z + p.GetZ()) / (n + 1);
    vertices.Append(iVertex);
  }
};

EdgeNode* NodeAt(const ZOVRawCollPV& l, int i) { return static_cast<EdgeNode*>(l[i]); }
VertexGroup* GroupAt(const ZOVRawCollPV& l, int i) { return static_cast<VertexGroup*>(l[i]); }

int VisitGroup(VertexGroup* iGroup, ZOVRawCollPV& ioResult);

int VisitNode(EdgeNode* iNode, ZOVRawCollPV& ioResult) {
  ioResult.Append(iNode);
  return VisitGroup(iNode->startGroup, ioResult) + VisitGroup(iNode->endGroup, ioResult);
}

int VisitGroup(VertexGroup* iGroup, ZOVRawCollPV& ioResult) {
  int n = iGroup->incident.Size();
  if (n == 1) {
    iGroup->state = 3;
    return 0;
  }
  if (n == 2) {
    EdgeNode* next = nullptr;
    for (int i = 1; i <= 2 && !next; ++i)
      if (!ioResult.Locate(iGroup->incident[i])) next = NodeAt(iGroup->incident, i);
    iGroup->state = 1;
    return next ? VisitNode(next, ioResult) : 0;
  }
  int k = 0;
  for (int i = 1; i <= n; ++i)
    if (ioResult.Locate(iGroup->incident[i])) ++k;
  if (iGroup->state == 0) {
    if (k == 1) {
      iGroup->state = 7;
      return 1;
    }
    iGroup->state = 1;
    return 0;
  }
  if (k == 2) {
    iGroup->state = 1;
    return -1;
  }
  return 0;
}

}  // namespace

ZOVPrtPropagationManager::ZOVPrtPropagationManager(ZOVBody* iBody, ZOVListPtrZOVEdge& iSeedEdges)
    : _body(iBody), _seedEdges(iSeedEdges) {
  {
    ZOVBaseUnknown_var bodyObject(iBody);
    ZOVToleranceServices tolerances(bodyObject);
    _distanceTolerance = tolerances.GetToleranceForDistances(2);
  }
  _edgeNodes.RemoveAll();
  LoadWorkSet();
  Simplify();
}

ZOVPrtPropagationManager::~ZOVPrtPropagationManager() {
  for (int i = _edgeNodes.Size(); i >= 1; --i) delete NodeAt(_edgeNodes, i);
  for (int i = _vertexGroups.Size(); i >= 1; --i) delete GroupAt(_vertexGroups, i);
  _body = nullptr;
}

void ZOVPrtPropagationManager::LoadWorkSet() {
  if (!_body) return;
  int nbDomains = _body->GetNbDomains();
  for (int d = 1; d <= nbDomains; ++d) {
    ZOVWire* wire = dynamic_cast<ZOVWire*>(_body->GetDomain(d));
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
      node->startGroup->incident.Append(node);
      node->endGroup->incident.Append(node);
      _edgeNodes.Append(node);
      _vertexGroups.Append(node->startGroup);
      _vertexGroups.Append(node->endGroup);
      for (int s = 1; s <= _seedEdges.Size(); ++s) {
        ZOVEdge* seed = _seedEdges[s];
        if (seed && edge->IsEqual(seed)) {
          _seedNodes.Append(node);
          _seedEdges.RemoveValue(seed);
          break;
        }
      }
    }
  }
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
  for (int k = 1; k <= b->incident.Size(); ++k) {
    EdgeNode* n = NodeAt(b->incident, k);
    if (n->startGroup == b)
      n->startGroup = a;
    else if (n->endGroup == b)
      n->endGroup = a;
    a->incident.Append(n);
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
void ZOVPrtPropagationManager::Simplify() {
  const int n = _vertexGroups.Size();
  std::vector<VertexGroup*> groups(n);
  for (int i = 0; i < n; ++i) groups[i] = GroupAt(_vertexGroups, i + 1);
  const double tol = _distanceTolerance;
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
  _vertexGroups.RemoveAll();
  for (int i = 0; i < n; ++i)
    if (!gone[i]) _vertexGroups.Append(groups[i]);
}

void ZOVPrtPropagationManager::DumpWorkSet() {}

void ZOVPrtPropagationManager::Run() {
  _count = 0;
  _resultNodes.RemoveAll();
  for (int i = 1; i <= _seedNodes.Size(); ++i) {
    EdgeNode* seed = NodeAt(_seedNodes, i);
    _resultNodes.Append(seed);
    _count += VisitGroup(seed->startGroup, _resultNodes);
    _count += VisitGroup(seed->endGroup, _resultNodes);
  }
  _resultNodes.RemoveDuplicates();
}

int ZOVPrtPropagationManager::GetResult(ZOVListPtrZOVEdge& oEdges, ZOVListPtrZOVVertex* oVertices) {
  oEdges.RemoveAll();
  for (int i = 1; i <= _resultNodes.Size(); ++i) {
    EdgeNode* n = NodeAt(_resultNodes, i);
    oEdges.Append(n->edge);
    if (oVertices) {
      for (VertexGroup* g : {n->startGroup, n->endGroup})
        if (g->state >= 4 && g->vertices.Size()) oVertices->Append(g->vertices[1]);
    }
  }
  if (oVertices) oVertices->RemoveDuplicates();
  return _count;
}

void ZOVPrtPropagationManager::GetWorkSet(ZOVRawCollint& oValences, ZOVListPtrZOVEdge& oEdges, ZOVRawCollint& oEndCodes) {
  for (int i = 1; i <= _vertexGroups.Size(); ++i) {
    VertexGroup* g = GroupAt(_vertexGroups, i);
    oValences.Append(g->incident.Size());
    for (int k = 1; k <= g->incident.Size(); ++k) {
      EdgeNode* n = NodeAt(g->incident, k);
      oEdges.Append(n->edge);
      oEndCodes.Append(n->startGroup == g ? 0 : n->endGroup == g ? 1 : -1);
    }
  }
}
