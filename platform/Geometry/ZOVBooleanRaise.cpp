#define ZOV_FRAMEWORK_NAME "Geometry"
#include "ZOVBooleanRaise.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include "ZOVBooleanCheck.h"
#include "ZOVGeoFactory.h"
#include "ZOVOccTopTools.h"
#include "ZOVOccVolumeShares.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"

namespace {

long g_raises = 0;
long g_raised = 0;

const TopAbs_ShapeEnum kCellType[4] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};

int DimensionOf(TopAbs_ShapeEnum iType) {
  for (int d = 0; d < 4; ++d)
    if (kCellType[d] == iType) return d;
  return -1;
}

bool HasVertex(const TopoDS_Shape& s) { return !s.IsNull() && TopExp_Explorer(s, TopAbs_VERTEX).More(); }

// The box of a body's solids, enlarged by the gap; void when it has none.
Bnd_Box ToolBox(const ZOVBody* iTool, double iGap) {
  Bnd_Box box;
  for (const Bnd_Box& b : ZOVOccBodySolidBoxes(iTool)) box.Add(b);
  if (!box.IsVoid()) box.Enlarge(iGap);
  return box;
}

// The multi-tool history read per input cell: what the journal split writes.
struct Split {
  struct Cell {
    int input = 0, dimension = 0, position = 0;
  };
  struct Modified {
    Cell cell;
    std::vector<std::pair<int, int>> images;  // (dimension, position) in the result
    int tool = 0;                             // the journal it goes to (1-based)
  };
  TopTools_IndexedMapOfShape result[4];
  std::vector<Modified> modified;
  std::map<std::pair<int, int>, std::vector<Cell>> generated;  // result cell -> construction cells
  NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> toolOf;  // result sub-shape -> tool
  std::vector<bool> toolKept;  // a tool has a cell in the result

  bool Position(const TopoDS_Shape& s, int& oDim, int& oAt) const {
    oDim = DimensionOf(s.ShapeType());
    oAt = oDim < 0 ? 0 : result[oDim].FindIndex(s);
    return oAt > 0;
  }
  void MarkTool(const TopoDS_Shape& s, int iTool) {
    if (iTool) toolOf.Bind(s, iTool);
  }
  // The last tool whose cells a result cell holds (0 when none).
  int ToolIn(const TopoDS_Shape& iImage) const {
    int tool = 0;
    if (const int* t = toolOf.Seek(iImage)) tool = *t;
    for (TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_VERTEX})
      for (TopExp_Explorer ex(iImage, type); ex.More(); ex.Next())
        if (const int* t = toolOf.Seek(ex.Current())) tool = std::max(tool, *t);
    return tool;
  }

  // Reads the history of every input cell; false on a doubt.
  bool Read(BRepTools_History& iHistory, const std::vector<ZOVBody*>& iInputs) {
    toolKept.assign(iInputs.size(), false);
    int dim = 0, at = 0;
    for (int k = 0; k < (int)iInputs.size(); ++k)
      for (int d = 0; d <= 3; ++d)
        for (int i = 1, n = iInputs[k]->GetNbCells(d); i <= n; ++i) {
          const TopoDS_Shape s = ZOVOccCellShapeAt(iInputs[k], d, i);
          const Cell cell{k, d, i};
          for (TopTools_ListIteratorOfListOfShape it(iHistory.Generated(s)); it.More(); it.Next())
            if (Position(it.Value(), dim, at)) {
              generated[{dim, at}].push_back(cell);
              MarkTool(it.Value(), k);
            }
          if (result[d].Contains(s)) {
            MarkTool(s, k);
            if (k) toolKept[k] = true;
            continue;
          }
          Modified m{cell, {}, k};
          for (TopTools_ListIteratorOfListOfShape it(iHistory.Modified(s)); it.More(); it.Next())
            if (Position(it.Value(), dim, at) &&
                std::find(m.images.begin(), m.images.end(), std::make_pair(dim, at)) == m.images.end()) {
              m.images.emplace_back(dim, at);
              MarkTool(it.Value(), k);
              if (k) toolKept[k] = true;
            }
          modified.push_back(std::move(m));
        }
    return Attribute();
  }

  // Gives every body cell's change and every made cell a tool; false on a doubt.
  bool Attribute() {
    const int last = (int)toolKept.size() - 1;
    for (Modified& m : modified) {
      if (m.cell.input) continue;
      if (m.images.size() > 1) return false;  // split in pieces: named by its neighbours, one road each
      if (m.images.empty()) {
        m.tool = last;  // a deletion names nothing
        continue;
      }
      m.tool = ToolIn(result[m.images[0].first](m.images[0].second));
      if (!m.tool) return false;
    }
    for (const auto& [at, construction] : generated) {
      int tool = 0;
      for (const Cell& c : construction) tool = std::max(tool, c.input);
      if (!tool) return false;
    }
    return true;
  }
};

// The measures of each result of a raised run of iTools booleans, from the base's faces, the
// result's and the split: a base face no tool touches keeps its share; a plane base face in which
// tools made hole loops has, from the first of them on, its own loops' shares and those of the holes
// of the tools so far; a face of the result that a tool made or kept comes with that tool. False on
// a doubt: a base face deleted or split, a face placed or not on a plane where it changes, a loop of
// mixed tools or of edges the base lacks, a count that does not add up to the result's.
bool RunMeasures(const ZOVBody* iBase, const Split& iSplit, int iTools, ZOVOccDeferredBoolean::Measures& oMeasures) {
  std::vector<double> delta(iTools + 1, 0.0);  // the volume each tool adds ([0]: the base's)
  std::vector<int> faces(iTools + 1, 0);
  double magnitude = 0.0;
  int terms = 0;
  TopTools_IndexedMapOfShape baseFaces, baseEdges;
  TopExp::MapShapes(ZOVOccShape(iBase), TopAbs_FACE, baseFaces);
  TopExp::MapShapes(ZOVOccShape(iBase), TopAbs_EDGE, baseEdges);
  std::map<int, const Split::Modified*> changed;
  for (const Split::Modified& m : iSplit.modified)
    if (m.cell.input == 0 && m.cell.dimension == 2) changed[m.cell.position] = &m;
  std::set<int> images;
  const int nBase = iBase->GetNbCells(2);
  faces[0] = nBase;
  auto add = [&](double& ioSum, double iShare) {
    ioSum += iShare;
    magnitude += std::fabs(iShare);
    ++terms;
  };
  for (int i = 1; i <= nBase; ++i) {
    const TopoDS_Shape face = ZOVOccCellShapeAt(iBase, 2, i);
    if (!ZOVOccFaceMeasuredAlone(face)) return false;
    const double whole = ZOVOccFaceVolumeShare(face);
    auto c = changed.find(i);
    if (c == changed.end()) {
      if (!iSplit.result[2].Contains(face)) return false;
      add(delta[0], whole);
      continue;
    }
    const Split::Modified& m = *c->second;
    if (m.images.size() != 1 || m.images[0].first != 2) return false;
    images.insert(m.images[0].second);
    const TopoDS_Face image = TopoDS::Face(iSplit.result[2](m.images[0].second));
    TopLoc_Location location;
    Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(image, location));
    if (plane.IsNull() || !ZOVOccFaceMeasuredAlone(image) || BRep_Tool::NaturalRestriction(image)) return false;
    double own = 0.0;
    std::vector<std::pair<int, double>> holes;
    for (TopoDS_Iterator w(image.Oriented(TopAbs_FORWARD)); w.More(); w.Next()) {
      if (w.Value().ShapeType() != TopAbs_WIRE) return false;
      int tool = -1;
      for (TopoDS_Iterator e(w.Value()); e.More(); e.Next()) {
        const int* t = iSplit.toolOf.Seek(e.Value());
        const int at = t ? *t : 0;
        if ((tool >= 0 && at != tool) || (!at && !baseEdges.Contains(e.Value()))) return false;
        tool = at;
      }
      if (tool < 0 || tool > iTools) return false;
      const double share = ZOVOccLoopVolumeShare(image, plane, w.Value());
      magnitude += std::fabs(share);
      ++terms;
      if (tool)
        holes.emplace_back(tool, share);
      else
        own += share;
    }
    if (holes.empty()) return false;
    int first = iTools;
    for (const auto& h : holes) first = std::min(first, h.first);
    add(delta[0], whole);
    delta[first] += own - whole;
    for (const auto& h : holes) delta[h.first] += h.second;
  }
  for (int at = 1; at <= iSplit.result[2].Extent(); ++at) {
    const TopoDS_Shape& face = iSplit.result[2](at);
    if (images.count(at) || baseFaces.Contains(face)) continue;
    const int tool = iSplit.ToolIn(face);
    if (tool < 1 || tool > iTools || !ZOVOccFaceMeasuredAlone(face)) return false;
    add(delta[tool], ZOVOccFaceVolumeShare(face));
    ++faces[tool];
  }
  // Sums of the same shares in another order than the body's measure: each sum of n terms lies
  // within (n - 1) eps / 2 of the sum of their magnitudes from the exact one.
  const double bound = (terms + iTools + 2) * std::numeric_limits<double>::epsilon() * magnitude;
  oMeasures.assign(iTools, ZOVOccDeferredBoolean::Measure());
  double volume = delta[0];
  int count = faces[0];
  for (int k = 1; k <= iTools; ++k) {
    volume += delta[k];
    count += faces[k];
    oMeasures[k - 1].volume = volume;
    oMeasures[k - 1].faces = count;
    oMeasures[k - 1].bound = bound;
  }
  return count == iSplit.result[2].Extent();
}

// What was left for the end of a run of updates, while results are left.
struct LeftResults {
  bool on = false;
  std::vector<ZOVBody_var> bodies;  // left deferred, in order
  std::vector<std::pair<ZOVBody_var, ZOVOccDeferredBoolean::Measure>> raised;  // made by a raise since
};
LeftResults g_left;

}  // namespace

void ZOVDynBoolean::SetResultsLeft(int iOn) {
  g_left.on = iOn != 0;
  g_left.bodies.clear();
  g_left.raised.clear();
}

int ZOVDynBoolean::GetResultsLeft() { return g_left.on ? 1 : 0; }

bool ZOVDynBoolean::LeaveResult(ZOVBody* iBody) {
  if (!g_left.on || !iBody) return false;
  auto* maker = dynamic_cast<ZOVOccDeferredBoolean*>(ZOVOccDeferredOf(iBody));
  if (!maker || maker->Self() != iBody || !maker->IsRaisable()) return false;
  ZOVBody* input = maker->GetBody();
  if (ZOVOccDeferredOf(input) &&
      std::none_of(g_left.bodies.begin(), g_left.bodies.end(), [&](const ZOVBody_var& b) { return b.get() == input; }))
    return false;
  // Made by its own boolean when read on the way; the end of the run raises it again.
  maker->SetRaisable(false);
  g_left.bodies.emplace_back(iBody);
  return true;
}

void ZOVDynBoolean::MakeResultsLeft() {
  std::vector<ZOVBody_var> left;
  left.swap(g_left.bodies);
  for (const ZOVBody_var& b : left)
    if (auto* maker = dynamic_cast<ZOVOccDeferredBoolean*>(ZOVOccDeferredOf(b.get()))) maker->SetRaisable(true);
  // The last of each run first: the raise leaves the ones before it deferred.
  for (auto it = left.rbegin(); it != left.rend(); ++it) {
    auto* maker = dynamic_cast<ZOVOccDeferredBoolean*>(ZOVOccDeferredOf(it->get()));
    if (maker && maker->IsRaisable()) ZOVOccMakeDeferred(it->get());
  }
}

int ZOVDynBoolean::GetRaisedMeasures(const ZOVBody* iBody, double& oVolume, int& oFaces, double& oBound) {
  const ZOVOccDeferredBoolean::Measure* m = nullptr;
  int kind = 0;
  if (auto* maker = dynamic_cast<ZOVOccDeferredBoolean*>(ZOVOccDeferredOf(iBody))) {
    m = maker->GetRaisedMeasure();
    kind = 1;
  } else {
    for (const auto& r : g_left.raised)
      if (r.first.get() == iBody) {
        m = &r.second;
        kind = 2;
      }
  }
  if (!m) return 0;
  oVolume = m->volume;
  oFaces = m->faces;
  oBound = m->bound;
  return kind;
}

ZOVOccDeferredBoolean::ZOVOccDeferredBoolean(ZOVGeoFactory* iFactory, ZOVDynBooleanType iType, ZOVBody* iBody,
                                             ZOVBody* iTool, ZOVRoxJournalList* iJournal)
    : _factory(iFactory), _type(iType), _body(iBody), _tool(iTool), _journal(iJournal) {
  if (iJournal) _journalLife = iJournal->GetLifeToken();
}

ZOVOccDeferredBoolean::~ZOVOccDeferredBoolean() = default;

long ZOVDynBoolean::GetRaiseCount() { return g_raises; }
long ZOVDynBoolean::GetRaisedBooleanCount() { return g_raised; }

void ZOVOccDeferredBoolean::Make(ZOVBody* iBody) {
  if (ZOVRoxJournalList* j = Journal()) j->SetPending(nullptr);
  if (_raisable && TryRaise(iBody)) return;
  MakeSequential(iBody);
}

void ZOVOccDeferredBoolean::MakeSequential(ZOVBody* iBody) {
  _raise.reset();
  ZOVTopData data(nullptr, Journal());
  ZOVListPtrZOVBody tools;
  tools.Append(_tool);
  ZOVDynBoolean boolean(_factory, &data, _type, _body, tools);
  boolean.SetTarget(iBody);
  boolean.Run();
  _invariant = boolean.IsResultInvariant() != 0;
}

std::vector<ZOVOccDeferredBoolean*> ZOVOccDeferredBoolean::Run() {
  std::vector<ZOVOccDeferredBoolean*> run{this};
  for (ZOVBody* b = _body;;) {
    auto* p = dynamic_cast<ZOVOccDeferredBoolean*>(ZOVOccDeferredOf(b));
    if (!p || !p->_raisable || p->_type != _type || !p->GetOwner()) break;
    run.push_back(p);
    b = p->_body;
  }
  std::reverse(run.begin(), run.end());
  return run;
}

bool ZOVOccDeferredBoolean::TryRaise(ZOVBody* iBody) {
  if (!GetOwner() || !_factory) return false;
  std::vector<ZOVOccDeferredBoolean*> run = Run();
  if (run.size() < 2) return false;
  auto refuse = [&] {
    for (ZOVOccDeferredBoolean* r : run) r->_raisable = false;
    return false;
  };
  ZOVBody* base = run.front()->_body;
  if (!HasVertex(ZOVOccShape(base))) return refuse();
  const double gap = _factory->GetData()->distanceTol[0];
  std::vector<ZOVBody*> inputs{base};
  std::vector<Bnd_Box> boxes;
  TopTools_ListOfShape tools;
  bool sound = ZOVOccIsBodySound(base);
  for (ZOVOccDeferredBoolean* r : run) {
    const TopoDS_Shape& t = ZOVOccShape(r->_tool);
    if (!HasVertex(t)) return refuse();
    sound = sound && ZOVOccAreSolidsSound(_factory, t);
    inputs.push_back(r->_tool);
    boxes.push_back(ToolBox(r->_tool, gap));
    tools.Append(t);
  }
  if (!ZOVOccBoxesApart(boxes)) return refuse();
  if (_type == ZOVBooleanUnion) {
    // A tool apart from the body is added as it is by the road one by one (its cells kept whole).
    const std::vector<Bnd_Box>& solids = ZOVOccBodySolidBoxes(base);
    for (const Bnd_Box& t : boxes)
      if (std::all_of(solids.begin(), solids.end(), [&](const Bnd_Box& s) { return t.IsOut(s); })) return refuse();
  }
  std::unique_ptr<BRepAlgoAPI_BooleanOperation> op;
  if (_type == ZOVBooleanUnion)
    op.reset(new BRepAlgoAPI_Fuse);
  else
    op.reset(new BRepAlgoAPI_Cut);
  TopTools_ListOfShape args;
  args.Append(ZOVOccShape(base));
  op->SetArguments(args);
  op->SetTools(tools);
  op->SetNonDestructive(Standard_True);
  op->SetCheckInverted(!sound);
  Split split;
  TopoDS_Shape shape;
  try {
    op->Build();
    if (op->HasErrors() || !op->IsDone() || !HasVertex(op->Shape())) return refuse();
    // The result and its history outlive the operator, whose data (the intersections of every tool
    // with the body) is released before the check: the check's own maps would add to it at the peak.
    shape = op->Shape();
    Handle(BRepTools_History) history = op->History();
    if (history.IsNull()) return refuse();
    op.reset();
    // A result the check refuses is left to the booleans one by one (each checked on its own).
    std::vector<TopoDS_Shape> toolShapes;
    for (TopTools_ListIteratorOfListOfShape it(tools); it.More(); it.Next()) toolShapes.push_back(it.Value());
    std::string why;
    if (!ZOVOccCheckBooleanResult(_type, ZOVOccShape(base), toolShapes, shape, why)) return refuse();
    for (int d = 0; d <= 3; ++d) TopExp::MapShapes(shape, kCellType[d], split.result[d]);
    if (!split.Read(*history, inputs)) return refuse();
  } catch (const Standard_Failure&) {
    return refuse();
  }
  ZOVOccFillBody(iBody, shape);
  if (sound) ZOVOccMarkSolidsSound(_factory, shape);
  ZOVOccStorePlanePCurves(iBody, base);

  _raise.reset(new Raise);
  _raise->base = base;
  _raise->run = run;
  for (size_t k = 0; k < run.size(); ++k) {
    ZOVRoxJournalList* j = k + 1 == run.size() ? Journal() : nullptr;
    if (!j) {
      _raise->owned.emplace_back(new ZOVRoxJournalList());
      j = _raise->owned.back().get();
    }
    _raise->journals.push_back(j);
  }
  auto cellOf = [&](const Split::Cell& c) { return inputs[c.input]->GetCell(c.dimension, c.position); };
  bool lastChanges = split.toolKept.back();
  for (const Split::Modified& m : split.modified) {
    ZOVRoxJournalList* j = _raise->journals[m.tool - 1];
    if (m.images.empty()) {
      j->ReportDeletion(cellOf(m.cell));
      continue;
    }
    ZOVListPtrZOVGeometry images;
    for (const auto& [d, at] : m.images) images.Append(iBody->GetCell(d, at));
    j->ReportModification(cellOf(m.cell), images);
    lastChanges = lastChanges || (m.cell.input == 0 && m.tool == (int)run.size());
  }
  for (const auto& [at, construction] : split.generated) {
    int tool = 0;
    ZOVListPtrZOVGeometry cells;
    for (const Split::Cell& c : construction) {
      tool = std::max(tool, c.input);
      if (!cells.Locate(cellOf(c))) cells.Append(cellOf(c));
    }
    lastChanges = lastChanges || tool == (int)run.size();
    _raise->journals[tool - 1]->ReportCreation(cells, iBody->GetCell(at.first, at.second),
                                               new ZOVRoxJournalInfo(ZOVRoxInfoSection));
  }
  _invariant = !lastChanges;
  // The intermediate results are made by their own booleans when asked for.
  for (ZOVOccDeferredBoolean* r : run) r->_raisable = false;
  // While results are left, what each of them will measure.
  if (g_left.on) {
    auto measures = std::make_shared<Measures>();
    if (RunMeasures(base, split, (int)run.size(), *measures)) {
      for (size_t k = 0; k < run.size(); ++k) {
        run[k]->_measures = measures;
        run[k]->_stage = (int)k;
      }
      g_left.raised.emplace_back(ZOVBody_var(iBody), measures->back());
    }
  }
  ++g_raises;
  g_raised += (long)run.size();
  return true;
}

namespace {
int CellCount(const ZOVBody* iBody) {
  int n = 0;
  for (int d = 0; d <= 3; ++d) n += iBody->GetNbCells(d);
  return n;
}
// The boxes of a body's solids when its shape is made of solids alone (every cell then lies in one
// of them); null otherwise.
const std::vector<Bnd_Box>* SolidsBoxes(const ZOVBody* iBody) {
  const TopoDS_Shape& shape = ZOVOccShape(iBody);
  if (shape.IsNull()) return nullptr;
  if (shape.ShapeType() != TopAbs_SOLID) {
    if (shape.ShapeType() != TopAbs_COMPOUND) return nullptr;
    bool any = false;
    for (TopoDS_Iterator it(shape); it.More(); it.Next()) {
      if (it.Value().ShapeType() != TopAbs_SOLID) return nullptr;
      any = true;
    }
    if (!any) return nullptr;
  }
  return &ZOVOccBodySolidBoxes(iBody);
}
bool BoxesApart(const ZOVBody* iBody, const ZOVBody* iOther) {
  const std::vector<Bnd_Box>* a = SolidsBoxes(iBody);
  const std::vector<Bnd_Box>* b = a ? SolidsBoxes(iOther) : nullptr;
  if (!a || !b || a->empty() || b->empty()) return false;
  for (const Bnd_Box& x : *a)
    for (const Bnd_Box& y : *b)
      if (x.IsVoid() || y.IsVoid() || !x.IsOut(y)) return false;
  return true;
}
// Whether the two bodies have a cell in common. Bodies of solids whose boxes lie apart have none;
// else the smaller one's cells are looked up in the other (a tool's few cells in a body that grows
// along a run).
bool SharesACell(const ZOVBody* iBody, const ZOVBody* iOther) {
  if (BoxesApart(iBody, iOther)) return false;
  if (CellCount(iOther) < CellCount(iBody)) std::swap(iBody, iOther);
  int dim = 0, at = 0;
  for (int d = 0; d <= 3; ++d)
    for (int i = 1, n = iBody->GetNbCells(d); i <= n; ++i)
      if (ZOVOccCellPosition(iOther, ZOVOccCellShapeAt(iBody, d, i), dim, at)) return true;
  return false;
}
}  // namespace

bool ZOVOccDeferredMayHold(const ZOVBody* iDeferred, const ZOVBody* iBody) {
  if (!iBody) return false;
  for (const ZOVBody* b = iDeferred;;) {
    ZOVOccDeferredShape* maker = ZOVOccDeferredOf(b);
    if (!maker) return SharesACell(iBody, b);
    auto* boolean = dynamic_cast<ZOVOccDeferredBoolean*>(maker);
    if (!boolean) return true;  // nothing known of what it keeps
    if (SharesACell(iBody, boolean->GetTool())) return true;
    b = boolean->GetBody();
  }
}
