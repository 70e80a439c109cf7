#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfResultBehaviourAdapter.h"

#include "ZOVIGeometricalElement.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVSpecObject.h"

ZOVMfResultBehaviourAdapter::ZOVMfResultBehaviourAdapter() = default;
ZOVMfResultBehaviourAdapter::~ZOVMfResultBehaviourAdapter() = default;

HRESULT ZOVMfResultBehaviourAdapter::GetBehaviourType(int&) { return S_OK; }
HRESULT ZOVMfResultBehaviourAdapter::GetBehaviourType(const ZOVBaseUnknown_var&, int&) { return S_OK; }
HRESULT ZOVMfResultBehaviourAdapter::SearchWithAllNodes(int& oFlag) {
  oFlag = 0;
  return S_OK;
}

ZOVBrpGraph* ZOVMfResultBehaviourAdapter::GraphOfOwn(const ZOVBrpObject& iNode) {
  ZOVBrpGraph* graph = ZOVMfGeometricalElement::GetGraph(GetImpl());
  ZOVBrpScope* own = ZOVMfGNServices::GetScope(GetImpl(), MfResultReport);
  return graph && own && iNode.GetScope() == own ? graph : nullptr;
}

HRESULT ZOVMfResultBehaviourAdapter::GetAncestorsNodes(const ZOVBrpObject& iNode, std::vector<ZOVBrpObject>& ioAncestors) {
  ZOVBrpGraph* graph = GraphOfOwn(iNode);
  if (!graph) return E_FAIL;
  graph->GetAncestorsNodes(iNode, ioAncestors);
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::GetAncestorsFeatures(const ZOVBrpObject& iNode,
                                                          ZOVListValZOVISpecObject_var& ioFeatures) {
  ZOVBrpGraph* graph = GraphOfOwn(iNode);
  if (!graph) return E_FAIL;
  graph->GetAncestorsFeatures(iNode, ioFeatures);
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::GetAlgoConfigHolder(ZOVISpecObject_var& oHolder) {
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(GetImpl());
  if (!config) return E_FAIL;
  config->Release();
  oHolder = ZOVISpecObject_var(GetImpl());
  return oHolder ? S_OK : E_FAIL;
}

HRESULT ZOVMfResultBehaviourAdapter::GetOperatedFeature(ZOVISpecObject_var& oFeature) {
  ZOVIShapeInOutAccess_var io(GetImpl());
  ZOVISpecObject_var in = io ? io->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  if (!in) return E_FAIL;
  oFeature = in;
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::GetExposedFeature(ZOVISpecObject_var& oFeature) {
  ZOVIGeometricalElement_var element(GetImpl());
  ZOVBrpScope* scope = element ? element->GetScope() : nullptr;
  ZOVSpecObject* feature = scope ? scope->GetFeature() : nullptr;
  if (!feature) return E_FAIL;
  oFeature = ZOVSpecObject::Dispatch(feature);
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::HasScopeFromVisibleChild() {
  ZOVISpecObject_var exposed;
  if (FAILED(GetExposedFeature(exposed))) return E_FAIL;
  return exposed->IsEqual(GetImpl()) ? E_FAIL : S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::HasBridge() {
  ZOVBrpGraph* graph = ZOVMfGeometricalElement::GetGraph(GetImpl());
  ZOVBrpScope* own = ZOVMfGNServices::GetScope(GetImpl(), MfResultReport);
  if (!graph || !own) return E_FAIL;
  ZOVISpecObject_var self(GetImpl()), operated;
  GetOperatedFeature(operated);
  ZOVSpecObject* selfNative = ZOVSpecObject::NativeOf(self.get());
  ZOVSpecObject* operatedNative = operated ? ZOVSpecObject::NativeOf(operated.get()) : nullptr;
  for (const ZOVBrpObject& node : ZOVBrpGraph::GetNodes(own)) {
    std::vector<ZOVBrpObject> ancestors;
    graph->GetAncestorsNodes(node, ancestors);
    for (const ZOVBrpObject& a : ancestors) {
      ZOVSpecObject* from = a.GetScope() ? a.GetScope()->GetFeature() : nullptr;
      if (from && from != selfNative && from != operatedNative && a.GetNode().dimension == node.GetNode().dimension)
        return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT ZOVMfResultBehaviourAdapter::SyntaxeFsur(const ZOVBrpObject& iNode, ZOVUnicodeString& oSyntax) {
  if (!GraphOfOwn(iNode) || iNode.GetNode().dimension != 2 || iNode.GetNode().name.empty()) return E_FAIL;
  oSyntax = ZOVUnicodeString(iNode.GetNode().name.c_str());
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::SyntaxeFsur(ZOVCell* iFace, ZOVUnicodeString& oSyntax) {
  ZOVIMfProcReport_var report(GetImpl());
  if (!report || !iFace || iFace->GetDimension() != 2) return E_FAIL;
  ZOVListValZOVUnicodeString names;
  if (FAILED(report->GetCellNames(iFace, names, MfResultReport)) || !names.Size()) return E_FAIL;
  oSyntax = names[1];
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::GetSimilarKeyNodes(const ZOVBrpObject& iNode, std::vector<ZOVBrpObject>& ioNodes) {
  const std::string label = iNode.GetLabel();
  if (!GraphOfOwn(iNode) || label.empty()) return E_FAIL;
  for (const ZOVBrpObject& n : ZOVBrpGraph::GetNodes(iNode.GetScope()))
    if (n.GetNode().dimension == iNode.GetNode().dimension && n.GetLabel() == label &&
        n.GetNode().tag != iNode.GetNode().tag)
      ioNodes.push_back(n);
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::GetKey(ZOVUnicodeString& oKey) {
  ZOVBrpScope* own = ZOVMfGNServices::GetScope(GetImpl(), MfResultReport);
  if (!own) return E_FAIL;
  oKey = ZOVUnicodeString(("#" + std::to_string(own->GetIdentifier())).c_str());
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::CreateGNExtendedLabel(const ZOVBrpObject& iNode, ZOVUnicodeString& oLabel) {
  ZOVUnicodeString key;
  const std::string label = iNode.GetLabel();
  if (!GraphOfOwn(iNode) || label.empty() || FAILED(GetKey(key))) return E_FAIL;
  oLabel = ZOVUnicodeString((std::string(key.ConvertToChar()) + ":" + label).c_str());
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::GetValidInitialFeature(ZOVISpecObject_var& oFeature) {
  ZOVIShapeInOutAccess_var io(GetImpl());
  ZOVISpecObject_var in = io ? io->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  if (!in) return E_FAIL;
  // Down the features-in; a loop in the history stops the walk where it closes.
  for (int guard = 0; guard < 100000; ++guard) {
    ZOVIShapeInOutAccess_var next(in.get());
    ZOVISpecObject_var before = next ? next->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    if (!before || before->IsEqual(in.get()) || before->IsEqual(GetImpl())) break;
    in = before;
  }
  oFeature = in;
  return S_OK;
}

HRESULT ZOVMfResultBehaviourAdapter::GetValidMasterFeature(ZOVISpecObject_var& oFeature) {
  if (SUCCEEDED(GetExposedFeature(oFeature)) && oFeature) return S_OK;
  oFeature = ZOVISpecObject_var(GetImpl());
  return oFeature ? S_OK : E_FAIL;
}

ZOVImplementAbstractClass(ZOVMfResultBehaviourAdapter, BOAImplementation, ZOVIMfResultBehaviour, nullptr);
