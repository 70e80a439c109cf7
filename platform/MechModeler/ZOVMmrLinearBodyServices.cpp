// Plugs a feature into its holder's result chain, then makes it current. A holder that does not
// answer ZOVIMechanicalTool is still replugged, and the answer stays S_OK.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMmrLinearBodyServices.h"

#include "ZOVIMechanicalTool.h"
#include "ZOVMfModel.h"

HRESULT ZOVMmrLinearBodyServices::Insert(const ZOVISpecObject_var& iFeature) {
  ZOVSpecObject* feature = ZOVSpecObject::NativeOf(iFeature.get());
  ZOVSpecObject* tool = feature ? ZOVMfModel::ToolOf(feature) : nullptr;
  if (!tool) return E_FAIL;
  ZOVMfModel::Replug(tool, feature);
  if (ZOVIMechanicalTool_var holder = ZOVIMechanicalTool_var(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(tool))))
    holder->SetCurrentFeature(feature);
  return S_OK;
}
