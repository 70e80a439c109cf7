#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfResultBehaviourAdapter.h"

ZOVMfResultBehaviourAdapter::ZOVMfResultBehaviourAdapter() = default;
ZOVMfResultBehaviourAdapter::~ZOVMfResultBehaviourAdapter() = default;

HRESULT ZOVMfResultBehaviourAdapter::GetBehaviourType(int&) { return S_OK; }
HRESULT ZOVMfResultBehaviourAdapter::GetBehaviourType(const ZOVBaseUnknown_var&, int&) { return S_OK; }
HRESULT ZOVMfResultBehaviourAdapter::SearchWithAllNodes(int& oFlag) {
  oFlag = 0;
  return S_OK;
}

ZOVImplementAbstractClass(ZOVMfResultBehaviourAdapter, BOAImplementation, ZOVIMfResultBehaviour, nullptr);
