// Activity of a thread: every feature's, with its reactions; only a thread made with its own
// result node can be activated and deactivated.
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfShapeProperties.h"
#include "ZOVPrtConfigurationHolder.h"

// 1 for a thread whose configuration has a level of the thread's own result node.
extern "C" ZOV_EXPORT int ZOVPrtThreadMechPropPreCond(ZOVBaseUnknown* iObject) {
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(iObject));
  if (!config) return 0;
  const int level = config->GetModificationLevel(ModifThreadCreateNode);
  return level != 0 ? 1 : 0;
}

class ZOVPrtThreadMechProp : public ZOVMfShapeProperties {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtThreadMechProp, DataExtension, ZOVMfShapeProperties, "Thread");
ZOVImplementTIE(ZOVIMechanicalActivity, ZOVPrtThreadMechProp);
ZOVImplementTIE(ZOVIMechanicalProperties, ZOVPrtThreadMechProp);
ZOVImplementConditional("ZOVPrtThreadMechProp", ZOVIMechanicalProperties, ZOVPrtThreadMechPropPreCond);
