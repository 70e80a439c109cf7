#ifndef ZOVMfResultBehaviourAdapter_h
#define ZOVMfResultBehaviourAdapter_h
// Base of a feature type's result behaviour (ZOVIMfResultBehaviour): the behaviour code is left as
// the caller set it and names are searched through the result's own nodes only (flag 0). A type
// overrides what it decides. The base also answers, from the document's naming graph, where the
// nodes of the feature's result come from.
#include <vector>

#include "ZOVBrpGraph.h"
#include "ZOVClassMacros.h"
#include "ZOVIMfResultBehaviour.h"

class ZOV_EXPORT ZOVMfResultBehaviourAdapter : public virtual ZOVIMfResultBehaviour {
  ZOVDeclareClass;

 public:
  ZOVMfResultBehaviourAdapter();
  ~ZOVMfResultBehaviourAdapter() override;
  HRESULT GetBehaviourType(int& oType) override;
  HRESULT GetBehaviourType(const ZOVBaseUnknown_var& iContext, int& oType) override;
  HRESULT SearchWithAllNodes(int& oFlag) override;

  // The nodes, and the features of the scopes holding them, that a node of the feature's result
  // comes from (ZOVBrpGraph::GetAncestorsNodes); appended. E_FAIL without graph or for a node of
  // another feature's scope.
  virtual HRESULT GetAncestorsNodes(const ZOVBrpObject& iNode, std::vector<ZOVBrpObject>& ioAncestors);
  virtual HRESULT GetAncestorsFeatures(const ZOVBrpObject& iNode, ZOVListValZOVISpecObject_var& ioFeatures);
  // The feature holding the configuration the feature's algorithms read: the feature itself when
  // it stores one. E_FAIL otherwise.
  virtual HRESULT GetAlgoConfigHolder(ZOVISpecObject_var& oHolder);
  // The feature whose result the feature operates on (its feature-in on the current context).
  // E_FAIL without.
  virtual HRESULT GetOperatedFeature(ZOVISpecObject_var& oFeature);
  // The feature whose scope names the feature's result: that of the scope its geometrical element
  // answers (E_FAIL without scope). HasScopeFromVisibleChild: S_OK when that is another feature
  // (a child holding the result, as a generating tool's last feature), else E_FAIL.
  virtual HRESULT GetExposedFeature(ZOVISpecObject_var& oFeature);
  virtual HRESULT HasScopeFromVisibleChild();
  // S_OK when a node of the feature's result is a copy of a node of another feature's scope (an
  // ancestor of its dimension there, the feature it operates on aside): its names bridge into that
  // scope. Else E_FAIL, also without graph or scope.
  virtual HRESULT HasBridge();
  // The name of a face of the feature's result: its primary name, of the node (of the feature's
  // result scope) or of the cell (as the report names it). E_FAIL for another dimension, a node of
  // another scope or a cell without name.
  virtual HRESULT SyntaxeFsur(const ZOVBrpObject& iNode, ZOVUnicodeString& oSyntax);
  virtual HRESULT SyntaxeFsur(ZOVCell* iFace, ZOVUnicodeString& oSyntax);
  // The other nodes of the feature's result scope that carry the node's label (the key its name
  // is built on), of its dimension; appended. E_FAIL for a node without label or of another scope.
  virtual HRESULT GetSimilarKeyNodes(const ZOVBrpObject& iNode, std::vector<ZOVBrpObject>& ioNodes);
  // The mark the names of the feature's result carry: "#" and the naming identifier of its scope.
  // E_FAIL without scope.
  virtual HRESULT GetKey(ZOVUnicodeString& oKey);
  // The label of a node the feature created, extended with its scope's key ("#12:Lateral(...)").
  // E_FAIL for a node the feature did not create or of another scope.
  virtual HRESULT CreateGNExtendedLabel(const ZOVBrpObject& iNode, ZOVUnicodeString& oLabel);
  // The first feature of the road the result comes down (feature-in after feature-in). E_FAIL
  // when the feature operates on none.
  virtual HRESULT GetValidInitialFeature(ZOVISpecObject_var& oFeature);
  // The feature naming the result: the exposed one (GetExposedFeature), else the feature itself.
  virtual HRESULT GetValidMasterFeature(ZOVISpecObject_var& oFeature);

 private:
  // The graph and whether the node belongs to the feature's result scope.
  ZOVBrpGraph* GraphOfOwn(const ZOVBrpObject& iNode);
};

#endif
