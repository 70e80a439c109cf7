#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfProcReport.h"
#include "ZOVBrpScope.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfModel.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVBooleanRaise.h"
#include "ZOVOccAccess.h"
#include "ZOVRoxJournal.h"
#include "ZOVSpecObject.h"
#include "ZOVTopData.h"

const char MfKeyNone[] = "None";
const char MfKeyExtrudedFrom[] = "ExtrudedFrom";
const char MfKeyBottom[] = "Bottom";
const char MfKeyBottomGeometry[] = "BottomGeometry";
const char MfKeyTop[] = "Top";
const char MfKeyTopGeometry[] = "TopGeometry";
const char MfKeyStart[] = "Start";
const char MfKeyEnd[] = "End";
const char MfKeyNoCopy[] = "NoCopy";

ZOVImplementClass(ZOVMfProcReportExt, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIMfProcReport, ZOVMfProcReportExt);

ZOVReportInternalError::ZOVReportInternalError(const char* iKey, const char* iParam1, const char* iParam2)
    : ZOVMfErrInternalError(iKey, "ZOVMfNaming", 0x6001) {
  if (iParam1) AddNLSParameter(iParam1);
  if (iParam2) AddNLSParameter(iParam2);
}

const std::vector<std::string>* ZOVMfNameTable::Find(unsigned int iCellTag) const {
  auto it = names.find(iCellTag);
  if (it != names.end()) return &it->second;
  if (std::binary_search(hidden.begin(), hidden.end(), iCellTag)) return nullptr;
  for (size_t k = shared.size(); k-- > 0;) {
    auto at = shared[k]->find(iCellTag);
    if (at != shared[k]->end()) return &at->second;
  }
  return nullptr;
}

void ZOVMfNameTable::InheritFrom(const ZOVMfNameTable& iBase) {
  shared = iBase.shared;
  if (!iBase.names.empty()) shared.push_back(std::make_shared<const Level>(iBase.names));
  // What the base hid stays hidden, but for the cells it names itself.
  hidden.clear();
  for (unsigned int tag : iBase.hidden)
    if (!iBase.names.count(tag)) hidden.push_back(tag);
  // Levels merge as a binary counter's digits: each name is copied a logarithmic number of times.
  while (shared.size() >= 2 && shared.back()->size() >= shared[shared.size() - 2]->size()) {
    auto merged = std::make_shared<Level>(*shared[shared.size() - 2]);
    for (const auto& [tag, v] : *shared.back()) (*merged)[tag] = v;  // the later level's names win
    shared.pop_back();
    shared.back() = std::move(merged);
  }
}

void ZOVMfNameTable::Hide(std::vector<unsigned int> iTags) {
  iTags.insert(iTags.end(), hidden.begin(), hidden.end());
  std::sort(iTags.begin(), iTags.end());
  iTags.erase(std::unique(iTags.begin(), iTags.end()), iTags.end());
  hidden = std::move(iTags);
}

// ---------------------------------------------------------------------------------------------
// Name grammar

namespace {

// Splits a name at depth 0 into its core, its neighbour suffix ("[...]" after '&') and its marks.
void SplitName(const std::string& iName, std::string& oCore, std::string& oSuffix, std::vector<std::string>* oMarks) {
  oCore.clear();
  oSuffix.clear();
  int depth = 0;
  size_t i = 0;
  for (; i < iName.size(); ++i) {
    char c = iName[i];
    if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
    else if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
    else if (depth == 0 && (c == '&' || c == '~')) break;
  }
  oCore = iName.substr(0, i);
  if (i < iName.size() && iName[i] == '&') {
    size_t start = ++i;
    depth = 0;
    for (; i < iName.size(); ++i) {
      char c = iName[i];
      if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
      else if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
      else if (depth == 0 && c == '~') break;
    }
    oSuffix = iName.substr(start, i - start);
  }
  if (!oMarks) return;
  while (i < iName.size() && iName[i] == '~') {
    size_t start = ++i;
    depth = 0;
    for (; i < iName.size(); ++i) {
      char c = iName[i];
      if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
      else if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
      else if (depth == 0 && c == '~') break;
    }
    oMarks->push_back(iName.substr(start, i - start));
  }
}

std::string Join(const std::vector<std::string>& iParts, const char* iSeparator) {
  std::string s;
  for (size_t i = 0; i < iParts.size(); ++i) {
    if (i) s += iSeparator;
    s += iParts[i];
  }
  return s;
}

void SortUnique(std::vector<std::string>& ioParts) {
  std::sort(ioParts.begin(), ioParts.end());
  ioParts.erase(std::unique(ioParts.begin(), ioParts.end()), ioParts.end());
}

void AppendUnique(std::vector<std::string>& ioNames, const std::string& iName) {
  if (std::find(ioNames.begin(), ioNames.end(), iName) == ioNames.end()) ioNames.push_back(iName);
}

const char* RoleName(int iInfo) {
  switch (iInfo) {
    case ZOVRoxInfoNone: return "Created";
    case ZOVRoxInfoStart: return "Start";
    case ZOVRoxInfoEnd: return "End";
    case ZOVRoxInfoLateral: return "Lateral";
    case ZOVRoxInfoSection: return "Section";
    case ZOVRoxInfoFace: return "Face";
    case ZOVRoxInfoCopy: return "Copy";
    default: return nullptr;
  }
}

const char kDimLetter[4] = {'V', 'E', 'F', 'C'};

ZOVCell* AsCell(ZOVGeometry* iObject) {
  return (iObject && iObject->IsATypeOf(ZOVCellType)) ? static_cast<ZOVCell*>(iObject) : nullptr;
}

ZOVBody* FirstBody(ZOVListValZOVBaseUnknown_var& iList) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (ZOVBody* b = dynamic_cast<ZOVBody*>(iList[i].get())) return b;
  return nullptr;
}

ZOVBaseUnknown* AsUnknown(ZOVSpecObject* iObject) { return static_cast<ZOVISpecObject*>(iObject); }

}  // namespace

std::string ZOVMfNaming::Identity(const std::string& iName) {
  std::string core, suffix;
  SplitName(iName, core, suffix, nullptr);
  return suffix.empty() ? core : core + "&" + suffix;
}

void ZOVMfNaming::SplitIdentity(const std::string& iName, std::string& oCore, std::string& oSuffix) {
  SplitName(iName, oCore, oSuffix, nullptr);
}

bool ZOVMfNaming::Designates(const std::string& iReference, const std::string& iName) {
  std::string c1, s1, c2, s2;
  SplitName(iReference, c1, s1, nullptr);
  SplitName(iName, c2, s2, nullptr);
  if (c1 != c2) return false;
  return s1.empty() || s2.empty() || s1 == s2;
}

std::vector<std::string> ZOVMfNaming::Sources(const std::string& iName) {
  std::vector<std::string> out;
  std::string core, suffix;
  SplitName(iName, core, suffix, nullptr);
  if (core.size() < 2 || core[0] != '#' || core.back() != ')') return out;
  // The arguments are the last group: "#F:Inst(1,0)(a1,a2)" has a role with its own parentheses.
  int depth = 0;
  size_t open = std::string::npos;
  for (size_t i = core.size(); i-- > 0;) {
    const char c = core[i];
    if (c == ')' || c == ']' || c == '}' || c == '>') ++depth;
    else if ((c == '(' || c == '[' || c == '{' || c == '<') && --depth == 0) {
      open = i;
      break;
    }
  }
  const size_t colon = core.find(':');
  if (open == std::string::npos || colon == std::string::npos || colon > open || core[open] != '(') return out;
  depth = 0;
  size_t start = open + 1;
  for (size_t i = start; i + 1 < core.size(); ++i) {
    const char c = core[i];
    if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
    else if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
    else if (depth == 0 && c == ',') {
      out.push_back(core.substr(start, i - start));
      start = i + 1;
    }
  }
  if (core.size() - 1 > start) out.push_back(core.substr(start, core.size() - 1 - start));
  return out;
}

std::string ZOVMfNaming::PositionName(ZOVMfProcReportExt* iReport, int iBody, int iDimension, int iPosition) {
  std::string id = iReport ? "#" + std::to_string(iReport->GetNamingIdentifier()) : "#?";
  return id + "/" + (iBody > 1 ? "b" + std::to_string(iBody) + "/" : std::string()) + kDimLetter[iDimension] +
         std::to_string(iPosition);
}

ZOVSpecObject* ZOVMfNaming::FeatureOf(ZOVBaseUnknown* iObject) {
  ZOVSpecObject* s = ZOVSpecObject::NativeOf(iObject);
  if (!s) return nullptr;
  if (s->IsSubTypeOf(MfSolidGeom) || s->IsSubTypeOf("MechanicalResult"))
    if (ZOVSpecObject* p = s->GetProducer()) return p;
  return s;
}

ZOVBody* ZOVMfNaming::GetBody(ZOVBaseUnknown* iFeature, int iReportType) {
  ZOVSpecObject* f = FeatureOf(iFeature);
  if (!f) return nullptr;
  if (iReportType == MfShapeReport) {
    ZOVIShapeFeatureBody_var sb(AsUnknown(f));
    if (!sb) return nullptr;
    ZOVListValZOVBaseUnknown_var* shapes = sb->GetShape(nullptr);
    ZOVBody* b = shapes ? FirstBody(*shapes) : nullptr;
    delete shapes;  // the body stays held by the feature
    return b;
  }
  ZOVListValZOVBaseUnknown_var bodies;
  if (ZOVSpecObject* r = ZOVMfModel::ResultOutOf(f)) {
    ZOVMfModel::ListBodies(r, nullptr, bodies);
  } else {
    ZOVListValZOVBaseUnknown_var* held = f->GetImplementationValue("ZOVBody");
    if (held) bodies.Append(*held);
    delete held;
  }
  return FirstBody(bodies);
}

// ---------------------------------------------------------------------------------------------
// Naming of a body from the report

class ZOVMfNamer {
 public:
  // A journal and the naming identifier ("#N") of the feature whose items it holds.
  using Journals = std::vector<std::pair<ZOVRoxJournalList*, std::string>>;

  ZOVMfNamer(ZOVMfProcReportExt& iReport, const std::vector<ZOVRoxJournalList*>& iJournals,
             const std::unordered_map<unsigned int, std::string>* iGiven = nullptr)
      : ZOVMfNamer(iReport, iReport._inputs, Own(iReport, iJournals), iGiven) {}

  // Names from these objects (the report's own, or a raise's) and journals.
  ZOVMfNamer(ZOVMfProcReportExt& iReport, const std::vector<ZOVMfProcReportExt::Input>& iInputs,
             const Journals& iJournals, const std::unordered_map<unsigned int, std::string>* iGiven = nullptr)
      : _report(iReport), _inputs(iInputs), _given(iGiven) {
    _feat = "#" + std::to_string(iReport.GetNamingIdentifier());
    // Result-in names what comes from it unchanged even when the build does not list it.
    if (ZOVSpecObject* f = iReport.GetFeature()) {
      ZOVISpecObject_var in;
      ZOVIShapeInOutAccess_var io(AsUnknown(f));
      if (io)
        in = io->GetFeatureInOnCurrentContext();
      else if (ZOVSpecObject* r = ZOVMfModel::ResultInOf(f))
        in = ZOVSpecObject::Dispatch(r);
      ZOVSpecObject* producer = in ? ZOVMfNaming::FeatureOf(in) : nullptr;
      bool listed = false;
      for (const auto& input : _inputs)
        listed = listed || (input.object && ZOVMfNaming::FeatureOf(input.object) == producer);
      if (producer && producer != f && !listed) {
        _resultIn.object = in;
        _resultIn.key = MfKeyNone;
      }
    }
    for (const auto& [j, feat] : iJournals) {
      ZOVListPtrZOVRoxJournalItem items;
      j->GetItems(items);
      for (ZOVRoxJournalItem* item : items) {
        if (feat != _feat) _itemFeat[item] = feat;
        const ZOVListPtrZOVGeometry* lasts = item->GetLastObjs();
        for (int i = 1; i <= lasts->Size(); ++i)
          if (ZOVCell* c = AsCell((*lasts)[i])) {
            std::vector<ZOVRoxJournalItem*>& v = _index[c->GetPersistentTag()];
            if (std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
            _lasts.push_back(c);
          }
      }
    }
  }

  // Names every cell of the body; when it extends the body of an object whose names all its cells
  // keep (Base), only the cells it adds are named and the others' names are shared.
  void Name(ZOVBody* iBody, ZOVMfNameTable& oTable) {
    _named = iBody;
    oTable.Clear();
    oTable.bodyTag = iBody->GetPersistentTag();
    struct Named {
      ZOVCell* cell;
      std::vector<std::string> names;
      bool local;
    };
    int kept[4] = {0, 0, 0, 0};
    const ZOVMfNameTable* base = (_given || s_fullNaming) ? nullptr : Base(iBody, kept);
    PartialBase partial;
    std::vector<bool> keeps[4];
    if (!base && !_given && !s_fullNaming) partial = FindPartialBase(iBody, keeps);
    if (partial.table) base = partial.table;
    std::vector<Named> cells[4];
    std::unordered_map<unsigned int, size_t> position[4];
    for (int dim = 3; dim >= 0; --dim) {
      int nb = iBody->GetNbCells(dim);
      for (int p = kept[dim] + 1; p <= nb; ++p) {
        if (partial.table && keeps[dim][p - 1]) continue;
        ZOVCell* c = iBody->GetCell(dim, p);
        Named n{c, {}, false};
        n.names = Full(c, &n.local);
        position[dim][c->GetPersistentTag()] = cells[dim].size();
        cells[dim].push_back(std::move(n));
      }
    }
    // Neighbour names: faces around an edge, edges around a vertex, vertices of an edge.
    auto around = [&](ZOVCell* iCell, int iDim, bool iBounded) {
      std::vector<std::string> parts;
      ZOVListPtrZOVCell near;
      if (iBounded)
        iCell->GetBoundedCells(near);
      else
        iCell->GetBorderCells(near);
      for (ZOVCell* n : near) {
        auto it = position[iDim].find(n->GetPersistentTag());
        if (it != position[iDim].end()) {
          parts.push_back(ZOVMfNaming::Identity(cells[iDim][it->second].names[0]));
        } else if (const std::vector<std::string>* v = base ? base->Find(n->GetPersistentTag()) : nullptr) {
          if (!v->empty()) parts.push_back(ZOVMfNaming::Identity((*v)[0]));
        }
      }
      SortUnique(parts);
      return Join(parts, ",");
    };
    // Cells this report names alike (edges, then vertices) get the names of their neighbours.
    for (int dim = 1; dim >= 0; --dim) {
      std::map<std::string, std::vector<size_t>> groups;
      for (size_t i = 0; i < cells[dim].size(); ++i)
        if (cells[dim][i].local) groups[ZOVMfNaming::Identity(cells[dim][i].names[0])].push_back(i);
      for (auto& g : groups) {
        if (g.second.size() < 2) continue;
        std::vector<std::string> keys;
        for (size_t i : g.second) keys.push_back(around(cells[dim][i].cell, dim + 1, true));
        std::vector<std::string> sorted = keys;
        SortUnique(sorted);
        if (dim == 1 && sorted.size() < keys.size())
          for (size_t k = 0; k < keys.size(); ++k) keys[k] += "|" + around(cells[dim][g.second[k]].cell, 0, false);
        for (size_t k = 0; k < keys.size(); ++k) {
          std::string& primary = cells[dim][g.second[k]].names[0];
          primary = ZOVMfNaming::Identity(primary) + "&[" + keys[k] + "]";
        }
      }
    }
    for (int dim = 0; dim <= 3; ++dim)
      for (Named& n : cells[dim]) oTable.names[n.cell->GetPersistentTag()] = std::move(n.names);
    if (base) oTable.InheritFrom(*base);
    if (partial.table) oTable.Hide(CellsLeft(partial.body, iBody));
  }

  // Test hook: every body named cell by cell.
  static bool s_fullNaming;
  static bool s_objectScan;

 private:
  static Journals Own(ZOVMfProcReportExt& iReport, const std::vector<ZOVRoxJournalList*>& iJournals) {
    Journals out;
    for (ZOVRoxJournalList* j : iJournals) out.emplace_back(j, "#" + std::to_string(iReport.GetNamingIdentifier()));
    return out;
  }

  // The identifier of the feature whose journal holds the item.
  const std::string& FeatOf(const ZOVRoxJournalItem* iItem) const {
    auto it = _itemFeat.find(iItem);
    return it == _itemFeat.end() ? _feat : it->second;
  }

  // The current result table of an object of the report (key MfKeyNone) whose body iBody extends,
  // when every cell of that body keeps there the name it has in that table: the journal makes none
  // of them and no object before it names one. Null otherwise. oKept receives, by dimension, how
  // many of iBody's first cells are that body's.
  const ZOVMfNameTable* Base(ZOVBody* iBody, int oKept[4]) {
    const auto& inputs = _inputs;
    size_t count = inputs.size() + (_resultIn.object ? 1 : 0);
    for (size_t i = 0; i < count; ++i) {
      const ZOVMfProcReportExt::Input& in = i < inputs.size() ? inputs[i] : _resultIn;
      const Source& src = SourceOf(i + 1, in);
      if (in.self || !src.feature || !src.report || src.report == &_report || !src.tables[MfResultReport]) continue;
      int kept[4];
      if (!ZOVOccBodyExtends(iBody, src.report->GetHeldBody(MfResultReport), kept)) continue;
      if (!KeyPrefix(in.key).empty()) return nullptr;
      for (size_t j = 0; j < i; ++j)
        if (NamesAKeptCell(j, iBody, kept)) return nullptr;
      for (ZOVCell* c : _lasts) {
        int dim = 0, at = 0;
        if (ZOVOccCellPosition(iBody, ZOVOccShape(c), dim, at) && at <= kept[dim]) return nullptr;
      }
      for (int k = 0; k < 4; ++k) oKept[k] = kept[k];
      return src.tables[MfResultReport];
    }
    return nullptr;
  }

  // A body the named one was made from, most of whose cells it keeps: the cells it has unchanged
  // keep the names that body's table gives them, when the journal and the objects before it give
  // none (KeepsBaseName); only the others are named.
  struct PartialBase {
    const ZOVMfNameTable* table = nullptr;
    ZOVBody* body = nullptr;
    size_t position = 0;  // of its object in the report (0-based; result-in last)
  };
  // Below this many cells a body is named whole.
  static constexpr int kPartialBaseCells = 200;

  // The first such body, when it gives at least half of iBody's cells their names; oKeeps[k]
  // tells, by position, the cells of dimension k whose names it gives.
  PartialBase FindPartialBase(ZOVBody* iBody, std::vector<bool> oKeeps[4]) {
    const auto& inputs = _inputs;
    if (inputs.size() >= kIndexedInputs || s_objectScan) return {};
    int cells = 0;
    for (int dim = 0; dim <= 3; ++dim) cells += iBody->GetNbCells(dim);
    if (cells < kPartialBaseCells) return {};
    size_t count = inputs.size() + (_resultIn.object ? 1 : 0);
    for (size_t i = 0; i < count; ++i) {
      const ZOVMfProcReportExt::Input& in = i < inputs.size() ? inputs[i] : _resultIn;
      const Source& src = SourceOf(i + 1, in);
      if (in.self || !src.feature || !src.report || src.report == &_report || !src.tables[MfResultReport]) continue;
      if (!KeyPrefix(in.key).empty()) continue;
      ZOVBody* body = src.report->GetHeldBody(MfResultReport);
      if (!body || body == iBody) continue;
      PartialBase base{src.tables[MfResultReport], body, i};
      int kept = 0;
      for (int dim = 0; dim <= 3; ++dim) {
        oKeeps[dim].assign(iBody->GetNbCells(dim), false);
        for (size_t p = 0; p < oKeeps[dim].size(); ++p)
          kept += (oKeeps[dim][p] = KeepsBaseName(base, ZOVOccCellShapeAt(iBody, dim, int(p) + 1))) ? 1 : 0;
      }
      // A raise's first body keeps its names for the cells it gives, however few.
      return (2 * kept >= cells || (_raise && kept > 0)) ? base : PartialBase();
    }
    return {};
  }

  // Whether a cell of the body named keeps the name the partial base's table gives it, as naming
  // it would find: it is a cell of that body, the journal makes none of it, and no object before
  // the base's names it.
  bool KeepsBaseName(const PartialBase& iBase, const TopoDS_Shape& iCell) {
    int dim = 0, at = 0;
    if (!ZOVOccCellPosition(iBase.body, iCell, dim, at)) return false;
    const unsigned int tag = ZOVOccCellTag(iBase.body, dim, at);
    if (_index.count(tag)) return false;
    const std::vector<std::string>* v = iBase.table->Find(tag);
    if (!v || v->empty()) return false;
    for (size_t j = 0; j < iBase.position; ++j)
      if (NamesShape(j, tag, iCell)) return false;
    return true;
  }

  // Whether the object at that position (0-based) of the report gives the cell a name (InObject
  // by the cell's tag and shape).
  bool NamesShape(size_t iPosition, unsigned int iTag, const TopoDS_Shape& iCell) {
    const ZOVMfProcReportExt::Input& in = _inputs[iPosition];
    const Source& src = SourceOf(iPosition + 1, in);
    int dim = 0, at = 0;
    if (in.self || (src.feature && src.report == &_report)) {
      const ZOVMfNameTable* t = CurrentTable(&_report, MfShapeReport);
      const std::vector<std::string>* v = t ? t->Find(iTag) : nullptr;
      return v && !v->empty();
    }
    if (src.body) return ZOVOccCellPosition(src.body, iCell, dim, at);
    if (src.cell) return src.cell->GetPersistentTag() == iTag;
    if (!src.feature) return false;
    for (const ZOVMfNameTable* t : src.tables)
      if (const std::vector<std::string>* v = t ? t->Find(iTag) : nullptr) return !v->empty();
    for (int i = 1; i <= src.bodies.Size(); ++i)
      if (ZOVBody* b = dynamic_cast<ZOVBody*>(src.bodies[i].get()))
        if (ZOVOccCellPosition(b, iCell, dim, at)) return true;
    return false;
  }

  // Tags of the cells of iFrom that iBody does not have.
  static std::vector<unsigned int> CellsLeft(ZOVBody* iFrom, ZOVBody* iBody) {
    std::vector<unsigned int> left;
    int dim = 0, at = 0;
    for (int d = 0; d <= 3; ++d)
      for (int p = 1, n = iFrom->GetNbCells(d); p <= n; ++p)
        if (!ZOVOccCellPosition(iBody, ZOVOccCellShapeAt(iFrom, d, p), dim, at)) left.push_back(ZOVOccCellTag(iFrom, d, p));
    return left;
  }

  // True when the object at that position (0-based) of the report may name one of iBody's first
  // iKept cells.
  bool NamesAKeptCell(size_t iPosition, ZOVBody* iBody, const int iKept[4]) {
    const ZOVMfProcReportExt::Input& in = _inputs[iPosition];
    const Source& src = SourceOf(iPosition + 1, in);
    auto shares = [&](ZOVBody* iOther) { return iOther && ZOVOccSharesFirstCells(iBody, iKept, ZOVOccShape(iOther)); };
    if (in.self || (src.feature && src.report == &_report))
      return CurrentTable(&_report, MfShapeReport) && shares(_report.GetHeldBody(MfShapeReport));
    if (src.body) return shares(src.body);
    if (src.cell) {
      int dim = 0, at = 0;
      return ZOVOccCellPosition(iBody, ZOVOccShape(src.cell), dim, at) && at <= iKept[dim];
    }
    if (!src.feature) return false;
    for (int type : {MfResultReport, MfShapeReport})
      if (src.tables[type] && shares(src.report->GetHeldBody(type))) return true;
    for (int k = 1; k <= src.bodies.Size(); ++k)
      if (shares(dynamic_cast<ZOVBody*>(src.bodies[k].get()))) return true;
    return false;
  }

  struct Entry {
    bool done = false;
    bool local = false;
    std::vector<std::string> names;
  };

  // Names that the journal or the report's objects give (empty when they give none).
  const Entry& Strong(ZOVCell* iCell) {
    static const Entry kUnresolved{true, false, {}};
    unsigned int tag = iCell->GetPersistentTag();
    auto found = _strong.find(tag);
    if (found != _strong.end()) return found->second.done ? found->second : kUnresolved;
    Entry& e = _strong[tag];  // node-based: stays valid while the recursion adds entries
    std::vector<std::string> names;
    bool local = false;
    auto ix = _index.find(tag);
    if (const std::string* given = Given(tag)) {
      names.push_back(_feat + ":" + *given);
      local = true;
    } else if (ix != _index.end()) {
      bool modified = false;
      for (ZOVRoxJournalItem* item : ix->second) {
        if (item->GetType() != ZOVRoxModification && item->GetType() != ZOVRoxSubdivision) continue;
        modified = true;
        const ZOVListPtrZOVGeometry* firsts = item->GetFirstObjs();
        for (int i = 1; i <= firsts->Size(); ++i)
          if (ZOVCell* old = AsCell((*firsts)[i]); old && old->GetPersistentTag() != tag)
            for (const std::string& n : Full(old)) AppendUnique(names, ZOVMfNaming::Identity(n) + "~m" + FeatOf(item));
      }
      if (!modified) {
        std::vector<std::string> roles, args;
        const std::string* creator = nullptr;
        for (ZOVRoxJournalItem* item : ix->second) {
          if (item->GetType() != ZOVRoxCreation) continue;
          if (!creator) creator = &FeatOf(item);
          const ZOVRoxJournalInfo* record = item->GetAssociatedInfo();
          int info = record ? record->GetNumber() : 0;
          // A named record (an instance of a replication) names the role itself.
          const char* role = record && record->GetName().GetLengthInChar() ? record->GetName().ConvertToChar() : RoleName(info);
          roles.push_back(role ? role : "I" + std::to_string(info));
          const ZOVListPtrZOVGeometry* firsts = item->GetFirstObjs();
          for (int i = 1; i <= firsts->Size(); ++i) args.push_back(ArgName((*firsts)[i]));
        }
        if (!roles.empty()) {
          SortUnique(roles);
          SortUnique(args);
          names.push_back(*creator + ":" + Join(roles, "+") + "(" + Join(args, ",") + ")");
          local = true;
        }
      }
    }
    if (names.empty()) names = FromObjects(iCell);
    e.names = std::move(names);
    e.local = local;
    e.done = true;
    return e;
  }

  const std::string* Given(unsigned int iTag) const {
    if (!_given) return nullptr;
    auto it = _given->find(iTag);
    return it == _given->end() ? nullptr : &it->second;
  }

  // Strong names, else a name from the cell's neighbourhood in its own body; never empty.
  std::vector<std::string> Full(ZOVCell* iCell, bool* oLocal = nullptr) {
    const Entry& e = Strong(iCell);
    if (!e.names.empty()) {
      if (oLocal) *oLocal = e.local;
      return e.names;
    }
    if (oLocal) *oLocal = true;
    ZOVBody* body = iCell->GetBody();
    unsigned long long key = ((unsigned long long)(body ? body->GetPersistentTag() : 0) << 32) | iCell->GetPersistentTag();
    auto found = _fallback.find(key);
    if (found != _fallback.end()) return {found->second};
    std::string name;
    std::vector<std::string> parts;
    ZOVListPtrZOVCell near;
    switch (iCell->GetDimension()) {
      case 2:
        name = Boundary(iCell);
        break;
      case 1:
        iCell->GetBoundedCells(near);
        for (ZOVCell* f : near) {
          const Entry& fe = Strong(f);
          std::string n = fe.names.empty() ? Boundary(f) : fe.names[0];
          if (!n.empty()) parts.push_back(ZOVMfNaming::Identity(n));
        }
        SortUnique(parts);
        if (!parts.empty()) {
          name = "E[" + Join(parts, ",") + "]";
        } else {
          iCell->GetBorderCells(near);
          for (ZOVCell* v : near) {
            const Entry& ve = Strong(v);
            if (!ve.names.empty()) parts.push_back(ZOVMfNaming::Identity(ve.names[0]));
          }
          SortUnique(parts);
          if (!parts.empty()) name = "E<" + Join(parts, ",") + ">";
        }
        break;
      case 0:
        iCell->GetBoundedCells(near);
        for (ZOVCell* edge : near) parts.push_back(ZOVMfNaming::Identity(Full(edge)[0]));
        SortUnique(parts);
        if (!parts.empty()) name = "V[" + Join(parts, ",") + "]";
        break;
      default:
        break;
    }
    if (name.empty()) name = "?T" + std::to_string(iCell->GetPersistentTag());
    _fallback[key] = name;
    return {name};
  }

  // A face named by the strong names of its edges ("" when none has one).
  std::string Boundary(ZOVCell* iFace) {
    ZOVListPtrZOVCell edges;
    iFace->GetBorderCells(edges);
    std::vector<std::string> parts;
    for (ZOVCell* e : edges) {
      const Entry& ee = Strong(e);
      if (!ee.names.empty()) parts.push_back(ZOVMfNaming::Identity(ee.names[0]));
    }
    SortUnique(parts);
    return parts.empty() ? std::string() : "F{" + Join(parts, ",") + "}";
  }

  static std::string KeyPrefix(const std::string& iKey) {
    return (iKey.empty() || iKey == MfKeyNone) ? std::string() : iKey + ":";
  }

  // Name of a construction object of a creation.
  std::string ArgName(ZOVGeometry* iObject) {
    if (ZOVCell* c = AsCell(iObject)) return ZOVMfNaming::Identity(Full(c)[0]);
    const auto& inputs = _inputs;
    if (_positions.empty())
      for (size_t i = inputs.size(); i-- > 0;)
        if (inputs[i].object) _positions[inputs[i].object->GetBaseObject()] = i;
    auto found = iObject ? _positions.find(iObject->GetBaseObject()) : _positions.end();
    if (found != _positions.end()) return KeyPrefix(inputs[found->second].key) + "@" + std::to_string(found->second + 1);
    return "?G" + std::to_string(iObject ? iObject->GetPersistentTag() : 0);
  }

  // Names of a cell from the first of the report's objects that names it.
  std::vector<std::string> FromObjects(ZOVCell* iCell) {
    const auto& inputs = _inputs;
    auto answer = [&](size_t i) {
      std::vector<std::string> names = InObject(i + 1, inputs[i], iCell);
      std::string prefix = KeyPrefix(inputs[i].key);
      if (!prefix.empty())
        for (std::string& n : names) n = prefix + n;
      return names;
    };
    if (inputs.size() < kIndexedInputs || s_objectScan) {
      for (size_t i = 0; i < inputs.size(); ++i) {
        std::vector<std::string> names = answer(i);
        if (!names.empty()) return names;
      }
    } else {
      // Many objects (a multi-prism's domains): the first feature that can name the cell comes from
      // the index; the other objects before it are asked in turn.
      const InputIndex& index = Indexed();
      size_t first = inputs.size();
      auto byTag = index.byTag.find(iCell->GetPersistentTag());
      if (byTag != index.byTag.end()) first = byTag->second;
      if (const size_t* byShape = index.byShape.Seek(ZOVOccShape(iCell))) first = std::min(first, *byShape);
      for (size_t i : index.direct) {
        if (i >= first) break;
        std::vector<std::string> names = answer(i);
        if (!names.empty()) return names;
      }
      // An object whose table lists the cell without a name passes it on, as in the scan.
      for (size_t i = first; i < inputs.size(); ++i) {
        std::vector<std::string> names = answer(i);
        if (!names.empty()) return names;
      }
    }
    if (_resultIn.object) return InObject(inputs.size() + 1, _resultIn, iCell);
    return {};
  }

  // From this many objects on, FromObjects looks the cells up in an index of the objects.
  static constexpr size_t kIndexedInputs = 32;

  // For every cell tag named by a feature object's tables and every cell shape of its bodies, the
  // first such object; the objects that are not indexed (bodies, cells, this report), in order.
  struct InputIndex {
    std::unordered_map<unsigned int, size_t> byTag;
    NCollection_DataMap<TopoDS_Shape, size_t, TopTools_ShapeMapHasher> byShape;
    std::vector<size_t> direct;
  };

  const InputIndex& Indexed() {
    if (_inputIndex) return *_inputIndex;
    _inputIndex.reset(new InputIndex);
    InputIndex& index = *_inputIndex;
    const auto& inputs = _inputs;
    std::set<const ZOVBody*> seen;
    for (size_t i = 0; i < inputs.size(); ++i) {
      const Source& src = SourceOf(i + 1, inputs[i]);
      if (inputs[i].self || !src.feature || src.report == &_report) {
        index.direct.push_back(i);
        continue;
      }
      for (const ZOVMfNameTable* t : src.tables)
        if (t) t->ForEach([&](unsigned int iTag, const std::vector<std::string>& iNames) {
            if (!iNames.empty()) index.byTag.emplace(iTag, i);
          });
      for (int k = 1; k <= src.bodies.Size(); ++k) {
        const ZOVBody* b = dynamic_cast<ZOVBody*>(src.bodies[k].get());
        if (!b || !seen.insert(b).second) continue;
        for (int dim = 0; dim <= 3; ++dim)
          for (int at = 1, n = b->GetNbCells(dim); at <= n; ++at) {
            const TopoDS_Shape& cell = ZOVOccCellShapeAt(b, dim, at);
            if (!index.byShape.IsBound(cell)) index.byShape.Bind(cell, i);
          }
      }
    }
    return index;
  }

  // What an object of the report names cells from, found once per namer.
  struct Source {
    bool resolved = false;
    ZOVBody* body = nullptr;  // a body given as object
    ZOVCell* cell = nullptr;  // a cell given as object
    bool feature = false;     // a spec object: its tables, then the cells of its bodies
    ZOVMfProcReportExt* report = nullptr;
    const ZOVMfNameTable* tables[2] = {nullptr, nullptr};  // result, own shape
    ZOVListValZOVBaseUnknown_var bodies;
  };

  const Source& SourceOf(size_t iPosition, const ZOVMfProcReportExt::Input& iInput) {
    if (_sources.size() < iPosition) _sources.resize(iPosition);
    Source& src = _sources[iPosition - 1];
    if (src.resolved) return src;
    src.resolved = true;
    ZOVBaseUnknown* o = iInput.object;
    if (iInput.self || !o) return src;
    if (ZOVGeometry* g = dynamic_cast<ZOVGeometry*>(o)) {
      src.body = dynamic_cast<ZOVBody*>(g);
      if (!src.body) src.cell = AsCell(g);
      return src;
    }
    ZOVSpecObject* s = ZOVMfNaming::FeatureOf(o);
    if (!s) return src;
    src.feature = true;
    src.report = ZOVMfProcReportExt::Of(AsUnknown(s));
    if (src.report == &_report) return src;
    // A result not made yet names none of the named body's cells when it can keep none of them.
    bool shapeOnly = iInput.shapeOnly;
    if (!shapeOnly && src.report && _named) {
      ZOVBody* held = ZOVMfNaming::GetBody(AsUnknown(s), MfResultReport);
      shapeOnly = held && ZOVOccDeferredOf(held) && !ZOVOccDeferredMayHold(held, _named);
    }
    if (shapeOnly) {
      // A feature of a raise whose result is not made: its own shape names its cells.
      if (src.report) src.tables[MfShapeReport] = CurrentTable(src.report, MfShapeReport);
      if (ZOVBody* shape = ZOVMfNaming::GetBody(AsUnknown(s), MfShapeReport)) src.bodies.Append(ZOVBaseUnknown_var(shape));
      return src;
    }
    if (src.report)
      for (int type : {MfResultReport, MfShapeReport}) src.tables[type] = CurrentTable(src.report, type);
    if (ZOVListValZOVBaseUnknown_var* bodies = s->GetImplementationValue("ZOVBody")) {
      src.bodies = *bodies;
      delete bodies;
    }
    return src;
  }

  std::vector<std::string> InObject(size_t iPosition, const ZOVMfProcReportExt::Input& iInput, ZOVCell* iCell) {
    unsigned int tag = iCell->GetPersistentTag();
    const Source& src = SourceOf(iPosition, iInput);
    if (iInput.self || (src.feature && src.report == &_report)) {
      const ZOVMfNameTable* t = CurrentTable(&_report, MfShapeReport);
      const std::vector<std::string>* v = t ? t->Find(tag) : nullptr;
      return v ? *v : std::vector<std::string>();
    }
    if (src.body) {
      int dim = 0, at = 0;
      if (ZOVOccCellPosition(src.body, ZOVOccShape(iCell), dim, at))
        return {"@" + std::to_string(iPosition) + "/" + kDimLetter[dim] + std::to_string(at)};
      return {};
    }
    if (src.cell) return src.cell->GetPersistentTag() == tag ? std::vector<std::string>{"@" + std::to_string(iPosition)}
                                                               : std::vector<std::string>();
    if (!src.feature) return {};
    for (const ZOVMfNameTable* t : src.tables)
      if (const std::vector<std::string>* v = t ? t->Find(tag) : nullptr) return *v;
    int k = 0;
    for (int i = 1; i <= src.bodies.Size(); ++i) {
      ZOVBody* b = dynamic_cast<ZOVBody*>(src.bodies[i].get());
      if (!b) continue;
      ++k;
      int dim = 0, at = 0;
      if (ZOVOccCellPosition(b, ZOVOccShape(iCell), dim, at)) return {ZOVMfNaming::PositionName(src.report, k, dim, at)};
    }
    return {};
  }

  // The table a report holds for its current body (looked up once per report and type).
  const ZOVMfNameTable* CurrentTable(ZOVMfProcReportExt* iReport, int iType) {
    auto key = std::make_pair(iReport, iType);
    auto it = _tables.find(key);
    if (it == _tables.end()) it = _tables.emplace(key, iReport->GetCurrentTable(iType)).first;
    return it->second;
  }

  ZOVMfProcReportExt& _report;
  ZOVBody* _named = nullptr;  // the body being named

 public:
  bool _raise = false;  // naming a raise's result

 private:
  const std::vector<ZOVMfProcReportExt::Input>& _inputs;
  const std::unordered_map<unsigned int, std::string>* _given;  // names the build gives, by cell tag
  ZOVMfProcReportExt::Input _resultIn;  // result-in when the report does not list it
  std::string _feat;
  std::unordered_map<unsigned int, std::vector<ZOVRoxJournalItem*>> _index;
  std::unordered_map<const ZOVRoxJournalItem*, std::string> _itemFeat;  // items of another feature's journal
  std::vector<ZOVCell*> _lasts;  // the journals' resulting cells
  std::unordered_map<unsigned int, Entry> _strong;
  std::unordered_map<unsigned long long, std::string> _fallback;
  std::map<std::pair<ZOVMfProcReportExt*, int>, const ZOVMfNameTable*> _tables;
  std::vector<Source> _sources;  // by position of the report's objects (result-in last)
  std::unordered_map<const ZOVBaseUnknown*, size_t> _positions;  // first position of each object
  std::unique_ptr<InputIndex> _inputIndex;
};

bool ZOVMfNamer::s_fullNaming = false;
bool ZOVMfNamer::s_objectScan = false;

void ZOVMfNaming::SetFullNaming(bool iFull) { ZOVMfNamer::s_fullNaming = iFull; }

void ZOVMfNaming::SetObjectScan(bool iScan) { ZOVMfNamer::s_objectScan = iScan; }

// ---------------------------------------------------------------------------------------------
// The report extension

ZOVMfProcReportExt::ZOVMfProcReportExt() = default;
ZOVMfProcReportExt::~ZOVMfProcReportExt() { delete _journal; }

void ZOVMfProcReportExt::ReleaseJournal() {
  // A result still to be made fills the journal when made: it keeps it.
  if (_deferred && !_deferred->owned && _deferred->journal == _journal && ZOVOccDeferredOf(_deferred->body))
    _deferred->owned.reset(_journal);
  else
    delete _journal;
  _journal = nullptr;
}

ZOVBrpScope* ZOVMfProcReportExt::GetScopeView(int iReportType) {
  if (iReportType != MfResultReport && iReportType != MfShapeReport) return nullptr;
  if (!_views[iReportType]) _views[iReportType].reset(new ZOVBrpScope(this, iReportType));
  return _views[iReportType].get();
}

ZOVMfProcReportExt* ZOVMfProcReportExt::Of(ZOVBaseUnknown* iFeature) {
  ZOVSpecObject* f = ZOVMfNaming::FeatureOf(iFeature);
  if (!f) return nullptr;
  return dynamic_cast<ZOVMfProcReportExt*>(AsUnknown(f)->GetExtension(MetaObject()));
}

ZOVSpecObject* ZOVMfProcReportExt::GetFeature() { return ZOVSpecObject::NativeOf(GetImpl()); }

unsigned int ZOVMfProcReportExt::GetNamingIdentifier() {
  static unsigned int s_next = 0;
  if (_id == 0) _id = ++s_next;
  return _id;
}

ZOVBody* ZOVMfProcReportExt::GetHeldBody(int iReportType) {
  ZOVSpecObject* f = GetFeature();
  return f ? ZOVMfNaming::GetBody(AsUnknown(f), iReportType) : nullptr;
}

const ZOVMfNameTable* ZOVMfProcReportExt::GetCurrentTable(int iReportType) {
  if (iReportType != MfResultReport && iReportType != MfShapeReport) return nullptr;
  const ZOVMfNameTable& t = _tables[iReportType];
  const bool deferred = iReportType == MfResultReport && _deferred;
  if (t.bodyTag == 0 && !deferred) return nullptr;
  ZOVBody* b = GetHeldBody(iReportType);
  // Names are read from the result: a result still to be made is made (and named) first.
  if (deferred && b && ZOVOccDeferredOf(b)) ZOVOccMakeDeferred(b);
  if (t.bodyTag == 0) return nullptr;
  return (b && b->GetPersistentTag() == t.bodyTag) ? &t : nullptr;
}

ZOVRoxJournalList* ZOVMfProcReportExt::GetJournal() { return _journal; }

HRESULT ZOVMfProcReportExt::SetJournal(ZOVRoxJournalList* iJournal) {
  if (!_journal && !_hasReport) return E_FAIL;
  if (iJournal == _journal) return S_OK;
  ReleaseJournal();
  _journal = iJournal;
  return S_OK;
}

int ZOVMfProcReportExt::HasProcReport() { return _hasReport ? 1 : 0; }

HRESULT ZOVMfProcReportExt::GetReportInputs(ZOVListValZOVBaseUnknown_var& ioObjects,
                                            ZOVListValZOVUnicodeString& ioKeys) {
  if (!_hasReport) return E_FAIL;
  for (const Input& in : _inputs) {
    ioObjects.Append(in.self ? ZOVBaseUnknown_var(AsUnknown(GetFeature())) : in.object);
    ioKeys.Append(ZOVUnicodeString(in.key.c_str()));
  }
  return S_OK;
}

HRESULT ZOVMfProcReportExt::GetCellNames(ZOVCell* iCell, ZOVListValZOVUnicodeString& ioNames, int iReportType) {
  const ZOVMfNameTable* t = iCell ? GetCurrentTable(iReportType) : nullptr;
  const std::vector<std::string>* v = t ? t->Find(iCell->GetPersistentTag()) : nullptr;
  if (!v) return E_FAIL;
  for (const std::string& n : *v) ioNames.Append(ZOVUnicodeString(n.c_str()));
  return S_OK;
}

// Cells named iName (ZOVMfNaming::Designates), in the order of their dimension and of their position
// in the body.
int ZOVMfProcReportExt::ListCellsNamed(const ZOVUnicodeString& iName, int iDimension, ZOVListPtrZOVCell& ioCells,
                                       int iReportType) {
  const ZOVMfNameTable* t = GetCurrentTable(iReportType);
  ZOVBody* b = t ? GetHeldBody(iReportType) : nullptr;
  if (!b) return 0;
  ZOVMfNameTable::Lookup& lookup = t->lookup;
  if (!lookup.made) {
    t->ForEach([&](unsigned int iTag, const std::vector<std::string>& iNames) {
      for (const std::string& n : iNames) {
        std::string core, suffix;
        SplitName(n, core, suffix, nullptr);
        lookup.byCore[core].push_back({iTag, suffix});
      }
    });
    for (int dim = 0; dim <= 3; ++dim) {
      int nb = b->GetNbCells(dim);
      for (int p = 1; p <= nb; ++p) lookup.cells[b->GetCell(dim, p)->GetPersistentTag()] = {dim, p};
    }
    lookup.made = true;
  }
  std::string core, suffix;
  SplitName(iName.str(), core, suffix, nullptr);
  auto named = lookup.byCore.find(core);
  if (named == lookup.byCore.end()) return 0;
  std::vector<std::pair<int, int>> found;
  for (const ZOVMfNameTable::Lookup::Entry& e : named->second) {
    if (!suffix.empty() && !e.suffix.empty() && suffix != e.suffix) continue;
    auto cell = lookup.cells.find(e.tag);
    if (cell == lookup.cells.end() || (iDimension >= 0 && cell->second.first != iDimension)) continue;
    found.push_back(cell->second);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (const auto& [dim, position] : found) {
    ZOVCell* c = b->GetCell(dim, position);
    c->AddRef();
    ioCells.Append(c);
  }
  return (int)found.size();
}

HRESULT ZOVMfProcReportExt::DiscardReport() {
  _inputs.clear();
  _hasReport = false;
  ReleaseJournal();
  return S_OK;
}

HRESULT ZOVMfProcReportExt::Create(const ZOVListValZOVBaseUnknown_var& iObjects, const ZOVListValZOVUnicodeString& iKeys,
                                   int iScope, ZOVTopData* iTopData) {
  ZOVSpecObject* f = GetFeature();
  if (!f) return E_FAIL;
  if (iObjects.Size() != iKeys.Size()) return E_INVALIDARG;
  DiscardReport();
  for (int i = 1; i <= iObjects.Size(); ++i) {
    Input in;
    in.key = iKeys[i].str();
    if (iObjects[i] && ZOVSpecObject::NativeOf(iObjects[i]) == f)
      in.self = true;
    else
      in.object = iObjects[i];
    _inputs.push_back(std::move(in));
  }
  ZOVSoftwareConfiguration* config = iTopData ? iTopData->GetSoftwareConfiguration() : nullptr;
  if (config) {
    _journal = new ZOVRoxJournalList(config);
  } else {
    config = ZOVMfAlgoConfigServices::GetConfiguration(AsUnknown(f));
    _journal = new ZOVRoxJournalList(config);
    if (config) config->Release();
  }
  if (iTopData && !iTopData->GetJournal()) iTopData->SetJournal(_journal);
  _journal->SetNamedWhenMade(true);
  _procReport.Reset();
  _hasReport = true;
  _scope = iScope;
  return S_OK;
}

namespace {

HRESULT PlaceBody(ZOVSpecObject* iFeature, ZOVBody* iBody, int iReportType) {
  ZOVBaseUnknown_var body(static_cast<ZOVBaseUnknown*>(iBody));
  ZOVIShapeFeatureBodyPro_var pro(AsUnknown(iFeature));
  if (pro) return iReportType == MfShapeReport ? pro->SetShape(body) : pro->SetBodyOUT(body);
  if (iReportType == MfShapeReport) return E_FAIL;
  ZOVSpecObject* r = ZOVMfModel::EnsureResultOut(iFeature);
  if (!r) return E_FAIL;
  ZOVListValZOVBaseUnknown_var list;
  list.Append(body);
  return ZOVMfModel::SetBodies(r, &list);
}

}  // namespace

HRESULT ZOVMfProcReportExt::Store(ZOVBody* iBody, int iReportType, int iScope, ZOVTopData* iTopData) {
  if (!iBody || (iReportType != MfResultReport && iReportType != MfShapeReport)) return E_INVALIDARG;
  ZOVSpecObject* f = GetFeature();
  if (!f) return E_FAIL;
  if (ZOVOccDeferredOf(iBody)) {
    // A result made on first access is named then, from this report, when its boolean fills the
    // report's journal; anything else is made now.
    auto* boolean = dynamic_cast<ZOVOccDeferredBoolean*>(ZOVOccDeferredOf(iBody));
    const bool other = iTopData && iTopData->GetJournal() && iTopData->GetJournal() != _journal;
    if (iReportType == MfResultReport && _hasReport && _journal && boolean && boolean->GetJournal() == _journal && !other)
      return StoreDeferred(iBody, iScope);
    ZOVOccMakeDeferred(iBody);
  }
  std::vector<ZOVRoxJournalList*> journals;
  if (_journal && _hasReport) journals.push_back(_journal);
  if (iTopData && iTopData->GetJournal() && iTopData->GetJournal() != _journal) journals.push_back(iTopData->GetJournal());
  ZOVMfNameTable table;
  {
    ZOVMfNamer namer(*this, journals);
    namer.Name(iBody, table);
  }
  table.scope = iScope;
  HRESULT rc = PlaceBody(f, iBody, iReportType);
  if (FAILED(rc)) return rc;
  _tables[iReportType] = std::move(table);
  if (iReportType == MfResultReport) {
    // The report is complete: its objects are no longer needed (and are not kept alive by it); a
    // result stored before to be made later is no longer the feature's.
    _inputs.clear();
    _hasReport = false;
    _deferred.reset();
  }
  return S_OK;
}

namespace {
std::vector<ZOVISpecObject_var> g_deferredResults;
}  // namespace

std::vector<ZOVISpecObject_var> ZOVMfProcReportExt::TakeDeferredResults() {
  std::vector<ZOVISpecObject_var> out;
  out.swap(g_deferredResults);
  return out;
}

HRESULT ZOVMfProcReportExt::StoreDeferred(ZOVBody* iBody, int iScope) {
  HRESULT rc = PlaceBody(GetFeature(), iBody, MfResultReport);
  if (FAILED(rc)) return rc;
  _tables[MfResultReport].Clear();
  auto d = std::make_shared<Deferred>();
  d->body = iBody;
  d->scope = iScope;
  d->inputs = std::move(_inputs);
  d->journal = _journal;
  _inputs.clear();
  _hasReport = false;
  _deferred = d;
  g_deferredResults.push_back(ZOVISpecObject_var(AsUnknown(GetFeature())));
  if (!_life) _life = std::make_shared<ZOVMfProcReportExt*>(this);
  ZOVOccDeferredShape* maker = ZOVOccDeferredOf(iBody);
  maker->SetOwner(_life);
  // A report the raise can stand in for: the feature itself and the feature before it, unkeyed.
  const std::vector<Input>& in = d->inputs;
  const bool raisable = in.size() == 2 && in[0].self && !in[1].self && in[1].object && in[0].key == MfKeyNone &&
                        in[1].key == MfKeyNone;
  if (!raisable)
    if (auto* boolean = dynamic_cast<ZOVOccDeferredBoolean*>(maker)) boolean->SetRaisable(false);
  // The maker is alive while its finishers run.
  std::weak_ptr<ZOVMfProcReportExt*> life = _life;
  maker->AddFinisher([life, maker](ZOVBody* iMade) {
    if (auto report = life.lock()) (*report)->NameDeferred(iMade, maker);
  });
  return S_OK;
}

void ZOVMfProcReportExt::NameDeferred(ZOVBody* iBody, ZOVOccDeferredShape* iMaker) {
  std::shared_ptr<Deferred> d = _deferred;
  if (!d || d->body != iBody) return;
  _deferred.reset();
  if (GetHeldBody(MfResultReport) != iBody) return;  // the feature holds another result now
  auto* boolean = dynamic_cast<ZOVOccDeferredBoolean*>(iMaker);
  const ZOVOccBooleanRaise* raise = boolean ? boolean->GetRaise() : nullptr;
  ZOVMfNameTable table;
  if (raise) {
    NameRaised(iBody, *d, *raise, table);
  } else {
    ZOVMfNamer::Journals journals;
    if (ZOVRoxJournalList* j = d->owned ? d->owned.get() : d->journal)
      journals.emplace_back(j, "#" + std::to_string(GetNamingIdentifier()));
    ZOVMfNamer namer(*this, d->inputs, journals);
    namer.Name(iBody, table);
  }
  table.scope = d->scope;
  _tables[MfResultReport] = std::move(table);
}

// The result of a raise named as the road one by one names it: the cells of each tool by its
// feature's own shape and journal share, the first body's by what the first feature's report named.
void ZOVMfProcReportExt::NameRaised(ZOVBody* iBody, const Deferred& iDeferred, const ZOVOccBooleanRaise& iRaise,
                                    ZOVMfNameTable& oTable) {
  const size_t m = iRaise.run.size();
  std::vector<ZOVMfProcReportExt*> reports;
  for (const ZOVOccDeferredBoolean* b : iRaise.run) {
    auto owner = std::static_pointer_cast<ZOVMfProcReportExt*>(b->GetOwner());
    reports.push_back(owner ? *owner : nullptr);
  }
  std::vector<Input> inputs(1);
  inputs[0].self = true;
  inputs[0].key = MfKeyNone;
  ZOVMfNamer::Journals journals;
  for (size_t k = m - 1; k-- > 0;) {
    if (!reports[k]) continue;
    Input in;
    in.object = ZOVBaseUnknown_var(AsUnknown(reports[k]->GetFeature()));
    in.key = MfKeyNone;
    in.shapeOnly = true;
    inputs.push_back(std::move(in));
  }
  const Deferred* first = reports[0] == this ? &iDeferred : (reports[0] ? reports[0]->_deferred.get() : nullptr);
  if (first)
    for (const Input& in : first->inputs)
      if (!in.self) inputs.push_back(in);
  for (size_t k = 0; k < m; ++k)
    if (reports[k]) journals.emplace_back(iRaise.journals[k], "#" + std::to_string(reports[k]->GetNamingIdentifier()));
  ZOVMfNamer namer(*this, inputs, journals);
  namer._raise = true;
  namer.Name(iBody, oTable);
}

HRESULT ZOVMfProcReportExt::StoreNamed(ZOVBody* iBody, const std::unordered_map<unsigned int, std::string>& iNames,
                                       int iScope) {
  if (!iBody) return E_INVALIDARG;
  ZOVSpecObject* f = GetFeature();
  if (!f) return E_FAIL;
  ZOVMfNameTable table;
  {
    ZOVMfNamer namer(*this, {}, &iNames);
    namer.Name(iBody, table);
  }
  table.scope = iScope;
  HRESULT rc = PlaceBody(f, iBody, MfResultReport);
  if (FAILED(rc)) return rc;
  _tables[MfResultReport] = std::move(table);
  _inputs.clear();
  _hasReport = false;
  _deferred.reset();
  return S_OK;
}

HRESULT ZOVMfProcReportExt::NameHeldResult(ZOVBody* iBody, const std::unordered_map<unsigned int, std::string>& iNames,
                                           int iScope) {
  if (!iBody) return E_INVALIDARG;
  if (!GetFeature() || GetHeldBody(MfResultReport) != iBody) return E_FAIL;
  ZOVMfNameTable table;
  {
    ZOVMfNamer namer(*this, {}, &iNames);
    namer.Name(iBody, table);
  }
  table.scope = iScope;
  _tables[MfResultReport] = std::move(table);
  _inputs.clear();
  _hasReport = false;
  _deferred.reset();
  return S_OK;
}

HRESULT ZOVMfProcReportExt::DeleteScope(int iScope) {
  for (int type : {MfResultReport, MfShapeReport}) {
    ZOVMfNameTable& t = _tables[type];
    if (iScope >= 0 && t.scope != iScope) continue;
    if (t.bodyTag && !GetCurrentTable(type)) t.Clear();
  }
  return S_OK;
}

HRESULT ZOVMfProcReportExt::ValidateInactiveResult(int iStep) {
  if (iStep == 0) return DiscardReport();
  ZOVSpecObject* f = GetFeature();
  if (!f) return E_FAIL;
  ZOVBaseUnknown* self = AsUnknown(f);
  ZOVISpecObject_var featureIn;
  ZOVIShapeInOutAccess_var io(self);
  if (io)
    featureIn = io->GetFeatureInOnCurrentContext();
  else if (ZOVSpecObject* r = ZOVMfModel::ResultInOf(f))
    featureIn = ZOVSpecObject::Dispatch(r);
  ZOVBody* in = featureIn ? ZOVMfNaming::GetBody(featureIn) : nullptr;
  HRESULT rc;
  if (in) {
    rc = PlaceBody(f, in, MfResultReport);
  } else {
    ZOVIShapeFeatureBodyPro_var pro(self);
    rc = pro ? pro->SetBodyOUT(ZOVBaseUnknown_var()) : S_OK;
  }
  if (FAILED(rc)) return rc;
  const ZOVMfNameTable* inTable = nullptr;
  if (in)
    if (ZOVMfProcReportExt* inReport = Of(featureIn)) inTable = inReport->GetCurrentTable(MfResultReport);
  if (inTable)
    _tables[MfResultReport] = *inTable;
  else
    _tables[MfResultReport].Clear();
  return S_OK;
}
