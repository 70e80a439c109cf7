/*
 * Inserts a volume operation in context 4 relative to its first operand and then updates the
 * visibility of the tool's own operation, returning false before any visibility change when the
 * insertion fails.
 */
#include "ZOVPrtVolumeOperationPlacement.h"

#include "ZOVIMechanicalTool.h"
#include "ZOVISpecObject.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtOperationServices.h"

bool ZOVPrtPlaceVolumeOperation(const ZOVISpecObject_var& iOperation, const ZOVISpecObject_var& iFirst,
                                const ZOVISpecObject_var& iTool, bool iShowAlways) {
  if (!iOperation || FAILED(ZOVPrtFRecipe::InsertInContext(iOperation, iFirst, 4))) return false;
  ZOVIMechanicalTool_var tool(iTool.get());
  if (tool && (!ZOVMecModServices::IsAnHybridTool(iTool) || iShowAlways))
    SetShowNoShowForFeature(ZOVBaseUnknown_var(GetBooleanOperationOfSolidTool(tool).get()), 1);
  return true;
}
