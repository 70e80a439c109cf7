#ifndef ZOVBrpGraph_h
#define ZOVBrpGraph_h
// The naming graph of a document: one scope per feature that holds a named result (ZOVBrpScope.h),
// found by the feature's tag (ZOVMfGetDiezele), and the links between the nodes of those scopes
// that the features' journals recorded. It is a view over the names the procedural reports gave
// (ZOVMfProcReport.h): it keeps no names of its own.
//
// A result object (a feature's result-out) has a tag of its own; its scope is the producing
// feature's scope of that result while the object is the producer's result-out.
//
// Ancestors of a node, as its name records them: a node the scope's feature created
// ("#F:Role(a1,..)") comes from the nodes its sources a1, a2, ... name in the scopes of the features
// they begin with (of the node's own dimension when there are such, as for a copy; else of any);
// any other node comes from the node it names in the result that entered the scope's feature (its
// feature-in), else in the scope of the feature that last changed it (its last modification mark
// other than this scope's own, else its creator).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZOVBrpScope.h"
#include "ZOVIMfProcReport.h"
#include "ZOVSpecTypes.h"

class ZOVIContainer;

// A node of the graph: a node of one scope.
class ZOV_EXPORT ZOVBrpObject {
 public:
  ZOVBrpObject() = default;
  ZOVBrpObject(ZOVBrpScope* iScope, const ZOVBrpNode& iNode) : _scope(iScope), _node(iNode) {}
  ZOVBrpScope* GetScope() const { return _scope; }
  const ZOVBrpNode& GetNode() const { return _node; }
  int GetReportType() const { return _node.reportType; }
  // The label the scope's feature gave a node it created: the number of the input that generated it
  // for a limit cap ("1" end, "2" start), else its creation record (role and the names of the
  // objects it was built from: "Lateral(ExtrudedFrom:#1:2DLine.1)"); a label scope's node, its text.
  // Empty for a node the feature did not create.
  std::string GetLabel() const;
  // The cell the node stands for in the scope's body, or null.
  ZOVCell* GetFirstCell() const { return _scope ? _scope->GetFirstCell(_node) : nullptr; }

 private:
  ZOVBrpScope* _scope = nullptr;
  ZOVBrpNode _node;
};

class ZOV_EXPORT ZOVBrpGraph {
 public:
  explicit ZOVBrpGraph(ZOVIContainer* iFeatureContainer) : _container(iFeatureContainer) {}
  // Leaves the document (its container is going): no scope is found from then on.
  void Detach() { _container = nullptr; }

  // The scope of the object of that tag: a feature's result (MfResultReport) or own shape
  // (MfShapeReport) scope, a result object's the producer's result scope. Null when no object of the
  // document has the tag or it holds no named body of that kind (borrowed; lives with the feature).
  ZOVBrpScope* FindScope(int iTag, int iReportType = MfResultReport) const;
  // A label scope is found first under its tag (MfResultReport).
  // A new label scope under the tag, replacing the one held there (owned by the graph).
  ZOVBrpScope* CreateScope(int iTag);
  // Drops the label scope held under the tag: S_FALSE when there is none.
  HRESULT DeleteScope(int iTag);
  // The same by the object's own tag (ZOVMfGetDiezele); null for a null object.
  ZOVBrpScope* FindScopeOf(ZOVBaseUnknown* iObject, int iReportType = MfResultReport) const;
  // Every result scope of the document, in the order of its members.
  std::vector<ZOVBrpScope*> GetScopes() const;
  // The nodes of a scope as graph nodes.
  static std::vector<ZOVBrpObject> GetNodes(ZOVBrpScope* iScope);
  // The nodes a node comes from (see above), in the scopes that hold them now; appended.
  void GetAncestorsNodes(const ZOVBrpObject& iNode, std::vector<ZOVBrpObject>& ioAncestors) const;
  // The features whose scopes hold the node's ancestors, each once; appended.
  void GetAncestorsFeatures(const ZOVBrpObject& iNode, ZOVListValZOVISpecObject_var& ioFeatures) const;
  // Each node iFrom's feature created paired with the node of iTo of the same dimension and label, when
  // exactly one of iTo's has it; iRename (may be empty) first writes an iFrom label in iTo's terms
  // (the identifiers of copied inputs replaced by their originals'). In iFrom's order.
  static std::vector<std::pair<ZOVBrpObject, ZOVBrpObject>> RelateByLabels(
      ZOVBrpScope* iFrom, ZOVBrpScope* iTo, const std::function<std::string(const std::string&)>& iRename);

  // The copy information of a node a feature made by copying (colour migration onto copies): the
  // host's node type and the nodes it copies. Set replaces what the node held; Clear drops what
  // the nodes of a scope held. Get: false when the node holds none.
  void SetGenerCopyInformation(const ZOVBrpObject& iNode, int iNodeType, const std::vector<ZOVBrpObject>& iCopied);
  void ClearGenerCopyInformation(const ZOVBrpScope* iScope);
  bool GetGenerCopyInformation(const ZOVBrpObject& iNode, int& oNodeType, std::vector<ZOVBrpObject>& oCopied) const;

 private:
  // A copied node by its scope's identifier and report type: scopes are found again when asked
  // (one whose feature is gone is skipped).
  struct CopiedNode {
    unsigned int scope = 0;
    int reportType = MfResultReport;
    ZOVBrpNode node;
  };
  struct CopyInformation {
    int nodeType = 0;
    std::vector<CopiedNode> copied;
  };
  // The nodes scopes of the feature of that tag hold for a name (result, then own shape).
  void NodesNamed(unsigned int iTag, const std::string& iName, int iDimension, std::vector<ZOVBrpObject>& ioNodes) const;
  ZOVIContainer* _container;  // the document's feature container (it owns the graph)
  std::map<unsigned int, std::unique_ptr<ZOVBrpScope>> _labelScopes;
  // By scope identifier, then cell tag.
  std::map<unsigned int, std::map<unsigned int, CopyInformation>> _copies;
};

// The features an element of a feature's result (a B-rep reference or a decoded access) is
// associated with: first the feature its name selects in, then the shape features whose scopes
// hold the ancestors of its node, walking back (each once, nearest first). Appended; nothing for
// another object or a name the feature's scope does not hold.
ZOV_EXPORT void ZOVMfGetAssociatedFeatures(ZOVBaseUnknown* iElement, ZOVListValZOVISpecObject_var& ioFeatures);

// The B-rep container of a document's feature container (answering ZOVIMfBrepContainer): a new
// object (one reference for the caller) holding the document's graph.
ZOV_EXPORT ZOVBaseUnknown* ZOVMfCreateBrepContainer(ZOVIContainer* iFeatureContainer);

#endif
