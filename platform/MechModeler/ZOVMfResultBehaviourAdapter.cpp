#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfResultBehaviourAdapter.h"

#include "ZOVIGeometricalElement.h"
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

ZOVImplementAbstractClass(ZOVMfResultBehaviourAdapter, BOAImplementation, ZOVIMfResultBehaviour, nullptr);
