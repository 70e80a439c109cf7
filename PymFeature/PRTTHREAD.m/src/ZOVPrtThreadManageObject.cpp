// A thread made before threads kept their own result node is handled by the user interface as any
// feature and has no handling of its own.
#include "ZOVClassMacros.h"
#include "ZOVIMuiManageObject.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtConfigurationHolder.h"

// 1 for a thread without configuration or whose configuration has no level of the thread's own
// result node.
extern "C" ZOV_EXPORT int ZOVPrtThreadManageObjectPreCond(ZOVBaseUnknown* iObject) {
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(iObject));
  if (!config) return 1;
  const int level = config->GetModificationLevel(ModifThreadCreateNode);
  return level == 0 ? 1 : 0;
}

class ZOVPrtThreadManageObject : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  int IsManagedApart() { return 0; }
  HRESULT Manage() { return E_FAIL; }
};

ZOVImplementClass(ZOVPrtThreadManageObject, CodeExtension, ZOVBaseUnknown, "Thread");
ZOVImplementTIE(ZOVIMuiManageObject, ZOVPrtThreadManageObject);
ZOVImplementConditional("ZOVPrtThreadManageObject", ZOVIMuiManageObject, ZOVPrtThreadManageObjectPreCond);
