// Result behaviour of a thread: 1 when the thread keeps its own result node (a level of that
// modification in its configuration, given to a configuration that may still take it), else 0.
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfResultBehaviourAdapter.h"
#include "ZOVPrtConfigurationHolder.h"

class ZOVPrtThreadResBehav : public ZOVMfResultBehaviourAdapter {
  ZOVDeclareClass;

 public:
  HRESULT GetBehaviourType(int& oType) override { return HasThreadResultNode(oType); }
  HRESULT GetBehaviourType(const ZOVBaseUnknown_var&, int& oType) override { return HasThreadResultNode(oType); }
  HRESULT SyntaxeFsur(const ZOVBrpObject& iNode, ZOVUnicodeString& oSyntax) override {
    return ZOVMfResultBehaviourAdapter::SyntaxeFsur(iNode, oSyntax);
  }
  HRESULT SyntaxeFsur(ZOVCell* iFace, ZOVUnicodeString& oSyntax) override {
    return ZOVMfResultBehaviourAdapter::SyntaxeFsur(iFace, oSyntax);
  }
  HRESULT GetSimilarKeyNodes(const ZOVBrpObject& iNode, std::vector<ZOVBrpObject>& ioNodes) override {
    return ZOVMfResultBehaviourAdapter::GetSimilarKeyNodes(iNode, ioNodes);
  }

 private:
  HRESULT HasThreadResultNode(int& oFlag) {
    int store = 0;
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl(), &store));
    oFlag = 0;
    if (!config) return S_OK;
    if (store) config->AddModification(ModifThreadCreateNode);
    oFlag = config->GetModificationLevel(ModifThreadCreateNode) != 0 ? 1 : 0;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtThreadResBehav, DataExtension, ZOVMfResultBehaviourAdapter, "Thread");
ZOVImplementBOA(ZOVIMfResultBehaviour, ZOVPrtThreadResBehav);
