// Finds the named cells of a document's features and walks from each cell back to those it came
// from. Lookups start from a tag, which leads through the feature container to a feature's
// procedural report and the scope view that report holds. Ancestry is read out of the cell names
// themselves, through their source lists and modification marks, and each name found is searched
// for again in another feature's scope. Label scopes and copy information are the only data the
// graph stores. The B-rep container at the end owns the graph and is made when the document's
// containers are first listed.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// The naming graph of a document, its B-rep container, the mechanical feature as a linkable
// object.
#include "ZOVBrpGraph.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "ZOVClassMacros.h"
#include "ZOVGeoFactory.h"
#include "ZOVIContainer.h"
#include "ZOVILinkableObject.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfBrepContainer.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVMfModel.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVSpecObject.h"

namespace {

ZOVBaseUnknown* AsUnknown(ZOVSpecObject* iObject) { return static_cast<ZOVISpecObject*>(iObject); }

// The tag of the feature a name was given by: "#N" at its start, else the first "#N" it holds (a
// cell named by its neighbours, "E[#3:End(),...]"); 0 without.
unsigned int TagOf(const std::string& iName) {
  // A '#' with no digit after it is passed over. The number ends at the first character that is no
  // digit, so "#12:Role" gives 12.
  for (size_t at = iName.find('#'); at != std::string::npos; at = iName.find('#', at + 1))
    if (at + 1 < iName.size() && iName[at + 1] >= '0' && iName[at + 1] <= '9')
      return (unsigned int)std::strtoul(iName.c_str() + at + 1, nullptr, 10);
  return 0;
}

// A source of a creation record without its key ("ExtrudedFrom:#2:2DLine.6" -> "#2:2DLine.6").
std::string WithoutKey(const std::string& iSource) {
  const size_t colon = iSource.find(':');
  // A source that already starts with '#' is kept whole: its first colon follows the tag, and
  // cutting there would turn "#2:2DLine.6" into "2DLine.6".
  if (iSource.empty() || iSource[0] == '#' || colon == std::string::npos) return iSource;
  return iSource.substr(colon + 1);
}

// The last modification mark "~m#N" of a name: N and the name before it (0 without mark).
unsigned int LastMark(const std::string& iName, std::string& oBefore) {
  // Only the last mark is taken off: "#2:A~m#5~m#7" gives 7 and "#2:A~m#5", and a second call
  // gives 5 and "#2:A". Anything but digits after the mark makes the name count as unmarked.
  const size_t at = iName.rfind("~m#");
  bool marked = at != std::string::npos && at + 3 < iName.size();
  for (size_t i = marked ? at + 3 : iName.size(); i < iName.size(); ++i)
    if (iName[i] < '0' || iName[i] > '9') marked = false;
  // The number is read before oBefore is written, because that assignment cuts the digits off when
  // both arguments are one string.
  const unsigned int by = marked ? (unsigned int)std::strtoul(iName.c_str() + at + 3, nullptr, 10) : 0;
  // iName and oBefore may be the same string.
  oBefore = marked ? iName.substr(0, at) : std::string(iName);
  return by;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Nodes and scopes

std::string ZOVBrpObject::GetLabel() const {
  if (_node.reportType != MfNodeCreated) return std::string();
  // A label number of 0 stands for no number, and the creation record is used instead.
  if (_node.label != 0) return std::to_string(_node.label);
  return _node.record;
}

ZOVBrpScope* ZOVBrpGraph::CreateScope(int iTag) {
  std::unique_ptr<ZOVBrpScope>& held = _labelScopes[(unsigned int)iTag];
  // The scope held before under this tag is destroyed here, so pointers to it and graph nodes that
  // refer to it must no longer be used.
  held.reset(new ZOVBrpScope((unsigned int)iTag));
  return held.get();
}

HRESULT ZOVBrpGraph::DeleteScope(int iTag) {
  return _labelScopes.erase((unsigned int)iTag) ? S_OK : S_FALSE;
}

ZOVBrpScope* ZOVBrpGraph::FindScope(int iTag, int iReportType) const {
  if (iReportType != MfResultReport && iReportType != MfShapeReport) return nullptr;
  // A label scope hides the result of a feature with the same tag. Shape requests skip this step
  // and go straight to the document's members.
  if (iReportType == MfResultReport) {
    auto label = _labelScopes.find((unsigned int)iTag);
    if (label != _labelScopes.end()) return label->second.get();
  }
  ZOVISpecObject_var member = ZOVMfFindSpecObject(iTag, _container);
  ZOVSpecObject* self = ZOVSpecObject::NativeOf(member.get());
  // For a feature this is the object itself, for a result object its producer; comparing it with
  // self tells the two apart.
  ZOVSpecObject* feature = ZOVMfNaming::FeatureOf(member.get());
  if (!self || !feature) return nullptr;
  // A result object stands for its producer's result while it is the producer's result-out.
  if (feature != self && (iReportType != MfResultReport || ZOVMfModel::ResultOutOf(feature) != self)) return nullptr;
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(AsUnknown(feature));
  // A report without a current table of this type has no named body to show, so no view is handed
  // out.
  if (!report || !report->GetCurrentTable(iReportType)) return nullptr;
  return report->GetScopeView(iReportType);
}

ZOVBrpScope* ZOVBrpGraph::FindScopeOf(ZOVBaseUnknown* iObject, int iReportType) const {
  return iObject ? FindScope(ZOVMfGetDiezele(iObject), iReportType) : nullptr;
}

std::vector<ZOVBrpScope*> ZOVBrpGraph::GetScopes() const {
  std::vector<ZOVBrpScope*> scopes;
  ZOVListValZOVISpecObject_var members;
  if (_container) _container->ListMembersHere(nullptr, members);
  for (const ZOVISpecObject_var& m : members) {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(m.get());
    // Only members that are their own feature count. A result object would otherwise list its
    // producer's scope a second time.
    if (!self || ZOVMfNaming::FeatureOf(m.get()) != self) continue;
    ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(m.get());
    if (report && report->GetCurrentTable(MfResultReport)) scopes.push_back(report->GetScopeView(MfResultReport));
  }
  return scopes;
}

std::vector<ZOVBrpObject> ZOVBrpGraph::GetNodes(ZOVBrpScope* iScope) {
  std::vector<ZOVBrpObject> nodes;
  if (!iScope) return nodes;
  for (const ZOVBrpNode& n : iScope->GetListOfGNNodes()) nodes.emplace_back(iScope, n);
  return nodes;
}

// Appends the nodes that iName designates. A negative dimension accepts cells of every dimension,
// and tag 0 finds nothing.
void ZOVBrpGraph::NodesNamed(unsigned int iTag, const std::string& iName, int iDimension,
                             std::vector<ZOVBrpObject>& ioNodes) const {
  // The feature's result; its own shape only when the result does not name the cell.
  for (int type : {MfResultReport, MfShapeReport}) {
    ZOVBrpScope* scope = iTag ? FindScope((int)iTag, type) : nullptr;
    if (!scope) continue;
    // The list may already hold nodes from earlier calls, so success is judged by its growth and
    // not by its being non-empty.
    const size_t before = ioNodes.size();
    for (const ZOVBrpNode& n : scope->GetListOfGNNodes())
      if ((iDimension < 0 || n.dimension == iDimension) && ZOVMfNaming::Designates(iName, n.name))
        ioNodes.emplace_back(scope, n);
    if (ioNodes.size() > before) return;
  }
}

void ZOVBrpGraph::GetAncestorsNodes(const ZOVBrpObject& iNode, std::vector<ZOVBrpObject>& ioAncestors) const {
  ZOVBrpScope* scope = iNode.GetScope();
  if (!scope) return;
  const ZOVBrpNode& node = iNode.GetNode();
  if (node.reportType == MfNodeCreated) {
    // The objects the creation was built from: cells of its dimension (a copy), else of theirs.
    for (const std::string& source : ZOVMfNaming::Sources(ZOVMfNaming::Identity(node.name))) {
      const std::string name = WithoutKey(source);
      const size_t before = ioAncestors.size();
      // For a face built from "ExtrudedFrom:#2:2DLine.6", scope 2 is first searched for a face of
      // that name. If there is none, the second search accepts any dimension and can find the
      // edge.
      NodesNamed(TagOf(name), name, node.dimension, ioAncestors);
      if (ioAncestors.size() == before) NodesNamed(TagOf(name), name, -1, ioAncestors);
    }
    return;
  }
  std::string older;
  unsigned int by = LastMark(node.name, older);
  // The scope's own mark says nothing about where the cell came from, so it is taken off too. In
  // scope 7, "#2:A~m#5~m#7" and the untouched "#2:A~m#5" both end as older "#2:A" with by 5.
  if (by == scope->GetIdentifier()) by = LastMark(older, older);
  // The cell as it entered: in the result of the feature the scope's feature works on.
  ZOVSpecObject* feature = scope->GetFeature();
  ZOVIShapeInOutAccess_var io(feature ? AsUnknown(feature) : nullptr);
  ZOVISpecObject_var in = io ? io->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  const size_t before = ioAncestors.size();
  if (in) NodesNamed((unsigned int)ZOVMfGetDiezele(in.get()), older, node.dimension, ioAncestors);
  if (ioAncestors.size() > before) return;
  // Else the feature that last changed the cell, or the one that created it.
  const unsigned int from = by ? by : TagOf(older);
  // The scope's own tag is left out, since the search would end in the scope it started from and
  // could return the node as its own ancestor.
  if (from && from != scope->GetIdentifier()) NodesNamed(from, older, node.dimension, ioAncestors);
}

void ZOVBrpGraph::GetAncestorsFeatures(const ZOVBrpObject& iNode, ZOVListValZOVISpecObject_var& ioFeatures) const {
  std::vector<ZOVBrpObject> ancestors;
  GetAncestorsNodes(iNode, ancestors);
  for (const ZOVBrpObject& a : ancestors) {
    ZOVSpecObject* f = a.GetScope()->GetFeature();
    ZOVISpecObject_var feature = f ? ZOVSpecObject::Dispatch(f) : ZOVISpecObject_var();
    if (feature && !ioFeatures.Locate(feature)) ioFeatures.Append(feature);
  }
}

std::vector<std::pair<ZOVBrpObject, ZOVBrpObject>> ZOVBrpGraph::RelateByLabels(
    ZOVBrpScope* iFrom, ZOVBrpScope* iTo, const std::function<std::string(const std::string&)>& iRename) {
  std::vector<std::pair<ZOVBrpObject, ZOVBrpObject>> pairs;
  if (!iFrom || !iTo) return pairs;
  // iTo's created nodes by dimension and label; a label held twice relates nothing.
  std::map<std::pair<int, std::string>, std::vector<ZOVBrpObject>> targets;
  // The dimension is part of the key, so a face and an edge with the same label do not make each
  // other ambiguous.
  for (const ZOVBrpObject& n : GetNodes(iTo))
    if (n.GetReportType() == MfNodeCreated) targets[{n.GetNode().dimension, n.GetLabel()}].push_back(n);
  for (const ZOVBrpObject& n : GetNodes(iFrom)) {
    if (n.GetReportType() != MfNodeCreated) continue;
    const std::string label = iRename ? iRename(n.GetLabel()) : n.GetLabel();
    auto found = targets.find({n.GetNode().dimension, label});
    // Uniqueness is required on iTo's side only: two iFrom nodes that have the same label after
    // renaming both pair with the same target.
    if (found != targets.end() && found->second.size() == 1) pairs.emplace_back(n, found->second[0]);
  }
  return pairs;
}

void ZOVBrpGraph::SetGenerCopyInformation(const ZOVBrpObject& iNode, int iNodeType,
                                          const std::vector<ZOVBrpObject>& iCopied) {
  if (!iNode.GetScope()) return;
  // The entry is made even when iCopied is empty, so a later Get returns true with an empty list.
  CopyInformation& info = _copies[iNode.GetScope()->GetIdentifier()][iNode.GetNode().tag];
  info.nodeType = iNodeType;
  info.copied.clear();
  for (const ZOVBrpObject& c : iCopied) {
    if (!c.GetScope()) continue;
    const unsigned int id = c.GetScope()->GetIdentifier();
    // The scope pointer is not stored, only what is needed to find it again. A scope that is not
    // the one found for the result under its identifier is filed as a shape scope.
    const int type = FindScope((int)id, MfResultReport) == c.GetScope() ? MfResultReport : MfShapeReport;
    info.copied.push_back({id, type, c.GetNode()});
  }
}

void ZOVBrpGraph::ClearGenerCopyInformation(const ZOVBrpScope* iScope) {
  if (iScope) _copies.erase(iScope->GetIdentifier());
}

bool ZOVBrpGraph::GetGenerCopyInformation(const ZOVBrpObject& iNode, int& oNodeType,
                                          std::vector<ZOVBrpObject>& oCopied) const {
  auto scope = iNode.GetScope() ? _copies.find(iNode.GetScope()->GetIdentifier()) : _copies.end();
  if (scope == _copies.end()) return false;
  auto info = scope->second.find(iNode.GetNode().tag);
  if (info == scope->second.end()) return false;
  oNodeType = info->second.nodeType;
  oCopied.clear();
  for (const CopiedNode& c : info->second.copied)
    if (ZOVBrpScope* found = FindScope((int)c.scope, c.reportType)) oCopied.emplace_back(found, c.node);
  return true;
}

void ZOVMfGetAssociatedFeatures(ZOVBaseUnknown* iElement, ZOVListValZOVISpecObject_var& ioFeatures) {
  ZOVISpecObject_var feature;
  std::string name;
  // An access is tried before a reference. For any other object the feature stays empty, and the
  // function returns without appending.
  if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iElement)) {
    feature = access->GetFeature();
    name = access->GetCellName().ConvertToChar();
  } else if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(iElement)) {
    feature = ZOVIMfBRepFeature_var(iElement) ? ZOVIMfBRepFeature_var(iElement)->GetSelectingFeature() : feature;
    name = brep->GetCellName().ConvertToChar();
  }
  ZOVBrpGraph* graph = feature ? ZOVMfGeometricalElement::GetGraph(feature.get()) : nullptr;
  ZOVBrpScope* scope = graph ? graph->FindScopeOf(feature.get()) : nullptr;
  if (!scope) return;
  std::vector<ZOVBrpObject> pending;
  for (const ZOVBrpNode& n : scope->GetListOfGNNodes())
    if (ZOVMfNaming::Designates(name, n.name)) pending.emplace_back(scope, n);
  if (pending.empty()) return;
  // The selected feature is added only once its scope is known to hold the name, and without the
  // shape feature test applied to ancestors.
  if (!ioFeatures.Locate(feature)) ioFeatures.Append(feature);
  std::vector<std::pair<unsigned int, unsigned int>> seen;  // (scope identifier, cell tag)
  // Ancestors are queued at the end of the list being walked, which puts nearer features first.
  // The loop goes by index because push_back may move the elements.
  for (size_t k = 0; k < pending.size(); ++k) {
    const std::pair<unsigned int, unsigned int> key(pending[k].GetScope()->GetIdentifier(), pending[k].GetNode().tag);
    // A cell reached by several paths is expanded once, which also ends the walk if ancestors lead
    // back to a cell already visited.
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    std::vector<ZOVBrpObject> ancestors;
    graph->GetAncestorsNodes(pending[k], ancestors);
    for (const ZOVBrpObject& a : ancestors) {
      ZOVSpecObject* f = a.GetScope()->GetFeature();
      ZOVISpecObject_var found = f && f->IsSubTypeOf("MechanicalShapeFeature") ? ZOVSpecObject::Dispatch(f) : ZOVISpecObject_var();
      if (found && !ioFeatures.Locate(found)) ioFeatures.Append(found);
      // Queued whether or not its feature was appended, so the walk passes through features of
      // other kinds to the shape features behind them.
      pending.push_back(a);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The B-rep container and the document

namespace {

class ZOVMfBrepContainer : public virtual ZOVIMfBrepContainer {
 public:
  explicit ZOVMfBrepContainer(ZOVIContainer* iFeatureContainer) : _graph(iFeatureContainer) {}
  ZOVBrpGraph* GetGraph() override { return &_graph; }

 private:
  // Held by value, so pointers from GetGraph are valid only as long as this container lives.
  ZOVBrpGraph _graph;
};

}  // namespace

ZOVBaseUnknown* ZOVMfCreateBrepContainer(ZOVIContainer* iFeatureContainer) {
  return new ZOVMfBrepContainer(iFeatureContainer);
}

HRESULT ZOVMfPrtContainer::ListContainers(ZOVListValZOVBaseUnknown_var& ioContainers) {
  // Made on the first listing and kept, so later calls hand out the same container and the same
  // graph, with its label scopes and copy information.
  if (!_brep) {
    ZOVBaseUnknown* made = ZOVMfCreateBrepContainer(this);
    _brep = made;
    // Gives up the reference that came with creation; from here _brep keeps the object alive.
    made->Release();
  }
  ioContainers.Append(ZOVBaseUnknown_var(static_cast<ZOVIContainer*>(this)));
  // The geometric container is listed only when there is one, so the B-rep container is second or
  // third, but last among those appended.
  if (_geometric) ioContainers.Append(_geometric);
  ioContainers.Append(_brep);
  return S_OK;
}

// A mechanical feature is linkable: to itself, in its own document.
class ZOVMfLinkableFeature : public virtual ZOVILinkableObject {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetLinkedFeature() override { return ZOVISpecObject_var(GetImpl()); }
  ZOVIContainerOfDocument_var GetContainerOfDocument() override { return ZOVMfContainerOfDocument(GetImpl()); }
};

// The extension is attached to "MechanicalFeature", so GetImpl() in the methods above stands for
// the feature being asked.
ZOVImplementClass(ZOVMfLinkableFeature, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVILinkableObject, ZOVMfLinkableFeature);
