// The naming view: scopes and nodes read from the name tables of procedural reports.
#include <cstdlib>

#include "ZOVBrpScope.h"
#include "ZOVMfProcReport.h"
#include "ZOVSpecObject.h"

namespace {

// "#N" at the start of a name's core: N, else 0; oRole receives the text between ':' and '('.
unsigned int CreatorOf(const std::string& iCore, std::string& oRole) {
  // In "#12:End(3)" the colon is at 3 and the parenthesis at 7, so the role is "End" and the
  // result 12. Without a parenthesis the role runs to the end of the core. A refused core leaves
  // the role empty.
  oRole.clear();
  if (iCore.size() < 3 || iCore[0] != '#') return 0;
  size_t colon = iCore.find(':');
  // A colon at index 1, as in "#:End", would leave no digit to read.
  if (colon == std::string::npos || colon < 2) return 0;
  for (size_t i = 1; i < colon; ++i)
    if (iCore[i] < '0' || iCore[i] > '9') return 0;
  size_t open = iCore.find('(', colon);
  oRole = iCore.substr(colon + 1, (open == std::string::npos ? iCore.size() : open) - colon - 1);
  return (unsigned int)std::strtoul(iCore.c_str() + 1, nullptr, 10);
}

bool IsDraft(ZOVSpecObject* iFeature) { return iFeature && iFeature->IsSubTypeOf("Draft"); }

// The identity part of the name gives creator, role and record; the marks behind it tell whether
// the scope's feature changed the cell. When neither rule below applies, the node keeps the report
// type it was constructed with.
ZOVBrpNode NodeOf(const std::string& iName, unsigned int iTag, int iDimension, unsigned int iScopeId, bool iDraft) {
  ZOVBrpNode n;
  n.tag = iTag;
  n.dimension = iDimension;
  n.name = iName;
  std::string identity = ZOVMfNaming::Identity(iName), role;
  n.creator = CreatorOf(identity, role);
  const std::string marks = iName.compare(0, identity.size(), identity) == 0 ? iName.substr(identity.size()) : "";
  // For scope 2 this is "~m#2". The leading "~m#" keeps it from matching the end of "~m#12", which
  // a bare number would do.
  const std::string mine = "~m#" + std::to_string(iScopeId);
  // A cell the feature created and then changed itself (its own combine step) is still its creation.
  if (n.creator == iScopeId && (marks.empty() || marks == mine)) {
    n.reportType = MfNodeCreated;
    n.label = role == "End" ? 1 : role == "Start" ? 2 : 0;
    n.record = identity.substr(identity.find(':') + 1);
  } else if (marks.size() >= mine.size() && marks.compare(marks.size() - mine.size(), mine.size(), mine) == 0) {
    // Just the tail of the marks is compared: for scope 12, "~m#5~m#12" counts as its change,
    // "~m#12~m#14" does not, because a later feature changed the cell again.
    n.reportType = iDraft ? MfNodeDrafted : MfNodeModified;
  }
  return n;
}

}  // namespace

ZOVSpecObject* ZOVBrpScope::GetFeature() const { return _report ? _report->GetFeature() : nullptr; }

unsigned int ZOVBrpScope::GetIdentifier() const { return _report ? _report->GetNamingIdentifier() : _tag; }

// Stores nodes for a label scope alone. Any other scope derives its nodes from a name table, so
// the call keeps nothing and returns a default node.
ZOVBrpNode ZOVBrpScope::CreateNode(const std::string& iLabel, ZOVCell* iObject) {
  ZOVBrpNode n;
  if (!IsLabelScope()) return n;
  n.reportType = MfNodeCreated;
  n.record = iLabel;
  if (iObject) {
    n.tag = iObject->GetPersistentTag();
    n.dimension = iObject->GetDimension();
  }
  _nodes.push_back(n);
  return n;
}

void ZOVBrpScope::AddAssociatedObject(ZOVBody* iBody) {
  // GetFirstCell searches this body when the scope is a label scope.
  if (IsLabelScope()) _body = ZOVBody_var(iBody);
}

// The topology type is the dimension plus one: 1 counts vertices, 2 edges, 3 faces, and 0 counts
// every node.
int ZOVBrpScope::GetNbNodes(int iTopologyType) const {
  int n = 0;
  for (const ZOVBrpNode& node : GetListOfGNNodes())
    if (iTopologyType == 0 || node.dimension == iTopologyType - 1) ++n;
  return n;
}

// Outside a label scope the nodes are rebuilt at each call from the held body and its current name
// table, faces first, then edges, then vertices. Without a current table or a body the list is
// empty.
std::vector<ZOVBrpNode> ZOVBrpScope::GetListOfGNNodes() const {
  if (IsLabelScope()) return _nodes;
  std::vector<ZOVBrpNode> nodes;
  const ZOVMfNameTable* table = _report ? _report->GetCurrentTable(_type) : nullptr;
  ZOVBody* body = table ? _report->GetHeldBody(_type) : nullptr;
  if (!body) return nodes;
  const unsigned int id = GetIdentifier();
  const bool draft = IsDraft(GetFeature());
  for (int dim = 2; dim >= 0; --dim)
    for (int i = 1; i <= body->GetNbCells(dim); ++i) {
      ZOVCell* c = body->GetCell(dim, i);
      const std::vector<std::string>* names = table->Find(c->GetPersistentTag());
      // A cell without a name gives no node; a cell with several is represented by its first.
      if (names && !names->empty()) nodes.push_back(NodeOf((*names)[0], c->GetPersistentTag(), dim, id, draft));
    }
  return nodes;
}

ZOVCell* ZOVBrpScope::GetFirstCell(const ZOVBrpNode& iNode) const {
  ZOVBody* body = IsLabelScope() ? _body.get()
                  : _report->GetCurrentTable(_type) ? _report->GetHeldBody(_type)
                                                    : nullptr;
  // A label node may have been made without a cell. Tag 0 is refused here so that it is never
  // compared with the cells of the body.
  if (IsLabelScope() && !iNode.tag) return nullptr;
  for (int i = 1; body && i <= body->GetNbCells(iNode.dimension); ++i)
    if (body->GetCell(iNode.dimension, i)->GetPersistentTag() == iNode.tag) return body->GetCell(iNode.dimension, i);
  return nullptr;
}

// Names are tried in both directions, so a node is found whether its name designates the given one
// or is designated by it.
std::vector<ZOVBrpNode> ZOVBrpScope::GetAncestors(const ZOVBrpNode& iNode) const {
  std::vector<ZOVBrpNode> out;
  for (const ZOVBrpNode& n : GetListOfGNNodes())
    if (n.dimension == iNode.dimension &&
        (ZOVMfNaming::Designates(n.name, iNode.name) || ZOVMfNaming::Designates(iNode.name, n.name)))
      out.push_back(n);
  return out;
}

std::vector<ZOVBrpNode> ZOVBrpScope::FindNodesAssociatedToObject(const ZOVCell* iCell) const {
  std::vector<ZOVBrpNode> out;
  if (!iCell) return out;
  for (const ZOVBrpNode& n : GetListOfGNNodes())
    if (n.tag == iCell->GetPersistentTag() && n.dimension == iCell->GetDimension()) out.push_back(n);
  return out;
}

// Returns the number of cells appended, not the number of nodes matched.
int ZOVBrpScope::UnGroup(const ZOVBrpNode& iNode, ZOVListPtrZOVCell& ioCells) const {
  int added = 0;
  for (const ZOVBrpNode& n : GetAncestors(iNode)) {
    ZOVCell* cell = GetFirstCell(n);
    // A node whose cell is not found counts as known, which skips it. Cells appended earlier in
    // this call are compared too, so two nodes of one cell add it once.
    bool known = !cell;
    for (int i = 1; i <= ioCells.Size() && !known; ++i) known = ioCells[i]->IsSameCell(cell);
    if (known) continue;
    ioCells.Append(cell);
    ++added;
  }
  return added;
}

ZOVBrpScope* ZOVMfGNServices::GetScope(ZOVBaseUnknown* iFeature, int iReportType) {
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(iFeature);
  return report ? report->GetScopeView(iReportType) : nullptr;
}
