// Edge chains along the wires of a body.
#include "ZOVPrtPropagationManager.h"

#include <cmath>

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

void ZOVPrtPropagationManager::Simplify() {
  for (int i = 1; i <= _vertexGroups.Size(); ++i) {
    VertexGroup* a = GroupAt(_vertexGroups, i);
    for (int j = i + 1; j <= _vertexGroups.Size();) {
      VertexGroup* b = GroupAt(_vertexGroups, j);
      bool merge = false;
      if (a->vertices.Size() && b->vertices.Size()) {
        for (ZOVVertex* v : b->vertices)
          if (a->vertices.Locate(v)) {
            merge = true;
            break;
          }
        if (!merge) {
          double dx = a->x - b->x, dy = a->y - b->y, dz = a->z - b->z;
          merge = std::sqrt(dx * dx + dy * dy + dz * dz) <= _distanceTolerance;
        }
      }
      if (!merge) {
        ++j;
        continue;
      }
      _vertexGroups.RemovePosition(j);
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
  }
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
