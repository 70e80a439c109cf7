// Planar disconnection engine: regions of a set of curves from their connections and two callbacks.
#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "ZOVDisconnectEngine.h"
#include "ZOVMetaClass.h"
#include "ZOVSoftwareConfiguration.h"

namespace {
ZOVMetaClass* MakeMeta(const char* iName, ZOVMetaClass* iBase) {
  ZOVMetaClass* mc = new ZOVMetaClass(iName, ZOVKindImplementation, iBase, nullptr, "Geometry", sizeof(void*));
  return fct_RegisterMetaObject(mc);
}

const int kMaxLoops = 10000;

// One traversal of a loop: skin cell indices and codes (0 along the cell, 1 against).
struct Loop {
  std::vector<int> cells;
  std::vector<int> codes;
};

void Reverse(Loop& ioLoop) {
  std::reverse(ioLoop.cells.begin(), ioLoop.cells.end());
  std::reverse(ioLoop.codes.begin(), ioLoop.codes.end());
  for (int& c : ioLoop.codes) c = 1 - c;
}

// Starts the loop at its first registered cell.
void Rotate(Loop& ioLoop) {
  if (ioLoop.cells.empty()) return;
  size_t k = std::min_element(ioLoop.cells.begin(), ioLoop.cells.end()) - ioLoop.cells.begin();
  std::rotate(ioLoop.cells.begin(), ioLoop.cells.begin() + k, ioLoop.cells.end());
  std::rotate(ioLoop.codes.begin(), ioLoop.codes.begin() + k, ioLoop.codes.end());
}
// A region: its outer loop and its holes, in the connected set of its outer loop.
struct Candidate {
  Loop outer;
  std::vector<Loop> holes;
  int set;
};
}  // namespace

ZOVMetaClass* ZOVRoxVirtual::GetMetaClass() const {
  static ZOVMetaClass* m = MakeMeta("ZOVRoxVirtual", nullptr);
  return m;
}

ZOVRoxVirtual::~ZOVRoxVirtual() = default;

ZOVDisconnectSkinCell* ZOVDisconnectCell::GetSkinCell(int iIndex, int& oCode, int& oLoop) const {
  if (iIndex < 0 || iIndex >= (int)_cells.size()) return nullptr;
  oCode = _cells[iIndex].code;
  oLoop = _cells[iIndex].loop;
  return _cells[iIndex].cell;
}

ZOVDisconnectEngine::ZOVDisconnectEngine(ZOVSoftwareConfiguration* iConfiguration) : _config(iConfiguration) {
  if (_config) _config->AddRef();
}

ZOVDisconnectEngine::~ZOVDisconnectEngine() {
  if (_config) _config->Release();
}

ZOVMetaClass* ZOVDisconnectEngine::GetMetaClass() const {
  static ZOVMetaClass* m = MakeMeta("ZOVDisconnectEngine", ZOVRoxVirtual::GetMetaClass());
  return m;
}

size_t ZOVDisconnectEngine::GetDynamicMemoryBytes() const {
  size_t n = _skins.size() * sizeof(ZOVDisconnectSkinCell);
  for (const Connection& c : _connections) n += sizeof(Connection) + 2 * c.cells.size() * sizeof(int);
  for (const auto& r : _regions) n += sizeof(ZOVDisconnectCell) + r->_cells.size() * sizeof(ZOVDisconnectCell::Entry);
  return n;
}

ZOVDisconnectSkinCell* ZOVDisconnectEngine::AddSkinCell(ZOVDisconnectClientId iClientId) {
  _skins.emplace_back(new ZOVDisconnectSkinCell(iClientId, (int)_skins.size()));
  return _skins.back().get();
}

HRESULT ZOVDisconnectEngine::AddConnection(int iNb, ZOVDisconnectSkinCell* const* iCells, const int* iCodes) {
  if (iNb < 0 || (iNb > 0 && (!iCells || !iCodes))) return E_INVALIDARG;
  Connection c;
  for (int i = 0; i < iNb; ++i) {
    ZOVDisconnectSkinCell* s = iCells[i];
    if (!s || s->GetIndex() < 0 || s->GetIndex() >= (int)_skins.size() || _skins[s->GetIndex()].get() != s)
      return E_INVALIDARG;
    c.cells.push_back(s->GetIndex());
    c.codes.push_back(iCodes[i]);
  }
  _connections.push_back(c);
  return S_OK;
}

ZOVDisconnectCell* ZOVDisconnectEngine::GetDisconnectCell(int iIndex) const {
  return iIndex >= 0 && iIndex < (int)_regions.size() ? _regions[iIndex].get() : nullptr;
}

int ZOVDisconnectEngine::IsContainedCB(ZOVDisconnectClientId, int, const ZOVDisconnectClientId*) const { return 0; }
int ZOVDisconnectEngine::IsSetEnclosingSkinCellsCB(int, const ZOVDisconnectClientId*) const { return 1; }
int ZOVDisconnectEngine::IsMatterInsideCB(int, const ZOVDisconnectClientId*, const int*) const { return 0; }
void ZOVDisconnectEngine::ReviewCandidateDisconnectCellsCB(int) {}
void ZOVDisconnectEngine::DisconnectCellCreationCB(ZOVDisconnectCell*) {}
void ZOVDisconnectEngine::DisconnectCellCreationCB(ZOVDisconnectCell*, int) {}
void ZOVDisconnectEngine::DumpCB() const {}

// One disconnection: the graph of the skin cells through their connections, its loops, and the
// regions they bound.
struct ZOVDisconnectEngine::RunSteps {
  explicit RunSteps(ZOVDisconnectEngine& iEngine) : op(iEngine), n((int)iEngine._skins.size()) {}
  ZOVDisconnectEngine& op;
  const int n;
  std::vector<std::array<int, 2>> ends;  // ends[i][0] start node, ends[i][1] end node
  int nbNodes = 0;
  std::vector<std::vector<std::pair<int, int>>> at;  // node -> (cell, side)
  std::vector<int> parent;                           // connected sets of nodes
  std::vector<Loop> loops;
  std::set<std::vector<int>> seen;
  std::vector<bool> used, onPath;
  Loop path;
  std::vector<int> pathOf, pathParent;
  std::vector<int> representatives;  // one cell per path
  std::vector<int> sets;             // connected sets with a loop
  std::vector<int> faces;            // loop indices
  std::vector<int> outerOf;          // loop index per set

  int Root(int i) { return parent[i] == i ? i : parent[i] = Root(parent[i]); }
  int PathRoot(int i) { return pathParent[i] == i ? i : pathParent[i] = PathRoot(pathParent[i]); }
  int SetOf(int cell) { return Root(ends[cell][0]); }
  std::vector<ZOVDisconnectClientId> Ids(const Loop& l) const {
    std::vector<ZOVDisconnectClientId> v;
    for (int c : l.cells) v.push_back(op._skins[c]->GetClientId());
    return v;
  }
  bool Contains(const Loop& l, int cell) const {
    std::vector<ZOVDisconnectClientId> v = Ids(l);
    return op.IsContainedCB(op._skins[cell]->GetClientId(), (int)v.size(), v.data()) != 0;
  }
  bool OnLoop(const Loop& l, int rep) const {
    for (int c : l.cells)
      if (pathOf[c] == rep) return true;
    return false;
  }

  void BuildGraph() {
    // Nodes: one per connection, then one per free end. ends[i][0] start node, ends[i][1] end node.
    ends.assign(n, {-1, -1});
    for (const Connection& c : op._connections) {
      int node = nbNodes++;
      for (size_t k = 0; k < c.cells.size(); ++k) {
        int i = c.cells[k], code = c.codes[k];
        if (code != 0 && code != 1) continue;
        int side = ends[i][code] < 0 ? code : 1 - code;
        if (ends[i][side] < 0) ends[i][side] = node;
      }
    }
    for (auto& e : ends)
      for (int& x : e)
        if (x < 0) x = nbNodes++;
    // Incidence: node -> (cell, side).
    at.assign(nbNodes, {});
    for (int i = 0; i < n; ++i)
      for (int s = 0; s < 2; ++s) at[ends[i][s]].emplace_back(i, s);
    // Connected sets of cells.
    parent.assign(nbNodes, 0);
    for (int i = 0; i < nbNodes; ++i) parent[i] = i;
    for (int i = 0; i < n; ++i) parent[Root(ends[i][0])] = Root(ends[i][1]);
  }
  // The cycles through node, from start on, none through a node below start.
  void Walk(int start, int node) {
    if ((int)loops.size() >= kMaxLoops * 4) return;
    for (const auto& [cell, side] : at[node]) {
      if (used[cell]) continue;
      int other = ends[cell][1 - side];
      if (other < start) continue;
      used[cell] = true;
      path.cells.push_back(cell);
      path.codes.push_back(side);  // leaving by its start: along the cell
      if (other == start) {
        std::vector<int> key = path.cells;
        std::sort(key.begin(), key.end());
        if (seen.insert(key).second) loops.push_back(path);
      } else if (!onPath[other]) {
        onPath[other] = true;
        Walk(start, other);
        onPath[other] = false;
      }
      path.cells.pop_back();
      path.codes.pop_back();
      used[cell] = false;
    }
  }
  void FindLoops() {
    // Loops: simple cycles, each found from its least node and kept once (by its set of cells).
    used.assign(n, false);
    onPath.assign(nbNodes, false);
    for (int s = 0; s < nbNodes; ++s) {
      onPath[s] = true;
      Walk(s, s);
      onPath[s] = false;
    }
    if ((int)loops.size() > kMaxLoops) loops.resize(kMaxLoops);
    for (Loop& l : loops) Rotate(l);
  }
  void FindPaths() {
    // Cells on some loop, and the paths they form (chains through nodes met by two looped cells).
    std::vector<bool> looped(n, false);
    for (const Loop& l : loops)
      for (int c : l.cells) looped[c] = true;
    pathOf.assign(n, -1);
    pathParent.assign(n, 0);
    for (int i = 0; i < n; ++i) pathParent[i] = i;
    for (int node = 0; node < nbNodes; ++node) {
      std::vector<int> in;
      for (const auto& cs : at[node])
        if (looped[cs.first]) in.push_back(cs.first);
      if (in.size() == 2) pathParent[PathRoot(in[0])] = PathRoot(in[1]);
    }
    // One representative cell per path, per connected set.
    for (int i = 0; i < n; ++i)
      if (looped[i] && PathRoot(i) == i) representatives.push_back(i);
    for (int i = 0; i < n; ++i)
      if (looped[i]) pathOf[i] = PathRoot(i);
  }
  void ClassifyLoops() {
    // Per connected set: its face loops and its outer loop.
    for (const Loop& l : loops)
      if (std::find(sets.begin(), sets.end(), SetOf(l.cells[0])) == sets.end()) sets.push_back(SetOf(l.cells[0]));
    outerOf.assign(sets.size(), -1);
    for (size_t k = 0; k < sets.size(); ++k) {
      for (size_t li = 0; li < loops.size(); ++li) {
        const Loop& l = loops[li];
        if (SetOf(l.cells[0]) != sets[k]) continue;
        bool empty = true, all = true;
        for (int rep : representatives) {
          if (SetOf(rep) != sets[k] || OnLoop(l, rep)) continue;
          if (Contains(l, rep))
            empty = false;
          else
            all = false;
        }
        if (empty) faces.push_back((int)li);
        if (all && outerOf[k] < 0) outerOf[k] = (int)li;
      }
    }
  }
  std::vector<Candidate> Candidates() {
    // Candidates, oriented so that matter lies on the side of their first code.
    std::vector<Candidate> candidates;
    for (int li : faces) {
      Loop l = loops[li];
      std::vector<ZOVDisconnectClientId> v = Ids(l);
      if (!op.IsSetEnclosingSkinCellsCB((int)v.size(), v.data())) continue;
      if (!op.IsMatterInsideCB((int)v.size(), v.data(), l.codes.data())) {
        Reverse(l);
        Rotate(l);
      }
      Candidate c;
      c.outer = l;
      c.set = SetOf(l.cells[0]);
      candidates.push_back(c);
    }
    // Holes: outer loops of other sets inside the region and inside no other such set.
    for (Candidate& c : candidates) {
      std::vector<size_t> inside;
      for (size_t k = 0; k < sets.size(); ++k)
        if (sets[k] != c.set && outerOf[k] >= 0 && Contains(c.outer, loops[outerOf[k]].cells[0])) inside.push_back(k);
      for (size_t k : inside) {
        bool direct = true;
        for (size_t k2 : inside)
          if (k2 != k && Contains(loops[outerOf[k2]], loops[outerOf[k]].cells[0])) direct = false;
        if (!direct) continue;
        Loop h = loops[outerOf[k]];
        std::vector<ZOVDisconnectClientId> v = Ids(h);
        // Matter lies outside a hole.
        if (op.IsMatterInsideCB((int)v.size(), v.data(), h.codes.data())) {
          Reverse(h);
          Rotate(h);
        }
        c.holes.push_back(h);
      }
    }
    return candidates;
  }
};

void ZOVDisconnectEngine::Disconnect() {
  _regions.clear();
  if (_skins.empty()) return;
  RunSteps run(*this);
  run.BuildGraph();
  run.FindLoops();
  run.FindPaths();
  run.ClassifyLoops();
  std::vector<Candidate> candidates = run.Candidates();
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.outer.cells[0] < b.outer.cells[0]; });
  ReviewCandidateDisconnectCellsCB((int)candidates.size());
  for (const Candidate& c : candidates) {
    std::unique_ptr<ZOVDisconnectCell> r(new ZOVDisconnectCell);
    auto add = [&](const Loop& l, int loop) {
      for (size_t k = 0; k < l.cells.size(); ++k) r->_cells.push_back({_skins[l.cells[k]].get(), l.codes[k], loop});
    };
    add(c.outer, 0);
    for (size_t h = 0; h < c.holes.size(); ++h) add(c.holes[h], (int)h + 1);
    r->_nbLoops = 1 + (int)c.holes.size();
    _regions.push_back(std::move(r));
    DisconnectCellCreationCB(_regions.back().get());
    DisconnectCellCreationCB(_regions.back().get(), (int)_regions.size() - 1);
  }
}
