#include "ZOVMfProceduralServices.h"

#include "ZOVISpecObject.h"
#include "ZOVMecModServices.h"

int ZOVMfProceduralServices::IsSameTools(ZOVBaseUnknown* iFeature1, ZOVBaseUnknown* iFeature2) {
  ZOVISpecObject_var tool1 = ZOVMecModServices::GetTool(iFeature1), tool2 = ZOVMecModServices::GetTool(iFeature2);
  return tool1 && tool2 && tool1->IsEqual(tool2.get()) ? 1 : 0;
}
